// Pages as rows of text. Rows are UTF-8; a margin is made of blanks, which are one byte each, so
// it is counted in bytes.
#include "tests/support/page_rows.h"

#include <algorithm>

namespace almanac {

// Cuts piped output into pages of rows and works on those rows as plain strings. A line holding
// only a form feed closes a page, so whatever follows the last one is dropped, and empty output
// gives no pages. The other functions pick pages by a row's text, trim a page and join words.
std::vector<PageRows> split_pages(std::string_view out) {
  std::vector<PageRows> pages(1);
  while (!out.empty()) {
    const std::size_t end = out.find('\n');
    const std::string_view line = out.substr(0, end);
    out.remove_prefix(end == std::string_view::npos ? out.size() : end + 1);
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().emplace_back(line);
    }
  }
  pages.pop_back();  // after the last form feed
  return pages;
}

std::vector<PageRows> pages_with(const std::vector<PageRows>& pages, int row,
                                 std::string_view text) {
  std::vector<PageRows> found;
  for (const PageRows& page : pages) {
    // Row 0 would wrap to a huge index and so match no page.
    const auto index = static_cast<std::size_t>(row - 1);
    if (index < page.size() && page[index].find(text) != std::string::npos) found.push_back(page);
  }
  return found;
}

std::string trimmed_without_row(PageRows rows, int row) {
  if (static_cast<std::size_t>(row) <= rows.size()) {
    rows[static_cast<std::size_t>(row - 1)].clear();
  }
  // For a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
  for (std::string& text : rows) text.erase(text.find_last_not_of(' ') + 1);
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  // Rows "  ab", "" and "    c" give margin 2 and the page "ab", "", "  c".
  std::size_t margin = std::string::npos;
  for (const std::string& text : rows) {
    if (!text.empty()) margin = std::min(margin, text.find_first_not_of(' '));
  }
  std::string page;
  for (const std::string& text : rows) page += (text.empty() ? text : text.substr(margin)) + "\n";
  return page;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace almanac
