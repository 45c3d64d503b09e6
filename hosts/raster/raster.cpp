/*
 * Unpacks packed colours and writes clipped lines, row spans and runs of spans into a PixelRows
 * picture, each pixel stored exactly as the caller passes it. clip_segment narrows a segment to a
 * rectangle before draw_thin_line steps along it in fixed point, while draw_row_span and
 * draw_span_run fill each covered row from one column to another.
 */
#include "hosts/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moonshade::platform {

namespace {

// The packed value of RGB(1, 1, 1); a grey RGB(g, g, g) is 65793 * g.
constexpr std::int64_t kGrey = 1 + 256 + 65536;

std::uint8_t clamp_component(std::int64_t c) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(c, 0, 255));
}

}  // namespace

RgbBytes unpack_colour(Colour colour) {
  if (colour >= 0 && colour <= 0xFFFFFF)
    return {static_cast<std::uint8_t>(colour & 0xFF),
            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
  // Out of range greys: 300 * kGrey gives 255, 255, 255 and a negative multiple gives black.
  if (colour % kGrey == 0) {
    const std::uint8_t g = clamp_component(colour / kGrey);
    return {g, g, g};
  }
  // Example: 256 * 65536 + 10 is no multiple of kGrey; b = 256 clamps to 255, rest = 10 gives red
  // 10, green 0.
  const std::int64_t b = colour / 65536;
  const std::int64_t rest = colour - b * 65536;
  return {clamp_component(rest % 256), clamp_component(rest / 256), clamp_component(b)};
}

bool clip_segment(const PlainRect& r, double& x1, double& y1, double& x2, double& y2) {
  // Bits 1 and 2 mark left of or right of the rectangle, 4 and 8 above its top or below its
  // bottom.
  auto outcode = [&r](double x, double y) {
    return (x < r.left ? 1 : x > r.right ? 2 : 0) | (y < r.top ? 4 : y > r.bottom ? 8 : 0);
  };
  int c1 = outcode(x1, y1), c2 = outcode(x2, y2);
  // Each step puts one end on one more boundary, so four steps are enough; the result is then read
  // from the codes.
  for (int step = 0; step < 4 && (c1 | c2); ++step) {
    if (c1 & c2) return false;
    const int c = c1 ? c1 : c2;
    double x, y;
    if (c & 3) {
      x = (c & 1) ? r.left : r.right;
      // x2 - x1 is not zero here: with both ends at one x, both would share this end's left or
      // right bit and c1 & c2 would have returned.
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    } else {
      y = (c & 4) ? r.top : r.bottom;
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    }
    if (c == c1) {
      x1 = x;
      y1 = y;
      c1 = outcode(x1, y1);
    } else {
      x2 = x;
      y2 = y;
      c2 = outcode(x2, y2);
    }
  }
  return !(c1 | c2);
}

// The pixel across is followed in 32.32 fixed point from one pixel to the
// next.
void draw_thin_line(const PixelRows& rows, double x1, double y1, double x2, double y2,
                    std::uint32_t pixel) {
  const auto near = [](double v, int size) {
    return v >= -kThinLineReach && v <= size + kThinLineReach;
  };
  // NaN fails every comparison, so a line with a non-finite end is dropped here too.
  if (!near(x1, rows.width) || !near(x2, rows.width) || !near(y1, rows.height) ||
      !near(y2, rows.height))
    return;
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // Work along the longer extent as "a", across as "b"; a runs upwards.
  double a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
  double a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int a_size = steep ? rows.height : rows.width;
  const int b_size = steep ? rows.width : rows.height;
  // Coordinates are at least -kThinLineReach here, so shifted by kShift they
  // are positive and truncation is the floor.
  constexpr int kShift = 1024;
  constexpr double kOne = 4294967296.0;  // 1 in 32.32 fixed point
  const int first = std::max(static_cast<int>(a1 + kShift) - kShift, 0);
  const int last = std::min(static_cast<int>(a2 + kShift) - kShift, a_size - 1);
  if (first > last) return;
  const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
  // b is the across coordinate at the centre of pixel `first`. Example: (0.2, 1.7) to (3.8, 3.5)
  // has slope 0.5, across 1.85, 2.35, 2.85, 3.35 at pixels 0 to 3, so rows 1, 2, 2, 3.
  std::int64_t b = static_cast<std::int64_t>((b1 + (first + 0.5 - a1) * slope + kShift) * kOne);
  const std::int64_t step = static_cast<std::int64_t>(slope * kOne);
  // Pixels across from 0 to b_size - 1, in the same fixed point.
  const std::int64_t low = std::int64_t{kShift} << 32;
  const std::int64_t high = std::int64_t{kShift + b_size} << 32;
  const std::ptrdiff_t stride = rows.stride_in_pixels;
  if (steep) {
    std::uint32_t* row = rows.row(first);
    for (int a = first; a <= last; ++a, b += step, row += stride) {
      // Steep: a counts rows and b picks the column; flat below: a counts columns and b picks the
      // row.
      if (b >= low && b < high) row[(b >> 32) - kShift] = pixel;
    }
  } else {
    std::uint32_t* column = rows.bits + first;
    for (int a = first; a <= last; ++a, b += step, ++column) {
      if (b >= low && b < high) column[((b >> 32) - kShift) * stride] = pixel;
    }
  }
}

void draw_row_span(const PixelRows& rows, double x1, double x2, double y, std::uint32_t pixel) {
  const int w = rows.width, h = rows.height;
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  // Past these tests c0 <= c1, both within 0..w - 1. Example: x from 5.7 to 2.3 fills columns 2 to
  // 5.
  if (right < 0.0 || left >= w) return;
  const double row = std::floor(y);
  if (row < 0.0 || row >= h) return;
  const int c0 = static_cast<int>(std::max(std::floor(left), 0.0));
  const int c1 = static_cast<int>(std::min(std::floor(right), w - 1.0));
  std::uint32_t* line = rows.row(static_cast<int>(row));
  std::fill(line + c0, line + c1 + 1, pixel);
}

void draw_span_run(const PixelRows& rows, const SpanBand& run) {
  if (run.empty() || rows.width <= 0 || rows.height <= 0) return;
  const std::uint32_t pixel = run.colour();
  // rasterise gives each covered row with its first and last column, both included.
  run.rasterise(rows.width, rows.height, [&](int r, int c0, int c1) {
    std::uint32_t* row = rows.row(r);
    std::fill(row + c0, row + c1 + 1, pixel);
  });
}

}  // namespace moonshade::platform
