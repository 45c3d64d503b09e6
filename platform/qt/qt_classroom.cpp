#include "platform/qt/qt_classroom.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_language.h"
#include "platform/text.h"

namespace moonshade::platform {

namespace {

const QColor kNightSky(8, 12, 28);

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// The window's own texts (the application gives the rest), shown as
// Qt's translators give them.
constexpr Text kGuideSwitch = MOONSHADE_TEXT("Classroom", "What to look for");
constexpr Text kSaveButton = MOONSHADE_TEXT("Classroom", "Save picture\u2026");
constexpr Text kSaveTip = MOONSHADE_TEXT(
    "Classroom",
    "Saves the whole view or one Moon as a PNG picture (Ctrl+S); Ctrl+C copies the view.");
constexpr Text kSaveTitle = MOONSHADE_TEXT("Classroom", "Save picture");
constexpr Text kWholeView = MOONSHADE_TEXT("Classroom", "The whole view");
constexpr Text kMoonA = MOONSHADE_TEXT("Classroom", "Moon A");
constexpr Text kMoonB = MOONSHADE_TEXT("Classroom", "Moon B");
constexpr Text kAsOnScreen = MOONSHADE_TEXT("Classroom", "As on screen");
constexpr Text kPictureOf = MOONSHADE_TEXT("Classroom", "Picture of:");
constexpr Text kSize = MOONSHADE_TEXT("Classroom", "Size:");
constexpr Text kPngFilter = MOONSHADE_TEXT("Classroom", "PNG pictures (*.png)");
//: %1 is the file, %2 what went wrong.
constexpr Text kCannotWrite = MOONSHADE_TEXT("Classroom", "Could not write %1: %2");

QString shown(const Text& text) {
  return qs(translated(text));
}

}  // namespace

// ------------------------------------------------------------ pictures

QtPicture::QtPicture(QColor background, QWidget* parent) : QtCanvas(background, parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int QtPicture::pixel_width() const {
  return const_cast<QtPicture*>(this)->device_size().width();
}

int QtPicture::pixel_height() const {
  return const_cast<QtPicture*>(this)->device_size().height();
}

void QtPicture::resizeEvent(QResizeEvent* event) {
  QtCanvas::resizeEvent(event);
  // Printed labels grow with the picture, within readable bounds.
  set_text_points(std::clamp(std::min(width() / 22.0, height() / 14.0), 7.5, 14.0));
  if (resized_) resized_();
}

// ------------------------------------------------------------ settings

QtFocusSlider::QtFocusSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void QtFocusSlider::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QtSetting::QtSetting(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      low_(new QLabel(this)),
      high_(new QLabel(this)),
      slider_(new QtFocusSlider(this)),
      box_(new QDoubleSpinBox(this)) {
  set_text_points(11.0);
  box_->setKeyboardTracking(false);
  box_->setAccelerated(true);
  title_->setBuddy(slider_);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  grid->addWidget(title_, 0, 0, 1, 3);
  grid->addWidget(slider_, 1, 0, 1, 2);
  grid->addWidget(box_, 1, 2);
  grid->addWidget(low_, 2, 0, Qt::AlignLeft);
  grid->addWidget(high_, 2, 1, Qt::AlignRight);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    if (!setting_) user_sets(value_at_position(design_, position));
  });
  connect(box_, &QDoubleSpinBox::valueChanged, this, [this](double shown) {
    if (!setting_) user_sets(static_cast<int>(std::lround(shown / design_.shown)));
  });
}

void QtSetting::set_text_points(double points) {
  setFont(sans_font(points));
  title_->setFont(sans_font(points, true));
}

void QtSetting::describe(const SettingDesign& design, const SettingTexts& texts) {
  design_ = design;
  setting_ = true;
  slider_->setRange(0, slider_positions(design) - 1);
  slider_->setSingleStep(1);
  slider_->setPageStep(std::max(1, slider_positions(design) / 10));
  box_->setDecimals(design.decimals);
  box_->setRange(design.min * design.shown, design.max * design.shown);
  box_->setSingleStep(design.shown);
  setting_ = false;
  title_->setText(qs(texts.title));
  low_->setText(qs(texts.low_end));
  high_->setText(qs(texts.high_end));
  box_->setSuffix(texts.unit.empty() ? QString() : qs(texts.unit));
  for (QWidget* w :
       {static_cast<QWidget*>(title_), static_cast<QWidget*>(slider_), static_cast<QWidget*>(box_)})
    w->setToolTip(qs(texts.tooltip));
  slider_->setAccessibleName(qs(texts.title));
  box_->setAccessibleName(qs(texts.title));
  show_value();
}

void QtSetting::Value(int value) {
  value_ = std::clamp(value, design_.min, std::max(design_.min, design_.max));
  show_value();
}

void QtSetting::show_value() {
  setting_ = true;
  slider_->setValue(slider_position(design_, value_));
  box_->setValue(value_ * design_.shown);
  setting_ = false;
}

void QtSetting::user_sets(int value) {
  value = std::clamp(value, design_.min, std::max(design_.min, design_.max));
  const bool changed = value != value_;
  value_ = value;
  // The slider snaps to its position for a typed value, and the box shows
  // the value of the slider's position.
  show_value();
  if (changed && handler_) handler_();
}

QtChoice::QtChoice(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), box_(new QComboBox(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(title_);
  row->addWidget(box_, 1);
  title_->setBuddy(box_);
  connect(box_, &QComboBox::currentIndexChanged, this, [this] {
    if (!setting_ && handler_) handler_();
  });
}

int QtChoice::Value() const {
  return box_->currentIndex();
}

void QtChoice::Value(int value) {
  setting_ = true;
  box_->setCurrentIndex(value);
  setting_ = false;
}

void QtChoice::describe(const std::string& title, const std::vector<std::string>& options,
                        const std::string& tooltip) {
  setting_ = true;
  const int current = box_->currentIndex();
  box_->clear();
  for (const std::string& option : options) box_->addItem(qs(option));
  box_->setCurrentIndex(std::max(0, current));
  setting_ = false;
  title_->setText(qs(title));
  setToolTip(qs(tooltip));
  box_->setToolTip(qs(tooltip));
  box_->setAccessibleName(qs(title));
}

QtAction::QtAction(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (handler_) handler_();
  });
}

