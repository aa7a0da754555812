// The character set of a locale, language[_territory][.charset][@modifier]. A name that gives one
// is answered by it: the C library loads such a locale only in the set its name gives, and a
// locale this machine does not have counts by its name all the same, since the terminal it was
// set for, not the installed locales, is what shows the glyphs. A name without one is asked of
// the C library (setlocale and nl_langinfo), which knows each locale's default set.
#include "terminal/locale_charset.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace almanac {
namespace {

constexpr std::string_view utf8_codeset = "UTF-8";

bool lower(char c) {
  return c >= 'a' && c <= 'z';
}

bool upper(char c) {
  return c >= 'A' && c <= 'Z';
}

// language[_territory][@modifier]: two or three lower-case letters, two upper-case ones.
bool language_territory(std::string_view name) {
  name = name.substr(0, name.find('@'));
  const std::size_t bar = name.find('_');
  const std::string_view language = name.substr(0, bar);
  if (language.size() < 2 || language.size() > 3 ||
      !std::all_of(language.begin(), language.end(), lower)) {
    return false;
  }
  if (bar == std::string_view::npos) return true;
  const std::string_view territory = name.substr(bar + 1);
  return territory.size() == 2 && upper(territory[0]) && upper(territory[1]);
}

// A character set's name as the C library compares them: letters in lower case and digits,
// nothing else ("UTF-8" and "utf8" are one).
std::string normalized(std::string_view charset) {
  std::string folded;
  for (const char c : charset) {
    if (upper(c)) {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (lower(c) || (c >= '0' && c <= '9')) {
      folded += c;
    }
  }
  return folded;
}

// Whether the locale is UTF-8: by the set its name gives; else by the one the C library takes
// it in once LC_CTYPE is set from `setlocale_name`; else, for a language_territory the C library
// does not have, UTF-8, the default of every locale made in many years.
bool utf8_locale(std::string_view name, const char* setlocale_name) {
  const std::string_view before_modifier = name.substr(0, name.find('@'));
  const std::size_t dot = before_modifier.find('.');
  if (dot != std::string_view::npos) return normalized(before_modifier.substr(dot + 1)) == "utf8";
  if (setlocale(LC_CTYPE, setlocale_name) != nullptr) return nl_langinfo(CODESET) == utf8_codeset;
  return language_territory(name);
}

}  // namespace

std::string_view ctype_locale_name() {
  // The C library's order: the first of these set to a name that is not empty.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool locale_name_is_utf8(std::string_view name) {
  if (name.empty()) return false;  // "" would be the environment's locale, not a name
  const std::string previous = setlocale(LC_CTYPE, nullptr);
  const bool utf8 = utf8_locale(name, std::string(name).c_str());
  static_cast<void>(setlocale(LC_CTYPE, previous.c_str()));
  return utf8;
}

bool locale_is_utf8() {
  return utf8_locale(ctype_locale_name(), "");
}

}  // namespace almanac
