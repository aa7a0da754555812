// The character set of a locale from its name, language[_territory][.charset][@modifier]: loading
// a locale to ask it costs a dozen system calls and most of a short run's start-up, and the
// terminal, not the installed locales, is what shows the glyphs.
#include "terminal/locale_charset.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace almanac {
namespace {

// The names without a character set whose locale defaults to a legacy one (the C library's
// supported list and its aliases); every other language_territory defaults to UTF-8, and no new
// locale has been added with a legacy set for many years. Arrays of characters rather than views:
// views would be pointers for a position-independent program to relocate at every start.
constexpr char legacy_locales[][12] = {
    "aa_DJ",      "af_ZA",      "an_ES",      "ar_AE",      "ar_BH",      "ar_DZ",
    "ar_EG",      "ar_IQ",      "ar_JO",      "ar_KW",      "ar_LB",      "ar_LY",
    "ar_MA",      "ar_OM",      "ar_QA",      "ar_SA",      "ar_SD",      "ar_SY",
    "ar_TN",      "ar_YE",      "ast_ES",     "be_BY",      "bg_BG",      "br_FR",
    "br_FR@euro", "bs_BA",      "ca_AD",      "ca_ES",      "ca_ES@euro", "ca_FR",
    "ca_IT",      "cs_CZ",      "cy_GB",      "da_DK",      "de_AT",      "de_AT@euro",
    "de_BE",      "de_BE@euro", "de_CH",      "de_DE",      "de_DE@euro", "de_IT",
    "de_LU",      "de_LU@euro", "el_CY",      "el_GR",      "el_GR@euro", "en_AU",
    "en_BW",      "en_CA",      "en_DK",      "en_GB",      "en_HK",      "en_IE",
    "en_IE@euro", "en_NZ",      "en_PH",      "en_SG",      "en_US",      "en_ZA",
    "en_ZW",      "es_AR",      "es_BO",      "es_CL",      "es_CO",      "es_CR",
    "es_DO",      "es_EC",      "es_ES",      "es_ES@euro", "es_GT",      "es_HN",
    "es_MX",      "es_NI",      "es_PA",      "es_PE",      "es_PR",      "es_PY",
    "es_SV",      "es_US",      "es_UY",      "es_VE",      "et_EE",      "eu_ES",
    "eu_ES@euro", "eu_FR",      "eu_FR@euro", "fi_FI",      "fi_FI@euro", "fo_FO",
    "fr_BE",      "fr_BE@euro", "fr_CA",      "fr_CH",      "fr_FR",      "fr_FR@euro",
    "fr_LU",      "fr_LU@euro", "ga_IE",      "ga_IE@euro", "gd_GB",      "gl_ES",
    "gl_ES@euro", "gv_GB",      "he_IL",      "hr_HR",      "hsb_DE",     "hu_HU",
    "id_ID",      "is_IS",      "it_CH",      "it_IT",      "it_IT@euro", "ja_JP",
    "ka_GE",      "kk_KZ",      "kl_GL",      "ko_KR",      "ku_TR",      "kw_GB",
    "lg_UG",      "lt_LT",      "lv_LV",      "mg_MG",      "mi_NZ",      "mk_MK",
    "ms_MY",      "mt_MT",      "nb_NO",      "nl_BE",      "nl_BE@euro", "nl_NL",
    "nl_NL@euro", "nn_NO",      "no_NO",      "oc_FR",      "om_KE",      "pl_PL",
    "pt_BR",      "pt_PT",      "pt_PT@euro", "ro_RO",      "ru_RU",      "ru_UA",
    "sk_SK",      "sl_SI",      "so_DJ",      "so_KE",      "so_SO",      "sq_AL",
    "st_ZA",      "sv_FI",      "sv_FI@euro", "sv_SE",      "tg_TJ",      "th_TH",
    "tl_PH",      "tr_CY",      "tr_TR",      "uk_UA",      "uz_UZ",      "wa_BE",
    "wa_BE@euro", "xh_ZA",      "yi_US",      "zh_CN",      "zh_HK",      "zh_SG",
    "zh_TW",      "zu_ZA"};

constexpr bool sorted_as_views() {
  for (std::size_t i = 1; i < std::size(legacy_locales); ++i) {
    if (std::string_view(legacy_locales[i - 1]) >= std::string_view(legacy_locales[i])) {
      return false;
    }
  }
  return true;
}
static_assert(sorted_as_views());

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

}  // namespace

std::string_view ctype_locale_name(const char* const* environment) {
  // One walk over the environment for the three, where getenv would walk it for each; a name's
  // first entry counts, as it does for getenv.
  constexpr std::array<std::string_view, 3> names = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::array<const char*, 3> values{};
  for (; *environment != nullptr; ++environment) {
    const char* entry = *environment;
    if (entry[0] != 'L') continue;  // most entries, told at one look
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
  const std::string_view before_modifier = name.substr(0, name.find('@'));
  const std::size_t dot = before_modifier.find('.');
  if (dot != std::string_view::npos) return normalized(before_modifier.substr(dot + 1)) == "utf8";
  return language_territory(name) &&
         !std::binary_search(std::begin(legacy_locales), std::end(legacy_locales), name,
                             [](std::string_view a, std::string_view b) { return a < b; });
}

bool locale_is_utf8() {
  return locale_name_is_utf8(ctype_locale_name());
}

}  // namespace almanac
