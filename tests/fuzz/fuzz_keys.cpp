// Any bytes from a terminal or a pipe decode into keys, each taking at least one byte and never
// more than there are, and nothing is left waiting once the bytes are final.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (!bytes.empty()) {
    const std::optional<almanac::DecodedKey> partial = almanac::decode_key(bytes, false);
    const std::optional<almanac::DecodedKey> key = almanac::decode_key(bytes, true);
    if (!key || key->used < 1 || key->used > bytes.size()) std::abort();
    // More bytes can only make a key out of what was a prefix, never change a finished key.
    if (partial && *partial != *key) std::abort();
    bytes.remove_prefix(key->used);
  }
  return 0;
}
