// The 24 lines of a year file as halfyear holds them. A line is at most a week row wide, so each
// keeps its characters in place beside its length, and a year's lines are one value.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "halfyear/year_file_format.h"

namespace almanac {

// One line of a year file: up to year_file_line_width characters, read as a std::string_view.
class WeekRow {
 public:
  WeekRow() = default;
  // The text cut to a week row's width.
  explicit WeekRow(std::string_view text) { append(text); }

  std::string_view text() const { return {chars_.data(), length_}; }
  operator std::string_view() const { return text(); }
  std::size_t size() const { return length_; }
  // How many characters more the row can take.
  std::size_t room() const { return chars_.size() - length_; }

  void clear() { length_ = 0; }

  // Puts the text at the end of the row, as much of it as the row has room for.
  void append(std::string_view text) {
    const std::size_t taken = std::min(text.size(), room());
    std::copy_n(text.data(), taken, chars_.data() + length_);
    length_ = static_cast<unsigned char>(length_ + taken);
  }

  friend bool operator==(const WeekRow& row, std::string_view text) { return row.text() == text; }
  friend bool operator==(const WeekRow& a, const WeekRow& b) { return a.text() == b.text(); }

 private:
  static_assert(year_file_line_width <= 255, "a row's length is one byte");
  std::array<char, year_file_line_width> chars_{};
  unsigned char length_ = 0;
};

// Lines 1..24 of a year file, held at indexes 0..23.
using YearLines = std::array<WeekRow, year_file_line_count>;

}  // namespace almanac
