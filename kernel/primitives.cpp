// The command pipeline's entry and the two attribute primitives.
#include "kernel/primitives.h"

#include "clipping/window_clipping.h"
#include "kernel/display_file.h"
#include "kernel/package.h"
#include "shading/shading.h"
#include "viewing/threedimensional.h"

namespace moonshade {

namespace {

// The opcode arithmetic is done in 64 bits so that no argument, however
// far out of range, overflows; the result is narrowed to an int.
int opcode_from(long long value) {
  return static_cast<int>(value);
}

}  // namespace

void route_command(Package& pkg, int op) {
  // Colours and line styles go straight into the display file.
  if (-32 < op && op < 1) {
    enter_command(pkg, op, 0.0, 0.0);
    return;
  }
  // Moves, lines, polygons and characters go down the whole pipeline at a
  // copy of the pen point; the pen itself stays where it is.
  double x = pkg.primitives.pen_x;
  double y = pkg.primitives.pen_y;
  double z = pkg.primitives.pen_z;
  transform_point_3d(pkg.view, x, y, z);
  if (pkg.shading.shading_on) shade_command(pkg, op, x, y, z);
  if (pkg.view.perspective)
    project_perspective(pkg.view, x, y, z);
  else
    project_parallel(pkg.view, x, y, z);
  clip_command(pkg, op, x, y, z);
}

void set_colour_index(Package& pkg, int n) {
  route_command(pkg, opcode_from(1LL - n));
}

void set_line_style(Package& pkg, int n) {
  route_command(pkg,
                opcode_from(static_cast<long long>(pkg.primitives.line_style_base) - (n - 1LL)));
}

}  // namespace moonshade
