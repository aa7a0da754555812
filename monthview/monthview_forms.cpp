// monthview's forms, read by --help and by the page's answers by address.
#include "monthview/monthview_forms.h"

namespace almanac {
namespace {

constexpr ArgumentForm forms[] = {
    {"YEAR MONTH", "the month page", "2000 feb"},
    {"MONTH YEAR", "the same", "feb 2000"},
    {"YYYY-MM", "the same", "2000-02"},
    {"YEAR", "the twelve month pages, January first", "1582"},
    {"today|now", "the month holding today", "now"},
};

}  // namespace

constexpr ProgramInfo monthview_forms{
    .name = "monthview",
    .summary = "shows one month of a year from 1582 to 2100 as a framed calendar page",
    .forms = forms,
    .operand_notes =
        "MONTH is a name, of which the first three letters count (feb, Feb, FEB),\n"
        "or a number from 1 to 12. Today is the date on the local clock (TZ).",
};

}  // namespace almanac
