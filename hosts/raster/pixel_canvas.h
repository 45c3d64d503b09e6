// A canvas that keeps its picture in a buffer of pixels in memory, for hosts
// that show such a buffer themselves (the browser). Its spans and thin lines
// are the Qt canvas's own (hosts/raster/raster.h), pixel for pixel; thick
// and dashed lines and circles are written here without anti-aliasing; text
// comes from a TextRaster.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/raster/raster.h"
#include "platform/canvas_state.h"
#include "platform/device_mapping.h"

namespace moonshade::platform {

// Text for a pixel canvas: measured and drawn by whoever can (the browser's
// text engine on the web; a fake in tests).
class TextRaster {
 public:
  struct Mask {  // coverage 0..255, row-major width*height
    int width = 0, height = 0;
    int ascent = 0;  // rows from the mask's top to the baseline
    std::vector<std::uint8_t> coverage;
  };
  virtual ~TextRaster() = default;
  // Advance width of `text` at `pixel_size` (font pixel size), in device pixels.
  virtual double advance(const std::string& text, double pixel_size) = 0;
  // The text's coverage at `pixel_size`; the reference stays valid until the next call.
  // The mask's top row is the top of the text's line (its ascent above the
  // baseline), so that it goes where Print's top-left corner is.
  virtual const Mask& mask(const std::string& text, double pixel_size) = 0;
};

class PixelCanvas : public StatefulCanvas {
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
  // The colour Cls clears to (and new area takes) from now on.
  void set_background(Colour background) { background_ = pixel_of(background); }
  int width() const { return width_; }
  int height() const { return height_; }
  static constexpr std::size_t kMaxPixels = std::size_t{1} << 28;

  // The pixels, with every pending span run drawn (same role as
  // QtCanvas::image()); null without a picture.
  const std::uint32_t* pixels();

  // Same meaning as QtCanvas::set_span_band: a horizontal line at DrawWidth
  // 1 covers a band `user_units` high, and such lines one band apart in one
  // colour are drawn together as the shape they sample (SpanBand).
  void set_span_band(double user_units);

  // The font pixel size Print uses (Qt: points * 96/72 * pixel ratio).
  void set_text_pixels(double pixels) { text_pixels_ = pixels; }
  // Null: Print draws nothing, TextWidth gives 0.
  void set_text_raster(TextRaster* raster) { text_raster_ = raster; }

  // Counts every change to the pixels since construction, so a host knows
  // when to present.
  std::uint64_t generation() const { return generation_; }

  // The pixel value of a colour in this canvas's byte order.
  static std::uint32_t pixel_of(Colour colour);

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  // Filled with FillColor while FillStyle is 0, outlined DrawWidth pixels
  // wide in `colour` in the DrawStyle.
  void Circle(float x, float y, float radius, Colour colour) override;
  // (CurrentX, CurrentY) is the text's top-left corner; the text is blended
  // over the pixels in ForeColor.
  void Print(const std::string& text) override;
  float TextWidth(const std::string& text) override;
  // The picture's rows, and beyond its edges as far as a span drawn there
  // still changes a pixel, as on the Qt canvas.
  ShownRows shown_rows() override;

 protected:
  void scale_changed() override;

 private:
  PixelRows rows();
  void update_mapping();
  void draw_line(float x1, float y1, float x2, float y2, Colour colour);
  void draw_span(double x1, double x2, double y, std::uint32_t pixel);
  void flush_run();

  std::uint32_t background_;
  std::vector<std::uint32_t> pixels_;
  int width_ = 0, height_ = 0;
  double span_band_ = 0.0;
  double text_pixels_ = 10.0 * 96.0 / 72.0;
  TextRaster* text_raster_ = nullptr;
  std::uint64_t generation_ = 0;
  DeviceMapping mapping_;
  // Spans of the band not drawn yet, in device pixels.
  SpanRuns spans_;
};

}  // namespace moonshade::platform
