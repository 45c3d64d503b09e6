// Writing lines and spans straight into rows of 32-bit pixels, shared by
// every canvas that keeps its picture in memory. A pixel is a value written
// as it is given: which byte is red is the caller's business.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "hosts/raster/span_band.h"
#include "platform/canvas.h"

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

// Where a canvas's solid horizontal one-pixel lines go: straight into the row
// their y falls in or, with a band, into the run of spans they continue,
// which is drawn once it ends (a later drawing, or a look at the picture,
// flushes it). The pixel rows are asked for only when something is written.
class SpanRuns {
 public:
  // A band `user_units` high, on a picture `image_rows` rows high of a scale
  // `scale_height` units high; none for 0 units or a scale of no height.
  void set_band(double user_units, int image_rows, float scale_height) {
    double half = 0.0;
    if (user_units > 0.0 && scale_height != 0.0f)
      half = user_units * image_rows / std::abs(static_cast<double>(scale_height)) / 2.0;
    run_.set_height(2.0 * half);
  }
  // How many rows beyond the picture a span still changes a pixel: one row,
  // and with a band four bands, since how a band joins the spans before and
  // after it depends on the two on either side.
  double reach() const { return 1.0 + 4.0 * run_.height(); }

  template <class Rows>
  void span(double x1, double x2, double y, std::uint32_t pixel, Rows&& rows) {
    if (run_.height() > 0.0) {
      const SpanBand::Span s{x1, x2, y, pixel};
      if (!run_.continues(s)) flush(rows);
      run_.add(s);
      return;
    }
    flush(rows);
    draw_row_span(rows(), x1, x2, y, pixel);
  }
  template <class Rows>
  void flush(Rows&& rows) {
    if (run_.empty()) return;
    const PixelRows r = rows();
    if (r.width > 0 && r.height > 0) draw_span_run(r, run_);
    run_.clear();
  }
  // Forgets the spans not drawn yet (the picture is erased): a new picture
  // begins.
  void clear() {
    run_.clear();
    run_.next_picture();
  }

 private:
  SpanBand run_;
};

}  // namespace moonshade::platform
