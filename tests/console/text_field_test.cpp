// Line editing in read_line and the field rules applied to the edited line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/memory_host.h"
#include "console/questions.h"
#include "console/text_field.h"

namespace almanac {
namespace {

// Queues keys on a memory host, lets the console read and edit them as a line, then compares the
// returned text with the echoed row and the cursor. One host fills both of the console's
// constructor arguments, so a test must queue its keys there before it asks for a line.
struct FieldTest : ::testing::Test {
  std::string row(int r) const { return screen_row_utf8(console.screen(), r); }

  // Declared before the console, whose initializer binds to it: members are built in this order.
  MemoryHost host;
  Console console{host, host};
};

TEST_F(FieldTest, PromptEchoAndLineEnd) {
  host.type("1999\r");
  console.move_to(7, 35);
  EXPECT_EQ(console.read_line("PLEASE ENTER YEAR"), "1999");
  EXPECT_EQ(row(7), std::string(34, ' ') + "PLEASE ENTER YEAR? 1999");
  EXPECT_EQ(console.screen().cursor.row, 8);
  EXPECT_EQ(console.screen().cursor.col, 1);
  EXPECT_FALSE(console.screen().cursor_visible);
  // The first wait shows the prompt with the cursor after "? ".
  const Screen& first = host.waits().front();
  EXPECT_TRUE(first.cursor_visible);
  // The prompt's 17 characters fill columns 35 to 51 and "? " fills 52 and 53.
  EXPECT_EQ(first.cursor.col, 54);
}

TEST_F(FieldTest, EditingKeys) {
  struct Case {
    const char* name;
    std::string keys;
    std::string line;
    std::string echo;
  };
  // The escape case splits its literal because a hex escape would otherwise take in the "de" after
  // it.
  const Case cases[] = {
      {"backspace", "abc\bd\r", "abd", "? abd"},
      {"delete as backspace on an empty line", "\b\bab\r", "ab", "? ab"},
      {"escape clears the line",
       "abc\x1b"
       "de\r",
       "de", "? de"},
      {"control codes and high codes are ignored", "a\x01\x7f\xe9\tb\r", "ab", "? ab"},
      {"enter on an empty line", "\r", "", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host and console for each case keep row 1 free of the echo before.
    MemoryHost keys(c.keys);
    Console field(keys, keys);
    EXPECT_EQ(field.read_line(""), c.line);
    EXPECT_EQ(screen_row_utf8(field.screen(), 1), c.echo);
  }
}

TEST_F(FieldTest, CursorLeftEditsAndOtherKeysWithoutCodeAreIgnored) {
  host.type("ab");
  host.press(Key::cursor_left);
  host.press(Key::no_code);
  host.type("c\r");
  // Cursor left removes the b, so c lands in its place.
  EXPECT_EQ(console.read_line("X"), "ac");
  EXPECT_EQ(row(1), "X? ac");
}

TEST_F(FieldTest, LongEntryWrapsAndBackspaceCrossesTheRowStart) {
  console.move_to(3, 70);
  host.type(std::string(10, 'x') + "\b\b\r");  // prompt "? " fills 70-71; x in 72..80, 1
  EXPECT_EQ(console.read_line(""), std::string(8, 'x'));
  EXPECT_EQ(row(3), std::string(69, ' ') + "? " + std::string(8, 'x'));
  // The first backspace empties column 1 of this row, the second column 80 of row 3, which leaves
  // x in 72 to 79.
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(console.screen().cursor.row, 4);  // Enter from column 80 of row 3
}

TEST_F(FieldTest, BackspaceStopsAtTheTopLeftCorner) {
  host.type("\b\r");
  console.move_to(1, 1);
  EXPECT_EQ(console.read_line(""), "");
  EXPECT_EQ(row(1), "?");
}

TEST_F(FieldTest, LineHoldsAtMost255Characters) {
  // One key over the limit: the last 7 is dropped, yet Enter still ends the line.
  host.type(std::string(256, '7') + "\r");
  EXPECT_EQ(console.read_line("").size(), 255u);
}

TEST_F(FieldTest, TextFieldRule) {
  // Leading blanks go but trailing ones stay; a comma ends the field unless it is quoted.
  const std::pair<std::string, std::string> cases[] = {
      {"  March  ", "March  "},
      {"Jan, 5", "Jan"},
      {"\"a, b\" c", "a, b"},
      {"  \"open quote", "open quote"},
      {"\t\nx", "x"},
      {"", ""},
      {"   ", ""},
      {",", ""},
  };
  for (const auto& [line, field] : cases) EXPECT_EQ(text_field(line), field) << line;
}

TEST_F(FieldTest, TextFieldAndNumberQuestion) {
  host.type("  March  \r 1999abc\r");
  EXPECT_EQ(console.read_text_field("M"), "March  ");
  // The digits before "abc" are enough for a number.
  EXPECT_EQ(ask_number(console, 9, 35, "Y"), 1999.0f);
  EXPECT_EQ(row(9), std::string(34, ' ') + "Y?  1999abc");
}

TEST_F(FieldTest, AnOverflowingNumberIsNoneAfterTheLineEnd) {
  // 1E39 is beyond the largest float, about 3.4E38.
  host.type("1E39\r");
  EXPECT_EQ(ask_number(console, 7, 35, "PLEASE ENTER YEAR"), std::nullopt);
  EXPECT_EQ(row(7), std::string(34, ' ') + "PLEASE ENTER YEAR? 1E39");
  EXPECT_EQ(console.screen().cursor.row, 8);
}

}  // namespace
}  // namespace almanac
