// Pages read by their layouts. A month page holds its frame at rows 5..16, columns 20..56, with
// the weekday header on row 8 from column 22 and a week on each of rows 9..14, its day numbers
// in five-column cells from column 21. A six-month page holds two rows of three months, each
// month 26 columns wide with its title from column 10, its header on the row below the title,
// and its six week rows under that, two digits under each weekday's two letters. A title screen
// keeps its title lines in columns 1..27 and its questions and answers between them and the
// graphic from column 69.
#include "web/page_meaning.h"

#include <string_view>

#include "console/cp437.h"
#include "web/json_text.h"

namespace almanac {
namespace {

// Shades, box lines and blocks: the frames and graphics, which mean nothing read out.
bool is_drawing(std::uint8_t code) {
  return code >= 176 && code <= 223;
}

// Columns first..last of a row as text: drawing glyphs as blanks, each run of blanks as one
// blank, none at either end.
std::string cells_text(const Screen& screen, int row, int first, int last) {
  std::string text;
  bool blank_before = false;
  for (int col = first; col <= last && col <= Screen::cols; ++col) {
    const std::uint8_t code = screen.at(row, col).code;
    if (cp437_blank(code) || is_drawing(code)) {
      blank_before = !text.empty();
      continue;
    }
    if (blank_before) text += ' ';
    blank_before = false;
    text += cp437_utf8(code);
  }
  return text;
}

std::string whole_row(const Screen& screen, int row) {
  return cells_text(screen, row, 1, Screen::cols);
}

class MeaningBuilder {
 public:
  explicit MeaningBuilder(const Screen& screen) : screen_(screen) {}

  void line(int row, int first, int last, std::string key) {
    const Position cursor = screen_.cursor;
    if (screen_.cursor_visible && cursor.row == row && cursor.col >= first && cursor.col <= last) {
      meaning_.cursor_key = key;
    }
    std::string text = cells_text(screen_, row, first, last);
    if (!text.empty()) meaning_.blocks.push_back({std::move(key), std::move(text), {}});
  }

  void whole_rows(int first, int last) {
    for (int row = first; row <= last; ++row) line(row, 1, Screen::cols, "r" + std::to_string(row));
  }

  void table(std::string key, MonthTable table) {
    meaning_.blocks.push_back({std::move(key), {}, std::move(table)});
  }

  PageMeaning take() { return std::move(meaning_); }

 private:
  const Screen& screen_;
  PageMeaning meaning_;
};

constexpr std::string_view month_header = "SUN MON TUE WED THU FRI SAT";
constexpr std::string_view half_year_header =
    "SU MO TU WE TH FR SA SU MO TU WE TH FR SA SU MO TU WE TH FR SA";

bool is_month_page(const Screen& screen) {
  return screen.at(5, 20).code == 201 && screen.at(16, 56).code == 188 &&
         cells_text(screen, 8, 21, 55) == month_header;
}

bool is_half_year_page(const Screen& screen) {
  return whole_row(screen, 4) == half_year_header && whole_row(screen, 13) == half_year_header;
}

bool is_title_screen(const Screen& screen) {
  return screen.at(1, 1).code == 223 && screen.at(1, 79).code == 219 &&
         screen.at(23, 79).code == 219;
}

void read_month_page(const Screen& screen, MeaningBuilder& builder) {
  builder.whole_rows(1, 4);
  MonthTable table{.caption = cells_text(screen, 6, 21, 55), .weekdays = {}, .weeks = {}};
  for (std::size_t day = 0; day < 7; ++day) {
    const int left = 22 + 5 * static_cast<int>(day);
    table.weekdays[day] = cells_text(screen, 8, left, left + 2);
  }
  for (int row = 9; row <= 14; ++row) {
    std::array<std::string, 7> week;
    bool any = false;
    for (std::size_t day = 0; day < 7; ++day) {
      const int left = 21 + 5 * static_cast<int>(day);
      week[day] = cells_text(screen, row, left, left + 4);
      any = any || !week[day].empty();
    }
    if (any) table.weeks.push_back(std::move(week));
  }
  builder.table("m", std::move(table));
  builder.whole_rows(17, Screen::rows);
}

void read_half_year_page(const Screen& screen, MeaningBuilder& builder) {
  const std::string year = whole_row(screen, 1);
  for (const int title_row : {3, 12}) {
    for (int block = 0; block < 3; ++block) {
      const int left = 26 * block;
      MonthTable table{.caption = cells_text(screen, title_row, left + 10, left + 35) + " " + year,
                       .weekdays = {},
                       .weeks = {}};
      for (std::size_t day = 0; day < 7; ++day) {
        const int col = left + 3 + 3 * static_cast<int>(day);
        table.weekdays[day] = cells_text(screen, title_row + 1, col, col + 1);
      }
      for (int row = title_row + 2; row <= title_row + 7; ++row) {
        std::array<std::string, 7> week;
        bool any = false;
        for (std::size_t day = 0; day < 7; ++day) {
          const int col = left + 3 + 3 * static_cast<int>(day);
          week[day] = cells_text(screen, row, col, col + 1);
          any = any || !week[day].empty();
        }
        if (any) table.weeks.push_back(std::move(week));
      }
      builder.table("h" + std::to_string(title_row) + "." + std::to_string(block),
                    std::move(table));
    }
  }
  builder.whole_rows(20, Screen::rows);
}

void read_title_screen(MeaningBuilder& builder) {
  builder.whole_rows(1, 3);
  // The title lines first, then the questions and answers, each column top to bottom.
  struct Column {
    int first;
    int last;
    char part;
  };
  for (const Column column : {Column{1, 27, 'a'}, Column{28, 68, 'b'}, Column{69, 80, 'c'}}) {
    for (int row = 4; row <= 20; ++row) {
      builder.line(row, column.first, column.last, "r" + std::to_string(row) + column.part);
    }
  }
  builder.whole_rows(21, Screen::rows);
}

void add_texts(std::string& json, const auto& texts) {
  json += '[';
  for (const std::string& text : texts) {
    if (json.back() != '[') json += ',';
    json += json_string(text);
  }
  json += ']';
}

}  // namespace

PageMeaning page_meaning(const Screen& screen) {
  MeaningBuilder builder(screen);
  if (is_month_page(screen)) {
    read_month_page(screen, builder);
  } else if (is_half_year_page(screen)) {
    read_half_year_page(screen, builder);
  } else if (is_title_screen(screen)) {
    read_title_screen(builder);
  } else {
    builder.whole_rows(1, Screen::rows);
  }
  return builder.take();
}

std::string meaning_json(const PageMeaning& meaning) {
  std::string json = "{\"cursor\":" + json_string(meaning.cursor_key) + ",\"blocks\":[";
  for (const MeaningBlock& block : meaning.blocks) {
    if (json.back() != '[') json += ',';
    json += "{\"key\":" + json_string(block.key);
    if (block.table) {
      json += ",\"table\":{\"caption\":" + json_string(block.table->caption) + ",\"weekdays\":";
      add_texts(json, block.table->weekdays);
      json += ",\"weeks\":[";
      for (const auto& week : block.table->weeks) {
        if (json.back() != '[') json += ',';
        add_texts(json, week);
      }
      json += "]}";
    } else {
      json += ",\"text\":" + json_string(block.text);
    }
    json += '}';
  }
  json += "]}";
  return json;
}

}  // namespace almanac
