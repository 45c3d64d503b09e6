// Hidden-surface removal: back faces are dropped, front faces collected in
// the polygon table, partitioned about the plane of the last one entered
// and painted back to front into the display file.
#pragma once

#include <optional>
#include <vector>

#include "clipping/window_clipping.h"
#include "kernel/command_sink.h"
#include "kernel/notices.h"
#include "kernel/one_based.h"
#include "kernel/opcodes.h"
#include "platform/messages.h"
#include "polygons/polygon_fill.h"

namespace moonshade {

constexpr int kPolygonTableSize = 4500;  // entries 1..4500
constexpr int kVertexBufferSize = 4500;  // entries 1..4500
constexpr int kSplitBufferSize = 4500;   // entries 1..4500

// The plane a x + b y + c z + d = 0 of a polygon, in view coordinates.
struct Plane {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;

  double value_at(const PolygonVertex& v) const { return a * v.x + b * v.y + c * v.z + d; }
};

// One polygon of the table: its vertices in the vertex buffer, the style
// and colour it is drawn in, its plane, and its links in the partition
// tree (next: the front list, or the entry list before partitioning; back:
// the back list; 0 ends a list).
struct PolygonEntry {
  int start = 0;
  int count = 0;
  int style_code = 0;
  int colour_code = 0;
  Plane plane;
  int next = 0;
  int back = 0;
  // Index in polygon_intensity_list of the grey the shading recorded for
  // this polygon, 0 when none was recorded. Split pieces inherit it.
  int grey_index = 0;
};

struct HiddenState {
  bool hidden_surface_on = false;
  // Limits assigned by the scene.
  int max_polygons = kPolygonTableSize;
  int max_vertices = kVertexBufferSize;

  OneBased<PolygonEntry, kPolygonTableSize> polygons;
  OneBased<PolygonVertex, kVertexBufferSize> vertices;
  // The near part of a polygon being split, entries 1..split_count-1.
  OneBased<PolygonVertex, kSplitBufferSize> split;
  int split_count = 1;
  // Set when a vertex of the current split found no room: the notice to
  // show.
  std::optional<Notice> split_refusal;

  // Greys of the polygons painted by the current flush, in painting order
  // (entries 1..painted_count), and the lowest recorded index among them
  // (0 when none of them had a recorded grey).
  OneBased<double, kPolygonTableSize> painted_greys;
  // The index each painted polygon recorded its grey at, 0 when it recorded
  // none (it then took the grey painted before it).
  OneBased<int, kPolygonTableSize> painted_indices;
  int painted_count = 0;
  int first_grey_index = 0;

  int polygon_free_index = 1;
  int vertex_free_index = 1;
  int current_colour_code = 0;
  int current_style_code = opcode::kFirstStyle;
};

// What hidden-surface removal works with besides its own state: the
// window-to-viewport mapping, the fill's switch and greys,
// where the painted polygons go, the way back into the pipeline for their
// colours and styles, and the plane tolerance.
struct HiddenContext {
  HiddenState& hidden;
  const ClipState& clip;
  FillState& fill;
  DisplayOutput out;
  CommandSink& pipeline;
  platform::Messages& messages;
  double epsilon;
};

// A clipped polygon, vertices 1..n of `polygon`, arrives: a back face is
// dropped; a front face is kept in the table while the fill is on, and
// entered as it is otherwise. `grey_index` is the grey its shading recorded
// (0 for none).
void enter_clipped_polygon(const HiddenContext& ctx, int grey_index, const ClippedVertices& polygon,
                           int n);
// Partitions the table about the last polygon entered, paints it back to
// front and empties it.
void flush_polygon_table(const HiddenContext& ctx);

// The walk of polygon q's vertices about polygon p's plane. The near part
// (the side of q's first vertex off the plane) keeps q's place in the
// vertex buffer from `first` to `v`, followed by the split buffer's
// vertices once a far vertex has come; the far part grows at the top of the
// vertex buffer from `saved_top`.
struct SplitWalk {
  int p = 0, q = 0;
  int first = 0, last = 0;
  int v = 0;
  // The near side, and the side of the last vertex off the plane.
  int stest = 0, slast = 0;
  double value_first = 0.0;
  int saved_top = 0;
  bool changed_before = false;
};

// The steps of the flush, on their own for tests.
void build_partition_tree(const HiddenContext& ctx, int root);
void paint_tree(const HiddenContext& ctx, int p);
// The two halves of a split polygon q once its walk is done: the far part
// becomes a polygon of its own (add_split_piece), q keeps the near part
// (finish_split_polygon). Both take for granted that the walk lies within
// the buffers and q's stored vertices, and stop a checked build when it does
// not (an unchecked one then changes nothing).
void add_split_piece(const HiddenContext& ctx, const SplitWalk& w);
void finish_split_polygon(const HiddenContext& ctx, const SplitWalk& w);
// Adds a vertex to the split buffer; a full buffer refuses it and sets
// split_refusal.
void append_split_vertex(HiddenState& h, const PolygonVertex& vertex);

}  // namespace moonshade
