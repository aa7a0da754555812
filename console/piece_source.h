// Files read piece by piece: the year-file reader asks for bytes only as far as it needs them,
// and each host opens its files in its own way (the terminal without blocking, watching the keys
// meanwhile; the page from the files built into it).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace almanac {

// The bytes of a file piece by piece, in order; an empty piece is the end of the file. A piece
// stays valid until the next call.
using PieceSource = std::function<std::string_view()>;

// Opens the file at a path for its bytes piece by piece. Throws std::system_error when it
// cannot, with no_such_file_or_directory when nothing of that name is there.
using FileOpener = std::function<PieceSource(const std::filesystem::path&)>;

}  // namespace almanac
