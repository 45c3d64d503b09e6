// The pen of the drawing primitives, the grey of colour commands, and the
// interpreter's handlers of colour and character commands.
#pragma once

#include <cstdint>

#include "kernel/opcodes.h"
#include "platform/canvas.h"

namespace moonshade {

using platform::Canvas;

struct PrimitivesState {
  // The pen point in world coordinates.
  double pen_x = 0.0;
  double pen_y = 0.0;
  double pen_z = 0.0;
  // Opcode of line style 1.
  int line_style_base = opcode::kFirstStyle;
  // Grey of colour commands and fill spans; 0 except while filling.
  std::int32_t grey_level = 0;
};

// A colour command sets the canvas's pen to the current grey (black between
// fills); every other code is ignored.
void apply_colour(const PrimitivesState& primitives, Canvas& canvas, int op);
// A character command prints its character at the command's point; the
// device pen stays where it was.
void draw_character(Canvas& canvas, int op, double x, double y);

}  // namespace moonshade
