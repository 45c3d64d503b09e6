/*
 * Draws lines, circles and text given in user coordinates into the picture that rows() supplies,
 * through a DeviceMapping rebuilt whenever the picture's size, the scale or the span band changes.
 * Solid horizontal one-pixel lines are gathered by SpanRuns and written later, so every other
 * drawing first calls flush_run to keep the order of what was drawn, while Cls drops the pending
 * spans. Each drawing starts with before_drawing and does nothing without a picture (width 0).
 */
#include "hosts/raster/raster_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "hosts/raster/shapes.h"

namespace moonshade::platform {

namespace {

// Sets n pixels to `value`: a few one by one, then copies of what is set
// already, which the C library copies far faster than a loop stores.
void fill_pixels(std::uint32_t* pixels, std::size_t n, std::uint32_t value) {
  // Example n = 1000: 256 set one by one, then copies of 256 and 488; each copy reads only pixels
  // already set, so source and target never overlap.
  const std::size_t first = std::min<std::size_t>(n, 256);
  std::fill_n(pixels, first, value);
  for (std::size_t done = first; done < n;) {
    const std::size_t more = std::min(done, n - done);
    std::memcpy(pixels + done, pixels, more * sizeof(std::uint32_t));
    done += more;
  }
}

}  // namespace

std::uint32_t pixel_in(PixelOrder order, Colour colour) {
  const RgbBytes c = unpack_colour(colour);
  // A value 0xFFRRGGBB, the same on any byte order.
  if (order == PixelOrder::kXrgbValue)
    return 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
  // The bytes in memory order, whatever the machine's byte order (memcpy:
  // the browser build's library has no std::bit_cast).
  const std::array<std::uint8_t, 4> bytes{c.r, c.g, c.b, 255};
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, bytes.data(), sizeof pixel);
  return pixel;
}

void fill_rows(const PixelRows& rows, std::uint32_t pixel) {
  if (rows.width <= 0 || rows.height <= 0) return;
  if (rows.stride_in_pixels == rows.width) {
    fill_pixels(rows.bits, static_cast<std::size_t>(rows.width) * rows.height, pixel);
    return;
  }
  for (int r = 0; r < rows.height; ++r) fill_pixels(rows.row(r), rows.width, pixel);
}

void copy_rows(const PixelRows& from, const PixelRows& to) {
  // Only the area both pictures share, from the top-left, is copied.
  const int width = std::min(from.width, to.width), height = std::min(from.height, to.height);
  if (width <= 0) return;
  for (int r = 0; r < height; ++r) std::copy_n(from.row(r), width, to.row(r));
}

RasterCanvas::RasterCanvas(PixelOrder order, Colour background)
    : order_(order),
      last_colour_(background),
      last_pixel_(pixel_in(order, background)),
      background_(background),
      background_pixel_(pixel_in(order, background)) {}

void RasterCanvas::set_background(Colour background) {
  background_ = background;
  background_pixel_ = pixel_of(background);
}

void RasterCanvas::picture_resized(int width, int height) {
  width_ = width;
  height_ = height;
  // The mapping and the span band both depend on the picture's size, so they are rebuilt with it.
  update_mapping();
}

void RasterCanvas::scale_changed() {
  // Spans gathered so far are drawn with the band they were gathered under, before update_mapping
  // may change its height.
  flush_run();
  update_mapping();
}

void RasterCanvas::set_span_band(double user_units) {
  flush_run();
  span_band_ = user_units;
  update_mapping();
}

void RasterCanvas::update_mapping() {
  mapping_ = DeviceMapping(state(), width_, height_);
  // state().height is the scale's height; with the picture's rows it turns span_band_ user units
  // into a band of rows.
  spans_.set_band(span_band_, height_, state().height);
}

ShownRows RasterCanvas::shown_rows() {
  before_drawing();
  if (width_ == 0) return {};
  // The reach widens the rows shown by how far a pending band can still change pixels.
  return rows_shown(state(), height_, spans_.reach());
}

void RasterCanvas::Cls() {
  before_drawing();
  // Pending spans are forgotten even without a picture, since the erase would cover them.
  spans_.clear();
  if (width_ == 0) return;
  fill_rows(rows(), background_pixel_);
  note_drawn();
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2) {
  draw_line(x1, y1, x2, y2, state().fore);
}

void RasterCanvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  draw_line(x1, y1, x2, y2, colour);
}

