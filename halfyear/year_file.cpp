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

  // The next field, into `field`.
  Outcome next_field(std::string& field) {
    while (at(' ')) take();
    if (at_end()) return Outcome::cut_off;
    const bool quoted = at(year_file_quote);
    if (quoted) take();
    const Outcome outcome = take_run(field, quoted ? std::string_view("\"") : ",\r\n");
    if (outcome != Outcome::field) return outcome;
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

  // Moves the bytes up to the first of `stops` into the field, across pieces; the stop stays.
  Outcome take_run(std::string& field, std::string_view stops) {
    for (;;) {
      if (at_end()) return Outcome::cut_off;
      const std::string_view rest = piece_.substr(pos_);
      const std::size_t stop = rest.find_first_of(stops);
      const std::string_view run = rest.substr(0, stop);
      if (field.size() + run.size() > year_file_line_width || !printable(run)) {
        return Outcome::not_a_week_row;
      }
      field.append(run);
      pos_ += run.size();
      if (stop != std::string_view::npos) return Outcome::field;
    }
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
    const Outcome outcome = reader.next_field(field);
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
