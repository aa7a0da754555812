// Screen fixtures: the text or colour picture of a screen against a file, and a candidate file
// written where they differ.
#include "tests/support/screen_fixture.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "console/cp437.h"

namespace almanac {
namespace {

// Turns a screen into text, either glyphs alone or glyphs with colour marks and a legend, and
// compares that text with a fixture file row by row. The matches functions all end in
// matches_file, which fails on a missing fixture as well as on a difference, and in both cases
// leaves the actual text beside the fixture. The comparison works on lines, so a final line feed
// present in only one of the texts makes no difference.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

::testing::AssertionResult compare_rows(const std::vector<std::string>& want,
                                        const std::vector<std::string>& got) {
  // Runs to the longer of the two, so a missing or surplus row at the end counts as a difference
  // too.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<no row>";
    const std::string g = i < got.size() ? got[i] : "<no row>";
    if (w != g) {
      return ::testing::AssertionFailure()
             << "row " << i + 1 << " differs\n  expected: |" << w << "|\n  actual:   |" << g << "|";
    }
  }
  return ::testing::AssertionSuccess();
}

// Compares `actual` with tests/fixtures/NAME line by line; NAME.actual gets `actual` if they
// differ or the fixture is missing.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): what is compared, then with which file
::testing::AssertionResult matches_file(const std::string& actual, const std::string& name) {
  const std::string path = std::string(ALMANAC_FIXTURE_DIR) + "/" + name;
  std::ifstream in(path);
  if (!in) {
    std::ofstream(path + ".actual") << actual;
    return ::testing::AssertionFailure()
           << "no fixture " << name << "; wrote " << name << ".actual";
  }
  std::stringstream want;
  want << in.rdbuf();
  auto result = compare_rows(split_lines(want.str()), split_lines(actual));
  if (!result) {
    // Written only on a mismatch; a later passing run does not remove the file.
    std::ofstream(path + ".actual") << actual;
    result << "\n(fixture " << name << "; actual text written to " << name << ".actual)";
  }
  return result;
}

// Indexed by colour number, in the same order as the letters in colour_key.
constexpr std::array<const char*, 16> colour_names = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

// Foreground 30 on background 1 gives "Yb*": 30 & 15 is 14, letter Y; background 1 adds b; and 30
// >= 16 adds the star.
std::string colour_key(const Cell& cell) {
  static constexpr std::string_view letters = "kbgcrmnwKBGCRMYW";
  std::string key(1, letters[cell.fg & 15u]);
  if (cell.bg != 0) key += letters[cell.bg & 7u];
  if (cell.fg >= 16) key += '*';
  return key;
}

// Uses the same masks and the same blink test as colour_key, so cells that share a key share a
// meaning.
std::string colour_meaning(const Cell& cell) {
  std::string meaning = "fg " + std::to_string(cell.fg & 15u) + " " + colour_names[cell.fg & 15u];
  if (cell.fg >= 16) meaning += ", blinking";
  return meaning + ", bg " + std::to_string(cell.bg & 7u) + " " + colour_names[cell.bg & 7u];
}

// Plain cells get an empty key in the picture and so stand outside any braces.
bool is_plain(const Cell& cell) {
  return cell.fg == 7 && cell.bg == 0;
}

}  // namespace

std::string screen_text(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::rows; ++row) text += screen_row_utf8(screen, row) + "\n";
  return text;
}

::testing::AssertionResult matches_text_fixture(const std::string& text, const std::string& name) {
  return matches_file(text, name);
}

::testing::AssertionResult matches_fixture(const Screen& screen, const std::string& name) {
  return matches_file(screen_text(screen), name);
}

std::string colour_picture(const Screen& screen) {
  std::map<std::string, std::string> legend;  // key -> what it means, in key order
  std::string picture;
  for (int row = 1; row <= Screen::rows; ++row) {
    // Starts empty on each row, so a colour run never carries over a row end; a run that goes on
    // below is opened again there.
    std::string open_key;  // the key of the run being written; empty for plain cells
    for (int col = 1; col <= Screen::cols; ++col) {
      const Cell& cell = screen.at(row, col);
      const std::string key = is_plain(cell) ? "" : colour_key(cell);
      // The old run is closed before the new one opens: a plain "a", a red "b" and a plain "c"
      // come out as a{r:b}c.
      if (key != open_key) {
        if (!open_key.empty()) picture += '}';
        if (!key.empty()) picture += '{' + key + ':';
        open_key = key;
        // A key already in the legend keeps its first entry, so each is listed once.
        if (!key.empty()) legend.emplace(key, colour_meaning(cell));
      }
      // The mark goes in after any brace or key and just before the glyph of the cursor's cell.
      if (screen.cursor_visible && row == screen.cursor.row && col == screen.cursor.col) {
        picture += '^';
      }
      const std::string_view glyph = cp437_utf8(cell.code);
      // Without the backslash, these glyphs on the screen could not be told from the picture's own
      // marks.
      if (glyph == "{" || glyph == "}" || glyph == "^" || glyph == "\\") picture += '\\';
      picture += glyph;
    }
    if (!open_key.empty()) picture += '}';
    picture += "|\n";
  }
  picture += "--\nplain: fg 7 light grey, bg 0 black\n";
  for (const auto& [key, meaning] : legend)
    picture.append(key).append(": ").append(meaning) += '\n';
  // The position is recorded even for a hidden cursor, which has no mark in the rows above.
  picture += "cursor: row " + std::to_string(screen.cursor.row) + ", column " +
             std::to_string(screen.cursor.col) + (screen.cursor_visible ? ", shown" : ", hidden") +
             "\n";
  return picture;
}

::testing::AssertionResult matches_colour_fixture(const Screen& screen, const std::string& name) {
  return matches_file(colour_picture(screen), name);
}

}  // namespace almanac
