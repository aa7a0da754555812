// Drawing the month page in its three stages: head, day numbers, frame.
#include "monthview/month_page.h"

#include <array>

namespace almanac {
namespace {

constexpr char top_left = '\xC9';      // 201
constexpr char top_right = '\xBB';     // 187
constexpr char bottom_left = '\xC8';   // 200
constexpr char bottom_right = '\xBC';  // 188
constexpr char horizontal = '\xCD';    // 205
constexpr char vertical = '\xBA';      // 186

constexpr int frame_left = 20;
constexpr int frame_right = 56;
constexpr int frame_top = 5;
constexpr int frame_bottom = 16;
constexpr int frame_width = frame_right - frame_left - 1;

constexpr int sunday_column = 21;
constexpr int saturday_column = 51;
constexpr int column_step = 5;

using FrameEdge = std::array<char, frame_width + 2>;

struct Corners {
  char left;
  char right;
};

constexpr FrameEdge frame_edge(Corners corners) {
  FrameEdge edge{};
  edge.fill(horizontal);
  edge.front() = corners.left;
  edge.back() = corners.right;
  return edge;
}

constexpr FrameEdge top_edge = frame_edge({top_left, top_right});
constexpr FrameEdge bottom_edge = frame_edge({bottom_left, bottom_right});

// Writes each day after a tab to a running column that steps by 5 and wraps back to 21 after
// Saturday; the console's tab rule then opens the next row.
void place_day_numbers(Console& console, const MonthLayout& layout) {
  int column = layout.first_column;
  for (int day = 1; day <= layout.day_count; ++day) {
    console.tab_to(column);
    console.put_number(static_cast<float>(day));
    column += column_step;
    if (column > saturday_column) column = sunday_column;
  }
}

}  // namespace

void draw_page_head(Console& console, std::string_view month_name, float year) {
  console.clear_screen();
  console.move_to(6, 31);
  console.put_text(month_name);
  console.tab_to(40);
  console.put_number(year);
  console.new_line();
  console.put_line_at(8, 22, "SUN  MON  TUE  WED  THU  FRI  SAT");
}

void draw_month_frame(Console& console) {
  console.put_line_at(frame_top, frame_left, {top_edge.data(), top_edge.size()});
  // The left side's line end would only move the cursor, which the right side moves again.
  for (int row = frame_top + 1; row < frame_bottom; ++row) {
    console.move_to(row, frame_left);
    console.put_text({&vertical, 1});
    console.put_line_at(row, frame_right, {&vertical, 1});
  }
  console.put_line_at(frame_bottom, frame_left, {bottom_edge.data(), bottom_edge.size()});
}

void draw_month_page(Console& console, std::string_view month_name, float year,
                     const MonthLayout& layout) {
  draw_page_head(console, month_name, year);
  place_day_numbers(console, layout);
  draw_month_frame(console);
}

}  // namespace almanac
