#include "hosts/qt/qt_controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "hosts/qt/vector_state.h"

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

namespace {

// How often and how long a shown window looks for its frame. Under X11 the
// window manager frames a window within milliseconds of it being shown; the
// watch ends as soon as the frame is seen and is as it was placed.
constexpr int kFrameCheckMs = 20;
constexpr int kFrameChecks = 250;

}  // namespace

QtForm::QtForm(const std::string& caption, QColor background, FrameMargins* frames)
    : window_(std::make_unique<QtCanvas>(background)), frames_(frames) {
  window_->setWindowTitle(QString::fromStdString(caption));
  settle_timer_.setInterval(kFrameCheckMs);
  QObject::connect(&settle_timer_, &QTimer::timeout, window_.get(), [this] { check_frame(); });
}

QRect QtForm::frame() const {
  return window_->geometry().marginsAdded(margins_);
}

int QtForm::Left() const {
  return pixels_to_twips(frame().x());
}
int QtForm::Top() const {
  return pixels_to_twips(frame().y());
}
int QtForm::Width() const {
  return pixels_to_twips(frame().width());
}
int QtForm::Height() const {
  return pixels_to_twips(frame().height());
}

void QtForm::place(const QRect& frame) {
  placed_ = frame;
  if (!margins_seen_ && frames_) margins_ = frames_->last_seen;
  // The client area is placed, not the frame: where the frame goes then
  // depends only on the margins, which are known or corrected below, and not
  // on what the toolkit remembers of an earlier frame of the window.
  const QRect client = frame.marginsRemoved(margins_);
  window_->setGeometry(client.x(), client.y(), std::max(1, client.width()),
                       std::max(1, client.height()));
  if (window_->isVisible()) settle();
}

void QtForm::settle() {
  checks_left_ = kFrameChecks;
  // Some platforms frame a window as it is shown.
  check_frame();
  if (checks_left_ > 0) settle_timer_.start();
}

void QtForm::stop_settling() {
  checks_left_ = 0;
  settle_timer_.stop();
}

void QtForm::check_frame() {
  // Only a shown window in its normal state is placed again (one the user
  // has maximised or minimised is left alone).
  const QWindow* handle = window_->windowHandle();
  if (checks_left_ <= 0 || !window_->isVisible() || !handle ||
      window_->windowState() != Qt::WindowNoState) {
    stop_settling();
    return;
  }
  --checks_left_;
  const QMargins seen = handle->frameMargins();
  if (seen.isNull()) {
    // Not framed yet, or never (no window manager).
    if (checks_left_ == 0) stop_settling();
    return;
  }
  margins_seen_ = true;
  if (frames_) frames_->last_seen = seen;
  if (seen == margins_) {
    stop_settling();
    return;
  }
  margins_ = seen;
  place(placed_);
}

void QtForm::Left(int twips) {
  QRect outer = frame();
  outer.moveLeft(twips_to_pixels(twips));
  place(outer);
}

void QtForm::Top(int twips) {
  QRect outer = frame();
  outer.moveTop(twips_to_pixels(twips));
  place(outer);
}

void QtForm::Width(int twips) {
  QRect outer = frame();
  outer.setWidth(twips_to_pixels(twips));
  place(outer);
}

void QtForm::Height(int twips) {
  QRect outer = frame();
  outer.setHeight(twips_to_pixels(twips));
  place(outer);
}

void QtForm::Show() {
  window_->show();
  window_->raise();
  settle();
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

void QtButton::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !event->isAutoRepeat()) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QtScrollBar::QtScrollBar(const BarDesign& design, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), model_(design) {
  const BoundedValue& v = model_.value;
  setting_ = true;
  setRange(v.min(), v.max());
  setPageStep(v.large_step());
  setSingleStep(v.small_step());
  setValue(v.value());
  setting_ = false;
  // Scroll bars take the keyboard focus so the arrow keys work; left and
  // down lower the value, right and up raise it.
  setFocusPolicy(Qt::StrongFocus);
  setInvertedControls(false);
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    // Steps of a drag are reported once, when the thumb is let go.
    if (setting_) return;
    // Steps of a drag move the value; letting go is the change.
    if (isSliderDown())
      model_.value.user_drags_to(value());
    else
      user_moved(model_.value.user_sets(value()));
  });
  connect(this, &QAbstractSlider::sliderPressed, this, [this] { model_.value.user_grabs(); });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    model_.value.user_drags_to(value());
    user_moved(model_.value.user_lets_go());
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
  model_.value.set(new_value);
  setting_ = true;
  setValue(model_.value.value());
  setting_ = false;
}

void QtScrollBar::spoken(const std::string& name, const std::string& value) {
  if (!model_.spoken.tell(name, value)) return;
  setAccessibleName(QString::fromStdString(name));
  setAccessibleDescription(QString::fromStdString(value));
}

void QtScrollBar::user_moved(bool changed) {
  if (!changed || pending_) return;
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
