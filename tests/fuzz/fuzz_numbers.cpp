// Any typed text reads as a number or as an overflow without crashing, and every number that
// reads back from its own number text is the same number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console_error.h"
#include "console/number_format.h"
#include "console/number_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const almanac::NumberReading reading = almanac::scan_number(text);
  try {
    const float value = almanac::number_value(text);
    if (reading.overflow || value != reading.value) std::abort();
  } catch (const almanac::ConsoleError&) {
    if (!reading.overflow) std::abort();
  }
  if (!reading.overflow && std::isfinite(reading.value)) {
    const std::string shown = almanac::number_text(reading.value);
    const almanac::NumberReading again = almanac::scan_number(shown);
    if (again.overflow || again.value != reading.value) std::abort();
  }
  return 0;
}
