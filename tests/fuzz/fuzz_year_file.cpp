// Any file bytes give either the 24 fields of a year file or a reason why not, never both and
// never a field that could be no week row; and the same whatever pieces the file comes in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "halfyear/year_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const almanac::YearFileReading reading = almanac::read_year_fields(bytes);
  if (reading.lines.has_value() == !reading.failure.empty()) std::abort();
  if (reading.lines) {
    for (const almanac::WeekRow& line : *reading.lines) {
      if (line.size() > almanac::year_file_line_width) std::abort();
      for (const char c : line.text()) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) std::abort();
      }
    }
  }

  // The same bytes in pieces of 1 to 8 bytes, the lengths taken from the bytes themselves.
  std::string_view rest = bytes;
  const almanac::YearFileReading pieced = almanac::read_year_fields([&rest] {
    const std::size_t length = rest.empty() ? 0 : 1 + static_cast<unsigned char>(rest[0]) % 8;
    const std::string_view piece = rest.substr(0, length);
    rest.remove_prefix(piece.size());
    return piece;
  });
  if (pieced.lines != reading.lines || pieced.failure != reading.failure) std::abort();
  return 0;
}
