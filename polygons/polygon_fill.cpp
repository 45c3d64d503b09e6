// Polygon commands and the scan-line fill. The fill works in canvas user
// units: it converts the polygon's vertices (without clamping them onto the
// canvas), keeps its non-horizontal edges in a table sorted from the top
// down, and walks scan lines downwards, drawing one span between each pair
// of active edges in the grey recorded for the polygon.
#include "polygons/polygon_fill.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "kernel/package.h"

namespace moonshade {

namespace {

// The canvas's scale, read once per polygon.
struct CanvasScale {
  double left, top, width, height;
};

CanvasScale read_scale(const Canvas& canvas) {
  return {canvas.ScaleLeft(), canvas.ScaleTop(), canvas.ScaleWidth(), canvas.ScaleHeight()};
}

// Normalised point to canvas units, without clamping it onto the canvas.
void to_canvas_unclamped(const CanvasScale& s, double x, double y, double& cx, double& cy) {
  cx = s.left + s.width * x;
  cy = s.top + s.height - s.height * y;
}

// The last display-file entry that holds a command.
int last_stored_entry(const Package& pkg) {
  const int capacity = static_cast<int>(pkg.display.op.size()) - 1;
  return std::min(pkg.display.free_index - 1, capacity);
}

// True when entry n is a stored command and the vertex entries its opcode
// claims all lie within the stored commands; `vertices` receives the count.
bool polygon_is_stored(const Package& pkg, int n, int& vertices) {
  const int last = last_stored_entry(pkg);
  if (n < 1 || n > last) return false;
  vertices = fetch_command(pkg, n).op;
  return vertices <= last - n;
}

// Builds the edge table for a polygon of `vertices` vertices known to be
// stored whole, reading every point through the image transformation.
// Returns the number of non-horizontal edges; only the first kMaxFillEdges
// are stored.
int load_edges(Package& pkg, Canvas& canvas, int n, int vertices) {
  const CanvasScale scale = read_scale(canvas);
  const Command head = transformed_command(pkg.display, pkg.transform.image_matrix, n);
  double px = 0.0, py = 0.0;
  to_canvas_unclamped(scale, head.x, head.y, px, py);
  int edges = 0;
  for (int k = 1; k <= vertices; ++k) {
    const Command vertex = transformed_command(pkg.display, pkg.transform.image_matrix, n + k);
    double qx = 0.0, qy = 0.0;
    to_canvas_unclamped(scale, vertex.x, vertex.y, qx, qy);
    if (qy != py) {
      ++edges;
      if (edges <= kMaxFillEdges) insert_edge(pkg, edges, px, py, qx, qy);
    }
    px = qx;
    py = qy;
  }
  return edges;
}

// A recorded grey rounded to the nearest integer, halves to even; values
// that do not fit a 32-bit integer saturate, and NaN reads as 0.
std::int32_t round_grey(double grey) {
  if (std::isnan(grey)) return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  const double rounded = std::nearbyint(std::clamp(grey, lo, hi));
  return static_cast<std::int32_t>(rounded);
}

// A canvas coordinate in single precision, kept within the float range.
float to_float(double v) {
  return static_cast<float>(std::clamp<double>(v, -FLT_MAX, FLT_MAX));
}

void swap_active(FillState& f, int a, int b) {
  std::swap(f.edge_ymin[a], f.edge_ymin[b]);
  std::swap(f.edge_x[a], f.edge_x[b]);
  std::swap(f.edge_dx[a], f.edge_dx[b]);
}

}  // namespace

double intensity_at(const Package& pkg, int index) {
  const auto& list = pkg.fill.polygon_intensity_list;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0.0;
  return list[static_cast<std::size_t>(index)];
}

void record_intensity(Package& pkg, int index, double grey) {
  auto& list = pkg.fill.polygon_intensity_list;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  list[static_cast<std::size_t>(index)] = grey;
}

void advance_polygon_counter(Package& pkg) {
  // A 16-bit counter: 32767 wraps to -32768, as the type does.
  const auto bits = static_cast<std::uint16_t>(pkg.fill.polygon_counter);
  pkg.fill.polygon_counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits + 1u));
}

void set_polygon_fill(Package& pkg, bool on) {
  pkg.fill.polygon_fill_on = on;
}

void draw_polygon_command(Package& pkg, Canvas& canvas, int /*op*/, double x, double y, int n) {
  // The fill reads the vertex count from entry n itself.
  if (pkg.fill.polygon_fill_on) fill_polygon(pkg, canvas, n);
  device_move(pkg, canvas, x, y);
}

