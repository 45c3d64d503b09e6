// A canvas that keeps its picture in a buffer of pixels it owns, for hosts
// that show such a buffer themselves (the browser). Its drawing is
// RasterCanvas's, the Qt canvas's own, pixel for pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hosts/raster/raster_canvas.h"

namespace moonshade::platform {

class PixelCanvas : public RasterCanvas {
 public:
  // Pixels are stored as bytes R, G, B, A in memory (ready for an HTML
  // ImageData), i.e. std::uint32_t 0xAABBGGRR on little-endian; A is always
  // 255.
  explicit PixelCanvas(Colour background);

  // The picture's size in device pixels; what was drawn stays at the
  // top-left, new area takes the background. 0x0 = no picture (draws
  // nothing); so does a side of 0 or less, or a picture of more than
  // kMaxPixels pixels.
  void resize(int width, int height);
  int width() const { return picture_width(); }
  int height() const { return picture_height(); }
  static constexpr std::size_t kMaxPixels = std::size_t{1} << 28;

  // The pixels, with every pending span run drawn (same role as
  // QtCanvas::image()); null without a picture.
  const std::uint32_t* pixels();

  // The font pixel size Print uses (Qt: points * 96/72 * pixel ratio).
  void set_text_pixels(double pixels) { text_pixels_ = pixels; }

  // The pixel value of a colour in this canvas's byte order.
  static std::uint32_t pixel_of(Colour colour) { return pixel_in(PixelOrder::kRgbaBytes, colour); }

 protected:
  PixelRows rows() override;
  double text_pixel_size_now() const override { return text_pixels_; }

 private:
  std::vector<std::uint32_t> pixels_;
  double text_pixels_ = 10.0 * 96.0 / 72.0;
};

}  // namespace moonshade::platform
