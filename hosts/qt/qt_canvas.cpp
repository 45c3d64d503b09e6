#include "hosts/qt/qt_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "hosts/qt/vector_state.h"

namespace moonshade::platform {

namespace {

Qt::PenStyle pen_style(int draw_style) {
  switch (draw_style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;  // 0 solid, 6 inside solid
  }
}

}  // namespace

QRgb to_qrgb(Colour colour) {
  const RgbBytes c = unpack_colour(colour);
  return qRgb(c.r, c.g, c.b);
}

QtCanvas::QtCanvas(QColor background, QWidget* parent) : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

QtCanvas::~QtCanvas() {
  end_painter();
}

const QImage& QtCanvas::image() {
  ensure_image();
  flush_run();
  end_painter();
  return image_;
}

bool QtCanvas::event(QEvent* event) {
  pixel_ratio_known_ = false;
  return QWidget::event(event);
}

void QtCanvas::ensure_image() {
  // Nothing to do while neither the widget's size nor its pixel ratio has
  // changed since the image was last matched to them.
  if (pixel_ratio_known_ && width() == matched_width_ && height() == matched_height_) return;
  if (!pixel_ratio_known_) {
    pixel_ratio_ = pixel_ratio_set_ > 0.0 ? pixel_ratio_set_ : devicePixelRatioF();
    pixel_ratio_known_ = true;
  }
  matched_width_ = width();
  matched_height_ = height();
  const qreal dpr = pixel_ratio_;
  const int target_width = qRound(width() * dpr), target_height = qRound(height() * dpr);
  if (target_width == image_width_ && target_height == image_height_) return;
  flush_run();
  end_painter();
  QImage fresh(QSize(target_width, target_height), QImage::Format_RGB32);
  if (fresh.isNull()) {
    image_ = QImage();
    image_width_ = image_height_ = 0;
    update_mapping();
    return;
  }
  fresh.fill(background_);
  if (!image_.isNull()) {
    QPainter copy(&fresh);
    copy.drawImage(0, 0, image_);
  }
  release_wide_registers();
  image_ = std::move(fresh);
  image_width_ = target_width;
  image_height_ = target_height;
  update_mapping();
}

QPainter& QtCanvas::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    line_pen_set_ = false;
  }
  return *painter_;
}

void QtCanvas::end_painter() {
  painter_.reset();
}

void QtCanvas::schedule_update() {
  if (update_pending_) return;
  update_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        update_pending_ = false;
        update();
      },
      Qt::QueuedConnection);
}

void QtCanvas::scale_changed() {
  flush_run();
  update_mapping();
}

void QtCanvas::set_span_band(double user_units) {
  flush_run();
  span_band_ = user_units;
  update_mapping();
}

QSize QtCanvas::device_size() {
  ensure_image();
  return {image_width_, image_height_};
}

void QtCanvas::set_pixel_ratio(qreal ratio) {
  pixel_ratio_set_ = ratio;
  pixel_ratio_known_ = false;
}

void QtCanvas::update_mapping() {
  mapping_ = DeviceMapping(state(), image_width_, image_height_);
  spans_.set_band(span_band_, image_height_, state().height);
}

ShownRows QtCanvas::shown_rows() {
  ensure_image();
  if (image_width_ == 0) return {};
  return rows_shown(state(), image_height_, spans_.reach());
}

void QtCanvas::Cls() {
  ensure_image();
  spans_.clear();
  end_painter();
  image_.fill(background_);
  release_wide_registers();
  schedule_update();
}

void QtCanvas::Line(float x1, float y1, float x2, float y2) {
  draw_line(x1, y1, x2, y2, state().fore);
}

void QtCanvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  draw_line(x1, y1, x2, y2, colour);
}

