// The field rules of the year files: blanks before a field are skipped; a quoted field runs to the
// next quote, an unquoted one to a comma or line end; the file's text ends at its physical end or
// at the first Ctrl-Z. A field that could be no week row (a control byte in it, longer than one,
// or a quoted one with more than blanks after it on its line) ends the read: such a file is
// damaged, not a calendar to show.
#include "halfyear/year_file.h"

#include <cstddef>
#include <utility>

namespace almanac {
namespace {

constexpr char end_of_text = 26;  // Ctrl-Z
constexpr char cr = 13;
constexpr char lf = 10;

bool is_control(char c) {
  return static_cast<unsigned char>(c) < 32 || c == 127;
}

// The place of the first byte in `text` that is a control byte or `mark`, or npos.
std::size_t first_control_or(char mark, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_control(text[i]) || text[i] == mark) return i;
  }
  return std::string_view::npos;
}

enum class Outcome { field, cut_off, not_a_week_row };

// Reads fields from the pieces of a file as they come, so that no more of a file is read than its
// first 24 fields need. Bytes move into a field a run at a time; a byte is looked at one by one
// only between fields. It keeps count of the line it is on as an editor counts lines: a CR LF, a
// lone CR and a lone LF each end one.
class FieldReader {
 public:
  explicit FieldReader(const PieceSource& next_piece) : next_piece_(next_piece) {}

  // The line the reader is on, from 1.
  int line() const { return line_; }

  // The next field, into `field`. A quoted field is the whole of its line: after its closing
  // quote only blanks and tabs may come before the comma, the line end or the end of the text,
  // so that a stray quote refuses its own line rather than shifting the rest. After the last
  // field nothing past its line is looked at: what follows changes no field, and a look could
  // ask for a piece more.
  Outcome next_field(WeekRow& field, bool last) {
    while (at(' ')) ++pos_;
    if (at_end()) return Outcome::cut_off;
    const bool quoted = at(year_file_quote);
    if (quoted) ++pos_;
    const Outcome outcome = take_run(field, quoted);
    if (outcome != Outcome::field) return outcome;
    if (quoted) {
      ++pos_;
      while (at(' ') || at('\t')) ++pos_;
      if (!at_end() && !at_field_end()) return Outcome::not_a_week_row;
    }
    if (!last && !at_end()) close_field();
    return Outcome::field;
  }

 private:
  // Within the piece at hand the answer is plain; past it the next piece is asked for.
  bool at_end() { return pos_ >= piece_.size() && !refill(); }
  bool at(char c) { return !at_end() && piece_[pos_] == c; }
  bool at_field_end() { return at(',') || at(cr) || at(lf); }

  // The next piece that holds anything, cut at a Ctrl-Z; false once the text has ended.
  bool refill() {
    while (!ended_) {
      piece_ = next_piece_();
      pos_ = 0;
      ended_ = piece_.empty();
      if (const std::size_t stop = piece_.find(end_of_text); stop != std::string_view::npos) {
        piece_ = piece_.substr(0, stop);
        ended_ = true;
      }
      if (!piece_.empty()) return true;
    }
    return false;
  }

  // Moves the bytes up to the field's stop (the closing quote, or a comma or line end) into the
  // field, across pieces; the stop stays. One search finds the stop or a control byte before it,
  // and looks no further than one byte past the longest field, as a longer one is refused
  // whatever follows.
  Outcome take_run(WeekRow& field, bool quoted) {
    for (;;) {
      if (at_end()) return Outcome::cut_off;
      const std::size_t room = field.room();
      const std::string_view rest = piece_.substr(pos_, room + 1);
      const std::size_t stop = first_control_or(quoted ? year_file_quote : ',', rest);
      // Of the control bytes only a line end stops a field, and only an unquoted one.
      if (stop != std::string_view::npos && is_control(rest[stop]) &&
          (quoted || (rest[stop] != cr && rest[stop] != lf))) {
        return Outcome::not_a_week_row;
      }
      const std::string_view run = rest.substr(0, stop);
      if (run.size() > room) return Outcome::not_a_week_row;
      field.append(run);
      pos_ += run.size();
      if (stop != std::string_view::npos) return Outcome::field;
    }
  }

  // Consumes the comma or line end that closes a field. CR takes the LFs after it; LF takes one
  // CR or LF after it, and then the LFs after that.
  void close_field() {
    previous_ = 0;
    const char closing = take_byte();
    if (closing == lf && (at(cr) || at(lf))) take_byte();
    if (closing != ',') {
      while (at(lf)) take_byte();
    }
  }

  // Takes the byte at hand, counting the line it ends: an LF right after a CR ends none.
  char take_byte() {
    const char byte = piece_[pos_++];
    if (byte == cr || (byte == lf && previous_ != cr)) ++line_;
    previous_ = byte;
    return byte;
  }

  const PieceSource& next_piece_;
  std::string_view piece_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  int line_ = 1;
  char previous_ = 0;  // the byte taken last by take_byte in this line end
};

}  // namespace

std::string read_year_fields(const PieceSource& next_piece, YearLines& lines) {
  FieldReader reader(next_piece);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].clear();
    const int line_of_field = reader.line();
    const Outcome outcome = reader.next_field(lines[k], k + 1 == lines.size());
    if (outcome == Outcome::field) continue;
    // A line that is missing is the year's line k + 1; a damaged one is named where it stands.
    return outcome == Outcome::cut_off
               ? "the file ends before line " + std::to_string(k + 1) + " is complete"
               : "line " + std::to_string(line_of_field) + " is not a week row";
  }
  return {};
}

YearFileReading read_year_fields(const PieceSource& next_piece) {
  YearFileReading reading{YearLines{}, ""};
  reading.failure = read_year_fields(next_piece, *reading.lines);
  if (!reading.failure.empty()) reading.lines.reset();
  return reading;
}

YearFileReading read_year_fields(std::string_view bytes) {
  return read_year_fields([&bytes] { return std::exchange(bytes, {}); });
}

}  // namespace almanac
