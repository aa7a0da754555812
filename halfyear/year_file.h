// The year files as halfyear reads them: the field rules that turn the bytes of a file into its 24
// lines. Pure: finding and reading the file is year_file_host.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/piece_source.h"
#include "halfyear/year_lines.h"

namespace almanac {

struct YearFileReading {
  std::optional<YearLines> lines;  // the 24 fields, when the file held them
  std::string failure;             // why not, otherwise
};

// Reads the first 24 fields of a file into `lines`, in place, and gives why they are no year's
// lines ("line 3 is not a week row"), or "" when they are. Pieces are asked for only as far as the
// 24th field goes: the bytes after its line are never looked at. A field with a control byte in
// it, longer than a week row, or quoted with more than blanks after it on its line fails the
// read; the reason names the line the field is on, counted as an editor counts lines.
std::string read_year_fields(const PieceSource& next_piece, YearLines& lines);

// The same, as the lines or the reason.
YearFileReading read_year_fields(const PieceSource& next_piece);
YearFileReading read_year_fields(std::string_view bytes);

}  // namespace almanac
