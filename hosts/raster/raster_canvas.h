// The drawing of every canvas that keeps its picture in 32-bit pixels in
// memory, written once: spans and thin lines (hosts/raster/raster.h), wide
// and dashed lines and circles without anti-aliasing (shapes.h), and text
// composed from a TextRaster's coverage masks. A host supplies only where
// the pixels are (its own buffer, or an image of its toolkit), their byte
// order, the text's masks and what to do once something is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/raster/raster.h"
#include "platform/canvas_state.h"
#include "platform/device_mapping.h"

namespace moonshade::platform {

// Text for a pixel canvas: measured and drawn by whoever can (the browser's
// text engine on the web, Qt's on the desktop; a fake in tests).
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

// How a colour's red, green and blue sit in a 32-bit pixel: as the bytes
// R, G, B, 255 in memory (an HTML ImageData), or as the value 0xFFRRGGBB
// (a Qt image of 32-bit RGB) whatever the machine's byte order.
enum class PixelOrder { kRgbaBytes, kXrgbValue };

// The pixel of `colour` in `order`.
std::uint32_t pixel_in(PixelOrder order, Colour colour);

// Sets every pixel of `rows` to `pixel`.
void fill_rows(const PixelRows& rows, std::uint32_t pixel);

// Copies the pixels `to` and `from` both have (their top-left corners
// together).
void copy_rows(const PixelRows& from, const PixelRows& to);

class RasterCanvas : public StatefulCanvas {
 public:
  // The pixel value of a colour in this canvas's byte order.
  std::uint32_t pixel_of(Colour colour) const {
    // The spans of one polygon, and every outline, come in one colour: the
    // last colour's pixel is kept.
    if (colour != last_colour_) {
      last_colour_ = colour;
      last_pixel_ = pixel_in(order_, colour);
    }
    return last_pixel_;
  }
  // The colour Cls clears to (and new area takes) from now on.
  void set_background(Colour background);
  Colour background_colour() const { return background_; }

  // A horizontal line drawn at DrawWidth 1 covers the pixel rows of a band
  // `user_units` high centred on its y (at least one row), so that spans one
  // user unit apart leave no background rows between them. Such lines that
  // follow one another one band apart in one colour, as a polygon fill's
  // spans do, are drawn together as the shape they sample (SpanBand), once
  // the next drawing or a look at the picture comes. 0 turns the band off:
  // such a line then covers the one row its y falls in.
  void set_span_band(double user_units);

  // Null: Print draws nothing, TextWidth gives 0.
  void set_text_raster(TextRaster* raster) { text_raster_ = raster; }
  TextRaster* text_raster() const { return text_raster_; }

  // Counts every change to the pixels since construction, so a host knows
  // when to present.
  std::uint64_t generation() const { return generation_; }

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  // Filled with FillColor while FillStyle is 0, outlined DrawWidth pixels
  // wide in `colour` in the DrawStyle.
  void Circle(float x, float y, float radius, Colour colour) override;
  // (CurrentX, CurrentY), taken at the nearest pixel corner, is the text's
  // top-left corner; the text is blended over the pixels in ForeColor.
  void Print(const std::string& text) override;
  float TextWidth(const std::string& text) override;
  // The picture's rows, and beyond its edges as far as a span drawn there
  // still changes a pixel: one row, and with a band four bands, since how a
  // band joins the spans before and after it depends on the two on either
  // side.
  ShownRows shown_rows() override;

 protected:
  RasterCanvas(PixelOrder order, Colour background);
  ~RasterCanvas() override = default;

  // The picture's pixels, ready to be written; asked for only where
  // something is written.
  virtual PixelRows rows() = 0;
  // Runs before each drawing and each question about the picture: a host
  // whose picture follows a window brings it to the window's size here
  // (picture_resized); one whose picture changes size only when told does
  // nothing.
  virtual void before_drawing() {}
  // The font pixel size Print and TextWidth use.
  virtual double text_pixel_size_now() const = 0;
  // Runs after each change to the pixels.
  virtual void drawn() {}

  // The picture is now width x height pixels: the spans not drawn yet must
  // have been drawn on the old one (flush_run) before it went.
  void picture_resized(int width, int height);
  // Draws the spans kept and forgets them.
  void flush_run();
  // Counts a change to the pixels and tells the host (drawn).
  void note_drawn() {
    ++generation_;
    drawn();
  }
  std::uint32_t background_pixel() const { return background_pixel_; }
  int picture_width() const { return width_; }
  int picture_height() const { return height_; }

  // The spans kept so far are drawn, already in device pixels, and the
  // mapping follows the new scale.
  void scale_changed() override;

 private:
  void update_mapping();
  void draw_line(float x1, float y1, float x2, float y2, Colour colour);
  void draw_span(double x1, double x2, double y, std::uint32_t pixel);

  PixelOrder order_;
  mutable Colour last_colour_;
  mutable std::uint32_t last_pixel_;
  Colour background_;
  std::uint32_t background_pixel_;
  int width_ = 0, height_ = 0;
  double span_band_ = 0.0;
  TextRaster* text_raster_ = nullptr;
  std::uint64_t generation_ = 0;
  DeviceMapping mapping_;
  // Spans of the band not drawn yet, in device pixels.
  SpanRuns spans_;
};

}  // namespace moonshade::platform
