// Whether the user's locale uses UTF-8, for the glyphs: the C library's answer for a locale this
// machine has, the name's for one it has not.
#pragma once

#include <string_view>

namespace almanac {

// The locale of LC_CTYPE: the first of LC_ALL, LC_CTYPE and LANG that is set and not empty, as
// the C library takes them; "C" when none is.
std::string_view ctype_locale_name();

// Whether a locale of this name uses UTF-8: the character set after the dot (UTF-8, utf8), which
// is the one the C library loads it in where it has it; for a name without one, the C library's
// default set for it (setlocale and nl_langinfo(CODESET)), or UTF-8 for a language and territory
// it does not have (hi_IN). The process's LC_CTYPE is left as it was.
bool locale_name_is_utf8(std::string_view name);

// The same for the user's locale; where the C library is asked, the process takes the user's
// locale as its LC_CTYPE (setlocale(LC_CTYPE, "")) and keeps it.
bool locale_is_utf8();

}  // namespace almanac
