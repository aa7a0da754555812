// The one table of the years 1583 to 2100 grouped by class, generated from the calendar rules
// when the program is compiled, and the search through it that finds a year's class.
#include "calendar/year_class.h"

#include <array>
#include <cstddef>

namespace almanac {
namespace {

constexpr int class_count = last_class_number - first_class_number + 1;
constexpr int listed_year_count = last_listed_year - first_listed_year + 1;

// How many years of 1583..2100 each class holds, class 10 first; these lengths alone divide the
// one table of years into its lists.
constexpr std::array<int, class_count> year_group_lengths = {55, 55, 57, 56, 57, 56, 56,
                                                             20, 17, 18, 18, 17, 19, 17};

using YearTable = std::array<short, listed_year_count>;

constexpr YearTable build_year_table() {
  YearTable table{};
  std::size_t next = 0;
  for (int number = first_class_number; number <= last_class_number; ++number) {
    for (int year = first_listed_year; year <= last_listed_year; ++year) {
      if (gregorian_year_class(year).number() == ClassNumber{number}) {
        table[next++] = static_cast<short>(year);
      }
    }
  }
  return table;
}

constexpr YearTable year_table = build_year_table();

constexpr int sum_of_group_lengths() {
  int sum = 0;
  for (const int length : year_group_lengths) sum += length;
  return sum;
}

// Walking the table by the fixed group lengths, every entry of a group has that group's class.
constexpr bool groups_hold_their_classes() {
  std::size_t entry = 0;
  for (int group = 0; group < class_count; ++group) {
    const int number = first_class_number + group;
    for (int i = 0; i < year_group_lengths[static_cast<std::size_t>(group)]; ++i, ++entry) {
      if (gregorian_year_class(year_table[entry]).number() != ClassNumber{number}) return false;
    }
  }
  return entry == year_table.size();
}

// The rules as stated year to year: 1 January 1583 is a Saturday, and the weekday moves on by 1
// after a common year and by 2 after a leap year.
constexpr bool weekdays_step_by_year_length() {
  if (gregorian_jan1_weekday(first_listed_year) != Weekday{6}) return false;
  for (int year = first_listed_year; year < last_listed_year; ++year) {
    const int step = is_gregorian_leap_year(year) ? 2 : 1;
    if (gregorian_jan1_weekday(year + 1) != gregorian_jan1_weekday(year) + step) return false;
  }
  return true;
}

// The search through the lists, group by group from class 10, each search from the first entry.
// Exact comparison of single-precision values: a fraction, NaN or infinity equals no entry.
constexpr std::optional<ClassNumber> search_table(float year) {
  std::size_t entry = 0;
  for (int group = 0; group < class_count; ++group) {
    const auto length =
        static_cast<std::size_t>(year_group_lengths[static_cast<std::size_t>(group)]);
    for (std::size_t i = 0; i < length; ++i) {
      if (static_cast<float>(year_table[entry + i]) == year) {
        return ClassNumber{first_class_number + group};
      }
    }
    entry += length;
  }
  return std::nullopt;
}

static_assert(sum_of_group_lengths() == 518);
static_assert(sum_of_group_lengths() == listed_year_count);
static_assert(groups_hold_their_classes());
static_assert(weekdays_step_by_year_length());

static_assert(search_table(1583.0f) == ClassNumber{16});
static_assert(search_table(1584.0f) == ClassNumber{17});
static_assert(search_table(1600.0f) == ClassNumber{23});
static_assert(search_table(1700.0f) == ClassNumber{15});
static_assert(search_table(1800.0f) == ClassNumber{13});
static_assert(search_table(1900.0f) == ClassNumber{11});
static_assert(search_table(2000.0f) == ClassNumber{23});
static_assert(search_table(2100.0f) == ClassNumber{15});
static_assert(!search_table(1582.0f));
static_assert(!search_table(2101.0f));
static_assert(!search_table(1990.5f));

}  // namespace

std::optional<ClassNumber> find_year_class(float year) {
  return search_table(year);
}

std::span<const short> year_list(ClassNumber class_number) {
  if (!class_number.ok()) return {};
  std::size_t start = 0;
  for (std::size_t group = 0; group < class_number.index(); ++group) {
    start += static_cast<std::size_t>(year_group_lengths[group]);
  }
  const auto length = static_cast<std::size_t>(year_group_lengths[class_number.index()]);
  return std::span<const short>(year_table).subspan(start, length);
}

}  // namespace almanac
