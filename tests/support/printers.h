// How tests print keys and the calendar's small types in their failure messages: by name or
// number instead of as raw bytes.
#pragma once

#include <ostream>

#include "calendar/calendar_types.h"
#include "console/key.h"

namespace almanac {

inline void PrintTo(Key key, std::ostream* out) {
  if (key == Key::cursor_left) {
    *out << "Key::cursor_left";
  } else if (key == Key::no_code) {
    *out << "Key::no_code";
  } else if (key == Key::interrupt) {
    *out << "Key::interrupt";
  } else {
    *out << "Key::character(" << static_cast<int>(key.code()) << ")";
  }
}

inline void PrintTo(Month month, std::ostream* out) {
  *out << "Month{" << month.number() << "}";
}
inline void PrintTo(Weekday weekday, std::ostream* out) {
  *out << "Weekday{" << weekday.number() << "}";
}
inline void PrintTo(ClassNumber number, std::ostream* out) {
  *out << "ClassNumber{" << number.number() << "}";
}

}  // namespace almanac
