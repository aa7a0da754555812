// Files read piece by piece: the year-file reader asks for bytes only as far as it needs them,
// and each host opens its files in its own way (the terminal without blocking, watching the keys
// meanwhile; the page from the files built into it).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace almanac {

// The bytes of a file piece by piece, in order; an empty piece is the end of the file. A piece
// stays valid until the next call.
using PieceSource = std::function<std::string_view()>;

// Opens the file at a path for its bytes piece by piece. When it cannot, it sets `error` and
// gives no source: no_such_file_or_directory when no entry of that name can be found there
// (none is there, or its folder cannot be searched). A miss is the usual case in the current
// directory, so it is a value, not an exception. Reading may throw std::system_error.
using FileOpener = std::function<PieceSource(const std::string& path, std::error_code& error)>;

}  // namespace almanac
