// The Qt drawing surface: a widget that keeps its picture in an image of
// the client area's device pixels and paints that image whenever the window
// needs repainting, so a drawing survives being covered, moved or minimised.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <memory>

#include "hosts/raster/raster.h"
#include "platform/canvas_state.h"
#include "platform/device_mapping.h"

namespace moonshade::platform {

// The QRgb of a packed colour r + 256*g + 65536*b, its components as
// unpack_colour gives them.
QRgb to_qrgb(Colour colour);

class QtCanvas : public QWidget, public StatefulCanvas {
 public:
  explicit QtCanvas(QColor background, QWidget* parent = nullptr);
  ~QtCanvas() override;

  // A horizontal line drawn at DrawWidth 1 covers the pixel rows of a band
  // `user_units` high centred on its y (at least one row), so that spans one
  // user unit apart leave no background rows between them. Such lines that
  // follow one another one band apart in one colour, as a polygon fill's
  // spans do, are drawn together as the shape they sample (SpanBand), once
  // the next drawing, a look at the picture or a repaint comes. 0 turns the
  // band off: such a line then covers the one row its y falls in.
  void set_span_band(double user_units);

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
  QColor background() const { return background_; }
  // The colour Cls clears to, from the next Cls on.
  void set_background(QColor colour) { background_ = colour; }

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void Print(const std::string& text) override;
  // The image's rows, and beyond its edges as far as a span drawn there
  // still changes a pixel: one row, and with a band four bands, since how a
  // band joins the spans before and after it depends on the two on either
  // side.
  ShownRows shown_rows() override;
  float TextWidth(const std::string& text) override;

 protected:
  // The spans kept so far are drawn, already in device pixels, and the
  // mapping follows the new scale.
  void scale_changed() override;
  // Every event may come with a new screen or pixel ratio: the ratio is read
  // again before the next drawing.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Makes the image match the client area, keeping what was drawn.
  void ensure_image();
  // The painter on the image, begun on first use and kept until the image
  // is shown, resized or replaced.
  QPainter& painter();
  void end_painter();
  void schedule_update();
  // User units to device pixels of the image (mapping_) and the band's half
  // height in pixel rows (0 without a band), after a change of the band, the
  // scale or the image's size.
  void update_mapping();
  // The face and size Print prints in.
  QFont print_font() const;
  void draw_line(float x1, float y1, float x2, float y2, Colour colour);
  // The image's pixels for the shared writers (hosts/raster/raster.h).
  PixelRows pixel_rows();
  void draw_span(double x1, double x2, double y, QRgb rgb);
  // Draws the spans kept and forgets them.
  void flush_run();

  QColor background_;
  QImage image_;
  // The image's size, kept apart so that the many small drawings of a
  // refresh need not ask the image each time.
  int image_width_ = 0, image_height_ = 0;
  // The window's device pixel ratio (or the one set instead, when
  // pixel_ratio_set_ is above 0), read once between two events, and the
  // widget size the image was last matched to.
  qreal pixel_ratio_set_ = 0.0;
  qreal pixel_ratio_ = 1.0;
  bool pixel_ratio_known_ = false;
  int matched_width_ = -1, matched_height_ = -1;
  std::unique_ptr<QPainter> painter_;
  // The pen last set on the painter for lines, while it is still set.
  bool line_pen_set_ = false;
  QRgb line_pen_rgb_ = 0;
  int line_pen_width_ = 0;
  int line_pen_style_ = 0;
  bool update_pending_ = false;
  double span_band_ = 0.0;
  double text_points_ = 10.0;
  double text_pixels_ = 0.0;
  DeviceMapping mapping_;
  // Spans of the band not drawn yet, in device pixels.
  SpanRuns spans_;
};

}  // namespace moonshade::platform
