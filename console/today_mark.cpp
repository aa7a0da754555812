// Finding a number's cells, and marking them in the text of the pages.
#include "console/today_mark.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/page_text.h"

namespace almanac {
namespace {

bool is_digit(const Cell& cell) {
  return cell.code >= '0' && cell.code <= '9';
}

// The first row and the first column that page_text keeps: those of the first cell shown.
Position first_shown(const Screen& screen) {
  Position first{0, Screen::cols + 1};
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      if (cp437_blank(screen.at(row, col).code)) continue;
      if (first.row == 0) first.row = row;
      first.col = std::min(first.col, col);
      break;
    }
  }
  return first;
}

// Where the character of a column starts in a line of glyphs: one byte each in ASCII, and in
// UTF-8 one lead byte each, continuation bytes being 10xxxxxx.
std::size_t glyph_offset(std::string_view line, int glyphs, bool utf8) {
  std::size_t at = 0;
  for (int count = 0; at < line.size(); ++at) {
    if (utf8 && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
    if (count++ == glyphs) return at;
  }
  return at;
}

// One page's text with the run marked; the page as page_text gives it when the run is blank.
std::string marked_page_text(const Screen& screen, bool utf8, const CellRun& run) {
  std::string text = page_text(screen, utf8);
  const Position first = first_shown(screen);
  if (first.row == 0 || run.row < first.row || run.first_col < first.col) return text;
  std::size_t line_start = 0;
  for (int row = first.row; row < run.row; ++row) {
    line_start = text.find('\n', line_start);
    if (line_start == std::string::npos) return text;
    ++line_start;
  }
  const std::string_view line =
      std::string_view(text).substr(line_start, text.find('\n', line_start) - line_start);
  const std::size_t begin = glyph_offset(line, run.first_col - first.col, utf8);
  const std::size_t end = glyph_offset(line, run.last_col - first.col + 1, utf8);
  if (begin >= end) return text;
  text.insert(line_start + end, reverse_off);
  text.insert(line_start + begin, reverse_on);
  return text;
}

}  // namespace

std::optional<CellRun> find_number(const Screen& screen, int number, Position top_left,
                                   Position bottom_right) {
  const std::string digits = std::to_string(number);
  const auto width = static_cast<int>(digits.size());
  for (int row = top_left.row; row <= bottom_right.row; ++row) {
    for (int col = top_left.col; col + width - 1 <= bottom_right.col; ++col) {
      const bool alone = (col == 1 || !is_digit(screen.at(row, col - 1))) &&
                         (col + width > Screen::cols || !is_digit(screen.at(row, col + width)));
      if (!alone) continue;
      bool same = true;
      for (std::size_t i = 0; i < digits.size() && same; ++i) {
        same =
            screen.at(row, col + static_cast<int>(i)).code == static_cast<std::uint8_t>(digits[i]);
      }
      if (same) return CellRun{0, row, col, col + width - 1};
    }
  }
  return std::nullopt;
}

std::string marked_pages_text(std::span<const Screen> pages, bool utf8, const CellRun& run) {
  if (run.page >= pages.size()) return pages_text(pages, utf8);
  std::string text = pages_text(pages.first(run.page), utf8);
  if (!text.empty()) text += '\n';
  text += marked_page_text(pages[run.page], utf8, run);
  const std::string after = pages_text(pages.subspan(run.page + 1), utf8);
  if (!after.empty()) text += "\n" + after;
  return text;
}

}  // namespace almanac
