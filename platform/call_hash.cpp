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

// Each call is hashed as the recording canvas logs it: floats widened to
// double, colours and integer settings converted to double, a switch as 1
// or 0, and Print with the position it prints at, read before the target
// prints.
void HashingCanvas::Scale(float x1, float y1, float x2, float y2) {
  hash_.add("Scale", {x1, y1, x2, y2});
  ForwardingCanvas::Scale(x1, y1, x2, y2);
}

void HashingCanvas::Cls() {
  hash_.add("Cls", {});
  ForwardingCanvas::Cls();
}

void HashingCanvas::Line(float x1, float y1, float x2, float y2) {
  hash_.add("Line", {x1, y1, x2, y2});
  ForwardingCanvas::Line(x1, y1, x2, y2);
}

void HashingCanvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  hash_.add("Line", {x1, y1, x2, y2, static_cast<double>(colour)});
  ForwardingCanvas::Line(x1, y1, x2, y2, colour);
}

void HashingCanvas::Circle(float x, float y, float radius, Colour colour) {
  hash_.add("Circle", {x, y, radius, static_cast<double>(colour)});
  ForwardingCanvas::Circle(x, y, radius, colour);
}

void HashingCanvas::CurrentX(float x) {
  hash_.add("CurrentX", {x});
  ForwardingCanvas::CurrentX(x);
}

void HashingCanvas::CurrentY(float y) {
  hash_.add("CurrentY", {y});
  ForwardingCanvas::CurrentY(y);
}

void HashingCanvas::Print(const std::string& text) {
  hash_.add("Print", {target().CurrentX(), target().CurrentY()}, text);
  ForwardingCanvas::Print(text);
}

void HashingCanvas::ForeColor(Colour colour) {
  hash_.add("ForeColor", {static_cast<double>(colour)});
  ForwardingCanvas::ForeColor(colour);
}

void HashingCanvas::FillColor(Colour colour) {
  hash_.add("FillColor", {static_cast<double>(colour)});
  ForwardingCanvas::FillColor(colour);
}

void HashingCanvas::FillStyle(int style) {
  hash_.add("FillStyle", {static_cast<double>(style)});
  ForwardingCanvas::FillStyle(style);
}

void HashingCanvas::DrawStyle(int style) {
  hash_.add("DrawStyle", {static_cast<double>(style)});
  ForwardingCanvas::DrawStyle(style);
}

void HashingCanvas::DrawWidth(int width) {
  hash_.add("DrawWidth", {static_cast<double>(width)});
  ForwardingCanvas::DrawWidth(width);
}

void HashingCanvas::AutoRedraw(bool on) {
  hash_.add("AutoRedraw", {on ? 1.0 : 0.0});
  ForwardingCanvas::AutoRedraw(on);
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
