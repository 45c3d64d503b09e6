#include "hosts/raster/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace moonshade::platform {

namespace {

constexpr std::array<double, 2> kDash = {4.0, 2.0};
constexpr std::array<double, 2> kDot = {1.0, 2.0};
constexpr std::array<double, 4> kDashDot = {4.0, 2.0, 1.0, 2.0};
constexpr std::array<double, 6> kDashDotDot = {4.0, 2.0, 1.0, 2.0, 1.0, 2.0};

// The x range [left, right] of a row's pixel centres line, as it is built
// from the parts of a shape; empty while left > right.
struct Range {
  double left = 1.0, right = 0.0;

  bool empty() const { return !(left <= right); }
  void join(double l, double r) {
    if (!(l <= r)) return;
    if (empty()) {
      left = l;
      right = r;
    } else {
      left = std::min(left, l);
      right = std::max(right, r);
    }
  }
};

// Which of the pixel centres k + 0.5 along one direction a shape covers:
// those within [low, high], or within [low, high) for a shape that leaves
// its far edge to the next pixel, so that a line w pixels wide covers w.
enum class Edges { kClosed, kHalfOpen };

// The first and last index of those centres within 0..size - 1; false when
// there are none.
bool centres_within(double low, double high, Edges edges, int size, int& first, int& last) {
  const double f = std::ceil(low - 0.5);
  const double l = edges == Edges::kClosed ? std::floor(high - 0.5) : std::ceil(high - 0.5) - 1.0;
  if (!(f <= l) || l < 0.0 || f > size - 1.0) return false;
  first = static_cast<int>(std::max(f, 0.0));
  last = static_cast<int>(std::min(l, size - 1.0));
  return true;
}

void fill_columns(const PixelRows& rows, int row, double left, double right, Edges edges,
                  std::uint32_t pixel) {
  int c0 = 0, c1 = 0;
  if (!centres_within(left, right, edges, rows.width, c0, c1)) return;
  std::uint32_t* line = rows.row(row);
  std::fill(line + c0, line + c1 + 1, pixel);
}

// A coordinate moved to the centre of the pixel holding it, as a thin line
// takes the pixel holding each of its ends.
double pixel_centre(double v) {
  return std::floor(v) + 0.5;
}

// The half width of a disc of `radius` on the line `dy` from its centre;
// below 0 when the line misses it.
double half_chord(double radius, double dy) {
  const double h2 = radius * radius - dy * dy;
  return h2 >= 0.0 ? std::sqrt(h2) : -1.0;
}

// The x where lo <= a * x + b <= hi, intersected with `range`.
void keep_between(double a, double b, double lo, double hi, Range& range) {
  if (a == 0.0) {
    if (!(lo <= b && b <= hi)) range = Range{};
    return;
  }
  double l = (lo - b) / a, r = (hi - b) / a;
  if (l > r) std::swap(l, r);
  range.left = std::max(range.left, l);
  range.right = std::min(range.right, r);
}

// Whether the point `s` along a pattern (in pattern units) is on a dash.
bool on_dash(std::span<const double> pattern, double period, double s) {
  double at = std::fmod(s, period);
  if (at < 0.0) at += period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) return i % 2 == 0;
    at -= pattern[i];
  }
  return false;
}

double period_of(std::span<const double> pattern) {
  double period = 0.0;
  for (double length : pattern) period += length;
  return period;
}

}  // namespace

std::span<const double> dash_pattern(int draw_style) {
  switch (draw_style) {
    case 1:
      return kDash;
    case 2:
      return kDot;
    case 3:
      return kDashDot;
    case 4:
      return kDashDotDot;
    default:
      return {};
  }
}

