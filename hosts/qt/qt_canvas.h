// The Qt drawing surface: a widget that keeps its picture in an image of
// the client area's device pixels and paints that image whenever the window
// needs repainting, so a drawing survives being covered, moved or minimised.
// The picture is drawn by the shared engine (hosts/raster/raster_canvas.h)
// straight into the image's pixels; Qt supplies only the text's masks.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "hosts/raster/raster_canvas.h"

namespace moonshade::platform {

// The QRgb of a packed colour r + 256*g + 65536*b, its components as
// unpack_colour gives them.
QRgb to_qrgb(Colour colour);

// Qt's text engine behind a canvas's Print and TextWidth: DejaVu Sans at a
// pixel size, anti-aliased in grey. A text's mask is kept for the next
// pictures, as the charts print the same labels every time.
class QtTextRaster : public TextRaster {
 public:
  double advance(const std::string& text, double pixel_size) override;
  const Mask& mask(const std::string& text, double pixel_size) override;
  // The face Print prints in, at `pixel_size` rounded to whole pixels.
  static QFont font(double pixel_size);

 private:
  std::map<std::pair<std::string, int>, Mask> masks_;
  std::map<std::pair<std::string, int>, double> advances_;
};

class QtCanvas : public QWidget, public RasterCanvas {
 public:
  explicit QtCanvas(QColor background, QWidget* parent = nullptr);
  ~QtCanvas() override;

  // Keeps the picture at `ratio` device pixels a widget pixel instead of the
  // window's own ratio, e.g. a picture for print at twice the pixels in each
  // direction with the same drawing; 0 follows the window again. What was
  // drawn before is kept as it is, so set it before drawing.
  void set_pixel_ratio(qreal ratio);

  // The picture, in device pixels of the client area, brought up to date
  // with the widget's current size, and that size.
  const QImage& image();
  QSize device_size();
  // The size of printed text, in points (10 unless set), or in device
  // pixels of the picture (above 0: instead of the points).
  void set_text_points(double points) { text_points_ = points; }
  void set_text_pixels(double pixels) { text_pixels_ = pixels; }
  // The size printed text has now, in device pixels.
  int text_pixel_size() const;
  QColor background() const { return QColor(to_qrgb(background_colour())); }
  // The colour Cls clears to, from the next Cls on.
  void set_background(QColor colour);

 protected:
  // Every event may come with a new screen or pixel ratio: the ratio is read
  // again before the next drawing.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The image's pixels, detached from any copy of the image.
  PixelRows rows() override;
  // Makes the image match the client area, keeping what was drawn.
  void before_drawing() override;
  double text_pixel_size_now() const override { return text_pixel_size(); }
  void drawn() override;

 private:
  QtTextRaster text_;
  QImage image_;
  // The image's size and row stride, read once whenever the image is made
  // (its bits are asked for afresh every time).
  PixelRows image_rows_;
  // The window's device pixel ratio (or the one set instead, when
  // pixel_ratio_set_ is above 0), read once between two events, and the
  // widget size the image was last matched to.
  qreal pixel_ratio_set_ = 0.0;
  qreal pixel_ratio_ = 1.0;
  bool pixel_ratio_known_ = false;
  int matched_width_ = -1, matched_height_ = -1;
  bool update_pending_ = false;
  double text_points_ = 10.0;
  double text_pixels_ = 0.0;
};

}  // namespace moonshade::platform
