// halfyear's program info, read by --help and by the page's answers by address.
#include "halfyear/halfyear_info.h"

namespace almanac {
namespace {

constexpr ArgumentForm forms[] = {
    {"YEAR", "the two pages, January to June first", "1990"},
    {"today|now", "the same for today's year", "now"},
};

}  // namespace

constexpr ProgramInfo halfyear_info{
    .name = "halfyear",
    .summary = "shows a year from 1583 to 2100 on two pages of six months",
    .forms = forms,
    .operand_notes =
        "Today is the date on the local clock (TZ); tomorrow and yesterday are taken\n"
        "as today is, for the day after it and before it.",
    .marks_today = true,
};

}  // namespace almanac
