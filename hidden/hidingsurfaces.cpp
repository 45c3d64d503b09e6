// Hidden-surface removal. While it is on, every clipped polygon comes here:
// back faces are dropped, front faces are kept in the polygon table until
// the segment closes, then partitioned about the plane of the last one
// entered and painted back to front into the display file.
#include "hidden/hidingsurfaces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/package.h"

namespace moonshade {
namespace {

constexpr std::string_view kTableOverflow = "polygon table overflow";
constexpr std::string_view kVertexOverflow = "D BUFFER OVERFLOW";
constexpr std::string_view kSplitOverflow = "split buffer overflow";

// Puts a vertex at entry `index` of the four parallel arrays of a buffer
// with entries 1..capacity and moves `index` on; false, writing nothing,
// when the buffer is full.
bool append_to_buffer(int& index, int capacity, std::vector<int>& ops, std::vector<double>& xs,
                      std::vector<double>& ys, std::vector<double>& zs, int op, double x, double y,
                      double z) {
  if (index < 1 || index > capacity) return false;
  const int at = index++;
  ops[at] = op;
  xs[at] = x;
  ys[at] = y;
  zs[at] = z;
  return true;
}

bool is_entry(int p) {
  return p >= 1 && p <= kPolygonTableSize;
}

// Plane value of vertex-buffer entry i with respect to polygon p.
double plane_value(const HiddenState& h, int p, int i) {
  return h.a[p] * h.vertex_x[i] + h.b[p] * h.vertex_y[i] + h.c[p] * h.vertex_z[i] + h.d[p];
}

// Fraction along the edge from a point of plane value `from` to one of value
// `to` where the edge meets the plane. Values within the tolerance of the
// plane may share a sign or both be zero, so the fraction is kept on the
// edge and never divides by zero.
double crossing_fraction(double from, double to) {
  const double denominator = from - to;
  if (denominator == 0.0) return 0.0;
  return std::clamp(from / denominator, 0.0, 1.0);
}

void push_front_list(HiddenState& h, int p, int q) {
  h.next[q] = h.next[p];
  h.next[p] = q;
}

void push_back_list(HiddenState& h, int p, int q) {
  h.next[q] = h.back[p];
  h.back[p] = q;
}

// The notice shown for every vertex that falls on the far side of the plane.
std::string far_vertex_text(const Package& pkg, int stest, int slast, bool crossed,
                            bool changed_before) {
  const auto number = [&](double value) { return pkg.messages.format_number(value, "0"); };
  const auto flag = [&](bool on) { return number(on ? -1.0 : 0.0); };
  return "STEST = " + number(stest) + " SLAST= " + number(slast) + " STEST= " + number(stest) +
         "CROSSED=" + flag(crossed) + "CHANGED_BEFORE = " + flag(changed_before);
}

// Remembers the grey of a polygon just painted. A polygon without a recorded
// grey takes the one painted before it, so that the greys that follow stay
// paired with their polygons.
void note_painted_grey(Package& pkg, int p) {
  HiddenState& h = pkg.hidden;
  if (h.painted_count >= kPolygonTableSize) return;
  const int index = h.grey_index[p];
  double grey = h.painted_count > 0 ? h.painted_greys[h.painted_count] : 0.0;
  if (index > 0) {
    grey = intensity_at(pkg, index);
    if (h.first_grey_index == 0 || index < h.first_grey_index) h.first_grey_index = index;
  }
  h.painted_greys[++h.painted_count] = grey;
}

// The fill takes one grey per filled polygon in display order; the painter
// need not keep entry order, so the greys are rewritten in painting order
// from the lowest index that the painted polygons recorded.
void lay_out_painted_greys(Package& pkg) {
  const HiddenState& h = pkg.hidden;
  if (h.first_grey_index == 0) return;
  for (int j = 1; j <= h.painted_count; ++j) {
    record_intensity(pkg, h.first_grey_index + j - 1, h.painted_greys[j]);
  }
}

}  // namespace

void set_hidden_surface(Package& pkg, bool on) {
  pkg.hidden.hidden_surface_on = on;
}

void enter_clipped_polygon(Package& pkg, int n) {
  const ClipState& clip = pkg.clip;
  n = std::min(n, kClippedPolygonCapacity);
  if (n < 3) return;

  // Newell sums of the plane normal.
  double a = 0.0, b = 0.0, c = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    a += (clip.clipped_y[i] - clip.clipped_y[j]) * (clip.clipped_z[i] + clip.clipped_z[j]);
    b += (clip.clipped_z[i] - clip.clipped_z[j]) * (clip.clipped_x[i] + clip.clipped_x[j]);
    c += (clip.clipped_x[i] - clip.clipped_x[j]) * (clip.clipped_y[i] + clip.clipped_y[j]);
  }
  // Facing away from the viewer or seen edge-on.
  if (!(c > 0.0)) return;

