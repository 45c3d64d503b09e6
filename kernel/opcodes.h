// The display file's command codes. One signed number says what a command
// is, and for most kinds carries its argument too:
//
//   op <= -32        a character, its code -op
//   -31 <= op <= -16 a line style, style -15 - op (line style 1 is -16)
//   -15 <= op <= 0   a colour, index 1 - op
//   op == 1          a move to the command's point (nothing drawn)
//   op == 2          a line to the command's point
//   op >= 3          a polygon of op vertices, at its last vertex; its
//                    vertices follow as op moves and lines
//
// Attributes (colours and styles) carry no point.
#pragma once

namespace moonshade::opcode {

inline constexpr int kMove = 1;
inline constexpr int kLine = 2;
inline constexpr int kFirstPolygon = 3;
// Code of line style 1, the first style.
inline constexpr int kFirstStyle = -16;
// The highest code a character takes (the space, code 32).
inline constexpr int kFirstCharacter = -32;
// Character codes start at the space.
inline constexpr long kFirstCharacterCode = 32;

constexpr bool is_character(int op) {
  return op <= kFirstCharacter;
}
constexpr bool is_attribute(int op) {
  return op > kFirstCharacter && op < kMove;
}
constexpr bool is_colour(int op) {
  return op > kFirstStyle && op < kMove;
}
constexpr bool is_polygon(int op) {
  return op >= kFirstPolygon;
}
// Moves, lines, polygons and characters carry a point.
constexpr bool carries_point(int op) {
  return op >= kMove || is_character(op);
}

// The code of colour index n and of line style n as whole numbers, worked
// out in 64 bits so that no argument overflows; narrowed by the caller.
constexpr long long colour_code(long long n) {
  return 1LL - n;
}
constexpr long long style_code(long long first_style, long long n) {
  return first_style - (n - 1LL);
}

}  // namespace moonshade::opcode
