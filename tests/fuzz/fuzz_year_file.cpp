// Any file bytes give either the 24 fields of a year file or a reason why not, never both and
// never a field longer than a field may be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "year_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const almanac::YearFileReading reading = almanac::read_year_fields(bytes);
  if (reading.lines.has_value() == !reading.failure.empty()) std::abort();
  if (reading.lines) {
    for (const std::string& line : *reading.lines) {
      if (line.size() > almanac::max_field_length) std::abort();
    }
  }
  return 0;
}
