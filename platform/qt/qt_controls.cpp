#include "platform/qt/qt_controls.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <algorithm>

#include "platform/qt/vector_state.h"

namespace moonshade::platform {

double twips_per_pixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0.0 ? dpi : 96.0);
}

int twips_to_pixels(int twips) {
  return qRound(twips / twips_per_pixel());
}

int pixels_to_twips(int pixels) {
  return qRound(pixels * twips_per_pixel());
}

QRect twips_rect(int left, int top, int width, int height) {
  return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
               twips_to_pixels(height));
}

QFont sans_font(double points, bool bold, bool italic) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont control_font() {
  QFont font = sans_font(8.0);
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  return font;
}

QtForm::QtForm(const std::string& caption, QColor background)
    : window_(std::make_unique<QtCanvas>(background)) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

int QtForm::Left() const {
  return pixels_to_twips(window_->frameGeometry().x());
}
int QtForm::Top() const {
  return pixels_to_twips(window_->frameGeometry().y());
}
int QtForm::Width() const {
  return pixels_to_twips(window_->frameGeometry().width());
}
int QtForm::Height() const {
  return pixels_to_twips(window_->frameGeometry().height());
}

void QtForm::set_frame(const QRect& frame) {
  const QRect outer = window_->frameGeometry();
  const QRect inner = window_->geometry();
  const int extra_w = outer.width() - inner.width();
  const int extra_h = outer.height() - inner.height();
  window_->move(frame.topLeft());
  window_->resize(std::max(1, frame.width() - extra_w), std::max(1, frame.height() - extra_h));
}

void QtForm::Left(int twips) {
  QRect frame = window_->frameGeometry();
  frame.moveLeft(twips_to_pixels(twips));
  set_frame(frame);
}

void QtForm::Top(int twips) {
  QRect frame = window_->frameGeometry();
  frame.moveTop(twips_to_pixels(twips));
  set_frame(frame);
}

void QtForm::Width(int twips) {
  QRect frame = window_->frameGeometry();
  frame.setWidth(twips_to_pixels(twips));
  set_frame(frame);
}

void QtForm::Height(int twips) {
  QRect frame = window_->frameGeometry();
  frame.setHeight(twips_to_pixels(twips));
  set_frame(frame);
}

void QtForm::Show() {
  const bool was_hidden = !window_->isVisible();
  const QRect before = window_->frameGeometry();
  window_->show();
  window_->raise();
  if (was_hidden && window_->frameGeometry() != before) set_frame(before);
}

QtLabel::QtLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QtTextBox::QtTextBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
}

void QtTextBox::Visible(bool on) {
  setVisible(on);
  if (on) {
    window()->repaint();
    release_wide_registers();
  }
}

QtButton::QtButton(const std::string& caption, QWidget* parent)
    : QPushButton(QString::fromStdString(caption), parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    release_wide_registers();
    if (handler_) handler_();
  });
}

QtScrollBar::QtScrollBar(const BarDesign& design, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
  setting_ = true;
  setRange(design.min, design.max);
  setPageStep(design.large_change);
  setSingleStep(design.small_change);
  setValue(design.initial);
  setting_ = false;
  // Scroll bars take the keyboard focus so the arrow keys work; left and
  // down lower the value, right and up raise it.
  setFocusPolicy(Qt::StrongFocus);
  setInvertedControls(false);
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    // Steps of a drag are reported once, when the thumb is let go.
    if (setting_ || isSliderDown()) return;
    user_changed();
  });
  connect(this, &QAbstractSlider::sliderPressed, this, [this] { value_at_press_ = value(); });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    if (value() != value_at_press_) user_changed();
  });
}

void QtScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QtScrollBar::Value(int new_value) {
  setting_ = true;
  setValue(new_value);
  setting_ = false;
}

void QtScrollBar::user_changed() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pending_ = false;
        setRepeatAction(QAbstractSlider::SliderNoAction);
        release_wide_registers();
        if (handler_) handler_();
      },
      Qt::QueuedConnection);
}

}  // namespace moonshade::platform