void draw_wide_line(const PixelRows& rows, double x1, double y1, double x2, double y2, double width,
                    std::uint32_t pixel) {
  const double r = width / 2.0;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      !std::isfinite(r) || !(r >= 0.0))
    return;
  x1 = pixel_centre(x1);
  y1 = pixel_centre(y1);
  x2 = pixel_centre(x2);
  y2 = pixel_centre(y2);
  int r0 = 0, r1 = 0;
  if (!centres_within(std::min(y1, y2) - r, std::max(y1, y2) + r, Edges::kHalfOpen, rows.height, r0,
                      r1))
    return;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  // Below this the segment is its round ends only.
  const bool has_body = length > 1e-9;
  for (int row = r0; row <= r1; ++row) {
    const double y = row + 0.5;
    Range covered;
    // The round ends.
    const double h1 = half_chord(r, y - y1), h2 = half_chord(r, y - y2);
    if (h1 >= 0.0) covered.join(x1 - h1, x1 + h1);
    if (h2 >= 0.0) covered.join(x2 - h2, x2 + h2);
    // The body: along the segment between its ends, across within r.
    if (has_body) {
      Range body{-HUGE_VAL, HUGE_VAL};
      const double along_b = ((y - y1) * dy - x1 * dx) / (length * length);
      keep_between(dx / (length * length), along_b, 0.0, 1.0, body);
      const double across_b = (-x1 * dy - (y - y1) * dx) / length;
      keep_between(dy / length, across_b, -r, r, body);
      covered.join(body.left, body.right);
    }
    if (!covered.empty())
      fill_columns(rows, row, covered.left, covered.right, Edges::kHalfOpen, pixel);
  }
}

void draw_dashed_line(const PixelRows& rows, double x1, double y1, double x2, double y2, int width,
                      std::span<const double> pattern, std::uint32_t pixel) {
  const double unit = std::max(width, 1);
  const double period = period_of(pattern) * unit;
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (!(period > 0.0) || !std::isfinite(length)) return;
  const double ux = length > 0.0 ? (x2 - x1) / length : 0.0;
  const double uy = length > 0.0 ? (y2 - y1) / length : 0.0;
  if (width > 1) {
    double s = 0.0;
    for (std::size_t i = 0; s <= length; i = (i + 1) % pattern.size()) {
      const double end = std::min(s + pattern[i] * unit, length);
      if (i % 2 == 0)
        draw_wide_line(rows, x1 + ux * s, y1 + uy * s, x1 + ux * end, y1 + uy * end, unit, pixel);
      s += pattern[i] * unit;
    }
    return;
  }
  // One pixel wide: the pixels along the longer extent whose centres fall on
  // a dash, each run of them as a thin line through those centres.
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  double a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
  const double b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
  // Distance along the line per unit of a (a runs from a1 to a2).
  const double extent = a2 - a1;
  if (extent == 0.0) {
    // A single point: the dash the pattern starts with.
    draw_thin_line(rows, x1, y1, x2, y2, pixel);
    return;
  }
  const double per_a = length / std::abs(extent);
  const double slope = (b2 - b1) / extent;
  const double sign = extent > 0.0 ? 1.0 : -1.0;
  const auto point = [&](double a, double& x, double& y) {
    const double b = b1 + (a - a1) * slope;
    x = steep ? b : a;
    y = steep ? a : b;
  };
  double s = 0.0;
  for (std::size_t i = 0; s <= length; i = (i + 1) % pattern.size()) {
    const double end = std::min(s + pattern[i] * unit, length);
    if (i % 2 == 0) {
      // The dash from s to end covers the centres a + 0.5 between these.
      const double from = a1 + sign * s / per_a, to = a1 + sign * end / per_a;
      const double lo = std::min(from, to), hi = std::max(from, to);
      const double first = std::ceil(lo - 0.5);
      double last = std::ceil(hi - 0.5) - 1.0;
      if (end >= length) last = std::floor(hi - 0.5);  // the line's own end pixel
      if (first <= last) {
        double xa, ya, xb, yb;
        point(first + 0.5, xa, ya);
        point(last + 0.5, xb, yb);
        draw_thin_line(rows, xa, ya, xb, yb, pixel);
      }
    }
    s += pattern[i] * unit;
  }
}

