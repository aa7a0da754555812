// Pages drawn with no terminal: an answer given as arguments is drawn by the dialogue's own page
// code on a console of its own, whose screens are kept as pages and which has no keys to give.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/host.h"
#include "console/screen.h"

namespace almanac {

class OffScreenPages : private Display, private Keyboard {
 public:
  // Room for the pages to come is taken at once. The console draws on the last page in place, so
  // that keeping a page costs no copy of it.
  explicit OffScreenPages(std::size_t page_count = 1)
      : pages_(blank_page(page_count)), console_(*this, *this, pages_.back()) {}
  OffScreenPages(const OffScreenPages&) = delete;
  OffScreenPages& operator=(const OffScreenPages&) = delete;

  // Draws one page over what the pages before it left, as the dialogue draws its pages on one
  // screen, and keeps the screen it comes to. `page` is called with the console.
  template <typename Page>
  void draw(const Page& page) {
    if (drawn_ > 0) {
      pages_.push_back(pages_.back());
      console_.draw_on(pages_.back());
    }
    page(console_);
    ++drawn_;
  }

  // The pages drawn, handed over rather than copied: the last use of these pages.
  std::vector<Screen> take_pages() && {
    if (drawn_ == 0) pages_.clear();
    return std::move(pages_);
  }

 private:
  static std::vector<Screen> blank_page(std::size_t page_count) {
    std::vector<Screen> pages;
    pages.reserve(page_count);
    pages.emplace_back();
    return pages;
  }

  void show(const Screen&, Moment) override {}
  // A page that waited for a key would end here, as a dialogue ends when no key will come.
  std::optional<Key> next_key() override { return std::nullopt; }

  std::vector<Screen> pages_;  // the pages drawn, and the one being drawn
  std::size_t drawn_ = 0;
  Console console_;
};

}  // namespace almanac