  if (pkg.fill.polygon_fill_on) {
    add_polygon_to_table(pkg, n, a, b, c);
    return;
  }
  window_to_viewport_enter(pkg, n, clip.clipped_x[n], clip.clipped_y[n]);
  for (int i = 1; i <= n; ++i) {
    window_to_viewport_enter(pkg, clip.clipped_op[i], clip.clipped_x[i], clip.clipped_y[i]);
  }
}

void add_polygon_to_table(Package& pkg, int n, double a, double b, double c) {
  HiddenState& h = pkg.hidden;
  const ClipState& clip = pkg.clip;
  n = std::clamp(n, 0, kClippedPolygonCapacity);

  if (h.polygon_free_index >= h.max_polygons || h.polygon_free_index > kPolygonTableSize) {
    pkg.messages.message_box(std::string(kTableOverflow));
    return;
  }
  const int k = h.polygon_free_index;
  h.start[k] = h.vertex_free_index;
  h.count[k] = n;
  h.style_code[k] = h.current_style_code;
  h.colour_code[k] = h.current_colour_code;
  h.a[k] = a;
  h.b[k] = b;
  h.c[k] = c;
  h.d[k] = -(a * clip.clipped_x[1] + b * clip.clipped_y[1] + c * clip.clipped_z[1]);
  h.next[k] = k - 1;
  h.back[k] = 0;
  h.grey_index[k] = pkg.shading.shading_on ? pkg.shading.last_record_index : 0;
  h.polygon_free_index += 1;

  const int vertex_limit = std::min(h.max_vertices, kVertexBufferSize);
  for (int i = 1; i <= n; ++i) {
    if (h.vertex_free_index > vertex_limit) {
      pkg.messages.message_box(std::string(kVertexOverflow));
      break;
    }
    const int at = h.vertex_free_index++;
    h.vertex_op[at] = clip.clipped_op[i];
    h.vertex_x[at] = clip.clipped_x[i];
    h.vertex_y[at] = clip.clipped_y[i];
    h.vertex_z[at] = clip.clipped_z[i];
  }

  // A polygon cut short by a full buffer keeps only the vertices stored for
  // it, so the painter never reads vertices of no polygon: with fewer than
  // three it is dropped, otherwise it is shortened and its new closing edge
  // is not drawn.
  const int stored = h.vertex_free_index - h.start[k];
  if (stored < 3) {
    h.vertex_free_index = h.start[k];
    h.polygon_free_index = k;
  } else if (stored < n) {
    h.count[k] = stored;
    h.vertex_op[h.start[k]] = 1;
  }
}

void append_vertex(Package& pkg, int op, double x, double y, double z) {
  HiddenState& h = pkg.hidden;
  if (!append_to_buffer(h.vertex_free_index, kVertexBufferSize, h.vertex_op, h.vertex_x, h.vertex_y,
                        h.vertex_z, op, x, y, z))
    h.split_refusal = kVertexOverflow;
}

void flush_polygon_table(Package& pkg) {
  HiddenState& h = pkg.hidden;
  if (h.polygon_free_index <= 1) return;
  const int root = std::min(h.polygon_free_index - 1, kPolygonTableSize);
  h.painted_count = 0;
  h.first_grey_index = 0;
  build_partition_tree(pkg, root);
  paint_tree(pkg, root);
  lay_out_painted_greys(pkg);
  h.polygon_free_index = 1;
  h.vertex_free_index = 1;
}

int plane_side(const Package& pkg, double value) {
  const double epsilon = pkg.view.view_epsilon;
  if (value < -epsilon) return -1;
  if (value > epsilon) return 1;
  return 0;
}

void build_partition_tree(Package& pkg, int root) {
  HiddenState& h = pkg.hidden;
  if (!is_entry(root)) return;
  // The entry links run from root - 1 down to 1.
  int q = h.next[root];
  h.next[root] = 0;
  while (is_entry(q)) {
    const int successor = h.next[q];
    classify_polygon(pkg, root, q);
    q = successor;
  }
}

