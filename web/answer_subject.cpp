// Titles and neighbours of answers.
#include "web/answer_subject.h"

#include <charconv>
#include <string_view>

#include "calendar/month_names.h"
#include "web/json_text.h"

namespace almanac {
namespace {

// Works out what an answer is about from the number of month tables in its pages: one makes a
// month, several a year, and with none the first block's text is tried as a weekday result. The
// caption or line is parsed back into numbers, stepped to its neighbours, and turned into links,
// which stay empty outside the program's years. subject_json then writes the title and both links.
// Month names must match the table's full names exactly, case included.
std::optional<Month> month_named(std::string_view full_name) {
  for (int number = 1; number <= 12; ++number) {
    if (month_names[Month{number}.index()].full == full_name) return Month{number};
  }
  return std::nullopt;
}

// The whole number the text starts with, and the text after it.
std::optional<int> leading_number(std::string_view& text) {
  // "4 ,1989" gives 4 and leaves " ,1989". from_chars skips no blanks, and on failure, a number
  // too big for int included, the text stays as it was.
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{}) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

std::string_view full_name(Month month) {
  return month_names[month.index()].full;
}

// The Gregorian calendar's, which every program's days follow from 1583 on.
int days_in(int year, Month month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == february && leap ? 29 : days[month.index()];
}

struct MonthOfYear {
  int year;
  Month month;
};

MonthOfYear month_after(MonthOfYear at, int step) {
  // Months are counted through from year 0, so a step carries into the year: January 2000 less one
  // is 24000 - 1 = 23999, which is year 1999 and remainder 11, December. The count must not be
  // negative, as the remainder would be too.
  const int count = at.year * 12 + at.month.number() - 1 + step;
  return {count / 12, Month{count % 12 + 1}};
}

std::optional<AnswerLink> month_link(MonthOfYear at, YearRange years) {
  // Both ends of the range belong to it; at either edge the neighbour beyond has no link.
  if (at.year < years.first || at.year > years.last) return std::nullopt;
  return AnswerLink{std::string(full_name(at.month)) + " " + std::to_string(at.year),
                    {std::to_string(at.year), std::string(month_names[at.month.index()].lower)}};
}

std::optional<AnswerLink> year_link(int year, YearRange years) {
  if (year < years.first || year > years.last) return std::nullopt;
  return AnswerLink{std::to_string(year), {std::to_string(year)}};
}

struct Day {
  int year;
  Month month;
  int day;
};

std::string two_digits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string day_label(Day day) {
  return std::string(full_name(day.month)) + " " + std::to_string(day.day) + ", " +
         std::to_string(day.year);
}

// The label reads "July 4, 1989", the operand "1989-07-04".
std::optional<AnswerLink> day_link(Day day, YearRange years) {
  if (day.year < years.first || day.year > years.last) return std::nullopt;
  return AnswerLink{day_label(day), {std::to_string(day.year) + "-" +
                                     two_digits(day.month.number()) + "-" + two_digits(day.day)}};
}

// The day before and after; 29 February of a common year, which the weekday finder takes, lies
// between the 28th and 1 March.
Day day_before(Day day) {
  if (day.day > 1) return {day.year, day.month, day.day - 1};
  const MonthOfYear before = month_after({day.year, day.month}, -1);
  return {before.year, before.month, days_in(before.year, before.month)};
}

Day day_after(Day day) {
  // Less than, rather than unequal, so that 29 February 1999, past the month's 28 days, still goes
  // on to 1 March.
  if (day.day < days_in(day.year, day.month)) return {day.year, day.month, day.day + 1};
  const MonthOfYear after = month_after({day.year, day.month}, 1);
  return {after.year, after.month, 1};
}

// "<month> <day> ,<year> is on <weekday>", as the weekday finder writes its result line.
std::optional<Day> day_named(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::optional<Month> month = month_named(line.substr(0, blank));
  // For "July 4 ,1989 is on Tuesday" this is "4 ,1989 is on Tuesday"; each number read moves it on
  // to the separator checked next.
  std::string_view rest = line.substr(blank + 1);
  const std::optional<int> day = leading_number(rest);
  if (!month || !day || !rest.starts_with(" ,")) return std::nullopt;
  rest.remove_prefix(2);
  const std::optional<int> year = leading_number(rest);
  // The day is held to 31, not to the month's own length, which lets 29 February of a common year
  // through.
  if (!year || !rest.starts_with(" is on ") || *day < 1 || *day > 31) return std::nullopt;
  return Day{*year, *month, *day};
}

// The pointers lead into the pages' own blocks and hold only as long as those do; they keep page
// order, so the first is the answer's first table.
std::vector<const MonthTable*> tables_of(std::span<const PageMeaning> pages) {
  std::vector<const MonthTable*> tables;
  for (const PageMeaning& page : pages) {
    for (const MeaningBlock& block : page.blocks) {
      if (block.table) tables.push_back(&*block.table);
    }
  }
  return tables;
}

struct Caption {
  std::optional<Month> month;  // none for a title not written as a month's name ("JANUARY")
  int year;
};

// "February 2000": the month's title and the year after the last blank.
std::optional<Caption> read_caption(std::string_view caption) {
  const std::size_t blank = caption.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view year_text = caption.substr(blank + 1);
  const std::optional<int> year = leading_number(year_text);
  // Nothing may follow the year, or the caption is not of this form.
  if (!year || !year_text.empty()) return std::nullopt;
  return Caption{month_named(caption.substr(0, blank)), *year};
}

void add_link(std::string& json, std::string_view name, const std::optional<AnswerLink>& link) {
  // The leading comma needs a member before it, which subject_json provides by writing the title
  // first.
  json += ",\"" + std::string(name) + "\":";
  if (!link) {
    json += "null";
    return;
  }
  json += "{\"label\":" + json_string(link->label) + ",\"operands\":[";
  for (const std::string& operand : link->operands) {
    // Only the first operand finds '[' at the end: json_string closes each one with a quote.
    if (json.back() != '[') json += ',';
    json += json_string(operand);
  }
  json += "]}";
}

}  // namespace

AnswerSubject answer_subject(std::span<const PageMeaning> pages, YearRange years) {
  const std::vector<const MonthTable*> tables = tables_of(pages);
  if (tables.size() == 1) {
    const std::optional<Caption> caption = read_caption(tables[0]->caption);
    // Without a month there is nothing to step from, so the caption stands as the title with no
    // neighbours.
    if (!caption || !caption->month) return {tables[0]->caption, {}, {}};
    const MonthOfYear month{caption->year, *caption->month};
    return {tables[0]->caption, month_link(month_after(month, -1), years),
            month_link(month_after(month, 1), years)};
  }
  if (!tables.empty()) {
    // Only the year of the first caption is used, so titles such as "JANUARY", which name no month
    // here, do as well.
    const std::optional<Caption> caption = read_caption(tables[0]->caption);
    if (!caption) return {};
    return {std::to_string(caption->year), year_link(caption->year - 1, years),
            year_link(caption->year + 1, years)};
  }
  if (pages.empty() || pages[0].blocks.empty()) return {};
  const std::string& line = pages[0].blocks[0].text;
  const std::optional<Day> day = day_named(line);
  if (!day) return {line, {}, {}};
  // day_named has found " is on " in the line, so there is a last blank, and the weekday is what
  // follows it.
  const std::string weekday = line.substr(line.rfind(' ') + 1);
  return {day_label(*day) + ": " + weekday, day_link(day_before(*day), years),
          day_link(day_after(*day), years)};
}

std::string subject_json(const AnswerSubject& subject) {
  std::string json = "{\"title\":" + json_string(subject.title);
  add_link(json, "previous", subject.previous);
  add_link(json, "next", subject.next);
  json += '}';
  return json;
}

}  // namespace almanac
