// The page's drawing surfaces: pixel canvases whose pixels reach the page's
// canvas elements once per picture (WebCanvas::present), and the browser's
// text engine behind their text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "hosts/raster/pixel_canvas.h"

namespace moonshade::platform {

// The page's CSS pixels: 15 twips each, as a screen at 96 dots an inch.
constexpr int kWebTwipsPerPixel = 15;

// The browser's text engine behind a pixel canvas's Print and TextWidth. A
// text's coverage is kept for the next pictures: the charts print the same
// labels every time.
class WebTextRaster : public TextRaster {
 public:
  double advance(const std::string& text, double pixel_size) override;
  const Mask& mask(const std::string& text, double pixel_size) override;

 private:
  std::map<std::pair<std::string, double>, Mask> masks_;
  std::map<std::pair<std::string, double>, double> advances_;
};

class WebPage;

// A drawing surface of the page: its pixels follow the size of its canvas
// element in device pixels, learnt before the first drawing after the
// element has changed size.
class WebCanvas : public PixelCanvas {
 public:
  WebCanvas(WebPage& page, int id, Colour background);

  int id() const { return id_; }
  // The element may have a new size: it is read again before the next
  // drawing.
  void size_may_change() { size_known_ = false; }
  // Brings the pixels to the element's size (keeping what was drawn).
  void follow_size();
  // The text's size in points (at 96 dots an inch to the CSS pixel).
  void set_text_points(double points);
  double css_width() const { return css_width_; }
  double css_height() const { return css_height_; }
  // Puts the pixels on the page when they have changed since last time.
  void present();
  // Pixels `width` x `height` made ahead and put on the page once, making
  // its canvas at that size, while the surface has no size yet: its first
  // picture at that size then finds both made. The size is still read
  // before that picture; a wrong guess costs only the time it was to save.
  void ready(int width, int height);

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void Print(const std::string& text) override;
  float TextWidth(const std::string& text) override;
  ShownRows shown_rows() override;

 private:
  int id_;
  bool size_known_ = false;
  double ratio_ = 1.0;
  double text_points_ = 10.0;
  double css_width_ = 0.0, css_height_ = 0.0;
  std::uint64_t presented_ = ~std::uint64_t{0};
};

}  // namespace moonshade::platform