void classify_polygon(Package& pkg, int p, int q) {
  HiddenState& h = pkg.hidden;
  if (!is_entry(p) || !is_entry(q)) return;
  const int first = h.start[q];
  const int last = first + h.count[q] - 1;
  if (first < 1 || last < first || last > kVertexBufferSize) return;

  // The initial run of vertices in p's plane, up to the first that is not.
  int v = first;
  const double value_first = plane_value(h, p, first);
  double prev = value_first;
  int s = plane_side(pkg, value_first);
  while (s == 0 && v < last) {
    ++v;
    prev = plane_value(h, p, v);
    s = plane_side(pkg, prev);
  }
  if (s == 0) {
    push_front_list(h, p, q);
    return;
  }

  const int stest = s;
  int slast = s;
  h.split_count = 1;
  h.split_refusal = {};
  const int saved_top = h.vertex_free_index;
  bool changed_before = false;

  for (int i = v + 1; i <= last; ++i) {
    const double value_i = plane_value(h, p, i);
    const int s_i = plane_side(pkg, value_i);
    const int op_i = h.vertex_op[i];
    bool crossed = false;
    if (s_i == -slast) {
      // The edge from vertex i - 1 crosses the plane.
      crossed = true;
      const double t = crossing_fraction(prev, value_i);
      const double x = h.vertex_x[i - 1] + t * (h.vertex_x[i] - h.vertex_x[i - 1]);
      const double y = h.vertex_y[i - 1] + t * (h.vertex_y[i] - h.vertex_y[i - 1]);
      const double z = h.vertex_z[i - 1] + t * (h.vertex_z[i] - h.vertex_z[i - 1]);
      append_vertex(pkg, op_i, x, y, z);
      append_split_vertex(pkg, op_i, x, y, z);
      slast = s_i;
    }
    if (s_i == stest || (s_i == 0 && slast == stest)) {
      // Near part; the edge along the cut is not drawn.
      if (crossed && h.split_count > 1) h.split_op[h.split_count - 1] = 1;
      if (changed_before) {
        append_split_vertex(pkg, op_i, h.vertex_x[i], h.vertex_y[i], h.vertex_z[i]);
      } else {
        ++v;
      }
    } else {
      // Far part.
      pkg.messages.message_box(far_vertex_text(pkg, stest, slast, crossed, changed_before));
      changed_before = true;
      if (crossed && h.vertex_free_index > saved_top) h.vertex_op[h.vertex_free_index - 1] = 1;
      append_vertex(pkg, op_i, h.vertex_x[i], h.vertex_y[i], h.vertex_z[i]);
    }
    prev = value_i;
  }

  if (slast != stest) {
    // The walk ended on the far side: the closing edge crosses the plane.
    const double value_last = plane_value(h, p, last);
    const double t = crossing_fraction(value_last, value_first);
    const double x = h.vertex_x[last] + t * (h.vertex_x[first] - h.vertex_x[last]);
    const double y = h.vertex_y[last] + t * (h.vertex_y[first] - h.vertex_y[last]);
    const double z = h.vertex_z[last] + t * (h.vertex_z[first] - h.vertex_z[last]);
    append_vertex(pkg, h.vertex_op[first], x, y, z);
    append_split_vertex(pkg, 1, x, y, z);
  }

  // A split is made whole or not at all: when either piece finds no room,
  // the far part is given back and q stays whole on its near side.
  const bool far_part = h.vertex_free_index != saved_top;
  const int new_count = (v - first + 1) + (h.split_count - 1);
  std::string_view refusal = h.split_refusal;
  if (refusal.empty() && far_part && h.polygon_free_index > kPolygonTableSize) {
    refusal = kTableOverflow;
  }
  if (refusal.empty() && new_count > h.count[q] &&
      h.vertex_free_index + new_count - 1 > kVertexBufferSize) {
    refusal = kVertexOverflow;
  }
  if (!refusal.empty()) {
    pkg.messages.message_box(std::string(refusal));
    h.vertex_free_index = saved_top;
    h.split_count = 1;
    h.split_refusal = {};
    if (stest < 0) {
      push_back_list(h, p, q);
    } else {
      push_front_list(h, p, q);
    }
    return;
  }

  if (far_part) {
    pkg.messages.message_box("naI");
    add_split_piece(pkg, p, q, saved_top, stest);
  }
  finish_split_polygon(pkg, p, q, first, v, stest);
}

