// Hidden-surface removal. While it is on, every clipped polygon comes here:
// back faces are dropped, front faces are kept in the polygon table until
// the segment closes, then partitioned about the plane of the last one
// entered and painted back to front into the display file.
#include "hidden/hidingsurfaces.h"

#include <algorithm>

#include "kernel/check.h"

namespace moonshade {
namespace {

// The side of a plane value: -1 behind, 1 in front, 0 within the tolerance.
int plane_side(double epsilon, double value) {
  if (value < -epsilon) return -1;
  if (value > epsilon) return 1;
  return 0;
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

// The point a fraction t along the edge from a to b, with b's command.
PolygonVertex point_along(const PolygonVertex& a, const PolygonVertex& b, double t, int op) {
  return {op, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// Puts a vertex at entry `index` of a buffer and moves `index` on; false,
// writing nothing, when the buffer is full.
template <int N>
bool append_to_buffer(OneBased<PolygonVertex, N>& buffer, int& index, const PolygonVertex& vertex) {
  if (!MOONSHADE_DCHECKED(index >= 1)) return false;
  if (index > N) return false;
  buffer[index++] = vertex;
  return true;
}

// Adds a vertex at the top of the vertex buffer; a full buffer refuses it
// and sets split_refusal.
void append_vertex(HiddenState& h, const PolygonVertex& vertex) {
  if (!append_to_buffer(h.vertices, h.vertex_free_index, vertex))
    h.split_refusal = Notice::kVertexBufferOverflow;
}

void push_front_list(HiddenState& h, int p, int q) {
  h.polygons[q].next = h.polygons[p].next;
  h.polygons[p].next = q;
}

void push_back_list(HiddenState& h, int p, int q) {
  h.polygons[q].next = h.polygons[p].back;
  h.polygons[p].back = q;
}

// q goes on p's near side: the back list when the near side is behind p.
void push_near_side(HiddenState& h, int p, int q, int near_side) {
  if (near_side < 0)
    push_back_list(h, p, q);
  else
    push_front_list(h, p, q);
}

// q's vertices in the vertex buffer, first..last; false when q has none
// stored.
bool stored_vertices(const HiddenState& h, int q, int& first, int& last) {
  first = h.polygons[q].start;
  last = first + h.polygons[q].count - 1;
  return MOONSHADE_DCHECKED(first >= 1 && last >= first && last <= kVertexBufferSize);
}

// Adds a clipped polygon of n vertices, with the plane a x + b y + c z + d,
// to the table and its vertices to the vertex buffer.
void add_polygon_to_table(const HiddenContext& ctx, int grey_index, const ClippedVertices& polygon,
                          int n, double a, double b, double c) {
  HiddenState& h = ctx.hidden;
  if (h.polygon_free_index >= h.max_polygons || h.polygon_free_index > kPolygonTableSize)
    return notify(ctx.messages, Notice::kPolygonTableOverflow);
  const int k = h.polygon_free_index;
  PolygonEntry& entry = h.polygons[k];
  const PolygonVertex& first_vertex = polygon[1];
  entry.start = h.vertex_free_index;
  entry.count = n;
  entry.style_code = h.current_style_code;
  entry.colour_code = h.current_colour_code;
  entry.plane = {a, b, c, -(a * first_vertex.x + b * first_vertex.y + c * first_vertex.z)};
  // Before partitioning, the entries are linked from the newest down.
  entry.next = k - 1;
  entry.back = 0;
  entry.grey_index = grey_index;
  h.polygon_free_index += 1;

  const int vertex_limit = std::min(h.max_vertices, kVertexBufferSize);
  for (int i = 1; i <= n; ++i) {
    if (h.vertex_free_index > vertex_limit) {
      notify(ctx.messages, Notice::kVertexBufferOverflow);
      break;
    }
    h.vertices[h.vertex_free_index++] = polygon[i];
  }

  // A polygon cut short by a full buffer keeps only the vertices stored for
  // it, so the painter never reads vertices of no polygon: with fewer than
  // three it is dropped, otherwise it is shortened and its new closing edge
  // is not drawn.
  const int stored = h.vertex_free_index - entry.start;
  if (stored < 3) {
    h.vertex_free_index = entry.start;
    h.polygon_free_index = k;
  } else if (stored < n) {
    entry.count = stored;
    h.vertices[entry.start].op = opcode::kMove;
  }
}

// Remembers the grey of a polygon just painted. A polygon without a recorded
// grey takes the one painted before it, so that the greys that follow stay
// paired with their polygons.
void note_painted_grey(const HiddenContext& ctx, int p) {
  HiddenState& h = ctx.hidden;
  // One grey per entry of the table: the table cannot be painted twice over.
  if (!MOONSHADE_DCHECKED(h.painted_count < kPolygonTableSize)) return;
  const int index = h.polygons[p].grey_index;
  double grey = h.painted_count > 0 ? h.painted_greys[h.painted_count] : 0.0;
  if (index > 0) {
    grey = intensity_at(ctx.fill, index);
    if (h.first_grey_index == 0 || index < h.first_grey_index) h.first_grey_index = index;
  }
  h.painted_greys[++h.painted_count] = grey;
  h.painted_indices[h.painted_count] = index > 0 ? index : 0;
}

// The fill takes one grey per filled polygon in display order; the painter
// need not keep entry order, so the greys are rewritten in painting order
// from the lowest index that the painted polygons recorded.
void lay_out_painted_greys(const HiddenContext& ctx) {
  const HiddenState& h = ctx.hidden;
  if (h.first_grey_index == 0) return;
  for (int j = 1; j <= h.painted_count; ++j)
    record_intensity(ctx.fill, h.first_grey_index + j - 1, h.painted_greys[j]);
}

// The colour and style commands of polygon p, where they differ from those
// last sent.
void emit_polygon_attributes(const HiddenContext& ctx, int p) {
  HiddenState& h = ctx.hidden;
  const PolygonEntry& entry = h.polygons[p];
  if (entry.colour_code != h.current_colour_code) {
    ctx.pipeline.route_command(entry.colour_code);
    h.current_colour_code = entry.colour_code;
  }
  if (entry.style_code != h.current_style_code) {
    ctx.pipeline.route_command(entry.style_code);
    h.current_style_code = entry.style_code;
  }
}

void paint_polygon(const HiddenContext& ctx, int p) {
  const HiddenState& h = ctx.hidden;
  int first = 0, last = 0;
  if (!stored_vertices(h, p, first, last)) return;
  emit_polygon_attributes(ctx, p);
  window_to_viewport_enter(ctx.clip, ctx.out, h.polygons[p].count, h.vertices[last].x,
                           h.vertices[last].y);
  for (int i = first; i <= last; ++i)
    window_to_viewport_enter(ctx.clip, ctx.out, h.vertices[i].op, h.vertices[i].x, h.vertices[i].y);
  note_painted_grey(ctx, p);
}

// ------------------------------------------------------------ splitting

// What a split's walk may take for granted. p and q are entries of the
// table, and the walk runs over q's stored vertices.
bool walk_of_stored_polygons(const HiddenState& h, const SplitWalk& w) {
  if (!h.polygons.is_entry(w.p) || !h.polygons.is_entry(w.q)) return false;
  int first = 0, last = 0;
  return stored_vertices(h, w.q, first, last) && w.first == first && w.last == last;
}

// The near part: q's vertices first..v, then the split buffer's entries
// 1..split_count-1; the free part of the vertex buffer starts inside it.
bool near_part_is_stored(const HiddenState& h, const SplitWalk& w) {
  return w.v >= w.first && w.v <= w.last && h.split_count >= 1 &&
         h.split_count <= kSplitBufferSize + 1 && h.vertex_free_index >= 1 &&
         h.vertex_free_index <= kVertexBufferSize + 1;
}

// The far part: the vertices from saved_top up to the free index, at least
// one of them, all inside the vertex buffer and above q's own.
bool far_part_is_stored(const HiddenState& h, const SplitWalk& w) {
  return w.saved_top > w.last && w.saved_top < h.vertex_free_index &&
         h.vertex_free_index <= kVertexBufferSize + 1;
}

// Walks the vertices of q from its first one while they lie in p's plane.
// Returns the side of the first vertex off it (0 when the whole polygon
// lies in the plane); `v` and `prev` are left at that vertex.
int first_side_off_plane(const HiddenContext& ctx, SplitWalk& w, double& prev) {
  const HiddenState& h = ctx.hidden;
  const Plane& plane = h.polygons[w.p].plane;
  w.v = w.first;
  w.value_first = plane.value_at(h.vertices[w.first]);
  prev = w.value_first;
  int s = plane_side(ctx.epsilon, w.value_first);
  while (s == 0 && w.v < w.last) {
    ++w.v;
    prev = plane.value_at(h.vertices[w.v]);
    s = plane_side(ctx.epsilon, prev);
  }
  return s;
}

// Walks the vertices after the first one off the plane, sending each to the
// near or the far part and adding the points where an edge crosses the
// plane to both.
void walk_remaining_vertices(const HiddenContext& ctx, SplitWalk& w, double prev) {
  HiddenState& h = ctx.hidden;
  const Plane& plane = h.polygons[w.p].plane;
  for (int i = w.v + 1; i <= w.last; ++i) {
    const PolygonVertex vertex = h.vertices[i];
    const double value_i = plane.value_at(vertex);
    const int s_i = plane_side(ctx.epsilon, value_i);
    bool crossed = false;
    if (s_i == -w.slast) {
      // The edge from vertex i - 1 crosses the plane.
      crossed = true;
      const PolygonVertex cut =
          point_along(h.vertices[i - 1], vertex, crossing_fraction(prev, value_i), vertex.op);
      append_vertex(h, cut);
      append_split_vertex(h, cut);
      w.slast = s_i;
    }
    if (s_i == w.stest || (s_i == 0 && w.slast == w.stest)) {
      // Near part; the edge along the cut is not drawn.
      if (crossed && h.split_count > 1) h.split[h.split_count - 1].op = opcode::kMove;
      if (w.changed_before) {
        append_split_vertex(h, vertex);
      } else {
        ++w.v;
      }
    } else {
      // Far part.
      ctx.messages.message_box(
          far_vertex_text(ctx.messages, w.stest, w.slast, crossed, w.changed_before));
      w.changed_before = true;
      if (crossed && h.vertex_free_index > w.saved_top)
        h.vertices[h.vertex_free_index - 1].op = opcode::kMove;
      append_vertex(h, vertex);
    }
    prev = value_i;
  }

  if (w.slast != w.stest) {
    // The walk ended on the far side: the closing edge crosses the plane.
    const PolygonVertex& last = h.vertices[w.last];
    const PolygonVertex& first = h.vertices[w.first];
    const double t = crossing_fraction(plane.value_at(last), w.value_first);
    const PolygonVertex cut = point_along(last, first, t, first.op);
    append_vertex(h, cut);
    append_split_vertex(h, {opcode::kMove, cut.x, cut.y, cut.z});
  }
}

// The notice that refuses the split, if either piece found no room.
std::optional<Notice> split_refusal(const HiddenState& h, const SplitWalk& w, bool far_part,
                                    int new_count) {
  if (h.split_refusal) return h.split_refusal;
  if (far_part && h.polygon_free_index > kPolygonTableSize) return Notice::kPolygonTableOverflow;
  if (new_count > h.polygons[w.q].count && h.vertex_free_index + new_count - 1 > kVertexBufferSize)
    return Notice::kVertexBufferOverflow;
  return std::nullopt;
}

// Puts polygon q on the side of p's plane where it lies, splitting it in
// two when the plane cuts it.
void classify_polygon(const HiddenContext& ctx, int p, int q) {
  HiddenState& h = ctx.hidden;
  SplitWalk w;
  w.p = p;
  w.q = q;
  if (!stored_vertices(h, q, w.first, w.last)) return;

  double prev = 0.0;
  const int s = first_side_off_plane(ctx, w, prev);
  if (s == 0) {
    // Wholly in the plane: in front.
    push_front_list(h, p, q);
    return;
  }

  w.stest = s;
  w.slast = s;
  h.split_count = 1;
  h.split_refusal.reset();
  w.saved_top = h.vertex_free_index;
  walk_remaining_vertices(ctx, w, prev);

  // A split is made whole or not at all: when either piece finds no room,
  // the far part is given back and q stays whole on its near side.
  const bool far_part = h.vertex_free_index != w.saved_top;
  const int new_count = (w.v - w.first + 1) + (h.split_count - 1);
  if (const std::optional<Notice> refusal = split_refusal(h, w, far_part, new_count)) {
    notify(ctx.messages, *refusal);
    h.vertex_free_index = w.saved_top;
    h.split_count = 1;
    h.split_refusal.reset();
    push_near_side(h, p, q, w.stest);
    return;
  }

  if (far_part) {
    notify(ctx.messages, Notice::kPolygonSplit);
    add_split_piece(ctx, w);
  }
  finish_split_polygon(ctx, w);
}

}  // namespace

// The far part of q, at the top of the vertex buffer from saved_top, becomes
// a polygon of its own on the side of p opposite to the near one.
void add_split_piece(const HiddenContext& ctx, const SplitWalk& w) {
  HiddenState& h = ctx.hidden;
  if (!MOONSHADE_DCHECKED(walk_of_stored_polygons(h, w) && far_part_is_stored(h, w))) return;
  if (!h.polygons.is_entry(h.polygon_free_index))
    return notify(ctx.messages, Notice::kPolygonTableOverflow);
  const int k = h.polygon_free_index;
  PolygonEntry& piece = h.polygons[k];
  piece = h.polygons[w.q];
  piece.start = w.saved_top;
  piece.count = h.vertex_free_index - w.saved_top;
  piece.back = 0;
  if (w.stest < 0)
    push_front_list(h, w.p, k);
  else
    push_back_list(h, w.p, k);
  h.polygon_free_index += 1;
}

// q keeps its near part: its vertices up to v, then the split buffer's. In
// place when it fits there, otherwise rebuilt at the top of the vertex
// buffer.
void finish_split_polygon(const HiddenContext& ctx, const SplitWalk& w) {
  HiddenState& h = ctx.hidden;
  if (!MOONSHADE_DCHECKED(walk_of_stored_polygons(h, w) && near_part_is_stored(h, w))) return;
  PolygonEntry& entry = h.polygons[w.q];
  const int pieces = h.split_count - 1;
  const int new_count = (w.v - w.first + 1) + pieces;
  if (new_count <= entry.count) {
    for (int j = 1; j <= pieces; ++j) h.vertices[w.v + j] = h.split[j];
    entry.count = new_count;
  } else if (h.vertex_free_index + new_count - 1 <= kVertexBufferSize) {
    entry.start = h.vertex_free_index;
    for (int i = w.first; i <= w.v; ++i) append_vertex(h, h.vertices[i]);
    for (int j = 1; j <= pieces; ++j) append_vertex(h, h.split[j]);
    entry.count = new_count;
  } else {
    notify(ctx.messages, Notice::kVertexBufferOverflow);
  }
  push_near_side(h, w.p, w.q, w.stest);
}

void enter_clipped_polygon(const HiddenContext& ctx, int grey_index, const ClippedVertices& polygon,
                           int n) {
  const ClippedVertices& v = polygon;
  if (!clipped_count_holds(ctx.messages, n)) return;

  // Newell sums of the plane normal.
  double a = 0.0, b = 0.0, c = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    a += (v[i].y - v[j].y) * (v[i].z + v[j].z);
    b += (v[i].z - v[j].z) * (v[i].x + v[j].x);
    c += (v[i].x - v[j].x) * (v[i].y + v[j].y);
  }
  // Facing away from the viewer or seen edge-on.
  if (!(c > 0.0)) return;

  if (ctx.fill.polygon_fill_on) {
    add_polygon_to_table(ctx, grey_index, polygon, n, a, b, c);
    return;
  }
  enter_clipped_polygon_as_is(ctx.clip, ctx.out, polygon, n);
}

void flush_polygon_table(const HiddenContext& ctx) {
  HiddenState& h = ctx.hidden;
  if (h.polygon_free_index <= 1) return;
  const int root = std::min(h.polygon_free_index - 1, kPolygonTableSize);
  h.painted_count = 0;
  h.first_grey_index = 0;
  build_partition_tree(ctx, root);
  paint_tree(ctx, root);
  lay_out_painted_greys(ctx);
  h.polygon_free_index = 1;
  h.vertex_free_index = 1;
}

void build_partition_tree(const HiddenContext& ctx, int root) {
  HiddenState& h = ctx.hidden;
  if (!MOONSHADE_DCHECKED(h.polygons.is_entry(root))) return;
  // The entry links run from root - 1 down to 1.
  int q = h.polygons[root].next;
  h.polygons[root].next = 0;
  while (h.polygons.is_entry(q)) {
    const int successor = h.polygons[q].next;
    classify_polygon(ctx, root, q);
    q = successor;
  }
}

void paint_tree(const HiddenContext& ctx, int p) {
  const HiddenState& h = ctx.hidden;
  // Back list, the polygon itself, then its front list; the walk along the
  // front list is a loop rather than a recursion per member.
  while (h.polygons.is_entry(p)) {
    paint_tree(ctx, h.polygons[p].back);
    paint_polygon(ctx, p);
    p = h.polygons[p].next;
  }
}

void append_split_vertex(HiddenState& h, const PolygonVertex& vertex) {
  if (!append_to_buffer(h.split, h.split_count, vertex))
    h.split_refusal = Notice::kSplitBufferOverflow;
}

}  // namespace moonshade
