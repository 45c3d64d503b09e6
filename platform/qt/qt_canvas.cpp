#include "platform/qt/qt_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/qt/vector_state.h"

namespace moonshade::platform {

namespace {

constexpr std::int64_t kGrey = 1 + 256 + 65536;

int clamp_component(std::int64_t c) {
  return static_cast<int>(std::clamp<std::int64_t>(c, 0, 255));
}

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

// Clips the segment to `r`; false when nothing is left. Keeps far-off
// coordinates away from the rasteriser. A clipped end gets the boundary's
// coordinate exactly and only the other one interpolated, so a far end does
// not cost the near part its precision.
bool clip_segment(const QRectF& r, double& x1, double& y1, double& x2, double& y2) {
  auto outcode = [&r](double x, double y) {
    return (x < r.left() ? 1 : x > r.right() ? 2 : 0) | (y < r.top() ? 4 : y > r.bottom() ? 8 : 0);
  };
  int c1 = outcode(x1, y1), c2 = outcode(x2, y2);
  for (int step = 0; step < 4 && (c1 | c2); ++step) {
    if (c1 & c2) return false;
    const int c = c1 ? c1 : c2;
    double x, y;
    if (c & 3) {
      x = (c & 1) ? r.left() : r.right();
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    } else {
      y = (c & 4) ? r.top() : r.bottom();
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    }
    if (c == c1) {
      x1 = x;
      y1 = y;
      c1 = outcode(x1, y1);
    } else {
      x2 = x;
      y2 = y;
      c2 = outcode(x2, y2);
    }
  }
  return !(c1 | c2);
}

}  // namespace

QRgb to_qrgb(Colour colour) {
  if (colour >= 0 && colour <= 0xFFFFFF)
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
  if (colour % kGrey == 0) {
    const int g = clamp_component(colour / kGrey);
    return qRgb(g, g, g);
  }
  const std::int64_t b = colour / 65536;
  const std::int64_t rest = colour - b * 65536;
  return qRgb(clamp_component(rest % 256), clamp_component(rest / 256), clamp_component(b));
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

void QtCanvas::set_pixel_ratio(qreal ratio) {
  pixel_ratio_set_ = ratio;
  pixel_ratio_known_ = false;
}

void QtCanvas::update_mapping() {
  mapping_ = DeviceMapping(state(), image_width_, image_height_);
  const float height = state().height;
  band_half_ = 0.0;
  if (span_band_ > 0.0 && height != 0.0f)
    band_half_ = span_band_ * image_height_ / std::abs(static_cast<double>(height)) / 2.0;
  run_.set_height(2.0 * band_half_);
}

ShownRows QtCanvas::shown_rows() {
  ensure_image();
  if (image_width_ == 0) return {};
  return rows_shown(state(), image_height_, 1.0 + 4.0 * (2.0 * band_half_));
}

void QtCanvas::Cls() {
  ensure_image();
  run_.clear();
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
  const QRectF bounds(-margin, -margin, image_width_ + 2 * margin, image_height_ + 2 * margin);
  if (!clip_segment(bounds, dx1, dy1, dx2, dy2)) return;
  if (thin) {
    draw_thin_line(dx1, dy1, dx2, dy2, rgb);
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

// A solid one-pixel line written straight into the image, its ends already
// within a few pixels of it. Along its longer extent it takes every pixel
// from the one holding its start to the one holding its end; across, the
// pixel that the line passes at that pixel's centre line, followed in 32.32
// fixed point from one pixel to the next.
void QtCanvas::draw_thin_line(double x1, double y1, double x2, double y2, QRgb rgb) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // Work along the longer extent as "a", across as "b"; a runs upwards.
  double a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
  double a2 = steep ? y2 : x2, b2 = steep ? x2 : y2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int a_size = steep ? image_height_ : image_width_;
  const int b_size = steep ? image_width_ : image_height_;
  // Coordinates are at least -margin here, so shifted by kShift they are
  // positive and truncation is the floor.
  constexpr int kShift = 1024;
  constexpr double kOne = 4294967296.0;  // 1 in 32.32 fixed point
  const int first = std::max(static_cast<int>(a1 + kShift) - kShift, 0);
  const int last = std::min(static_cast<int>(a2 + kShift) - kShift, a_size - 1);
  if (first > last) return;
  const double slope = a2 > a1 ? (b2 - b1) / (a2 - a1) : 0.0;
  std::int64_t b = static_cast<std::int64_t>((b1 + (first + 0.5 - a1) * slope + kShift) * kOne);
  const std::int64_t step = static_cast<std::int64_t>(slope * kOne);
  // Pixels across from 0 to b_size - 1, in the same fixed point.
  const std::int64_t low = std::int64_t{kShift} << 32;
  const std::int64_t high = std::int64_t{kShift + b_size} << 32;
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  if (steep) {
    uchar* row = bits + first * stride;
    for (int a = first; a <= last; ++a, b += step, row += stride) {
      if (b >= low && b < high) reinterpret_cast<QRgb*>(row)[(b >> 32) - kShift] = rgb;
    }
  } else {
    auto* column = reinterpret_cast<QRgb*>(bits) + first;
    for (int a = first; a <= last; ++a, b += step, ++column) {
      if (b >= low && b < high) column[((b >> 32) - kShift) * (stride / sizeof(QRgb))] = rgb;
    }
  }
}

// A horizontal one-pixel line written straight into the image rows; with a
// band, kept with the spans it follows and drawn with them.
void QtCanvas::draw_span(double x1, double x2, double y, QRgb rgb) {
  if (band_half_ > 0.0) {
    const SpanBand::Span span{x1, x2, y, rgb};
    if (!run_.continues(span)) flush_run();
    run_.add(span);
    return;
  }
  flush_run();
  const int w = image_width_, h = image_height_;
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  if (right < 0.0 || left >= w) return;
  const double row = std::floor(y);
  if (row < 0.0 || row >= h) return;
  const int c0 = static_cast<int>(std::max(std::floor(left), 0.0));
  const int c1 = static_cast<int>(std::min(std::floor(right), w - 1.0));
  auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)));
  std::fill(line + c0, line + c1 + 1, rgb);
}

void QtCanvas::flush_run() {
  if (run_.empty()) return;
  if (image_width_ > 0 && image_height_ > 0) {
    const QRgb rgb = run_.colour();
    // One detach for all rows: the image may share its data with a copy.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    run_.rasterise(image_width_, image_height_, [&](int r, int c0, int c1) {
      auto* row = reinterpret_cast<QRgb*>(bits + r * stride);
      std::fill(row + c0, row + c1 + 1, rgb);
    });
  }
  run_.clear();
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

void QtCanvas::Print(const std::string& text) {
  ensure_image();
  flush_run();
  if (image_.isNull()) return;
  const double x = mapping_.x(state().current_x), y = mapping_.y(state().current_y);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, qRound(10.0 * logicalDpiY() / 72.0 * pixel_ratio_)));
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
