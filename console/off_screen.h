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
  // Room for the pages to come is taken at once: each is a screen of its own.
  explicit OffScreenPages(std::size_t page_count = 1) : console_(*this, *this) {
    pages_.reserve(page_count);
  }
  OffScreenPages(const OffScreenPages&) = delete;
  OffScreenPages& operator=(const OffScreenPages&) = delete;

  // Draws one page over what the pages before it left, as the dialogue draws its pages on one
  // screen, and keeps the screen it comes to. `page` is called with the console.
  template <typename Page>
  void draw(const Page& page) {
    page(console_);
    pages_.push_back(console_.screen());
  }

  const std::vector<Screen>& pages() const { return pages_; }
  // The pages drawn, handed over rather than copied; none are left here.
  std::vector<Screen> take_pages() { return std::move(pages_); }

 private:
  void show(const Screen&, Moment) override {}
  // A page that waited for a key would end here, as a dialogue ends when no key will come.
  std::optional<Key> next_key() override { return std::nullopt; }

  Console console_;
  std::vector<Screen> pages_;
};

}  // namespace almanac
