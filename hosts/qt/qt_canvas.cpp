#include "hosts/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace moonshade::platform {

namespace {

// Texts kept measured and drawn, beyond which the store starts afresh.
constexpr std::size_t kCachedTexts = 512;

int whole_pixels(double pixel_size) {
  if (!std::isfinite(pixel_size)) return 1;
  return static_cast<int>(std::clamp(std::round(pixel_size), 1.0, 4096.0));
}

}  // namespace

QRgb to_qrgb(Colour colour) {
  const RgbBytes c = unpack_colour(colour);
  return qRgb(c.r, c.g, c.b);
}

QFont QtTextRaster::font(double pixel_size) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(whole_pixels(pixel_size));
  return font;
}

double QtTextRaster::advance(const std::string& text, double pixel_size) {
  std::pair<std::string, int> key{text, whole_pixels(pixel_size)};
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  if (advances_.size() >= kCachedTexts) advances_.clear();
  const double width =
      QFontMetricsF(font(key.second)).horizontalAdvance(QString::fromStdString(text));
  return advances_.emplace(std::move(key), width).first->second;
}

const TextRaster::Mask& QtTextRaster::mask(const std::string& text, double pixel_size) {
  std::pair<std::string, int> key{text, whole_pixels(pixel_size)};
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  if (masks_.size() >= kCachedTexts) masks_.clear();
  const QFont f = font(key.second);
  const QFontMetricsF metrics(f);
  const QString s = QString::fromStdString(text);
  // Wide enough for the glyphs' ink past the advance, and a pixel of the
  // anti-aliasing's spill on either side.
  const double right = std::max(metrics.horizontalAdvance(s), metrics.boundingRect(s).right());
  Mask m;
  m.width = static_cast<int>(std::ceil(right)) + 2;
  m.height = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 1;
  m.ascent = static_cast<int>(std::ceil(metrics.ascent()));
  QImage coverage(m.width, m.height, QImage::Format_Alpha8);
  if (!s.isEmpty() && !coverage.isNull()) {
    coverage.fill(0);
    {
      QPainter p(&coverage);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(QPointF(0.0, metrics.ascent()), s);
    }
    m.coverage.resize(static_cast<std::size_t>(m.width) * m.height);
    for (int r = 0; r < m.height; ++r)
      std::memcpy(m.coverage.data() + static_cast<std::size_t>(r) * m.width,
                  coverage.constScanLine(r), static_cast<std::size_t>(m.width));
  } else {
    m = Mask{};
  }
  return masks_.emplace(std::move(key), std::move(m)).first->second;
}

QtCanvas::QtCanvas(QColor background, QWidget* parent)
    : QWidget(parent),
      RasterCanvas(PixelOrder::kXrgbValue,
                   RGB(background.red(), background.green(), background.blue())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  set_text_raster(&text_);
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::set_background(QColor colour) {
  RasterCanvas::set_background(RGB(colour.red(), colour.green(), colour.blue()));
}

const QImage& QtCanvas::image() {
  before_drawing();
  flush_run();
  return image_;
}

bool QtCanvas::event(QEvent* event) {
  pixel_ratio_known_ = false;
  return QWidget::event(event);
}

PixelRows QtCanvas::rows() {
  // One detach for all rows: the image may share its data with a copy. A
  // null image has no bits.
  auto* const bits = reinterpret_cast<std::uint32_t*>(image_.bits());
  if (bits == nullptr) return {};
  return {bits, image_rows_.width, image_rows_.height, image_rows_.stride_in_pixels};
}

void QtCanvas::before_drawing() {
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
  if (target_width == picture_width() && target_height == picture_height()) return;
  flush_run();
  QImage fresh(QSize(target_width, target_height), QImage::Format_RGB32);
  if (fresh.isNull()) {
    image_ = QImage();
    image_rows_ = {};
    picture_resized(0, 0);
    return;
  }
  // The old pixels are only read: a copy of the image someone keeps stays
  // shared rather than copied.
  const PixelRows old{
      const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image_.constBits())),
      image_.width(), image_.height(),
      image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
  image_.swap(fresh);
  image_rows_ = {nullptr, image_.width(), image_.height(),
                 image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
  const PixelRows now = rows();
  fill_rows(now, background_pixel());
  copy_rows(old, now);
  picture_resized(target_width, target_height);
}

void QtCanvas::drawn() {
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

QSize QtCanvas::device_size() {
  before_drawing();
  return {picture_width(), picture_height()};
}

void QtCanvas::set_pixel_ratio(qreal ratio) {
  pixel_ratio_set_ = ratio;
  pixel_ratio_known_ = false;
}

int QtCanvas::text_pixel_size() const {
  if (text_pixels_ > 0) return std::max(1, qRound(text_pixels_));
  return std::max(1, qRound(text_points_ * logicalDpiY() / 72.0 * pixel_ratio_));
}

void QtCanvas::paintEvent(QPaintEvent* event) {
  // A surface that nothing has been drawn on shows its background without a
  // picture of its own: the picture is made when the first drawing comes.
  if (!image_.isNull()) {
    before_drawing();
    flush_run();
  }
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(event->rect(), background());
    return;
  }
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / pixel_ratio_), image_);
}

}  // namespace moonshade::platform
