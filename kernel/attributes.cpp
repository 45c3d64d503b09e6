// The interpreter's handlers of colour and character commands.
#include <string>

#include "kernel/display_file.h"
#include "kernel/primitives.h"

namespace moonshade {

namespace {

// UTF-8 encoding of one code point; anything that is not a Unicode scalar
// value becomes the replacement character.
std::string utf8(long code) {
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  const auto c = static_cast<unsigned long>(code);
  std::string text;  // at most four bytes: stays in the small-string buffer
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

}  // namespace

void apply_colour(const PrimitivesState& primitives, Canvas& canvas, int op) {
  // Colour commands only; line styles have no effect here. Every colour
  // index draws in the current grey: black between fills.
  if (!opcode::is_colour(op)) return;
  const std::int64_t g = primitives.grey_level;
  canvas.ForeColor(platform::RGB(g, g, g));
}

void draw_character(Canvas& canvas, int op, double x, double y) {
  // Character commands carry codes from the space up; anything else is not one.
  const long code = -static_cast<long>(op);
  if (code < opcode::kFirstCharacterCode) return;
  double cx = 0.0;
  double cy = 0.0;
  to_canvas(canvas, x, y, cx, cy);
  canvas.CurrentX(static_cast<float>(cx));
  canvas.CurrentY(static_cast<float>(cy));
  // The device pen stays where it was.
  canvas.Print(utf8(code));
}

}  // namespace moonshade
