// The command pipeline's entry, the attribute commands and the
// interpreter's colour and character handlers.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace moonshade {

struct Package;
using platform::Canvas;

struct PrimitivesState {
  // The pen point in world coordinates.
  double pen_x = 0.0;
  double pen_y = 0.0;
  double pen_z = 0.0;
  // Opcode of line style 1.
  int line_style_base = -16;
  // Grey of colour commands and fill spans; 0 except while filling.
  std::int32_t grey_level = 0;
};

void route_command(Package& pkg, int op);
void set_colour_index(Package& pkg, int n);
void set_line_style(Package& pkg, int n);
void apply_colour(Package& pkg, Canvas& canvas, int op);
void draw_character(Package& pkg, Canvas& canvas, int op, double x, double y);

}  // namespace moonshade
