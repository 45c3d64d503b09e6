// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void set_window(Package& pkg, double xmin, double xmax, double ymin, double ymax) {}
void set_viewport(Package& pkg, double xmin, double xmax, double ymin, double ymax) {}
void make_window_viewport_mapping(Package& pkg) {}
void window_to_viewport_enter(Package& pkg, int op, double x, double y) {}
void clip_back(Package& pkg, int op, double x, double y, double z) {}
void clip_front(Package& pkg, int op, double x, double y, double z) {}
void clip_left(Package& pkg, int op, double x, double y, double z) {}
void clip_right(Package& pkg, int op, double x, double y, double z) {}
void clip_bottom(Package& pkg, int op, double x, double y, double z) {}
void clip_top(Package& pkg, int op, double x, double y, double z) {}
void clip_output(Package& pkg, int op, double x, double y, double z) {}
void clip_command(Package& pkg, int op, double x, double y, double z) {}
void clip_polygon_vertex(Package& pkg, int op, double x, double y, double z) {}
void store_clipped_vertex(Package& pkg, int op, double x, double y, double z, int i) {}

}  // namespace moonshade
