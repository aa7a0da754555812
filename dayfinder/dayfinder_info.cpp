// dayfinder's program info, read by --help and by the page's answers by address.
#include "dayfinder/dayfinder_info.h"

namespace almanac {
namespace {

// Where the year doesn't come first, MONTH has to be a name: as numbers, 4 7 1989 could mean 4
// July or April 7.
constexpr ArgumentForm forms[] = {
    {"YEAR MONTH DAY", "the line naming the weekday", "1989 jul 4"},
    {"MONTH DAY YEAR", "the same, MONTH a name", "jul 4 1989"},
    {"DAY MONTH YEAR", "the same, MONTH a name", "4 jul 1989"},
    {"YYYY-MM-DD", "the same for a date written so", "2100-3-1"},
    {"today|now", "the weekday of today", "today"},
};

}  // namespace

// The 1583 and 2100 in the summary are plain text, so they must be changed together with
// first_year and last_year in year_answer.cpp. A namespace-scope constexpr has internal linkage
// unless already declared extern, so main.cpp can link to this object only if the header's
// declaration comes first.
constexpr ProgramInfo dayfinder_info{
    .name = "dayfinder",
    .summary = "names the day of the week of a date from 1583 to 2100",
    .forms = forms,
    .operand_notes =
        "MONTH is a name, of which the first three letters count (jul, Jul, JUL),\n"
        "or a number from 1 to 12. DAY MONTH YEAR takes a DAY of one or two digits\n"
        "and a YEAR of four; MM and DD may be one digit or two. Today is the date on\n"
        "the local clock (TZ); tomorrow and yesterday are taken as today is, for the\n"
        "day after it and before it.",
};

}  // namespace almanac
