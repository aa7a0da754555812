// The glyph decision told from the locale's name, against the C library that loads the locale:
// every locale this machine has, and a few built here with localedef for the names without a
// character set, give the same answer as setlocale and nl_langinfo(CODESET).
#include "terminal/locale_charset.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace almanac {
namespace {

std::vector<std::string> lines_of(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) lines.push_back(text);
  }
  pclose(pipe);
  return lines;
}

// What the C library says of the locale: UTF-8 or not; false for one it cannot load.
bool loaded_as_utf8(const std::string& name) {
  if (!setlocale(LC_CTYPE, name.c_str())) return false;
  const bool utf8 = std::string(nl_langinfo(CODESET)) == "UTF-8";
  static_cast<void>(setlocale(LC_CTYPE, "C"));
  return utf8;
}

void expect_as_loaded(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    EXPECT_EQ(locale_name_is_utf8(name), loaded_as_utf8(name)) << name;
  }
}

TEST(LocaleCharset, AnswersAsTheCLibraryForEveryInstalledLocale) {
  const std::vector<std::string> names = lines_of("locale -a 2>/dev/null");
  ASSERT_FALSE(names.empty());
  expect_as_loaded(names);
}

// Names without a character set take the locale's default one: legacy for the older locales,
// UTF-8 for the rest. Built with the C library's own tools where its sources are installed.
TEST(LocaleCharset, AnswersAsTheCLibraryForNamesWithoutACharacterSet) {
  struct Built {
    const char* name;
    const char* source;
    const char* charset;
  };
  const Built built[] = {
      {"en_US", "en_US", "ISO-8859-1"},
      {"de_DE@euro", "de_DE@euro", "ISO-8859-15"},
      {"ja_JP", "ja_JP", "EUC-JP"},
      {"hi_IN", "hi_IN", "UTF-8"},
      {"sr_RS@latin", "sr_RS@latin", "UTF-8"},
      {"eo", "eo", "UTF-8"},
  };
  if (!std::filesystem::exists("/usr/share/i18n/locales/en_US") ||
      std::system("command -v localedef >/dev/null") != 0) {
    GTEST_SKIP() << "no localedef or locale sources (Debian's locales package)";
  }
  const TempFolder folder;
  std::vector<std::string> names;
  for (const Built& b : built) {
    const std::string command = std::string("localedef -i '") + b.source + "' -f " + b.charset +
                                " '" + (folder.path() / b.name).string() + "' >/dev/null 2>&1";
    // localedef warns of small faults in some sources and says so in its status; the locale is
    // written all the same, and loading it below tells whether it was.
    if (std::system(command.c_str()) == -1) GTEST_SKIP() << "cannot run localedef";
    names.push_back(b.name);
  }
  setenv("LOCPATH", folder.path().c_str(), 1);
  for (const std::string& name : names) {
    EXPECT_TRUE(setlocale(LC_CTYPE, name.c_str())) << name << " was not built";
    static_cast<void>(setlocale(LC_CTYPE, "C"));
  }
  expect_as_loaded(names);
  unsetenv("LOCPATH");
}

// A locale that is not installed counts by its name: the terminal it was set for shows the
// glyphs, whatever this machine has.
TEST(LocaleCharset, TellsANameThatIsNotInstalledByItsCharacterSet) {
  struct Case {
    const char* name;
    bool utf8;
  };
  const Case cases[] = {
      {"xx_XX.UTF-8", true},      {"de_AT.utf8", true},
      {"de_DE.UTF-8@euro", true}, {"C", false},
      {"POSIX", false},           {"de_DE.ISO-8859-1", false},
      {"german", false},          {"ja_JP.eucJP", false},
      {"ru_RU.KOI8-R", false},    {"zz_ZZ", true},
      {"C.UTF-8", true},          {"", false},
      {"en_US.UTF-89", false},
  };
  for (const Case& c : cases) EXPECT_EQ(locale_name_is_utf8(c.name), c.utf8) << c.name;
}

TEST(LocaleCharset, TakesTheVariablesInTheCLibrarysOrder) {
  struct Case {
    const char* all;
    const char* ctype;
    const char* lang;
    const char* name;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "C"}, {nullptr, nullptr, "C.UTF-8", "C.UTF-8"},
      {nullptr, "C", "C.UTF-8", "C"},   {"C.UTF-8", "C", "POSIX", "C.UTF-8"},
      {"", "", "C.UTF-8", "C.UTF-8"},   {"", "C.UTF-8", "C", "C.UTF-8"},
  };
  for (const Case& c : cases) {
    const auto set = [](const char* variable, const char* value) {
      if (value) {
        setenv(variable, value, 1);
      } else {
        unsetenv(variable);
      }
    };
    set("LC_ALL", c.all);
    set("LC_CTYPE", c.ctype);
    set("LANG", c.lang);
    EXPECT_EQ(ctype_locale_name(), c.name);
    // The C library's own choice, with locales that every system has.
    const char* chosen = setlocale(LC_CTYPE, "");
    ASSERT_NE(chosen, nullptr) << c.name;
    EXPECT_EQ(std::string(chosen), c.name);
    EXPECT_EQ(locale_is_utf8(), loaded_as_utf8(c.name)) << c.name;
    static_cast<void>(setlocale(LC_CTYPE, "C"));
  }
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
}

}  // namespace
}  // namespace almanac
