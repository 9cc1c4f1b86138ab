// Any bytes given to the network message parsers are either refused with a
// reason of one line, or give a message whose written form reads again to
// the very same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/net_message.h"

namespace {

template <typename Message>
void Check(const kordanth::Parsed<Message> &parsed,
           kordanth::Parsed<Message> (*parse)(std::string_view)) {
  if (const auto *reason = std::get_if<std::string>(&parsed)) {
    if (reason->empty() || reason->find('\n') != std::string::npos || reason->size() > 200)
      std::abort();
    return;
  }
  const std::string written = kordanth::FormatMessage(std::get<Message>(parsed));
  const auto again = parse(written);
  if (!std::holds_alternative<Message>(again) ||
      kordanth::FormatMessage(std::get<Message>(again)) != written)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  Check(kordanth::ParseClientMessage(bytes), &kordanth::ParseClientMessage);
  Check(kordanth::ParseHostMessage(bytes), &kordanth::ParseHostMessage);
  return 0;
}
