// Polygon commands in the display file, the fill switch, the list of one
// grey per shaded polygon, and the scan-line fill that paints each polygon
// in its recorded grey.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/display_file.h"
#include "kernel/one_based.h"
#include "kernel/primitives.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "segments/transformation.h"

namespace moonshade {

using platform::Canvas;

constexpr int kEdgeTableSize = 200;  // entries 1..200, one kept spare
constexpr int kMaxFillEdges = kEdgeTableSize - 1;
constexpr int kIntensityListSize = 5000;  // entries 0..5000

// One non-horizontal edge of the polygon being filled, in canvas units:
// its top and bottom y, its x at the current scan line and the change of x
// from one scan line to the next.
struct FillEdge {
  double ymax = 0.0;
  double ymin = 0.0;
  double x = 0.0;
  double dx = 0.0;
};

// The spans of the polygons filled in the picture before, kept so that a
// picture filled again with the same outlines (in other greys, as a new
// glossiness makes it) draws them again without walking the scan lines. A
// polygon takes the spans of the polygon in its place in the picture before
// when its vertices in canvas units, the scan spacing and the rows the canvas
// shows are the same to the bit; else the fill works them out.
struct FillMemo {
  struct Entry {
    std::size_t first_point = 0, points = 0, first_span = 0, spans = 0;
    double spacing = 0.0;
    platform::ShownRows shown;
  };
  // A span as the fill draws it: from xa to xb on the line y.
  struct Span {
    double xa = 0.0, xb = 0.0, y = 0.0;
  };
  struct Picture {
    std::vector<Entry> entries;
    std::vector<double> points;  // x, y of every vertex in canvas units
    std::vector<Span> spans;
  };
  // At most this many points and spans are kept for a picture: a canvas
  // filled on for ever without a new picture keeps no more.
  static constexpr std::size_t kMaxPoints = std::size_t{1} << 17;
  static constexpr std::size_t kMaxSpans = std::size_t{1} << 16;

  Picture before, now;
  // The polygon being filled: its points, and whether its spans are being
  // kept in `now`.
  std::vector<double> points;
  bool keeping = false;
};

// A new picture begins: the polygons filled since the last call are those
// the next picture's polygons are compared with.
void next_fill_picture(FillMemo& memo);

struct FillState {
  bool polygon_fill_on = false;
  double scan_spacing = 1.0;
  // Index of the grey for the next polygon shaded or filled, at most one
  // past the list's end.
  std::int16_t polygon_counter = 1;
  // Whether a polygon of the picture being made has found the list full and
  // said so; the refresh that draws the picture clears it.
  bool list_full_said = false;
  // One grey per shaded polygon, entries 0..5000.
  std::vector<double> polygon_intensity_list = std::vector<double>(kIntensityListSize + 1, 0.0);
  // Edge table, entries 1..kEdgeTableSize, sorted by their tops from the
  // highest down; the active edges are a run of it, sorted by x.
  OneBased<FillEdge, kEdgeTableSize> edges;
  FillMemo memo;
};

// Reads and writes of polygon_intensity_list that stay inside it: an index
// outside 0..5000 reads as grey 0 and is not written.
double intensity_at(const FillState& fill, int index);
void record_intensity(FillState& fill, int index, double grey);

// polygon_counter moves on to the next polygon's grey, up to one past the
// list's end (kIntensityListSize + 1), where it stays: the polygon that
// moved it on had no room for its grey there. The first such polygon of a
// picture says that the list is full.
void advance_polygon_counter(FillState& fill, platform::Messages& messages);

// What the fill works with besides its own state: the display file it reads
// (and whose device pen a polygon command moves), the image transformation
// its points go through, and the grey of the spans.
struct FillContext {
  FillState& fill;
  PrimitivesState& primitives;
  DisplayFileState& display;
  const ImageMatrix& image;
  platform::Messages& messages;
};

// The interpreter's polygon command at entry n: filled while the fill is
// on, then the device pen moves to the command's point.
void draw_polygon_command(const FillContext& ctx, Canvas& canvas, double x, double y, int n);

// Fills the polygon whose command is entry n in the grey at polygon_counter,
// then advances the counter. A polygon whose vertices run past the last
// stored entry, or with more than kMaxFillEdges non-horizontal edges, is not
// filled but still takes its grey.
void fill_polygon(const FillContext& ctx, Canvas& canvas, int n);

// One span of the fill, in canvas units, in the grey held in `primitives`
// (a grey above 255 is taken 255 lower first).
void draw_span(PrimitivesState& primitives, Canvas& canvas, double xa, double xb, double y);

}  // namespace moonshade
