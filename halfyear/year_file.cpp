// The field rules of the year files: blanks before a field are skipped; a quoted field runs to the
// next quote, an unquoted one to a comma or line end; a field holds at most 255 characters; the
// file's text ends at its physical end or at the first Ctrl-Z.
#include "year_file.h"

#include "number_format.h"

namespace almanac {
namespace {

constexpr char end_of_text = 26;  // Ctrl-Z
constexpr char cr = 13;
constexpr char lf = 10;

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : text_(bytes.substr(0, bytes.find(end_of_text))) {}

  // The next field, or none when the text ends before the field is complete.
  std::optional<std::string> next_field() {
    while (at(' ')) ++pos_;
    if (at_end()) return std::nullopt;
    return at('"') ? quoted_field() : unquoted_field();
  }

 private:
  bool at_end() const { return pos_ >= text_.size(); }
  bool at(char c) const { return !at_end() && text_[pos_] == c; }
  bool at_field_end() const { return at(',') || at(cr) || at(lf); }

  // A field that reaches 255 characters ends there, whatever follows; the rest of its line is
  // read as the next field.
  std::optional<std::string> quoted_field() {
    ++pos_;
    std::string field;
    while (!at('"')) {
      if (field.size() == max_field_length) return field;
      if (at_end()) return std::nullopt;
      field += text_[pos_++];
    }
    ++pos_;
    while (at(' ') || at('\t')) ++pos_;
    // Anything but a comma or a line end stays and starts the next field.
    if (at_field_end()) close_field();
    return field;
  }

  std::optional<std::string> unquoted_field() {
    std::string field;
    while (!at_field_end()) {
      if (field.size() == max_field_length) return field;
      if (at_end()) return std::nullopt;
      field += text_[pos_++];
    }
    close_field();
    return field;
  }

  // Consumes the comma or line end that closes a field. CR takes the LFs after it; LF takes one
  // CR or LF after it, and then the LFs after that.
  void close_field() {
    const char closing = text_[pos_++];
    if (closing == lf && (at(cr) || at(lf))) ++pos_;
    if (closing != ',') {
      while (at(lf)) ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string year_file_name(int class_number) {
  const std::string number = number_text(static_cast<float>(class_number));
  return "YEAR" + number.substr(number.size() - 2) + ".DAT";
}

YearFileReading read_year_fields(std::string_view bytes) {
  FieldReader reader(bytes);
  YearLines lines;
  for (int k = 0; k < year_lines_count; ++k) {
    std::optional<std::string> field = reader.next_field();
    if (!field) {
      return {std::nullopt, "the file ends before line " + std::to_string(k + 1) + " is complete"};
    }
    lines[static_cast<std::size_t>(k)] = std::move(*field);
  }
  return {lines, ""};
}

}  // namespace almanac
