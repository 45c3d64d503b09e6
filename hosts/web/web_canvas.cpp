/*
 * The page's pixel canvases and the browser-measured text behind them. WebTextRaster keeps each
 * text's advance and coverage mask per pair of text and pixel size, and empties a whole cache once
 * it holds kCachedTexts entries. WebCanvas learns its element's device-pixel size and ratio
 * lazily: every drawing call first runs follow_size, which asks the page only after
 * size_may_change has cleared size_known_. present hands the pixels to the page only when the
 * canvas's generation has moved since the last hand-off.
 */
#include "hosts/web/web_canvas.h"

#include <string>

#include "hosts/web/page_bridge.h"
#include "hosts/web/web_page.h"

namespace moonshade::platform {

// ------------------------------------------------------------------ text

double WebTextRaster::advance(const std::string& text, double pixel_size) {
  auto key = std::make_pair(text, pixel_size);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  // A full cache is dropped whole rather than one entry at a time; the labels drawn next fill it
  // again.
  if (advances_.size() >= kCachedTexts) advances_.clear();
  const double width = ms_text_advance(text.c_str(), pixel_size);
  advances_.emplace(std::move(key), width);
  return width;
}

const TextRaster::Mask& WebTextRaster::mask(const std::string& text, double pixel_size) {
  auto key = std::make_pair(text, pixel_size);
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  if (masks_.size() >= kCachedTexts) masks_.clear();
  Mask m;
  ms_text_box(text.c_str(), pixel_size, &m.width, &m.height, &m.ascent);
  // A mask the page could not make, or one of absurd size, is no text.
  if (m.width <= 0 || m.height <= 0 || m.width > 16384 || m.height > 16384) {
    m = Mask{};
  } else {
    // One coverage entry per pixel, row after row: a 100 x 20 mask holds 2000 entries, zeroed here
    // and then filled by the page.
    m.coverage.assign(static_cast<std::size_t>(m.width) * m.height, 0);
    ms_text_mask(text.c_str(), pixel_size, m.coverage.data(), m.width, m.height, m.ascent);
  }
  // The reference points into the map, which keeps it valid while other texts are added, until the
  // cache is next cleared.
  return masks_.emplace(std::move(key), std::move(m)).first->second;
}

// ------------------------------------------------------------------ canvas

WebCanvas::WebCanvas(WebPage& page, int id, Colour background) : PixelCanvas(background), id_(id) {
  set_text_raster(&page.text());
  page.add_surface(*this);
}

void WebCanvas::follow_size() {
  // Only the first drawing call after construction or size_may_change asks the page; later ones
  // return here.
  if (size_known_) return;
  size_known_ = true;
  int width = 0, height = 0;
  double ratio = 1.0;
  ms_surface_size(id_, &width, &height, &ratio);
  // A zero, negative or non-finite ratio counts as 1. The CSS size is the device size over the
  // ratio: 300 x 150 at ratio 2 gives 150 x 75.
  ratio_ = ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
  css_width_ = width / ratio_;
  css_height_ = height / ratio_;
  resize(std::max(width, 0), std::max(height, 0));
  // Applied again because the text's pixel size depends on the ratio just read.
  set_text_points(text_points_);
}

void WebCanvas::set_text_points(double points) {
  text_points_ = points;
  // Points to device pixels: 10 points is 10 * 96 / 72 ≈ 13.33 CSS pixels, ≈ 26.67 device pixels
  // at ratio 2.
  set_text_pixels(points * 96.0 / 72.0 * ratio_);
}

void WebCanvas::present() {
  const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(pixels());
  // presented_ starts at the all-ones value, so a first call sends the pixels unless the
  // generation is that value.
  if (generation() == presented_) return;
  presented_ = generation();
  ms_present(id_, bytes, width(), height());
}

void WebCanvas::ready(int width, int height) {
  // size_known_ is left false here, so the next drawing call still reads the element's real size.
  if (size_known_ || this->width() > 0) return;
  resize(width, height);
  present();
}

void WebCanvas::Cls() {
  // Each drawing entry point follows the element's size first, so PixelCanvas draws on pixels of
  // the current size.
  follow_size();
  PixelCanvas::Cls();
}
void WebCanvas::Line(float x1, float y1, float x2, float y2) {
  follow_size();
  PixelCanvas::Line(x1, y1, x2, y2);
}
void WebCanvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  follow_size();
  PixelCanvas::Line(x1, y1, x2, y2, colour);
}
void WebCanvas::Circle(float x, float y, float radius, Colour colour) {
  follow_size();
  PixelCanvas::Circle(x, y, radius, colour);
}
void WebCanvas::Print(const std::string& text) {
  follow_size();
  PixelCanvas::Print(text);
}
float WebCanvas::TextWidth(const std::string& text) {
  follow_size();
  return PixelCanvas::TextWidth(text);
}
ShownRows WebCanvas::shown_rows() {
  follow_size();
  return PixelCanvas::shown_rows();
}

}  // namespace moonshade::platform
