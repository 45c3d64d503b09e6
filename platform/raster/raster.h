// Writing lines and spans straight into rows of 32-bit pixels, shared by
// every canvas that keeps its picture in memory. A pixel is a value written
// as it is given: which byte is red is the caller's business.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/raster/span_band.h"

namespace moonshade::platform {

// A picture of width x height pixels, row r starting stride_in_pixels * r
// pixels after `bits`.
struct PixelRows {
  std::uint32_t* bits = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride_in_pixels = 0;

  std::uint32_t* row(int r) const { return bits + stride_in_pixels * r; }
};

// A rectangle from (left, top) to (right, bottom), edges included.
struct PlainRect {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

// The red, green and blue of a colour.
struct RgbBytes {
  std::uint8_t r = 0, g = 0, b = 0;
};

// The components of a packed colour r + 256*g + 65536*b. A component above
// 255 (only the polygon fill passes one) is clamped to 255 and a negative one
// to 0: a grey RGB(g, g, g) is recognised as such, any other value outside
// 0..0xFFFFFF is split from the blue component down.
RgbBytes unpack_colour(Colour colour);

// Clips the segment to `r`; false when nothing is left. Keeps far-off
// coordinates away from the rasterisers. A clipped end gets the boundary's
// coordinate exactly and only the other one interpolated, so a far end does
// not cost the near part its precision.
bool clip_segment(const PlainRect& r, double& x1, double& y1, double& x2, double& y2);

// How far beyond the picture the ends of a thin line may lie; clip_segment
// with the picture widened by a few pixels keeps them well within it.
inline constexpr double kThinLineReach = 512.0;

// A solid one-pixel line. Along its longer extent it takes every pixel from
// the one holding its start to the one holding its end; across, the pixel
// that the line passes at that pixel's centre line. A line with an end
// further than kThinLineReach off the picture, or not finite, draws nothing.
void draw_thin_line(const PixelRows& rows, double x1, double y1, double x2, double y2,
                    std::uint32_t pixel);

// A horizontal line on the one row its y falls in: every pixel from the one
// holding the smaller x to the one holding the larger, within the picture.
// The coordinates must be finite.
void draw_row_span(const PixelRows& rows, double x1, double x2, double y, std::uint32_t pixel);

// The rows `run` covers (SpanBand::rasterise), in the run's colour.
void draw_span_run(const PixelRows& rows, const SpanBand& run);

}  // namespace moonshade::platform