void draw_disc(const PixelRows& rows, double cx, double cy, double radius, std::uint32_t pixel) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || !(radius >= 0.0))
    return;
  cx = pixel_centre(cx);
  cy = pixel_centre(cy);
  int r0 = 0, r1 = 0;
  if (!centres_within(cy - radius, cy + radius, Edges::kClosed, rows.height, r0, r1)) return;
  for (int row = r0; row <= r1; ++row) {
    const double h = half_chord(radius, row + 0.5 - cy);
    if (h >= 0.0) fill_columns(rows, row, cx - h, cx + h, Edges::kClosed, pixel);
  }
}

void draw_ring(const PixelRows& rows, double cx, double cy, double radius, int width,
               std::span<const double> pattern, std::uint32_t pixel) {
  const double half = std::max(width, 1) / 2.0;
  const double outer = radius + half, inner = radius - half;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(outer) || !(radius >= 0.0)) return;
  cx = pixel_centre(cx);
  cy = pixel_centre(cy);
  int r0 = 0, r1 = 0;
  if (!centres_within(cy - outer, cy + outer, Edges::kClosed, rows.height, r0, r1)) return;
  const double unit = std::max(width, 1);
  const double period = period_of(pattern) * unit;
  // Angle to distance along the circle, in pattern units.
  const double along = radius / unit;
  for (int row = r0; row <= r1; ++row) {
    const double dy = row + 0.5 - cy;
    const double ho = half_chord(outer, dy);
    if (ho < 0.0) continue;
    const double hi = inner > 0.0 ? half_chord(inner, dy) : -1.0;
    // The row's one or two pieces of the ring.
    const double pieces[2][2] = {{cx - ho, hi >= 0.0 ? cx - hi : cx + ho},
                                 {hi >= 0.0 ? cx + hi : 1.0, hi >= 0.0 ? cx + ho : 0.0}};
    for (const auto& piece : pieces) {
      // A centre exactly on the inner circle belongs to the ring.
      int c0 = 0, c1 = 0;
      if (!centres_within(piece[0], piece[1], Edges::kClosed, rows.width, c0, c1)) continue;
      std::uint32_t* line = rows.row(row);
      if (pattern.empty()) {
        std::fill(line + c0, line + c1 + 1, pixel);
        continue;
      }
      for (int c = c0; c <= c1; ++c) {
        double angle = std::atan2(-dy, c + 0.5 - cx);
        if (angle < 0.0) angle += 2.0 * std::numbers::pi;
        if (on_dash(pattern, period / unit, angle * along)) line[c] = pixel;
      }
    }
  }
}

void blend_mask(const PixelRows& rows, int left, int top, int mask_width, int mask_height,
                const std::uint8_t* coverage, std::uint32_t pixel) {
  if (mask_width <= 0 || mask_height <= 0 || coverage == nullptr) return;
  const long long c0 = std::max<long long>(left, 0);
  const long long c1 = std::min<long long>(static_cast<long long>(left) + mask_width, rows.width);
  const long long r0 = std::max<long long>(top, 0);
  const long long r1 = std::min<long long>(static_cast<long long>(top) + mask_height, rows.height);
  std::uint8_t source[4];
  std::memcpy(source, &pixel, 4);
  for (long long r = r0; r < r1; ++r) {
    std::uint32_t* line = rows.row(static_cast<int>(r));
    const std::uint8_t* cover = coverage + (r - top) * mask_width;
    for (long long c = c0; c < c1; ++c) {
      const unsigned a = cover[c - left];
      if (a == 0) continue;
      if (a == 255) {
        line[c] = pixel;
        continue;
      }
      std::uint8_t bytes[4];
      std::memcpy(bytes, &line[c], 4);
      for (int k = 0; k < 4; ++k)
        bytes[k] = static_cast<std::uint8_t>((bytes[k] * (255u - a) + source[k] * a + 127u) / 255u);
      std::memcpy(&line[c], bytes, 4);
    }
  }
}

}  // namespace moonshade::platform