void fill_polygon(Package& pkg, Canvas& canvas, int n) {
  FillState& f = pkg.fill;
  pkg.primitives.grey_level = round_grey(intensity_at(pkg, f.polygon_counter));

  // A polygon whose vertices are not all stored (the display file filled
  // up while it was entered) is not filled, but still takes its grey.
  int vertices = 0;
  if (polygon_is_stored(pkg, n, vertices)) {
    const int edges = load_edges(pkg, canvas, n, vertices);
    if (edges < 2) {
      pkg.messages.message_box(kFewEdgesMessage);
    } else if (edges > kMaxFillEdges) {
      pkg.messages.message_box(kTooManyEdgesMessage);
    } else {
      double y = f.edge_ymax[1];  // the top of the polygon
      int start = 1, end = 1;
      include_edges(pkg, end, edges, y);
      while (start != end) {
        sort_active_edges(pkg, start, end - 1);
        fill_scan_line(pkg, canvas, end, start, y);
        const double next = y - f.scan_spacing;
        // A scan line that no longer moves down would never finish.
        if (!(next < y)) break;
        y = next;
        update_active_edges(pkg, end - 1, start, y);
        include_edges(pkg, end, edges, y);
      }
    }
  }

  pkg.primitives.grey_level = 0;
  advance_polygon_counter(pkg);
}

int load_polygon_edges(Package& pkg, Canvas& canvas, int n) {
  int vertices = 0;
  if (!polygon_is_stored(pkg, n, vertices)) return 0;
  return load_edges(pkg, canvas, n, vertices);
}

void insert_edge(Package& pkg, int j, double x1, double y1, double x2, double y2) {
  if (j < 1 || j > kEdgeTableSize) return;
  FillState& f = pkg.fill;
  const double top = max_of(y1, y2);
  while (j != 1 && f.edge_ymax[j - 1] < top) {
    f.edge_ymax[j] = f.edge_ymax[j - 1];
    f.edge_ymin[j] = f.edge_ymin[j - 1];
    f.edge_x[j] = f.edge_x[j - 1];
    f.edge_dx[j] = f.edge_dx[j - 1];
    --j;
  }
  f.edge_ymax[j] = top;
  f.edge_dx[j] = -f.scan_spacing * (x2 - x1) / (y2 - y1);
  if (y1 > y2) {
    f.edge_ymin[j] = y2;
    f.edge_x[j] = x1;
  } else {
    f.edge_ymin[j] = y1;
    f.edge_x[j] = x2;
  }
}

void include_edges(Package& pkg, int& end, int edges, double y) {
  const int last = std::min(edges, kEdgeTableSize);
  if (end < 1) return;
  while (end <= last && pkg.fill.edge_ymax[end] >= y) ++end;
}

void sort_active_edges(Package& pkg, int start, int last) {
  FillState& f = pkg.fill;
  start = std::max(start, 1);
  last = std::min(last, kEdgeTableSize);
  for (int k = start; k <= last; ++k) {
    for (int j = k; j > start && f.edge_x[j] < f.edge_x[j - 1]; --j) swap_active(f, j, j - 1);
  }
}

void fill_scan_line(Package& pkg, Canvas& canvas, int end, int start, double y) {
  start = std::max(start, 1);
  end = std::min(end, kEdgeTableSize + 1);
  const double pairs = (end - start) / 2.0;
  for (int i = 1; i <= pairs; ++i) {
    const int a = start + 2 * (i - 1);
    draw_span(pkg, canvas, pkg.fill.edge_x[a], pkg.fill.edge_x[a + 1], y);
  }
}

void draw_span(Package& pkg, Canvas& canvas, double xa, double xb, double y) {
  canvas.DrawWidth(1);
  // An empty span draws nothing; so does one with an undefined end.
  if (xa != xb && !std::isnan(xa) && !std::isnan(xb) && !std::isnan(y)) {
    std::int32_t& grey = pkg.primitives.grey_level;
    if (grey > 255) grey -= 255;
    const auto g = static_cast<std::int16_t>(std::clamp<std::int32_t>(
        grey, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    canvas.Line(to_float(xa), to_float(y), to_float(xb), to_float(y), platform::RGB(g, g, g));
  }
  canvas.DrawWidth(1);
}

void update_active_edges(Package& pkg, int last, int& start, double y) {
  FillState& f = pkg.fill;
  last = std::min(last, kEdgeTableSize);
  const int first = std::max(start, 1);
  int w = last;
  for (int i = last; i >= first; --i) {
    if (f.edge_ymin[i] < y) {
      f.edge_x[w] = f.edge_x[i] + f.edge_dx[i];
      if (w != i) {
        f.edge_ymin[w] = f.edge_ymin[i];
        f.edge_dx[w] = f.edge_dx[i];
      }
      --w;
    }
  }
  start = w + 1;
}

}  // namespace moonshade
