// Polygon commands and the scan-line fill. The fill works in canvas user
// units: it converts the polygon's vertices (without clamping them onto the
// canvas), keeps its non-horizontal edges in a table sorted from the top
// down, and walks scan lines downwards, drawing one span between each pair
// of active edges in the grey recorded for the polygon.
#include "polygons/polygon_fill.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "kernel/check.h"
#include "kernel/notices.h"

namespace moonshade {

namespace {

// True when entry n is a stored command and the vertex entries its opcode
// claims all lie within the stored commands; `vertices` receives the count.
bool polygon_is_stored(const DisplayFileState& df, int n, int& vertices) {
  const int last = last_stored_entry(df);
  if (n < 1 || n > last) return false;
  vertices = stored_command(df, n).op;
  return vertices <= last - n;
}

// Puts the edge from (x1, y1) to (x2, y2) at entry j of the edge table and
// moves it up past the edges whose tops are lower, so that the table stays
// sorted from the highest top down.
void insert_edge(FillState& f, int j, double x1, double y1, double x2, double y2) {
  MOONSHADE_DCHECK(j >= 1 && j <= kMaxFillEdges);
  const double top = max_of(y1, y2);
  while (j != 1 && f.edges[j - 1].ymax < top) {
    f.edges[j] = f.edges[j - 1];
    --j;
  }
  FillEdge& e = f.edges[j];
  e.ymax = top;
  e.dx = -f.scan_spacing * (x2 - x1) / (y2 - y1);
  // x starts at the edge's upper end.
  if (y1 > y2) {
    e.ymin = y2;
    e.x = x1;
  } else {
    e.ymin = y1;
    e.x = x2;
  }
}

// Builds the edge table for a polygon of `vertices` vertices known to be
// stored whole, reading every point through the image transformation.
// Returns the number of non-horizontal edges; only the first kMaxFillEdges
// are stored.
int load_edges(const FillContext& ctx, const Canvas& canvas, int n, int vertices) {
  const CanvasUnits units = CanvasUnits::of(canvas);
  // The vertices are converted without clamping them onto the canvas.
  const Command head = transformed_command(ctx.display, ctx.image, n);
  double px = units.x(head.x), py = units.y(head.y);
  std::vector<double>& points = ctx.fill.memo.points;
  points.assign({px, py});
  int edges = 0;
  for (int k = 1; k <= vertices; ++k) {
    const Command vertex = transformed_command(ctx.display, ctx.image, n + k);
    const double qx = units.x(vertex.x), qy = units.y(vertex.y);
    points.push_back(qx);
    points.push_back(qy);
    if (qy != py) {
      ++edges;
      if (edges <= kMaxFillEdges) insert_edge(ctx.fill, edges, px, py, qx, qy);
    }
    px = qx;
    py = qy;
  }
  return edges;
}

// Moves `end` past the edges whose tops the scan line y has reached: they
// join the active run.
void include_edges(const FillState& f, int& end, int edges, double y) {
  MOONSHADE_DCHECK(end >= 1 && edges <= kMaxFillEdges);
  while (end <= edges && f.edges[end].ymax >= y) ++end;
}

// Swaps two active edges. Their tops are not read again once they are
// active, so they stay where they are.
void swap_active(FillEdge& a, FillEdge& b) {
  std::swap(a.ymin, b.ymin);
  std::swap(a.x, b.x);
  std::swap(a.dx, b.dx);
}

// Sorts the active edges start..last by x (insertion sort: they are nearly
// sorted from one scan line to the next).
void sort_active_edges(FillState& f, int start, int last) {
  MOONSHADE_DCHECK(start >= 1 && last <= kMaxFillEdges);
  for (int k = start; k <= last; ++k) {
    for (int j = k; j > start && f.edges[j].x < f.edges[j - 1].x; --j)
      swap_active(f.edges[j], f.edges[j - 1]);
  }
}

// A span of the polygon being filled, kept for the next picture while the
// memo keeps this polygon's.
void fill_span(const FillContext& ctx, Canvas& canvas, double xa, double xb, double y) {
  FillMemo& memo = ctx.fill.memo;
  if (memo.keeping) {
    if (memo.now.spans.size() < FillMemo::kMaxSpans)
      memo.now.spans.push_back({xa, xb, y});
    else
      memo.keeping = false;  // the polygon's entry is dropped when it ends
  }
  draw_span(ctx.primitives, canvas, xa, xb, y);
}

// One span between each pair of active edges, left to right.
void fill_scan_line(const FillContext& ctx, Canvas& canvas, int end, int start, double y) {
  MOONSHADE_DCHECK(start >= 1 && end <= kEdgeTableSize);
  const FillState& f = ctx.fill;
  const double pairs = (end - start) / 2.0;
  for (int i = 1; i <= pairs; ++i) {
    const int a = start + 2 * (i - 1);
    fill_span(ctx, canvas, f.edges[a].x, f.edges[a + 1].x, y);
  }
}

// Drops the active edges that end above the scan line y and moves the x of
// the others on to it, keeping their order; `start` moves up past the
// dropped ones.
void update_active_edges(FillState& f, int last, int& start, double y) {
  MOONSHADE_DCHECK(start >= 1 && last <= kMaxFillEdges);
  int w = last;
  for (int i = last; i >= start; --i) {
    if (f.edges[i].ymin < y) {
      FillEdge& from = f.edges[i];
      FillEdge& to = f.edges[w];
      to.x = from.x + from.dx;
      if (w != i) {
        to.ymin = from.ymin;
        to.dx = from.dx;
      }
      --w;
    }
  }
  start = w + 1;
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

// Walks the scan lines of a polygon whose edge table holds its `edges`
// edges, from its top down, one span pair at a time; only the lines within
// what the canvas shows are drawn, and the walk ends below them.
void walk_polygon(const FillContext& ctx, Canvas& canvas, int edges,
                  const platform::ShownRows& shown) {
  FillState& f = ctx.fill;
  double y = f.edges[1].ymax;  // the top of the polygon
  int start = 1, end = 1;
  include_edges(f, end, edges, y);
  while (start != end) {
    if (y < shown.low) break;
    sort_active_edges(f, start, end - 1);
    if (y <= shown.high) fill_scan_line(ctx, canvas, end, start, y);
    const double next = y - f.scan_spacing;
    // A scan line that no longer moves down would never finish.
    if (!(next < y)) break;
    y = next;
    update_active_edges(f, end - 1, start, y);
    include_edges(f, end, edges, y);
  }
}

// The scan lines of the walk down from the polygon's top are numbered from
// 0 there; line i lies at top - i * spacing, rounded once: the y the walk
// reaches there by its steps of one spacing, which are exact while they are
// whole units on a canvas of whole units.
double line_y(double top, double spacing, double line) {
  return std::fma(-line, spacing, top);
}

// The first line at or below the top of edge e, where the walk takes it up
// with the x of its top: the first line whose y the top is not below, by
// the walk's own comparison. The quotient only estimates it: where the top
// lies within rounding of a line, it can be a line out either way.
double first_line_of(const FillEdge& e, double top, double spacing) {
  double line = std::max(0.0, std::ceil((top - e.ymax) / spacing));
  for (int k = 0; k < 2 && line > 0.0 && line_y(top, spacing, line - 1.0) <= e.ymax; ++k)
    line -= 1.0;
  for (int k = 0; k < 2 && line_y(top, spacing, line) > e.ymax; ++k) line += 1.0;
  return line;
}

// The spans of scan line `line`, at y, worked out from the edge table as
// the walk down would have them there: the edges it has taken up by then
// (the table's leading run of edges whose tops the line has reached), less
// those that ended above the line before it, each moved on from its top's x
// by dx for every line since it was taken up.
void sample_scan_line(const FillContext& ctx, Canvas& canvas, int edges,
                      const std::array<double, kMaxFillEdges>& first_lines, double line, double y) {
  const FillState& f = ctx.fill;
  std::array<double, kMaxFillEdges> xs;
  int count = 0;
  for (int e = 1; e <= edges && count < kMaxFillEdges; ++e) {
    const FillEdge& edge = f.edges[e];
    if (!(edge.ymax >= y)) break;
    const double first = first_lines[static_cast<std::size_t>(e - 1)];
    if (edge.ymin < y || first == line) xs[count++] = edge.x + (line - first) * edge.dx;
  }
  // Sorted by x as the walk keeps its active edges, then paired.
  for (int k = 1; k < count; ++k)
    for (int j = k; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
  for (int a = 0; a + 1 < count; a += 2) fill_span(ctx, canvas, xs[a], xs[a + 1], y);
}

// Draws the polygon on the scan lines that the canvas shows, `stride` lines
// apart from the top's line on, each one as the walk down would draw it,
// without walking the lines in between. However far the polygon reaches,
// only the lines within what shows are counted.
void sample_polygon(const FillContext& ctx, Canvas& canvas, int edges,
                    const platform::ShownRows& shown, double stride) {
  const FillState& f = ctx.fill;
  const double spacing = f.scan_spacing;
  const double top = f.edges[1].ymax;
  const double step = stride * spacing;
  // The walk ends below the lowest bottom, once every edge has been taken up.
  std::array<double, kMaxFillEdges> first_lines;
  double bottom = top, last_first_line = 0.0;
  for (int e = 1; e <= edges; ++e) {
    const double first_line = first_line_of(f.edges[e], top, spacing);
    first_lines[static_cast<std::size_t>(e - 1)] = first_line;
    bottom = std::fmin(bottom, f.edges[e].ymin);
    last_first_line = std::fmax(last_first_line, first_line);
  }
  // The sampled lines (first + j) * stride, j = 0..count-1, from the first at
  // or below shown.high down to shown.low.
  const double first = std::max(0.0, std::ceil((top - shown.high) / step));
  const double last = std::floor((top - shown.low) / step);
  const double count =
      std::fmin(last - first + 1.0, std::floor((shown.high - shown.low) / step) + 2.0);
  if (!(count >= 1.0)) return;
  for (double j = 0.0; j < count; ++j) {
    const double line = (first + j) * stride;
    // The line's y as first_line_of compares the edges' tops with it.
    const double y = line_y(top, spacing, line);
    if (y < bottom && line > last_first_line) break;
    sample_scan_line(ctx, canvas, edges, first_lines, line, y);
  }
}

// The lines the fill walks: every one down from the top, unless twice
// kLinesPerRow of them or more fall into one device row of the canvas, or
// the walk would first go through more than kUnseenLines lines that the
// canvas does not show. Then only lines that show are drawn: every one, or
// where they are that dense every stride-th (kLinesPerRow to half as many
// again to a row), each worked out on its own, the same spans there up to
// the rounding of the x that the walk would have added up line by line.
constexpr double kLinesPerRow = 2.0;
constexpr double kUnseenLines = 4096.0;

void scan_polygon(const FillContext& ctx, Canvas& canvas, int edges,
                  const platform::ShownRows& shown) {
  if (shown.shows_nothing()) return;
  const double spacing = ctx.fill.scan_spacing;
  const double top = ctx.fill.edges[1].ymax;
  if (spacing > 0.0 && std::isfinite(spacing) && std::isfinite(top)) {
    // Lines per sampled line: whole ones, at least kLinesPerRow samples to a
    // row; past 2^52 a line number is no longer a whole number in any case.
    const double per_sample = shown.row / (kLinesPerRow * spacing);
    const double stride = per_sample <= 0x1p52 ? std::floor(per_sample) : per_sample;
    const double unseen = (top - shown.high) / spacing;
    if (stride >= 2.0 || unseen > kUnseenLines) {
      // A spacing so fine that the lines of one row cannot be counted draws
      // nothing.
      if (std::isfinite(stride)) sample_polygon(ctx, canvas, edges, shown, std::max(stride, 1.0));
      return;
    }
  }
  walk_polygon(ctx, canvas, edges, shown);
}

bool same_bits(const double* a, const double* b, std::size_t n) {
  return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

bool same_rows(const platform::ShownRows& a, const platform::ShownRows& b) {
  const double x[] = {a.low, a.high, a.row}, y[] = {b.low, b.high, b.row};
  return same_bits(x, y, 3);
}

// The kept entry of the polygon in this one's place in the picture before,
// when it had the same points, spacing and shown rows.
const FillMemo::Entry* kept_polygon(const FillMemo& memo, double spacing,
                                    const platform::ShownRows& shown) {
  const std::size_t place = memo.now.entries.size();
  if (place >= memo.before.entries.size()) return nullptr;
  const FillMemo::Entry& e = memo.before.entries[place];
  if (e.points != memo.points.size() || !same_bits(&e.spacing, &spacing, 1) ||
      !same_rows(e.shown, shown) ||
      !same_bits(memo.before.points.data() + e.first_point, memo.points.data(), e.points))
    return nullptr;
  return &e;
}

// Fills the polygon whose points and edge table are loaded: with the spans
// kept from the picture before where it was the same there, else by its scan
// lines, keeping the spans for the next picture.
void fill_loaded_polygon(const FillContext& ctx, Canvas& canvas, int edges) {
  FillMemo& memo = ctx.fill.memo;
  const platform::ShownRows shown = canvas.shown_rows();
  const double spacing = ctx.fill.scan_spacing;
  const FillMemo::Entry* kept = kept_polygon(memo, spacing, shown);
  const std::size_t first_span = memo.now.spans.size();
  memo.keeping = memo.now.points.size() + memo.points.size() <= FillMemo::kMaxPoints;
  if (kept != nullptr) {
    const FillMemo::Span* s = memo.before.spans.data() + kept->first_span;
    for (std::size_t i = 0; i < kept->spans; ++i) fill_span(ctx, canvas, s[i].xa, s[i].xb, s[i].y);
  } else {
    scan_polygon(ctx, canvas, edges, shown);
  }
  if (memo.keeping) {
    memo.now.entries.push_back({memo.now.points.size(), memo.points.size(), first_span,
                                memo.now.spans.size() - first_span, spacing, shown});
    memo.now.points.insert(memo.now.points.end(), memo.points.begin(), memo.points.end());
  } else {
    memo.now.spans.resize(first_span);
  }
  memo.keeping = false;
}

}  // namespace

void next_fill_picture(FillMemo& memo) {
  std::swap(memo.before, memo.now);
  memo.now.entries.clear();
  memo.now.points.clear();
  memo.now.spans.clear();
}

double intensity_at(const FillState& fill, int index) {
  const auto& list = fill.polygon_intensity_list;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0.0;
  return list[static_cast<std::size_t>(index)];
}

void record_intensity(FillState& fill, int index, double grey) {
  auto& list = fill.polygon_intensity_list;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  list[static_cast<std::size_t>(index)] = grey;
}

void advance_polygon_counter(FillState& fill, platform::Messages& messages) {
  constexpr int kPastTheList = kIntensityListSize + 1;
  if (fill.polygon_counter < kPastTheList) {
    fill.polygon_counter = static_cast<std::int16_t>(fill.polygon_counter + 1);
    return;
  }
  fill.polygon_counter = kPastTheList;
  if (!fill.list_full_said) notify(messages, Notice::kIntensityListFull);
  fill.list_full_said = true;
}

void draw_polygon_command(const FillContext& ctx, Canvas& canvas, double x, double y, int n) {
  // The fill reads the vertex count from entry n itself.
  if (ctx.fill.polygon_fill_on) fill_polygon(ctx, canvas, n);
  device_move(ctx.display, canvas, x, y);
}

void fill_polygon(const FillContext& ctx, Canvas& canvas, int n) {
  ctx.primitives.grey_level = round_grey(intensity_at(ctx.fill, ctx.fill.polygon_counter));

  // A polygon whose vertices are not all stored (the display file filled
  // up while it was entered) is not filled, but still takes its grey.
  int vertices = 0;
  if (polygon_is_stored(ctx.display, n, vertices)) {
    const int edges = load_edges(ctx, canvas, n, vertices);
    if (edges < 2) {
      notify(ctx.messages, Notice::kTooFewEdges);
    } else if (edges > kMaxFillEdges) {
      notify(ctx.messages, Notice::kTooManyEdges);
    } else {
      fill_loaded_polygon(ctx, canvas, edges);
    }
  }

  ctx.primitives.grey_level = 0;
  advance_polygon_counter(ctx.fill, ctx.messages);
}

void draw_span(PrimitivesState& primitives, Canvas& canvas, double xa, double xb, double y) {
  canvas.DrawWidth(1);
  // An empty span draws nothing; so does one with an undefined end.
  if (xa != xb && !std::isnan(xa) && !std::isnan(xb) && !std::isnan(y)) {
    std::int32_t& grey = primitives.grey_level;
    if (grey > 255) grey -= 255;
    const auto g = static_cast<std::int16_t>(std::clamp<std::int32_t>(
        grey, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    canvas.Line(to_float(xa), to_float(y), to_float(xb), to_float(y), platform::RGB(g, g, g));
  }
  canvas.DrawWidth(1);
}

}  // namespace moonshade
