// Polygon commands in the display file, the fill switch and the
// scan-line fill that paints each polygon in its recorded grey.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace moonshade {

struct Package;
using platform::Canvas;

constexpr int kEdgeTableSize = 200;  // entries 1..200, one kept spare
constexpr int kMaxFillEdges = kEdgeTableSize - 1;
constexpr int kIntensityListSize = 5000;  // entries 0..5000

// Shown when a polygon has fewer than two non-horizontal edges.
inline constexpr const char* kFewEdgesMessage = "liga";
// Shown when a polygon has more non-horizontal edges than the edge table
// holds; the polygon is then not filled.
inline constexpr const char* kTooManyEdgesMessage = "polygon has too many edges to fill";

struct FillState {
  bool polygon_fill_on = false;
  double scan_spacing = 1.0;
  // Index of the grey for the next polygon filled (a 16-bit counter).
  std::int16_t polygon_counter = 1;
  // One grey per shaded polygon, entries 0..5000.
  std::vector<double> polygon_intensity_list = std::vector<double>(kIntensityListSize + 1, 0.0);
  // Edge table, entries 1..kEdgeTableSize.
  std::array<double, kEdgeTableSize + 1> edge_ymax{};
  std::array<double, kEdgeTableSize + 1> edge_ymin{};
  std::array<double, kEdgeTableSize + 1> edge_x{};
  std::array<double, kEdgeTableSize + 1> edge_dx{};
};

// Reads and writes of polygon_intensity_list that stay inside it: an index
// outside 0..5000 reads as grey 0 and is not written.
double intensity_at(const Package& pkg, int index);
void record_intensity(Package& pkg, int index, double grey);

// polygon_counter += 1 as a 16-bit integer: 32767 wraps to -32768.
void advance_polygon_counter(Package& pkg);

void set_polygon_fill(Package& pkg, bool on);
void draw_polygon_command(Package& pkg, Canvas& canvas, int op, double x, double y, int n);

// Fills the polygon whose command is entry n in the grey at polygon_counter,
// then advances the counter. A polygon whose vertices run past the last
// stored entry, or with more than kMaxFillEdges non-horizontal edges, is not
// filled but still takes its grey.
void fill_polygon(Package& pkg, Canvas& canvas, int n);
// Returns the number of non-horizontal edges (0 when the polygon's entries
// are not all stored); only the first kMaxFillEdges go into the table.
int load_polygon_edges(Package& pkg, Canvas& canvas, int n);
void insert_edge(Package& pkg, int j, double x1, double y1, double x2, double y2);
void include_edges(Package& pkg, int& end, int edges, double y);
void sort_active_edges(Package& pkg, int start, int last);
void fill_scan_line(Package& pkg, Canvas& canvas, int end, int start, double y);
void draw_span(Package& pkg, Canvas& canvas, double xa, double xb, double y);
void update_active_edges(Package& pkg, int last, int& start, double y);

}  // namespace moonshade
