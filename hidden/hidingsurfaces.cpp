// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void set_hidden_surface(Package& pkg, bool on) {}
void enter_clipped_polygon(Package& pkg, int n) {}
void add_polygon_to_table(Package& pkg, int n, double a, double b, double c) {}
void append_vertex(Package& pkg, int op, double x, double y, double z) {}
void flush_polygon_table(Package& pkg) {}
int plane_side(const Package& pkg, double value) { return {}; }
void build_partition_tree(Package& pkg, int root) {}
void classify_polygon(Package& pkg, int p, int q) {}
void append_split_vertex(Package& pkg, int op, double x, double y, double z) {}
void add_split_piece(Package& pkg, int p, int q, int saved_top, int stest) {}
void finish_split_polygon(Package& pkg, int p, int q, int first, int v, int stest) {}
void paint_tree(Package& pkg, int p) {}
void paint_polygon(Package& pkg, int p) {}
void emit_polygon_attributes(Package& pkg, int p) {}

}  // namespace moonshade
