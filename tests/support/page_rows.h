// The plain pages a dialogue writes in a pipe, cut into pages of rows, and the trimming that the
// argument forms apply to a page, done here over text rows on their own as the tests' oracle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace almanac {

using PageRows = std::vector<std::string>;  // the 25 rows of one page, row 1 at index 0

// The pages of a pipe's output: each page's rows up to its form-feed line.
std::vector<PageRows> split_pages(std::string_view out);

// The pages whose row (1..25) holds the text.
std::vector<PageRows> pages_with(const std::vector<PageRows>& pages, int row,
                                 std::string_view text);

// The rows without the given row (1..25), the blank rows at either end and the left margin
// blank in every row; each row ends in a line feed.
std::string trimmed_without_row(PageRows rows, int row);

// The output and status of a run of a program with arguments, as one text for messages.
std::string joined(const std::vector<std::string>& words);

}  // namespace almanac