void QtCanvas::draw_line(float x1, float y1, float x2, float y2, Colour colour) {
  ensure_image();
  if (image_width_ == 0) return;  // no picture
  const QRgb rgb = to_qrgb(colour);
  const int line_width = state().draw_width, line_style = state().draw_style;
  const bool thin = line_width == 1 && (line_style == 0 || line_style == 6);
  if (y1 == y2 && thin) {
    const DeviceMapping::Pair xs = mapping_.xs(x1, x2);
    const double dx1 = xs[0], dx2 = xs[1], dy = mapping_.y(y1);
    if (!std::isfinite(dx1) || !std::isfinite(dx2) || !std::isfinite(dy)) return;
    draw_span(dx1, dx2, dy, rgb);
    schedule_update();
    return;
  }
  flush_run();
  const DeviceMapping::Pair p1 = mapping_.point(x1, y1), p2 = mapping_.point(x2, y2);
  double dx1 = p1[0], dy1 = p1[1], dx2 = p2[0], dy2 = p2[1];
  if (!std::isfinite(dx1) || !std::isfinite(dy1) || !std::isfinite(dx2) || !std::isfinite(dy2))
    return;
  const double margin = line_width + 2.0;
  const PlainRect bounds{-margin, -margin, image_width_ + margin, image_height_ + margin};
  if (!clip_segment(bounds, dx1, dy1, dx2, dy2)) return;
  if (thin) {
    // Its ends are within a few pixels of the image now.
    draw_thin_line(pixel_rows(), dx1, dy1, dx2, dy2, rgb);
  } else {
    QPainter& p = painter();
    // The painter keeps the lines' pen until another colour, width or style
    // is asked for, or a circle or text sets its own.
    if (!line_pen_set_ || line_pen_rgb_ != rgb || line_pen_width_ != line_width ||
        line_pen_style_ != line_style) {
      p.setPen(QPen(QColor(rgb), line_width, pen_style(line_style),
                    line_width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
      line_pen_set_ = true;
      line_pen_rgb_ = rgb;
      line_pen_width_ = line_width;
      line_pen_style_ = line_style;
    }
    p.drawLine(QPointF(dx1, dy1), QPointF(dx2, dy2));
    release_wide_registers();
  }
  schedule_update();
}

PixelRows QtCanvas::pixel_rows() {
  // One detach for all rows: the image may share its data with a copy.
  return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_width_, image_height_,
          image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
}

// A horizontal one-pixel line written straight into the image rows; with a
// band, kept with the spans it follows and drawn with them.
void QtCanvas::draw_span(double x1, double x2, double y, QRgb rgb) {
  spans_.span(x1, x2, y, rgb, [this] { return pixel_rows(); });
}

void QtCanvas::flush_run() {
  spans_.flush([this] { return pixel_rows(); });
}

void QtCanvas::Circle(float x, float y, float radius, Colour colour) {
  ensure_image();
  flush_run();
  if (image_.isNull()) return;
  const double cx = mapping_.x(x), cy = mapping_.y(y);
  const double r = mapping_.radius(radius);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  // A circle wholly off the picture draws nothing; one around it is kept
  // within reach of the rasteriser.
  const double extent = static_cast<double>(image_.width()) + image_.height();
  if (cx + r < -extent || cx - r > 2 * extent || cy + r < -extent || cy - r > 2 * extent) return;
  QPainter& p = painter();
  line_pen_set_ = false;
  const CanvasState& s = state();
  p.setPen(QPen(QColor(to_qrgb(colour)), s.draw_width, pen_style(s.draw_style), Qt::RoundCap,
                Qt::RoundJoin));
  if (s.fill_style == 0)
    p.setBrush(QColor(to_qrgb(s.fill)));
  else
    p.setBrush(Qt::NoBrush);
  const double rr = std::min(r, 4 * extent);
  p.drawEllipse(QPointF(cx, cy), rr, rr);
  p.setBrush(Qt::NoBrush);
  release_wide_registers();
  schedule_update();
}

int QtCanvas::text_pixel_size() const {
  if (text_pixels_ > 0) return std::max(1, qRound(text_pixels_));
  return std::max(1, qRound(text_points_ * logicalDpiY() / 72.0 * pixel_ratio_));
}

QFont QtCanvas::print_font() const {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(text_pixel_size());
  return font;
}

float QtCanvas::TextWidth(const std::string& text) {
  ensure_image();
  const double pixels_per_unit = std::abs(mapping_.x(1.0f) - mapping_.x(0.0f));
  if (image_.isNull() || !(pixels_per_unit > 0.0) || !std::isfinite(pixels_per_unit)) return 0.0f;
  const double pixels = QFontMetricsF(print_font()).horizontalAdvance(QString::fromStdString(text));
  return static_cast<float>(pixels / pixels_per_unit);
}

void QtCanvas::Print(const std::string& text) {
  ensure_image();
  flush_run();
  if (image_.isNull()) return;
  const double x = mapping_.x(state().current_x), y = mapping_.y(state().current_y);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const QFont font = print_font();
  QPainter& p = painter();
  line_pen_set_ = false;
  p.setFont(font);
  p.setPen(QColor(to_qrgb(state().fore)));
  // (CurrentX, CurrentY) is the text's top-left corner.
  p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), QString::fromStdString(text));
  release_wide_registers();
  schedule_update();
}

void QtCanvas::paintEvent(QPaintEvent* event) {
  // A surface that nothing has been drawn on shows its background without a
  // picture of its own: the picture is made when the first drawing comes.
  if (!image_.isNull()) {
    ensure_image();
    flush_run();
    end_painter();
  }
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(event->rect(), background_);
    return;
  }
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / pixel_ratio_), image_);
}

}  // namespace moonshade::platform