// A solid horizontal line one pixel wide is a span, any other line is
// clipped to the picture and a few pixels around it before it is drawn.
void RasterCanvas::draw_line(float x1, float y1, float x2, float y2, Colour colour) {
  before_drawing();
  if (width_ == 0) return;  // no picture
  const std::uint32_t pixel = pixel_of(colour);
  const int line_width = state().draw_width, line_style = state().draw_style;
  // Only width 1 in style 0 or 6 goes through the span runs; style 5 is never thin and returns
  // below.
  const bool thin = line_width == 1 && (line_style == 0 || line_style == 6);
  if (y1 == y2 && thin) {
    const DeviceMapping::Pair xs = mapping_.xs(x1, x2);
    const double dx1 = xs[0], dx2 = xs[1], dy = mapping_.y(y1);
    if (!std::isfinite(dx1) || !std::isfinite(dx2) || !std::isfinite(dy)) return;
    draw_span(dx1, dx2, dy, pixel);
    return;
  }
  // Pending spans go down before this line, so it lies on top of them.
  flush_run();
  if (line_style == 5) return;  // the invisible pen
  const DeviceMapping::Pair p1 = mapping_.point(x1, y1), p2 = mapping_.point(x2, y2);
  double dx1 = p1[0], dy1 = p1[1], dx2 = p2[0], dy2 = p2[1];
  if (!std::isfinite(dx1) || !std::isfinite(dy1) || !std::isfinite(dx2) || !std::isfinite(dy2))
    return;
  // Example: width 3 on 800 x 600 clips to -5..805 by -5..605, so a wide line's edge past the
  // border still reaches it and a thin line's ends stay within kThinLineReach.
  const double margin = line_width + 2.0;
  const PlainRect bounds{-margin, -margin, width_ + margin, height_ + margin};
  if (!clip_segment(bounds, dx1, dy1, dx2, dy2)) return;
  const std::span<const double> pattern = dash_pattern(line_style);
  if (!pattern.empty())
    draw_dashed_line(rows(), dx1, dy1, dx2, dy2, line_width, pattern, pixel);
  else if (line_width == 1)
    draw_thin_line(rows(), dx1, dy1, dx2, dy2, pixel);
  else
    draw_wide_line(rows(), dx1, dy1, dx2, dy2, line_width, pixel);
  note_drawn();
}

void RasterCanvas::draw_span(double x1, double x2, double y, std::uint32_t pixel) {
  // The rows are asked for only when the span is written now rather than added to the run.
  spans_.span(x1, x2, y, pixel, [this] { return rows(); });
  note_drawn();
}

void RasterCanvas::flush_run() {
  spans_.flush([this] { return rows(); });
}

void RasterCanvas::Circle(float x, float y, float radius, Colour colour) {
  before_drawing();
  flush_run();
  if (width_ == 0) return;
  const double cx = mapping_.x(x), cy = mapping_.y(y);
  const double r = mapping_.radius(radius);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  // A circle wholly off the picture draws nothing; one around it is kept
  // within reach of the writers.
  const double extent = static_cast<double>(width_) + height_;
  // Example: 800 x 600 gives extent 1400; a small circle centred beyond -1400..2800 is skipped,
  // and a radius of a million is cut to 5600.
  if (cx + r < -extent || cx - r > 2 * extent || cy + r < -extent || cy - r > 2 * extent) return;
  const double rr = std::min(r, 4 * extent);
  const CanvasState& s = state();
  const PixelRows picture = rows();
  // The disc is filled first, so the ring in `colour` lies over its edge.
  if (s.fill_style == 0) draw_disc(picture, cx, cy, rr, pixel_of(s.fill));
  if (s.draw_style != 5)
    draw_ring(picture, cx, cy, rr, s.draw_width, dash_pattern(s.draw_style), pixel_of(colour));
  note_drawn();
}

float RasterCanvas::TextWidth(const std::string& text) {
  before_drawing();
  // The width of one user unit in pixels; NaN or zero fails the test below.
  const double pixels_per_unit = std::abs(mapping_.x(1.0f) - mapping_.x(0.0f));
  if (width_ == 0 || text_raster_ == nullptr || !(pixels_per_unit > 0.0) ||
      !std::isfinite(pixels_per_unit))
    return 0.0f;
  const double pixels = text_raster_->advance(text, text_pixel_size_now());
  if (!std::isfinite(pixels)) return 0.0f;
  // Example: an advance of 50 pixels at 2.5 pixels per unit is 20 units.
  return static_cast<float>(pixels / pixels_per_unit);
}

void RasterCanvas::Print(const std::string& text) {
  before_drawing();
  flush_run();
  if (width_ == 0 || text_raster_ == nullptr) return;
  // The current position rounded to the nearest pixel: 12.5 becomes 13.
  const double x = std::floor(mapping_.x(state().current_x) + 0.5);
  const double y = std::floor(mapping_.y(state().current_y) + 0.5);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const TextRaster::Mask& mask = text_raster_->mask(text, text_pixel_size_now());
  if (mask.width <= 0 || mask.height <= 0 ||
      mask.coverage.size() < static_cast<std::size_t>(mask.width) * mask.height)
    return;
  // Text wholly off the picture draws nothing; the rest is within int range.
  if (x >= width_ || y >= height_ || x + mask.width <= 0.0 || y + mask.height <= 0.0) return;
  blend_mask(rows(), static_cast<int>(x), static_cast<int>(y), mask.width, mask.height,
             mask.coverage.data(), pixel_of(state().fore));
  note_drawn();
}

}  // namespace moonshade::platform
