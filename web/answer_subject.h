// What an answer's pages are about, for the page that shows them: a title, and the answers just
// before and after it of the same kind (month, year or day), within the program's years.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/year_range.h"
#include "web/page_meaning.h"

namespace almanac {

struct AnswerLink {
  std::string label;                  // "January 2001"
  std::vector<std::string> operands;  // {"2001", "jan"}, as the address takes them
};

struct AnswerSubject {
  std::string title;  // "February 2000"; "" when the pages say nothing to name them by
  std::optional<AnswerLink> previous;
  std::optional<AnswerLink> next;
};

// One month table is a month; more are the months of a year; no table but a line naming a
// date ("July 4 ,1989 is on Tuesday") is that day.
AnswerSubject answer_subject(std::span<const PageMeaning> pages, YearRange years);

// {"title":"...","previous":{"label":"...","operands":[...]},"next":null}
std::string subject_json(const AnswerSubject& subject);

}  // namespace almanac