void append_split_vertex(Package& pkg, int op, double x, double y, double z) {
  HiddenState& h = pkg.hidden;
  if (!append_to_buffer(h.split_count, kSplitBufferSize, h.split_op, h.split_x, h.split_y,
                        h.split_z, op, x, y, z))
    h.split_refusal = kSplitOverflow;
}

void add_split_piece(Package& pkg, int p, int q, int saved_top, int stest) {
  HiddenState& h = pkg.hidden;
  if (!is_entry(p) || !is_entry(q)) return;
  if (!is_entry(h.polygon_free_index)) {
    pkg.messages.message_box(std::string(kTableOverflow));
    return;
  }
  const int k = h.polygon_free_index;
  h.start[k] = saved_top;
  h.count[k] = h.vertex_free_index - saved_top;
  h.style_code[k] = h.style_code[q];
  h.colour_code[k] = h.colour_code[q];
  h.a[k] = h.a[q];
  h.b[k] = h.b[q];
  h.c[k] = h.c[q];
  h.d[k] = h.d[q];
  h.grey_index[k] = h.grey_index[q];
  h.back[k] = 0;
  // The far part lies on the side opposite to the near one.
  if (stest < 0) {
    push_front_list(h, p, k);
  } else {
    push_back_list(h, p, k);
  }
  h.polygon_free_index += 1;
}

void finish_split_polygon(Package& pkg, int p, int q, int first, int v, int stest) {
  HiddenState& h = pkg.hidden;
  if (!is_entry(p) || !is_entry(q)) return;
  const int pieces = h.split_count - 1;
  const int new_count = (v - first + 1) + pieces;
  if (new_count <= h.count[q]) {
    // The near part fits in q's own place.
    for (int j = 1; j <= pieces; ++j) {
      h.vertex_op[v + j] = h.split_op[j];
      h.vertex_x[v + j] = h.split_x[j];
      h.vertex_y[v + j] = h.split_y[j];
      h.vertex_z[v + j] = h.split_z[j];
    }
    h.count[q] = new_count;
  } else if (h.vertex_free_index + new_count - 1 <= kVertexBufferSize) {
    // Rebuilt at the top of the vertex buffer.
    h.start[q] = h.vertex_free_index;
    for (int i = first; i <= v; ++i) {
      append_vertex(pkg, h.vertex_op[i], h.vertex_x[i], h.vertex_y[i], h.vertex_z[i]);
    }
    for (int j = 1; j <= pieces; ++j) {
      append_vertex(pkg, h.split_op[j], h.split_x[j], h.split_y[j], h.split_z[j]);
    }
    h.count[q] = new_count;
  } else {
    pkg.messages.message_box(std::string(kVertexOverflow));
  }
  if (stest < 0) {
    push_back_list(h, p, q);
  } else {
    push_front_list(h, p, q);
  }
}

void paint_tree(Package& pkg, int p) {
  const HiddenState& h = pkg.hidden;
  // Back list, the polygon itself, then its front list; the walk along the
  // front list is a loop rather than a recursion per member.
  while (is_entry(p)) {
    paint_tree(pkg, h.back[p]);
    paint_polygon(pkg, p);
    p = h.next[p];
  }
}

void paint_polygon(Package& pkg, int p) {
  const HiddenState& h = pkg.hidden;
  if (!is_entry(p)) return;
  const int first = h.start[p];
  const int last = first + h.count[p] - 1;
  if (first < 1 || last < first || last > kVertexBufferSize) return;
  emit_polygon_attributes(pkg, p);
  window_to_viewport_enter(pkg, h.count[p], h.vertex_x[last], h.vertex_y[last]);
  for (int i = first; i <= last; ++i) {
    window_to_viewport_enter(pkg, h.vertex_op[i], h.vertex_x[i], h.vertex_y[i]);
  }
  note_painted_grey(pkg, p);
}

void emit_polygon_attributes(Package& pkg, int p) {
  HiddenState& h = pkg.hidden;
  if (!is_entry(p)) return;
  if (h.colour_code[p] != h.current_colour_code) {
    route_command(pkg, h.colour_code[p]);
    h.current_colour_code = h.colour_code[p];
  }
  if (h.style_code[p] != h.current_style_code) {
    route_command(pkg, h.style_code[p]);
    h.current_style_code = h.style_code[p];
  }
}

}  // namespace moonshade
