// The console's output rules on a memory host: the fit rule, line ends and scrolling, tab_to,
// and the range errors of move_to and set_colours.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/console_error.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "tests/support/screen_fixture.h"

namespace almanac {
namespace {

struct Cursor {
  int row;
  int col;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cursor& c) {
  return out << "(" << c.row << "," << c.col << ")";
}

struct ConsoleTest : ::testing::Test {
  Cursor cursor() const { return {console.screen().cursor.row, console.screen().cursor.col}; }
  char at(int row, int col) const { return static_cast<char>(console.screen().at(row, col).code); }

  MemoryHost host;
  Console console{host, host};
};

TEST_F(ConsoleTest, FitRuleDecidesWhereATextStarts) {
  struct Case {
    int col;
    std::size_t length;
    bool then_new_line;
    Cursor text_start;
    Cursor after;
  };
  const Case cases[] = {
      {1, 79, true, {3, 1}, {4, 1}},    // 79 characters and a line end leave no empty row
      {1, 80, true, {3, 1}, {5, 1}},    // 80 characters wrap at once; the line end adds a row
      {77, 5, false, {4, 1}, {4, 6}},   // does not fit: starts on the next row
      {76, 5, false, {3, 76}, {4, 1}},  // ends exactly in column 80
      {1, 81, false, {4, 1}, {5, 2}},   // longer than a row: a line end first, even at column 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "col " << c.col << " length " << c.length);
    console.clear_screen();
    console.move_to(3, c.col);
    console.put_text(std::string(c.length, 'x'));
    if (c.then_new_line) console.new_line();
    EXPECT_EQ(at(c.text_start.row, c.text_start.col), 'x');
    EXPECT_EQ(cursor(), c.after);
  }
}

TEST_F(ConsoleTest, EmptyTextDoesNothing) {
  console.move_to(5, 80);
  console.put_text("");
  EXPECT_EQ(cursor(), (Cursor{5, 80}));
}

TEST_F(ConsoleTest, LineEndOnRow24Or25ScrollsRows1To24Only) {
  for (int from_row : {24, 25}) {
    SCOPED_TRACE(from_row);
    console.set_colours(7, 0);
    console.clear_screen();
    for (int row = 1; row <= 25; ++row) {
      console.move_to(row, 1);
      console.put_text(std::string(1, static_cast<char>('A' + row - 1)));
    }
    console.set_colours(3, 4);
    console.move_to(from_row, 10);
    console.new_line();
    EXPECT_EQ(at(1, 1), 'B');
    EXPECT_EQ(at(23, 1), 'X');
    EXPECT_EQ(at(24, 1), ' ');
    EXPECT_EQ(console.screen().at(24, 1).bg, 4) << "the new row takes the current colours";
    EXPECT_EQ(at(25, 1), 'Y') << "row 25 never moves";
    EXPECT_EQ(cursor(), (Cursor{24, 1}));
  }
}

TEST_F(ConsoleTest, WritingIntoColumn80OfRow24Scrolls) {
  console.move_to(1, 1);
  console.put_text("top");
  console.move_to(24, 80);
  console.put_text("z");
  EXPECT_EQ(at(23, 80), 'z');
  EXPECT_EQ(at(1, 1), ' ');
  EXPECT_EQ(cursor(), (Cursor{24, 1}));
}

TEST_F(ConsoleTest, TabToTargets) {
  struct Case {
    int from_col;
    int target;
    Cursor after;
  };
  const Case cases[] = {
      {30, 21, {11, 21}},  // left of the cursor: a line end, then 20 blanks
      {5, 5, {10, 5}},     // already there: nothing
      {5, 40, {10, 40}},  {30, 0, {11, 1}},
      {30, 300, {11, 1}}, {30, 81, {11, 1}},    // 81 wraps round to column 1
      {1, 81, {10, 1}},   {30, 256, {11, 16}},  // (256 - 1) mod 80 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from_col << " tab_to " << c.target);
    console.clear_screen();
    console.move_to(10, 1);
    console.put_text(std::string(80, 'x'));  // row 10 full, so blanks written over it show
    console.move_to(10, c.from_col);
    console.tab_to(c.target);
    EXPECT_EQ(cursor(), c.after);
    for (int col = c.after.row == 10 ? c.from_col : 1; col < c.after.col; ++col) {
      EXPECT_EQ(at(c.after.row, col), ' ') << "column " << col;
    }
    if (c.after.row == 10) {
      EXPECT_EQ(at(10, c.after.col), 'x');
    }
  }
}

// Texts are written a run of cells at a time, several cells a step: each length must give each
// cell its code and the colours, and leave the cells on either side as they were, up to the
// last cell of the screen.
TEST_F(ConsoleTest, ARunTouchesOnlyItsOwnCells) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (std::size_t length = 1; length <= 20; ++length) {
    SCOPED_TRACE(length);
    console.set_colours(1, 2);
    console.move_to(10, 1);
    console.put_text(std::string(80, 'x'));
    console.set_colours(19, 4);
    console.move_to(10, 30);
    console.put_text(letters.substr(0, length));
    const int end = 30 + static_cast<int>(length);
    console.tab_to(end + 3);
    for (int col = 29; col <= end + 3; ++col) {
      const Cell& cell = console.screen().at(10, col);
      const bool run = col >= 30 && col < end + 3;
      const char code = col < 30 || col == end + 3 ? 'x'
                        : col < end                ? letters[static_cast<std::size_t>(col - 30)]
                                                   : ' ';
      EXPECT_EQ(cell,
                (Cell{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(run ? 19 : 1),
                      static_cast<std::uint8_t>(run ? 4 : 2)}))
          << "column " << col;
    }
  }
  console.move_to(25, 71);
  console.put_text("0123456789");
  EXPECT_EQ(screen_row_utf8(console.screen(), 25), std::string(70, ' ') + "0123456789");
}

// Texts of eight cells or more go eight cells a step, the last eight written once more: every
// length 1..20 that fits, from every column, must give each of its cells its code and the colours
// and leave every other cell as it was, whatever the codes (from either side of 32, 127 and 128).
TEST_F(ConsoleTest, ARunFromAnyColumnWritesItsCellsOnly) {
  const std::uint8_t codes[] = {0, 31, 32, 33, 126, 127, 128, 255, 'a', 'b', 'c'};
  for (int col = 1; col <= Screen::cols; ++col) {
    for (int length = 1; length <= 20 && col + length - 1 <= Screen::cols; ++length) {
      console.set_colours(1, 2);
      console.clear_screen();
      const auto fg = static_cast<std::uint8_t>(16 + length % 16);
      const auto bg = static_cast<std::uint8_t>(3 + col % 5);
      std::string text;
      Screen expected = console.screen();
      for (int i = 0; i < length; ++i) {
        const std::uint8_t code = codes[static_cast<std::size_t>(col + i) % std::size(codes)];
        text += static_cast<char>(code);
        expected.at(10, col + i) = Cell{code, fg, bg};
      }
      expected.cursor = col + length > Screen::cols ? Position{11, 1} : Position{10, col + length};
      console.set_colours(fg, bg);
      console.move_to(10, col);
      console.put_text(text);
      ASSERT_TRUE(console.screen() == expected) << "length " << length << " from column " << col;
    }
  }
}

TEST_F(ConsoleTest, PutNumberWritesSignPositionDigitsAndBlank) {
  console.move_to(1, 1);
  console.put_number(31);
  console.put_number(-7);
  EXPECT_EQ(screen_row_utf8(console.screen(), 1), " 31 -7");
  EXPECT_EQ(cursor(), (Cursor{1, 8}));
}

TEST_F(ConsoleTest, MoveToRangeErrorsKeepTheCursor) {
  console.move_to(25, 80);
  EXPECT_EQ(cursor(), (Cursor{25, 80}));
  for (auto [row, col] : {std::pair{26, 1}, {0, 5}, {1, 81}, {1, 0}}) {
    SCOPED_TRACE(testing::Message() << row << "," << col);
    try {
      console.move_to(row, col);
      ADD_FAILURE() << "no error";
    } catch (const ConsoleError& e) {
      EXPECT_EQ(e.kind(), ConsoleError::Kind::illegal_function_call);
    }
    EXPECT_EQ(cursor(), (Cursor{25, 80}));
  }
}

TEST_F(ConsoleTest, SetColoursChecksForegroundThenBackground) {
  console.set_colours(4, 8);  // background 8 keeps its three low bits: black
  console.move_to(1, 1);
  console.put_text("a");
  EXPECT_EQ(console.screen().at(1, 1), (Cell{'a', 4, 0}));

  EXPECT_THROW(console.set_colours(32, 0), ConsoleError);
  EXPECT_THROW(console.set_colours(-1, 0), ConsoleError);
  EXPECT_THROW(console.set_colours(3, 16), ConsoleError);
  // The valid foreground of the last call is already in force.
  console.put_text("b");
  EXPECT_EQ(console.screen().at(1, 2), (Cell{'b', 3, 0}));
}

TEST_F(ConsoleTest, ClearScreenUsesCurrentColours) {
  console.set_colours(3, 8);
  console.move_to(9, 9);
  console.clear_screen();
  for (const Cell& cell : console.screen().cells) ASSERT_EQ(cell, (Cell{32, 3, 0}));
  EXPECT_EQ(cursor(), (Cursor{1, 1}));
}

TEST_F(ConsoleTest, ReadKeyGivesCodesAndShowsTheScreenFirst) {
  host.type("y\r");
  host.press(Key::cursor_left);
  host.press(Key::no_code);
  console.put_text("question");
  EXPECT_EQ(console.read_key(), 'y');
  ASSERT_EQ(host.waits().size(), 1u);
  EXPECT_EQ(host.waits()[0].at(1, 1).code, 'q');
  EXPECT_FALSE(host.waits()[0].cursor_visible);
  EXPECT_EQ(console.read_key(), '\r');
  EXPECT_EQ(console.read_key(), '\0');
  EXPECT_EQ(console.read_key(), '\0');
  try {
    console.read_key();
    ADD_FAILURE() << "no error";
  } catch (const ConsoleError& e) {
    EXPECT_EQ(e.kind(), ConsoleError::Kind::input_ended);
  }
}

TEST_F(ConsoleTest, InterruptKeyEndsAtOnce) {
  host.press(Key::interrupt);
  try {
    console.read_key();
    ADD_FAILURE() << "no error";
  } catch (const ConsoleError& e) {
    EXPECT_EQ(e.kind(), ConsoleError::Kind::interrupted);
  }
}

TEST_F(ConsoleTest, EndProgramShowsTheScreenWithTheCursor) {
  console.move_to(4, 7);
  console.end_program();
  ASSERT_TRUE(host.ended());
  EXPECT_TRUE(host.waits().back().cursor_visible);
  EXPECT_EQ(host.waits().back().cursor.row, 4);
}

}  // namespace
}  // namespace almanac
