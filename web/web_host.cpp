// The page host: frames out to the page's terminal, typed bytes in from its queue.
#include "web/web_host.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <chrono>
#include <string>

#include "web/page_told.h"

namespace almanac {
namespace {

KeyStream::Time now() {
  return KeyStream::time_at(std::chrono::steady_clock::now());
}

// clang-format off
EM_JS(void, page_write, (const char* bytes, int size), {
  Module.almanacWrite(HEAPU8.slice(bytes, bytes + size));
});

// Copies up to `size` bytes of one key press (or paste) into `buffer`: their count, 0 when
// timeout_ms (if not negative) ran out first, -1 when the page stops the program.
EM_ASYNC_JS(int, page_wait_bytes, (char* buffer, int size, int timeout_ms), {
  const bytes = await Module.almanacTakeBytes(size, timeout_ms);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// clang-format on

}  // namespace

void PageDisplay::show(const Screen& screen, Moment moment) {
  undrawn_ = screen;
  if (moment == Moment::busy || moment == Moment::end) draw();
}

void PageDisplay::draw() {
  if (!undrawn_) return;
  std::string bytes;
  renderer_.render(*undrawn_, bytes);
  tell_page(*undrawn_);
  undrawn_.reset();
  page_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Key> PageKeyboard::next_key() {
  for (;;) {
    if (const std::optional<Key> key = keys_.next(now())) return key;
    if (keys_.done()) return std::nullopt;
    wait_for_bytes();
  }
}

void PageKeyboard::wait_for_bytes() {
  display_.draw();
  char buffer[256];
  const int got = page_wait_bytes(buffer, static_cast<int>(sizeof buffer), keys_.wait_ms(now()));
  if (got < 0) {
    keys_.end();
  } else if (got > 0) {
    keys_.feed({buffer, static_cast<std::size_t>(got)}, now(), true);  // one key press's bytes
  }
}

}  // namespace almanac
