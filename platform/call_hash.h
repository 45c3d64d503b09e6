// A fingerprint of the calls a program makes on its drawing surfaces, the
// same on every platform the program is built for: two builds that draw the
// same scene give the same hash, and a hash is a short string a test can
// compare across processes (the native recording platform against the
// browser).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forwarding_canvas.h"
#include "platform/observed_canvas.h"

namespace moonshade::platform {

// FNV-1a, 64 bits, over each call in turn: the name's bytes, a zero byte,
// each argument as the 8 bytes of its IEEE double (least significant byte
// first, whatever the machine's byte order), then the text's bytes and
// another zero byte.
class CallHash {
 public:
  static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

  void add(std::string_view name, std::span<const double> args, std::string_view text = {});
  void add(std::string_view name, std::initializer_list<double> args, std::string_view text = {}) {
    add(name, std::span<const double>(args.begin(), args.size()), text);
  }

  std::uint64_t value() const { return value_; }
  // The value as 16 lowercase hexadecimal digits.
  std::string hex() const;
  // Back to the hash of no calls.
  void reset() { value_ = kOffsetBasis; }

 private:
  void byte(std::uint8_t b) {
    value_ ^= b;
    value_ *= kPrime;
  }
  void bytes(std::string_view s);

  std::uint64_t value_ = kOffsetBasis;
};

// Adds each call it hears to its hash.
class CallHasher : public CallObserver {
 public:
  void heard(std::string_view name, std::span<const double> args, std::string_view text) override {
    hash.add(name, args, text);
  }
  CallHash hash;
};

// Hashes each call as the recording platform logs it (the same observer
// hears both), and hands it on to its target.
class HashingCanvas : private CallHasher, public Observed<ForwardingCanvas> {
 public:
  explicit HashingCanvas(Canvas& target)
      : Observed<ForwardingCanvas>(static_cast<CallHasher&>(*this), target) {}

  CallHash& hash() { return CallHasher::hash; }
  const CallHash& hash() const { return CallHasher::hash; }
};

// The hashes of the windows' calls as one JSON object, {"intro":"…",…}, in
// the order given: the form every platform reports them in.
using WindowHash = std::pair<const char*, std::string>;
std::string window_hashes_json(std::span<const WindowHash> hashes);

}  // namespace moonshade::platform
