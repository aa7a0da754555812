// The meaning of a drawn screen, handed to the page as JSON.
#include "web/page_told.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "web/page_meaning.h"

namespace almanac {
namespace {

// clang-format off
EM_JS(void, page_meaning_shown, (const char* json), {
  Module.almanacPage(UTF8ToString(json));
});
// clang-format on

}  // namespace

void tell_page(const Screen& screen) {
  page_meaning_shown(meaning_json(page_meaning(screen)).c_str());
}

}  // namespace almanac
