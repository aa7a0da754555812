// monthview's program info, read by --help and by the page's answers by address.
#include "monthview/monthview_info.h"

namespace almanac {
namespace {

// These rows only describe the forms: month_answers in monthview_arguments.cpp tells them apart
// without reading this table, so a change to the accepted forms has to be made in both places.
constexpr ArgumentForm forms[] = {
    {"YEAR MONTH", "the month page", "2000 feb"},
    {"MONTH YEAR", "the same", "feb 2000"},
    {"YYYY-MM", "the same", "2000-02"},
    {"YYYY-MM-DD", "the month holding the date", "2000-02-15"},
    {"MONTH", "that month of this year", "jan"},
    {"YEAR", "the twelve month pages, January first", "1582"},
    {"today|now", "the month holding today", "now"},
};

}  // namespace

// A constexpr object at namespace scope has internal linkage unless already declared extern, so
// main.cpp can link to this one only through the header's declaration. The notes follow
// month_answers: "2" alone is taken as year 2 and refused as out of range.
constexpr ProgramInfo monthview_info{
    .name = "monthview",
    .summary = "shows one month of a year from 1582 to 2100 as a framed calendar page",
    .forms = forms,
    .operand_notes =
        "MONTH is a name, of which the first three letters count (feb, Feb, FEB),\n"
        "or a number from 1 to 12; alone, only a name is a month, as a number alone\n"
        "is a year. Today is the date on the local clock (TZ), taken in the Julian\n"
        "calendar before 15 October 1582 as the pages of those years are; tomorrow\n"
        "and yesterday are taken as today is, for the day after it and before it.",
    .three_months = true,
    .marks_today = true,
};

}  // namespace almanac
