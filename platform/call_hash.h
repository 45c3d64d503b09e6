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

// Hashes each call the recording platform logs, under the same name and
// with the same arguments as its log has them, and hands it on. The
// getters, TextWidth and shown_rows are not drawing and are not hashed.
class HashingCanvas : public ForwardingCanvas {
 public:
  explicit HashingCanvas(Canvas& target) : ForwardingCanvas(target) {}

  CallHash& hash() { return hash_; }
  const CallHash& hash() const { return hash_; }

  using ForwardingCanvas::CurrentX;
  using ForwardingCanvas::CurrentY;
  using ForwardingCanvas::DrawWidth;
  using ForwardingCanvas::ForeColor;

  void Scale(float x1, float y1, float x2, float y2) override;
  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void CurrentX(float x) override;
  void CurrentY(float y) override;
  void Print(const std::string& text) override;
  void ForeColor(Colour colour) override;
  void FillColor(Colour colour) override;
  void FillStyle(int style) override;
  void DrawStyle(int style) override;
  void DrawWidth(int width) override;
  void AutoRedraw(bool on) override;

 private:
  CallHash hash_;
};

// The hashes of the windows' calls as one JSON object, {"intro":"…",…}, in
// the order given: the form every platform reports them in.
using WindowHash = std::pair<const char*, std::string>;
std::string window_hashes_json(std::span<const WindowHash> hashes);

}  // namespace moonshade::platform
