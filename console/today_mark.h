// Today's day number shown in reverse video: where a number stands on a page, and the text of
// the pages with that run of cells between the terminal's reverse-video switches.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "console/screen.h"

namespace almanac {

// A run of cells on one row of one page of an answer.
struct CellRun {
  std::size_t page = 0;
  int row = 1;
  int first_col = 1;
  int last_col = 1;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// The cells of `number` written in decimal, with no digit on either side, within the box from
// `top_left` to `bottom_right`; none when it is not there.
std::optional<CellRun> find_number(const Screen& screen, int number, Position top_left,
                                   Position bottom_right);

// SGR 7 and SGR 27: reverse video on and off, the colours otherwise left as they are.
inline constexpr std::string_view reverse_on = "\x1b[7m";
inline constexpr std::string_view reverse_off = "\x1b[27m";

// pages_text (page_text.h) with the run's cells between reverse_on and reverse_off.
std::string marked_pages_text(std::span<const Screen> pages, bool utf8, const CellRun& run);

}  // namespace almanac
