// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void enter_command(Package& pkg, int op, double x, double y) {}
Command fetch_command(const Package& pkg, int n) { return {}; }
void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count) {}
void device_move(Package& pkg, Canvas& canvas, double x, double y) {}
void device_line(Package& pkg, Canvas& canvas, double x, double y) {}
void refresh_picture(Package& pkg, Canvas& canvas) {}
void request_new_frame(Package& pkg) {}
void to_canvas(const Canvas& canvas, double x, double y, double& cx, double& cy) {}
double max_of(double a, double b) { return {}; }
double min_of(double a, double b) { return {}; }

}  // namespace moonshade
