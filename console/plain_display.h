// The display for a stdout that is not a terminal, or a terminal that only prints lines: each
// screen as a page of plain text, with no control sequence at all, so that a program works at the
// end of a pipe.
#pragma once

#include <string>
#include <vector>

#include "console/byte_sink.h"
#include "console/host.h"

namespace almanac {

// The pages of a run, one screen after another: a screen whose page equals the page before it
// makes none.
class PlainPages {
 public:
  explicit PlainPages(bool utf8 = true) : utf8_(utf8) {}

  // The page of `screen`, or nothing when it is the page before again.
  std::string next(const Screen& screen);
  const std::string& last() const { return last_; }

 private:
  bool utf8_;
  std::string last_;
};

class PlainDisplay : public Display {
 public:
  // The glyphs as UTF-8, or as ASCII look-alikes for a terminal whose locale is not UTF-8.
  explicit PlainDisplay(ByteSink& out, bool utf8 = true) : out_(out), pages_(utf8) {}

  // At a wait and at the end, writes the page unless it equals the page written last; the
  // echo of a field being typed writes nothing.
  void show(const Screen& screen, Moment moment) override;

  // Writes the last page again: a terminal showing the pages has shown other things since (the
  // shell, while the program was stopped).
  void repeat_last_page();

 private:
  ByteSink& out_;
  PlainPages pages_;
};

// The 25 rows as UTF-8 text (or ASCII look-alikes), trailing blanks removed, then a line holding
// only a form feed.
std::string plain_page(const Screen& screen, bool utf8 = true);

// The pages of a run that showed `screens` at its waits and its end, as the plain display writes
// them in UTF-8.
std::string plain_pages(const std::vector<Screen>& screens);

}  // namespace almanac
