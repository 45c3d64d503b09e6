// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void route_command(Package& pkg, int op) {}
void set_colour_index(Package& pkg, int n) {}
void set_line_style(Package& pkg, int n) {}

}  // namespace moonshade
