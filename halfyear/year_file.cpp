// The field rules of the year files: blanks before a field are skipped; a quoted field runs to the
// next quote, an unquoted one to a comma or line end; a field holds at most 255 characters; the
// file's text ends at its physical end or at the first Ctrl-Z.
#include "halfyear/year_file.h"

#include <utility>

namespace almanac {
namespace {

constexpr char end_of_text = 26;  // Ctrl-Z
constexpr char cr = 13;
constexpr char lf = 10;

// Reads fields from the pieces of a file as they come, so that no more of a file is read than its
// first 24 fields need.
class FieldReader {
 public:
  explicit FieldReader(const PieceSource& next_piece) : next_piece_(next_piece) {}

  // The next field, or none when the text ends before the field is complete.
  std::optional<std::string> next_field() {
    while (at(' ')) take();
    if (at_end()) return std::nullopt;
    return at(year_file_quote) ? quoted_field() : unquoted_field();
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

  // A field that reaches 255 characters ends there, whatever follows; the rest of its line is
  // read as the next field.
  std::optional<std::string> quoted_field() {
    take();
    std::string field;
    while (!at(year_file_quote)) {
      if (field.size() == max_field_length) return field;
      if (at_end()) return std::nullopt;
      field += take();
    }
    take();
    while (at(' ') || at('\t')) take();
    // Anything but a comma or a line end stays and starts the next field.
    if (at_field_end()) close_field();
    return field;
  }

  std::optional<std::string> unquoted_field() {
    std::string field;
    while (!at_field_end()) {
      if (field.size() == max_field_length) return field;
      if (at_end()) return std::nullopt;
      field += take();
    }
    close_field();
    return field;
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
  YearLines lines;
  for (int k = 0; k < year_file_line_count; ++k) {
    std::optional<std::string> field = reader.next_field();
    if (!field) {
      return {std::nullopt, "the file ends before line " + std::to_string(k + 1) + " is complete"};
    }
    lines[static_cast<std::size_t>(k)] = std::move(*field);
  }
  return {lines, ""};
}

YearFileReading read_year_fields(std::string_view bytes) {
  return read_year_fields([&bytes] { return std::exchange(bytes, {}); });
}

}  // namespace almanac
