// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

double intensity_at(const Package& pkg, int index) { return {}; }
void record_intensity(Package& pkg, int index, double grey) {}
void set_polygon_fill(Package& pkg, bool on) {}
void draw_polygon_command(Package& pkg, Canvas& canvas, int op, double x, double y, int n) {}
void fill_polygon(Package& pkg, Canvas& canvas, int n) {}
int load_polygon_edges(Package& pkg, Canvas& canvas, int n) { return {}; }
void insert_edge(Package& pkg, int j, double x1, double y1, double x2, double y2) {}
void include_edges(Package& pkg, int& end, int edges, double y) {}
void sort_active_edges(Package& pkg, int start, int last) {}
void fill_scan_line(Package& pkg, Canvas& canvas, int end, int start, double y) {}
void draw_span(Package& pkg, Canvas& canvas, double xa, double xb, double y) {}
void update_active_edges(Package& pkg, int last, int& start, double y) {}

}  // namespace moonshade
