// Any bytes from a terminal or a pipe decode into keys, each taking at least one byte and never
// more than there are, and nothing is left waiting once the bytes are final. The key stream
// gives the same keys for the bytes whole, split at a point the input chooses, and fed a byte
// at a time, as long as no wait runs out between the pieces: sequences of any length included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"
#include "console/key_stream.h"

namespace {

std::vector<almanac::Key> keys_of(const std::vector<std::string_view>& pieces) {
  almanac::KeyStream stream(almanac::KeyStream::Timing::by_the_clock);
  const almanac::KeyStream::Time at{0};
  std::vector<almanac::Key> keys;
  for (const std::string_view piece : pieces) {
    stream.feed(piece, at);
    while (const std::optional<almanac::Key> key = stream.next(at)) keys.push_back(*key);
  }
  stream.end();
  while (const std::optional<almanac::Key> key = stream.next(at)) keys.push_back(*key);
  if (!stream.done()) std::abort();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::string_view bytes = input; !bytes.empty();) {
    const std::optional<almanac::DecodedKey> partial = almanac::decode_key(bytes, false);
    const std::optional<almanac::DecodedKey> key = almanac::decode_key(bytes, true);
    if (!key || key->used < 1 || key->used > bytes.size()) std::abort();
    // More bytes can only make a key out of what was a prefix, never change a finished key.
    if (partial && *partial != *key) std::abort();
    bytes.remove_prefix(key->used);
  }

  if (input.empty()) return 0;
  const std::vector<almanac::Key> whole = keys_of({input});
  const std::size_t split = static_cast<unsigned char>(input[0]) % input.size();
  if (keys_of({input.substr(0, split), input.substr(split)}) != whole) std::abort();
  std::vector<std::string_view> bytes;
  for (std::size_t i = 0; i < input.size(); ++i) bytes.push_back(input.substr(i, 1));
  if (keys_of(bytes) != whole) std::abort();
  return 0;
}