void QtAction::texts(const std::string& caption, const std::string& tooltip) {
  setText(qs(caption));
  setToolTip(qs(tooltip));
}

// ------------------------------------------------------------ the window

QtClassroomWindow::QtClassroomWindow() {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMinimumSize(1000, 700);
  resize(1280, 800);
  setFont(sans_font(text_points_));

  const QFont title_font = sans_font(text_points_ * 1.45, true);
  const QFont readout_font = sans_font(text_points_ * 1.15);
  moon_a_ = new QtPicture(kNightSky, this);
  moon_b_ = new QtPicture(kNightSky, this);
  lobe_a_ = new QtPicture(Qt::white, this);
  lobe_b_ = new QtPicture(Qt::white, this);
  positions_ = new QtPicture(Qt::white, this);
  curve_ = new QtPicture(Qt::white, this);
  profile_ = new QtPicture(Qt::white, this);
  for (QtPicture* p : {moon_a_, moon_b_}) {
    // Spans are one unit apart: one device pixel.
    p->set_span_band(1.0);
    p->setMinimumSize(240, 200);
  }
  for (QtPicture* p : {lobe_a_, lobe_b_, positions_, curve_, profile_}) p->setMinimumSize(150, 130);
  title_a_ = new QtLabel(this);
  title_b_ = new QtLabel(this);
  readout_a_ = new QtLabel(this);
  readout_b_ = new QtLabel(this);
  for (QtLabel* l : {title_a_, title_b_}) {
    l->setFont(title_font);
    l->setAlignment(Qt::AlignCenter);
  }
  for (QtLabel* l : {readout_a_, readout_b_}) {
    l->setFont(readout_font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  glossiness_a_ = new QtSetting(this);
  glossiness_b_ = new QtSetting(this);
  intensity_ = new QtSetting(this);
  angle_ = new QtSetting(this);
  law_a_ = new QtChoice(this);
  law_b_ = new QtChoice(this);
  mirror_ = new QtAction(this);
  polished_ = new QtAction(this);
  rough_ = new QtAction(this);
  low_light_ = new QtAction(this);
  guide_switch_ = new QCheckBox(shown(kGuideSwitch), this);
  guide_switch_->setChecked(true);
  guide_ = new QtLabel(this);
  guide_->setWordWrap(true);
  guide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notices_ = new QtLabel(this);
  notices_->setWordWrap(true);
  notices_->setStyleSheet(QStringLiteral("color: #a00000"));
  save_ = new QPushButton(shown(kSaveButton), this);
  save_->setToolTip(shown(kSaveTip));

  auto* moons = new QGridLayout;
  moons->addWidget(title_a_, 0, 0);
  moons->addWidget(title_b_, 0, 1);
  moons->addWidget(moon_a_, 1, 0);
  moons->addWidget(moon_b_, 1, 1);
  moons->addWidget(readout_a_, 2, 0);
  moons->addWidget(readout_b_, 2, 1);
  moons->setRowStretch(1, 1);

  auto* charts = new QHBoxLayout;
  charts->addWidget(lobe_a_, 2);
  charts->addWidget(lobe_b_, 2);
  charts->addWidget(positions_, 2);
  charts->addWidget(curve_, 3);
  charts->addWidget(profile_, 3);

  auto* controls = new QGridLayout;
  controls->addWidget(glossiness_a_, 0, 0);
  controls->addWidget(glossiness_b_, 0, 1);
  controls->addWidget(law_a_, 1, 0);
  controls->addWidget(law_b_, 1, 1);
  controls->addWidget(intensity_, 2, 0);
  controls->addWidget(angle_, 2, 1);
  controls->setHorizontalSpacing(30);

  auto* buttons = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(mirror_), static_cast<QWidget*>(polished_),
                     static_cast<QWidget*>(rough_), static_cast<QWidget*>(low_light_)})
    buttons->addWidget(w);
  buttons->addSpacing(20);
  buttons->addWidget(notices_, 1);
  buttons->addWidget(guide_switch_);
  buttons->addWidget(save_);

  auto* all = new QVBoxLayout(this);
  all->addLayout(moons, 5);
  all->addLayout(charts, 2);
  all->addWidget(guide_);
  all->addLayout(controls);
  all->addLayout(buttons);

  for (QtPicture* p : {moon_a_, moon_b_, lobe_a_, lobe_b_, positions_, curve_, profile_})
    p->on_resized([this] { schedule_redraw(); });
  connect(guide_switch_, &QCheckBox::toggled, guide_, &QWidget::setVisible);
  connect(save_, &QPushButton::clicked, this, [this] { save_dialog(); });
  auto* save = new QShortcut(QKeySequence::Save, this);
  connect(save, &QShortcut::activated, this, [this] { save_dialog(); });
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { copy_picture(); });
  auto* full = new QShortcut(QKeySequence::FullScreen, this);
  full->setContext(Qt::WindowShortcut);
  connect(full, &QShortcut::activated, this,
          [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

QtClassroomWindow::~QtClassroomWindow() = default;

void QtClassroomWindow::Show() {
  show();
  raise();
  activateWindow();
}

void QtClassroomWindow::Caption(const std::string& text) {
  setWindowTitle(qs(text));
}

ClassroomForm QtClassroomWindow::form() {
  return form_with(*moon_a_, *moon_b_);
}

ClassroomForm QtClassroomWindow::form_with(Picture& moon_a, Picture& moon_b) {
  return {*this,
          moon_a,
          moon_b,
          *lobe_a_,
          *lobe_b_,
          *positions_,
          *curve_,
          *profile_,
          *title_a_,
          *title_b_,
          *readout_a_,
          *readout_b_,
          *glossiness_a_,
          *glossiness_b_,
          *intensity_,
          *angle_,
          *law_a_,
          *law_b_,
          *mirror_,
          *polished_,
          *rough_,
          *low_light_,
          *guide_,
          *notices_,
          [this](ClassroomPainter p) { painter_ = std::move(p); }};
}

void QtClassroomWindow::schedule_redraw() {
  if (redraw_pending_) return;
  redraw_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    redraw_pending_ = false;
    if (resize_) resize_();
  });
}

void QtClassroomWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && close_) close_();
}

void QtClassroomWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Text grows with the window, so that a projected view stays readable at
  // the back of a classroom.
  const double points = std::clamp(height() / 70.0, 10.0, 24.0);
  if (std::abs(points - text_points_) < 0.25) return;
  text_points_ = points;
  setFont(sans_font(points));
  for (QtLabel* l : {title_a_, title_b_}) l->setFont(sans_font(points * 1.45, true));
  for (QtLabel* l : {readout_a_, readout_b_}) l->setFont(sans_font(points * 1.15));
  for (QtSetting* s : {glossiness_a_, glossiness_b_, intensity_, angle_})
    s->set_text_points(points);
}

void QtClassroomWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11) {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return;
  }
  QWidget::keyPressEvent(event);
}

QImage QtClassroomWindow::picture(Part part, QSize size) {
  if (size.isEmpty()) {
    // The window as it is, in its device pixels.
    QWidget* what = part == Part::kWholeView ? static_cast<QWidget*>(this)
                    : part == Part::kMoonA   ? static_cast<QWidget*>(moon_a_)
                                             : static_cast<QWidget*>(moon_b_);
    const qreal dpr = what->devicePixelRatioF();
    QImage image(what->size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    what->render(&image);
    image.setDevicePixelRatio(1.0);
    return image;
  }
  // A copy drawn at the size asked for, one image pixel a device pixel.
  QtClassroomWindow copy;
  copy.setAttribute(Qt::WA_DontShowOnScreen);
  copy.setMinimumSize(0, 0);
  copy.guide_->setVisible(guide_->isVisible());
  copy.guide_switch_->setChecked(guide_switch_->isChecked());
  QtPicture single(kNightSky, nullptr);
  single.setAttribute(Qt::WA_DontShowOnScreen);
  single.set_span_band(1.0);
  for (QtPicture* p :
       {copy.moon_a_, copy.moon_b_, copy.lobe_a_, copy.lobe_b_, copy.positions_, &single})
    p->set_pixel_ratio(1.0);
  if (part == Part::kWholeView) {
    copy.resize(size);
  } else {
    single.setMinimumSize(0, 0);
    single.resize(size);
    single.show();
  }
  copy.show();
  ClassroomForm form = copy.form_with(part == Part::kMoonA ? single : *copy.moon_a_,
                                      part == Part::kMoonB ? single : *copy.moon_b_);
  // The texts first, so that the layout sizes the labels for them; then the
  // pictures at their final sizes.
  if (painter_) painter_(form);
  QCoreApplication::sendPostedEvents();
  if (QLayout* l = copy.layout()) l->activate();
  if (painter_) painter_(form);
  if (part != Part::kWholeView) return single.image().copy();
  QImage image(size, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  copy.render(&image);
  return image;
}

bool QtClassroomWindow::save_picture(const QString& path, Part part, QSize size, QString* error) {
  const QImage image = picture(part, size);
  QSaveFile file(path);
  // The format the name's suffix names, PNG when it names none Qt writes.
  QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  if (!QImageWriter::supportedImageFormats().contains(format)) format = "png";
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  QImageWriter writer(&file, format);
  if (!writer.write(image)) {
    if (error) *error = writer.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

void QtClassroomWindow::save_dialog() {
  QDialog ask(this);
  ask.setWindowTitle(shown(kSaveTitle));
  auto* what = new QComboBox(&ask);
  what->addItem(shown(kWholeView));
  what->addItem(shown(kMoonA));
  what->addItem(shown(kMoonB));
  auto* size = new QComboBox(&ask);
  size->addItem(shown(kAsOnScreen), QSize());
  size->addItem(QStringLiteral("1920 \u00D7 1080"), QSize(1920, 1080));
  size->addItem(QStringLiteral("3840 \u00D7 2160"), QSize(3840, 2160));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
  connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
  auto* layout = new QFormLayout(&ask);
  layout->addRow(shown(kPictureOf), what);
  layout->addRow(shown(kSize), size);
  layout->addRow(buttons);
  if (ask.exec() != QDialog::Accepted) return;

  const QString path = QFileDialog::getSaveFileName(
      this, shown(kSaveTitle), QStringLiteral("moonshade-classroom.png"), shown(kPngFilter));
  if (path.isEmpty()) return;
  QString error;
  if (!save_picture(path, static_cast<Part>(what->currentIndex()), size->currentData().toSize(),
                    &error))
    QMessageBox::warning(this, shown(kSaveTitle), shown(kCannotWrite).arg(path, error));
}

void QtClassroomWindow::copy_picture() {
  QApplication::clipboard()->setImage(picture(Part::kWholeView));
}

}  // namespace moonshade::platform
