// Whether the user's locale uses UTF-8, for the glyphs: the C library's answer for a locale this
// machine has, the name's for one it has not.
#pragma once

#include <string_view>

namespace almanac {

// The locale of LC_CTYPE: the first of LC_ALL, LC_CTYPE and LANG that is set and not empty, as
// the C library takes them; "C" when none is.
std::string_view ctype_locale_name();
// The same from an environment of NAME=value entries, ended by a null pointer.
std::string_view ctype_locale_name(const char* const* environment);

// Whether a locale of this name uses UTF-8: its character set as the C library loads it where it
// is installed; where it is not, as its name says: the character set after the dot (UTF-8,
// utf8), or UTF-8 for a language and territory without one (hi_IN).
bool locale_name_is_utf8(std::string_view name);

// The same for the user's locale, which the process takes as its LC_CTYPE
// (setlocale(LC_CTYPE, "")) and keeps.
bool locale_is_utf8();

}  // namespace almanac
