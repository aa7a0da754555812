// The page host: frames out to the page's terminal, typed bytes in from its queue.
#include "web/web_host.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "console/key_decoder.h"

namespace almanac {
namespace {

// As on a terminal: a lone ESC is the Escape key once nothing has followed it for this long.
constexpr int escape_wait_ms = 50;

// clang-format off
EM_JS(void, page_write, (const char* bytes, int size), {
  Module.almanacWrite(HEAPU8.slice(bytes, bytes + size));
});

// Copies up to `size` typed bytes into `buffer`: their count, 0 when timeout_ms (if not
// negative) ran out first, -1 when the page stops the program.
EM_ASYNC_JS(int, page_wait_bytes, (char* buffer, int size, int timeout_ms), {
  const bytes = await Module.almanacTakeBytes(size, timeout_ms);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// clang-format on

}  // namespace

void PageSink::write(std::string_view bytes) {
  page_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Key> PageKeyboard::next_key() {
  bool final = false;
  for (;;) {
    if (const auto decoded = decode_key(pending_, final || ended_)) {
      pending_.erase(0, decoded->used);
      return decoded->key;
    }
    if (ended_) return std::nullopt;
    final = !wait_for_bytes(pending_.empty() ? -1 : escape_wait_ms);
  }
}

bool PageKeyboard::wait_for_bytes(int timeout_ms) {
  char buffer[256];
  const int got = page_wait_bytes(buffer, static_cast<int>(sizeof buffer), timeout_ms);
  if (got < 0) {
    ended_ = true;
    return true;
  }
  pending_.append(buffer, static_cast<std::size_t>(got));
  return got > 0;
}

}  // namespace almanac
