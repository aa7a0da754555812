// The field rules of the year files: blanks before a field are skipped; a quoted field runs to the
// next quote, an unquoted one to a comma or line end; the file's text ends at its physical end or
// at the first Ctrl-Z. A field that could be no week row (a control byte in it, or longer than
// one) ends the read: such a file is damaged, not a calendar to show.
#include "halfyear/year_file.h"

#include <algorithm>
#include <utility>

namespace almanac {
namespace {

constexpr char end_of_text = 26;  // Ctrl-Z
constexpr char cr = 13;
constexpr char lf = 10;

bool printable(std::string_view run) {
  return std::none_of(run.begin(), run.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

enum class Outcome { field, cut_off, not_a_week_row };

// Reads fields from the pieces of a file as they come, so that no more of a file is read than its
// first 24 fields need. Bytes move into a field a run at a time, not one by one.
class FieldReader {
 public:
  explicit FieldReader(const PieceSource& next_piece) : next_piece_(next_piece) {}

  // The next field, into `field`. After the last one nothing more is looked at: what follows it
  // changes no field, and a look could ask for a piece more.
  Outcome next_field(std::string& field, bool last) {
    while (at(' ')) take();
    if (at_end()) return Outcome::cut_off;
    const bool quoted = at(year_file_quote);
    if (quoted) take();
    const Outcome outcome = take_run(field, quoted);
    if (outcome != Outcome::field || last) return outcome;
    if (quoted) {
      take();
      while (at(' ') || at('\t')) take();
      // Anything but a comma or a line end stays and starts the next field.
      if (!at_field_end()) return Outcome::field;
    }
    close_field();
    return Outcome::field;
  }

 private:
  bool at_end() {
    while (pos_ >= piece_.size() && !ended_) {
      piece_ = next_piece_();
      pos_ = 0;
      ended_ = piece_.empty();
      if (const std::size_t stop = piece_.find(end_of_text); stop != std::string_view::npos) {
        piece_ = piece_.substr(0, stop);
        ended_ = true;
      }
    }
    return pos_ >= piece_.size();
  }
  bool at(char c) { return !at_end() && piece_[pos_] == c; }
  bool at_field_end() { return at(',') || at(cr) || at(lf); }
  char take() { return piece_[pos_++]; }

  // Moves the bytes up to the field's stop (the closing quote, or a comma or line end) into the
  // field, across pieces; the stop stays. The search looks no further than one byte past the
  // longest field, as a longer one is refused whatever follows.
  Outcome take_run(std::string& field, bool quoted) {
    for (;;) {
      if (at_end()) return Outcome::cut_off;
      const std::size_t room = year_file_line_width - field.size();
      const std::string_view rest = piece_.substr(pos_, room + 1);
      const std::size_t stop = quoted ? rest.find(year_file_quote) : unquoted_stop(rest);
      const std::string_view run = rest.substr(0, stop);
      if (run.size() > room || !printable(run)) return Outcome::not_a_week_row;
      field.append(run);
      pos_ += run.size();
      if (stop != std::string_view::npos) return Outcome::field;
    }
  }

  static std::size_t unquoted_stop(std::string_view text) {
    const auto stop = std::find_if(text.begin(), text.end(),
                                   [](char c) { return c == ',' || c == cr || c == lf; });
    return stop == text.end() ? std::string_view::npos
                              : static_cast<std::size_t>(stop - text.begin());
  }

  // Consumes the comma or line end that closes a field. CR takes the LFs after it; LF takes one
  // CR or LF after it, and then the LFs after that.
  void close_field() {
    const char closing = take();
    if (closing == lf && (at(cr) || at(lf))) take();
    if (closing != ',') {
      while (at(lf)) take();
    }
  }

  const PieceSource& next_piece_;
  std::string_view piece_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace

YearFileReading read_year_fields(const PieceSource& next_piece) {
  FieldReader reader(next_piece);
  YearFileReading reading{YearLines{}, ""};
  for (int k = 0; k < year_file_line_count; ++k) {
    std::string& field = (*reading.lines)[static_cast<std::size_t>(k)];
    const Outcome outcome = reader.next_field(field, k + 1 == year_file_line_count);
    if (outcome == Outcome::field) continue;
    const std::string line = std::to_string(k + 1);
    reading.failure = outcome == Outcome::cut_off
                          ? "the file ends before line " + line + " is complete"
                          : "line " + line + " is not a week row";
    reading.lines.reset();
    break;
  }
  return reading;
}

YearFileReading read_year_fields(std::string_view bytes) {
  return read_year_fields([&bytes] { return std::exchange(bytes, {}); });
}

}  // namespace almanac
