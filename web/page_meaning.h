// What a page means, read from its cells at the places its layout puts them: a month page as a
// table of its weeks under the weekday columns, a six-month page as six such tables, a title
// screen as its left column and its middle as lines apart, any other screen as its rows. This,
// not the glyphs, is what screen readers and a narrow screen are given, for a page of a dialogue
// and of an answer alike. Texts are UTF-8 with the box and shade glyphs left out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"

namespace almanac {

struct MonthTable {
  std::string caption;                            // "February 2000"
  std::array<std::string, 7> weekdays;            // "SUN" .. "SAT", as the header shows them
  std::vector<std::array<std::string, 7>> weeks;  // under each weekday a day number, or ""
};

// A line of text, or a month's table.
struct MeaningBlock {
  std::string key;   // the block's place on the screen, the same from one screen to the next
  std::string text;  // for a line
  std::optional<MonthTable> table;
};

struct PageMeaning {
  std::vector<MeaningBlock> blocks;  // in reading order, none empty
  std::string cursor_key;            // the block the visible cursor stands in; "" for none
};

PageMeaning page_meaning(const Screen& screen);

// {"cursor":"r7b","blocks":[{"key":"r5a","text":"..."},{"key":"m","table":{"caption":"...",
// "weekdays":[...],"weeks":[[...],...]}}]}
std::string meaning_json(const PageMeaning& meaning);

}  // namespace almanac
