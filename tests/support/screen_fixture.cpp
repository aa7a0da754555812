#include "tests/support/screen_fixture.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "console/cp437.h"

namespace almanac {
namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

::testing::AssertionResult compare_rows(const std::vector<std::string>& want,
                                        const std::vector<std::string>& got) {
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

}  // namespace

std::string screen_text(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::rows; ++row) text += screen_row_utf8(screen, row) + "\n";
  return text;
}

::testing::AssertionResult matches_fixture(const Screen& screen, const std::string& name) {
  const std::string path = std::string(ALMANAC_FIXTURE_DIR) + "/" + name;
  const std::string actual = screen_text(screen);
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
    std::ofstream(path + ".actual") << actual;
    result << "\n(fixture " << name << "; actual screen written to " << name << ".actual)";
  }
  return result;
}

::testing::AssertionResult matches_rows(const Screen& screen, const std::string& rows) {
  std::vector<std::string> want;
  for (std::string line : split_lines(rows)) {
    if (!line.empty() && line.back() == '|') line.pop_back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    want.push_back(line);
  }
  return compare_rows(want, split_lines(screen_text(screen)));
}

}  // namespace almanac
