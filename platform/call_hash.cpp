#include "platform/call_hash.h"

#include <cstring>

namespace moonshade::platform {

void CallHash::bytes(std::string_view s) {
  for (const char c : s) byte(static_cast<std::uint8_t>(c));
}

void CallHash::add(std::string_view name, std::span<const double> args, std::string_view text) {
  bytes(name);
  byte(0);
  for (const double a : args) {
    // memcpy, not std::bit_cast: the browser build's library has no bit_cast.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  bytes(text);
  byte(0);
}

std::string CallHash::hex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 0; i < 16; ++i) out[15 - i] = kDigits[(value_ >> (4 * i)) & 0xf];
  return out;
}

std::string window_hashes_json(std::span<const WindowHash> hashes) {
  std::string json = "{";
  for (const auto& [window, hex] : hashes) {
    if (json.size() > 1) json += ',';
    json += '"';
    json += window;
    json += "\":\"" + hex + '"';
  }
  return json + '}';
}

}  // namespace moonshade::platform
