// The character set of the user's locale, as the C library loads it; a locale this machine does
// not have counts by its name, language[_territory][.charset][@modifier], since the terminal it
// was set for, not the installed locales, is what shows the glyphs.
#include "terminal/locale_charset.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// The value of an environment entry NAME=value for this name; nullptr when it is not one.
const char* value_in(const char* entry, std::string_view name) {
  // A shorter entry stops at its terminator, which is no name's character.
  for (const char c : name) {
    if (*entry++ != c) return nullptr;
  }
  return *entry == '=' ? entry + 1 : nullptr;
}

// What the name of a locale that cannot be loaded says: the character set after the dot, or for
// a language_territory without one, UTF-8, the default of every locale made in many years.
bool name_says_utf8(std::string_view name) {
  const std::string_view before_modifier = name.substr(0, name.find('@'));
  const std::size_t dot = before_modifier.find('.');
  if (dot != std::string_view::npos) return normalized(before_modifier.substr(dot + 1)) == "utf8";
  return language_territory(name);
}

}  // namespace

std::string_view ctype_locale_name(const char* const* environment) {
  // A name's first entry counts, as it does for getenv.
  constexpr std::array<std::string_view, 3> names = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::array<const char*, 3> values{};
  for (; *environment != nullptr; ++environment) {
    const char* entry = *environment;
    if (entry[0] != 'L') continue;  // no name of the three
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (values[i] == nullptr) values[i] = value_in(entry, names[i]);
    }
  }
  for (const char* value : values) {
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::string_view ctype_locale_name() {
  return ctype_locale_name(environ);
}

bool locale_name_is_utf8(std::string_view name) {
  if (name.empty()) return false;  // "" would be the environment's locale, not a name
  const std::string text(name);
  if (const locale_t loaded = newlocale(LC_CTYPE_MASK, text.c_str(), nullptr)) {
    const bool utf8 = nl_langinfo_l(CODESET, loaded) == utf8_codeset;
    freelocale(loaded);
    return utf8;
  }
  return name_says_utf8(name);
}

bool locale_is_utf8() {
  if (setlocale(LC_CTYPE, "") != nullptr) return nl_langinfo(CODESET) == utf8_codeset;
  return name_says_utf8(ctype_locale_name());
}

}  // namespace almanac
