// Whether the user's locale uses UTF-8, for the glyphs, told from the locale's name alone: the
// locale files are never read, and the process's own locale is left as the C library starts it.
#pragma once

#include <string_view>

namespace almanac {

// The locale of LC_CTYPE: the first of LC_ALL, LC_CTYPE and LANG that is set and not empty, as
// the C library takes them; "C" when none is.
std::string_view ctype_locale_name();
// The same from an environment of NAME=value entries, ended by a null pointer.
std::string_view ctype_locale_name(const char* const* environment);

// Whether a locale of this name uses UTF-8, as the C library would load it where it is
// installed, and as its name says where it is not: the character set after the dot (UTF-8, utf8),
// or for a name without one (hi_IN, en_US) the C library's default for it, UTF-8 for every
// language and territory but the older locales that default to a legacy set.
bool locale_name_is_utf8(std::string_view name);

// The same for the user's locale.
bool locale_is_utf8();

}  // namespace almanac
