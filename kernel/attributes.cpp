// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void apply_colour(Package& pkg, Canvas& canvas, int op) {}
void draw_character(Package& pkg, Canvas& canvas, int op, double x, double y) {}

}  // namespace moonshade
