/*
 * Builds the Qt classroom window: its Moon and chart pictures, read-outs, sliders with number
 * boxes, option lists and buttons, each registered under a name so that a computed arrangement can
 * place, size and show it. Each control wrapper keeps a model value or state and sets its Qt
 * widget from it with a `setting_` flag raised, so that only the user's own changes reach the
 * handler. The application draws through the form `form_with` hands over, and leaves a painter
 * that `picture` uses later to redraw an off-screen copy of the window at any size and scale. That
 * copy supplies saved and copied pictures. A focus ring follows the keyboard over the view, and
 * viewport resizes are gathered into a single relayout.
 */
#include "hosts/qt/qt_classroom.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "hosts/qt/qt_language.h"
#include "platform/picture_size.h"
#include "platform/text.h"

namespace moonshade::platform {

namespace {

// Background of both Moon pictures, and of the lone picture that stands in for one Moon when its
// picture is saved.
const QColor kNightSky(8, 12, 28);

// Reads the bytes as UTF-8, as `QString::fromStdString` does.
QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// Goes through `to_qrgb`, so a packed colour r + 256*g + 65536*b keeps its components.
QColor qcolour(Colour colour) {
  return QColor(to_qrgb(colour));
}

// The window's own texts (the application gives the rest), shown as
// Qt's translators give them.
constexpr Text kSaveTitle = MOONSHADE_TEXT("Classroom", "Save picture");
constexpr Text kWholeView = MOONSHADE_TEXT("Classroom", "The whole view");
constexpr Text kMoonsWithReadouts = MOONSHADE_TEXT("Classroom", "Moons with read-outs");
constexpr Text kMoonA = MOONSHADE_TEXT("Classroom", "Moon A");
constexpr Text kMoonB = MOONSHADE_TEXT("Classroom", "Moon B");
constexpr Text kAsOnScreen = MOONSHADE_TEXT("Classroom", "As on screen");
constexpr Text kPictureOf = MOONSHADE_TEXT("Classroom", "Picture of:");
constexpr Text kSize = MOONSHADE_TEXT("Classroom", "Size:");
constexpr Text kPngFilter = MOONSHADE_TEXT("Classroom", "PNG pictures (*.png)");
//: %1 is the file, %2 what went wrong.
constexpr Text kCannotWrite = MOONSHADE_TEXT("Classroom", "Could not write %1: %2");
//: What went wrong in "Could not write %1: %2": %1 x %2 is the size asked for
//: in pixels, %3 the most megapixels (millions of pixels) a picture may have.
constexpr Text kTooLarge = MOONSHADE_TEXT(
    "Classroom",
    "the picture would be %1 \u00D7 %2 pixels, more than the %3 megapixels a picture may have");

// The translated text of one of the window's own strings, as a `QString`.
QString shown(const Text& text) {
  return qs(translated(text));
}

// A label as the arrangement measures it: its text from the top-left
// corner, without margins, on the lines the application gave.
void plain(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  label->setIndent(0);
}

// The new label belongs to `parent` and is deleted with it.
QLabel* plain_label(QWidget* parent) {
  auto* label = new QLabel(parent);
  plain(label);
  return label;
}

// A control the keyboard can reach: the focus ring goes round it.
bool is_control(const QWidget* widget) {
  // The check is made on the focus widget and on each of its ancestors, so a box's inner editor
  // counts through the box that contains it.
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractSlider*>(widget);
}

// How long a read-out must stay unchanged before a screen reader hears it.
constexpr int kAnnouncementDelayMs = 600;

}  // namespace

// The same face `text_width` measures with, so measured widths match what the labels show. The
// size is rounded and never below 1: 0.4 gives 1 and 13.6 gives 14.
QFont view_font(double pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setBold(bold);
  return font;
}

// ------------------------------------------------------------ pictures

QtPicture::QtPicture(QColor background, QWidget* parent) : QtCanvas(background, parent) {}

// `device_size` brings the image up to date and so is not const; the cast lets these const queries
// call it.
int QtPicture::pixel_width() const {
  return const_cast<QtPicture*>(this)->device_size().width();
}

int QtPicture::pixel_height() const {
  return const_cast<QtPicture*>(this)->device_size().height();
}

// Applies from the next Cls on, as `set_background` does.
void QtPicture::background(Colour colour) {
  set_background(qcolour(colour));
}

// The same text serves as both name and description.
void QtPicture::description(const std::string& text) {
  setAccessibleName(qs(text));
  setAccessibleDescription(qs(text));
}

void tell_screen_readers(QObject* object, QAccessible::Event change) {
  QAccessibleEvent event(object, change);
  QAccessible::updateAccessibility(&event);
}

// A single-shot timer, so a read-out that keeps changing is announced once, `kAnnouncementDelayMs`
// after its last change.
QtReadout::QtReadout(QWidget* parent) : QtLabel(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(kAnnouncementDelayMs);
  connect(&timer_, &QTimer::timeout, this, [this] { announce_(this, QAccessible::NameChanged); });
}

void QtReadout::Caption(const std::string& text) {
  const QString now = qs(text);
  // Unchanged text touches neither the label nor the timer, so repeating a caption does not put a
  // pending announcement off. Captions every 100 ms are announced 600 ms after the last one.
  if (now == QLabel::text()) return;
  setText(now);
  // Each change puts the announcement off again.
  timer_.start();
}

// ------------------------------------------------------------ settings

QtSetting::QtSetting(QWidget* parent)
    : QWidget(parent),
      title_(plain_label(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      box_(new QDoubleSpinBox(this)),
      low_(plain_label(this)),
      high_(plain_label(this)) {
  // Both Tab and a click give the slider the keyboard.
  slider_->setFocusPolicy(Qt::StrongFocus);
  // The box reports a typed value only on Enter or on losing focus, not at every keystroke.
  box_->setKeyboardTracking(false);
  box_->setAccelerated(true);
  // The title's shortcut key moves focus to the slider.
  title_->setBuddy(slider_);
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    // While `setting_` is raised the widgets are being set from the model, and the change must not
    // come back as the user's.
    if (!setting_) user_changed(value_.user_slides_to(position));
  });
  connect(box_, &QDoubleSpinBox::valueChanged, this, [this](double shown) {
    if (!setting_) user_changed(value_.user_types(shown));
  });
}

// `setting_` stays raised around the range changes, as narrowing a range can move a value and emit
// `valueChanged`.
void QtSetting::describe(const SettingDesign& design, const SettingTexts& texts) {
  value_.design(design);
  value_.spoken.name(texts.name);
  setting_ = true;
  // One slider position per step of the design. The page step is a tenth of them, at least 1: 101
  // positions page by 10, and 5 positions by 1.
  slider_->setRange(0, slider_positions(design) - 1);
  slider_->setSingleStep(1);
  slider_->setPageStep(std::max(1, slider_positions(design) / 10));
  box_->setDecimals(design.decimals);
  // The box counts in shown units: its range is min and max multiplied by `shown`, and one step is
  // `shown`.
  box_->setRange(design.min * design.shown, design.max * design.shown);
  box_->setSingleStep(design.shown);
  box_->setSuffix(texts.unit.empty() ? QString() : qs(texts.unit));
  setting_ = false;
  title_->setText(qs(texts.title));
  low_->setText(qs(texts.low_end));
  high_->setText(qs(texts.high_end));
  // The tooltip goes on the title, slider and box, but not on the end labels.
  for (QWidget* w :
       {static_cast<QWidget*>(title_), static_cast<QWidget*>(slider_), static_cast<QWidget*>(box_)})
    w->setToolTip(qs(texts.tooltip));
  // The names are reset to the name alone; `value_text` then adds the spoken value and compares
  // against them.
  slider_->setAccessibleName(qs(texts.name));
  box_->setAccessibleName(qs(texts.name));
  // Puts the model's current value onto the freshly ranged widgets.
  show_value();
}

// A value from the program: `show_value` sets the widgets with `setting_` raised, so the handler
// does not run.
void QtSetting::Value(int value) {
  value_.set(value);
  show_value();
}

void QtSetting::value_text(const std::string& text) {
  // Compared with each part's accessible name, which describe() may have
  // set back to the name alone.
  value_.spoken.words(text);
  const QString name = qs(value_.spoken.both());
  for (QWidget* w : {static_cast<QWidget*>(slider_), static_cast<QWidget*>(box_)}) {
    // A part whose name already says this is skipped, so the same value text is never announced
    // twice.
    if (w->accessibleName() == name) continue;
    w->setAccessibleName(name);
    announce_(w, QAccessible::NameChanged);
  }
}

// Both widgets are set from the model, with `setting_` keeping their signals from calling
// `user_changed` again.
void QtSetting::show_value() {
  setting_ = true;
  slider_->setValue(value_.position());
  box_->setValue(value_.shown());
  setting_ = false;
}

void QtSetting::user_changed(bool changed) {
  // The slider snaps to its position for a typed value, and the box shows
  // the value of the slider's position.
  show_value();
  // The handler runs only when the model reports that the value really changed.
  if (changed && handler_) handler_();
}

QtChoice::QtChoice(QWidget* parent)
    : QWidget(parent), title_(plain_label(this)), box_(new QComboBox(this)) {
  title_->setBuddy(box_);
  connect(box_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Clearing, refilling and setting the index all emit this signal, and `setting_` turns those
    // away.
    if (!setting_ && value_.user_chooses(index) && handler_) handler_();
  });
}

void QtChoice::Value(int value) {
  value_.set(value);
  setting_ = true;
  box_->setCurrentIndex(value_.chosen());
  setting_ = false;
}

// The list is cleared and refilled with `setting_` raised, then set to the model's chosen index,
// so that the refill's own index changes are not taken as the user's choice.
void QtChoice::describe(const std::string& title, const std::vector<std::string>& options,
                        const std::string& tooltip) {
  value_.describe(title, options, tooltip);
  setting_ = true;
  box_->clear();
  for (const std::string& option : options) box_->addItem(qs(option));
  box_->setCurrentIndex(value_.chosen());
  setting_ = false;
  title_->setText(qs(title));
  // The tooltip is on both the whole and its list, so it shows wherever the pointer rests.
  setToolTip(qs(tooltip));
  box_->setToolTip(qs(tooltip));
  box_->setAccessibleName(qs(title));
}

QtAction::QtAction(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // `clicked` comes from the mouse and from the keys that press a button; the model decides
  // whether the click counts.
  connect(this, &QPushButton::clicked, this, [this] {
    if (state_.user_clicks() && handler_) handler_();
  });
}

void QtAction::texts(const std::string& caption, const std::string& tooltip) {
  state_.texts(caption, tooltip);
  setText(qs(caption));
  setToolTip(qs(tooltip));
}

QtToggle::QtToggle(QWidget* parent) : QPushButton(parent) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  // Only the user's clicks (and the keys that click) run the handler; On()
  // changes the state without. The button has already changed its look; the
  // model says whether it is on.
  connect(this, &QPushButton::clicked, this, [this] {
    const bool counted = state_.user_clicks();
    setChecked(state_.pressed());
    if (counted && handler_) handler_();
  });
}

// `setChecked` does not emit `clicked`, so a state set by the program runs no handler.
void QtToggle::On(bool on) {
  state_.press(on);
  setChecked(state_.pressed());
}

void QtToggle::texts(const std::string& caption, const std::string& tooltip) {
  state_.texts(caption, tooltip);
  setText(qs(caption));
  setToolTip(qs(tooltip));
}

// ------------------------------------------------------------ focus

QtFocusRing::QtFocusRing(QWidget* view) : QWidget(view) {
  // Clicks pass through the ring to the controls beneath it, and it never takes focus, which would
  // make it follow itself.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void QtFocusRing::follow() {
  QWidget* view = parentWidget();
  QWidget* control = nullptr;
  // Walks up from the focus widget to the view and keeps the outermost control on the way.
  for (QWidget* w = QApplication::focusWidget(); w && w != view; w = w->parentWidget())
    if (is_control(w)) control = w;
  // Hidden when no control has focus, when the walk ran past the top of the window without meeting
  // the view, or when the control is hidden.
  if (!control || !view->isAncestorOf(control) || !control->isVisible()) {
    hide();
    return;
  }
  // Over the control's edge: a pixel outside it, the rest inside, so that it
  // stays clear of the text next to the control.
  const QRect around =
      QRect(control->mapTo(view, QPoint(0, 0)), control->size()).adjusted(-1, -1, 1, 1);
  setGeometry(around);
  // Only a frame `kWidth` thick is left, so the control shows through the middle. A 100×30 control
  // at (10, 10) gets a 102×32 ring at (9, 9).
  setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
  // Above its sibling controls, so none of them covers the frame.
  raise();
  show();
  update();
}

void QtFocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Fills the whole rectangle; the mask leaves only the frame visible.
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

// ------------------------------------------------------------ the window

QtClassroomWindow::QtClassroomWindow() {
  build();
}

// A window that is never shown on screen: `show` still lays it out and lets it draw. `copy_` also
// leaves out its shortcuts, and `pixel_ratio` reports `copy_scale_`, at least 1.
QtClassroomWindow::QtClassroomWindow(CopyOf, QSize size, int scale)
    : copy_(true), copy_size_(size) {
  copy_scale_ = std::max(scale, 1);
  build();
  setAttribute(Qt::WA_DontShowOnScreen);
  for (QtPicture* p : {moon_a_, moon_b_, lobe_a_, lobe_b_, positions_, curve_, profile_, phase_})
    p->set_pixel_ratio(copy_scale_);
  resize(size);
}

void QtClassroomWindow::build() {
  // Closing only hides the window; the object stays with whoever made it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The view keeps the size `arrange` gives it, and scroll bars appear when it is larger than the
  // viewport.
  scroll_->setWidgetResizable(false);
  scroll_->viewport()->setBackgroundRole(QPalette::Window);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroll_);
  // Made without a parent: `setWidget` below takes it into the scroll area.
  view_ = new QWidget;
  view_->setBackgroundRole(QPalette::Window);
  QWidget* v = view_;

  // In the order the keyboard visits them: each Moon's controls, then the
  // shared ones.
  title_a_ = new QtLabel(v);
  title_b_ = new QtLabel(v);
  moon_a_ = new QtPicture(kNightSky, v);
  moon_b_ = new QtPicture(kNightSky, v);
  for (QtPicture* p : {moon_a_, moon_b_})
    // Spans are one unit apart: one device pixel.
    p->set_span_band(1.0);
  readout_a_ = new QtReadout(v);
  readout_b_ = new QtReadout(v);
  law_a_ = new QtChoice(v);
  glossiness_a_ = new QtSetting(v);
  law_b_ = new QtChoice(v);
  seen_from_ = new QtChoice(v);
  glossiness_b_ = new QtSetting(v);
  lobe_a_ = new QtPicture(Qt::white, v);
  lobe_b_ = new QtPicture(Qt::white, v);
  positions_ = new QtPicture(Qt::white, v);
  curve_ = new QtPicture(Qt::white, v);
  profile_ = new QtPicture(Qt::white, v);
  phase_ = new QtPicture(Qt::white, v);
  phase_readout_ = new QtLabel(v);
  guide_ = new QtLabel(v);
  intensity_ = new QtSetting(v);
  angle_ = new QtSetting(v);
  mirror_ = new QtAction(v);
  polished_ = new QtAction(v);
  rough_ = new QtAction(v);
  low_light_ = new QtAction(v);
  full_moon_ = new QtAction(v);
  guide_switch_ = new QtToggle(v);
  moons_only_ = new QtToggle(v);
  bright_room_ = new QtToggle(v);
  save_ = new QtAction(v);
  copy_link_ = new QtAction(v);
  notices_ = new QtLabel(v);
  for (QtLabel* l : {title_a_, title_b_, static_cast<QtLabel*>(readout_a_),
                     static_cast<QtLabel*>(readout_b_), guide_, notices_, phase_readout_})
    plain(l);
  // The read-outs' text can be selected and copied with the mouse.
  for (QtLabel* l : {readout_a_, readout_b_}) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Made after every other child of the view, so it starts on top of them all.
  ring_ = new QtFocusRing(v);
  scroll_->setWidget(view_);

  // Names as the arrangement uses them. `element` returns the first match.
  elements_ = {{"title-a", title_a_},
               {"title-b", title_b_},
               {"moon-a", moon_a_},
               {"moon-b", moon_b_},
               {"readout-a", readout_a_},
               {"readout-b", readout_b_},
               {"lobe-a", lobe_a_},
               {"lobe-b", lobe_b_},
               {"curve", curve_},
               {"positions", positions_},
               {"profile", profile_},
               {"phase", phase_},
               {"phase-readout", phase_readout_},
               {"guide", guide_},
               {"notices", notices_},
               {"preset-mirror", mirror_},
               {"preset-polished", polished_},
               {"preset-rough", rough_},
               {"preset-low-light", low_light_},
               {"preset-full-moon", full_moon_},
               {"guide-switch", guide_switch_},
               {"moons-only", moons_only_},
               {"bright-room", bright_room_},
               {"save", save_},
               {"copy-link", copy_link_}};
  const std::pair<std::string, QtSetting*> settings[] = {{"setting-glossiness-a", glossiness_a_},
                                                         {"setting-glossiness-b", glossiness_b_},
                                                         {"setting-intensity", intensity_},
                                                         {"setting-angle", angle_}};
  // A control's parts are named "whole.part", which is how `arrange` finds them and places them
  // within the whole.
  for (const auto& [name, s] : settings) {
    elements_.emplace_back(name, s);
    elements_.emplace_back(name + ".title", &s->title());
    elements_.emplace_back(name + ".slider", &s->slider());
    elements_.emplace_back(name + ".box", &s->box());
    elements_.emplace_back(name + ".low", &s->low());
    elements_.emplace_back(name + ".high", &s->high());
  }
  for (const auto& [name, c] : {std::pair<std::string, QtChoice*>{"law-a", law_a_},
                                {"law-b", law_b_},
                                {"seen-from", seen_from_}}) {
    elements_.emplace_back(name, c);
    elements_.emplace_back(name + ".title", &c->title());
    elements_.emplace_back(name + ".box", &c->box());
  }

  // Resizes of the viewport, not of the window, set off a relayout.
  scroll_->viewport()->installEventFilter(this);
  // The ring, not the window, is the receiver: closing the window from its
  // base's destructor moves the focus after the window's own part is gone.
  connect(qApp, &QApplication::focusChanged, ring_, [ring = ring_] { ring->follow(); });
  // A copy gets no shortcuts; it is never on screen to receive them.
  if (copy_) return;
  auto* save = new QShortcut(QKeySequence::Save, this);
  connect(save, &QShortcut::activated, this, [this] { save_picture(); });
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { copy_picture(); });
  // Toggles full screen, as F11 does in `keyPressEvent`.
  auto* full = new QShortcut(QKeySequence::FullScreen, this);
  connect(full, &QShortcut::activated, this,
          [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

QtClassroomWindow::~QtClassroomWindow() = default;

void QtClassroomWindow::fit_to_screen() {
  const QRect free = screen()->availableGeometry();
  // The frame's own margins are known only once a window manager has framed
  // the window; until then a size with room for any frame, centred, and
  // maximised on a screen the view can fill.
  const QSize normal = (QSizeF(free.size()) * 0.85).toSize();
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, normal, free));
  // A 1920×1040 free area gives a 1632×884 window, centred and then maximised; a 2560×1400 area
  // leaves it at 2176×1190, centred.
  if (free.width() <= 1920 && free.height() <= 1080)
    setWindowState(windowState() | Qt::WindowMaximized);
}

void QtClassroomWindow::Show() {
  // The first time, unless the program has given it a size of its own.
  if (!fitted_ && !copy_ && !testAttribute(Qt::WA_Resized)) fit_to_screen();
  fitted_ = true;
  show();
  raise();
  activateWindow();
}

void QtClassroomWindow::Caption(const std::string& text) {
  setWindowTitle(qs(text));
}

double QtClassroomWindow::view_width() const {
  // A copy reports the size it was made for, so that the arrangement fills exactly the picture
  // asked for.
  return copy_ ? copy_size_.width() : scroll_->viewport()->width();
}

double QtClassroomWindow::view_height() const {
  return copy_ ? copy_size_.height() : scroll_->viewport()->height();
}

// A copy's ratio is the scale asked for; the window's is its screen's.
double QtClassroomWindow::pixel_ratio() const {
  return copy_ ? copy_scale_ : devicePixelRatioF();
}

double QtClassroomWindow::text_width(const std::string& text, double pixels, bool bold) const {
  // Measured in the face `arrange` sets on the widgets, so the widths agree with what is drawn.
  return QFontMetricsF(view_font(pixels, bold)).horizontalAdvance(qs(text));
}

QWidget* QtClassroomWindow::element(const std::string& name) const {
  // A linear search; an unknown name gives `nullptr`, which `arrange` skips.
  for (const auto& [n, w] : elements_)
    if (n == name) return w;
  return nullptr;
}

void QtClassroomWindow::arrange(const ViewLayout& layout) {
  layout_ = layout;
  // Rounded up, so that nothing is cut off: 800.2 by 600 gives 801 by 600.
  view_->resize(static_cast<int>(std::ceil(layout.width)),
                static_cast<int>(std::ceil(layout.height)));
  for (const ViewElement& e : layout.elements) {
    QWidget* w = element(e.name);
    if (!w) continue;
    // Hidden elements keep their last geometry.
    if (!e.shown) {
      w->hide();
      continue;
    }
    // A control's parts are placed within it, and it takes them all in.
    ViewRect rect = e.rect;
    // The rectangle grows to take in every shown part. A whole at (10, 10, 100, 20) with a part at
    // (10, 25, 100, 20) becomes (10, 10, 100, 35).
    for (const ViewElement& part : layout.elements)
      if (part.shown && part.name.size() > e.name.size() && part.name.starts_with(e.name + ".")) {
        const double x = std::min(rect.x, part.rect.x), y = std::min(rect.y, part.rect.y);
        rect = {x, y, std::max(rect.right(), part.rect.right()) - x,
                std::max(rect.bottom(), part.rect.bottom()) - y};
      }
    QPoint origin(0, 0);
    // A part is a child widget of its control, so it is placed relative to the control's position
    // as it stands now. The whole must therefore come before its parts in `layout.elements` for
    // that position to be this pass's.
    if (const std::size_t dot = e.name.find('.'); dot != std::string::npos)
      if (const QWidget* whole = element(e.name.substr(0, dot))) origin = whole->pos();
    // Edges rounded, so that a part stays within its control; a picture's
    // size rounded, so that a square stays square.
    const QPoint at(qRound(rect.x), qRound(rect.y));
    // With x 10.4 and width 20.4, the edges round to 10 and 31, so a label or control is 21 wide,
    // while a picture is 20.
    const QSize size = e.kind == ElementKind::kPicture
                           ? QSize(qRound(rect.width), qRound(rect.height))
                           : QSize(qRound(rect.right()) - at.x(), qRound(rect.bottom()) - at.y());
    w->setGeometry(QRect(at - origin, size));
    // A font is set only when the layout gives a size.
    if (e.font_px > 0) w->setFont(view_font(e.font_px, e.bold));
    w->show();
  }
  // The controls may have moved, so the ring is placed again.
  ring_->follow();
}

void QtClassroomWindow::colours(const ViewColours& colours) {
  QPalette p = palette();
  p.setColor(QPalette::Window, qcolour(colours.window));
  p.setColor(QPalette::WindowText, qcolour(colours.text));
  p.setColor(QPalette::Highlight, qcolour(colours.highlight));
  // The window's palette reaches its children, so the view's colours change with it.
  setPalette(p);
  QPalette notice = notices_->palette();
  // Only the notices take the notice colour.
  notice.setColor(QPalette::WindowText, qcolour(colours.notice));
  notices_->setPalette(notice);
}

ClassroomForm QtClassroomWindow::form() {
  // A form over the window's own Moon pictures.
  return form_with(*moon_a_, *moon_b_);
}

// Only the command line goes to the clipboard; the first argument is not used.
void QtClassroomWindow::copy_link(const std::string&, const std::string& command_line) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(command_line));
}

ClassroomForm QtClassroomWindow::form_with(Picture& moon_a, Picture& moon_b) {
  // The last member stores the painter the application gives, which `picture` later calls to draw
  // copies.
  return {*this,          moon_a,
          moon_b,         *lobe_a_,
          *lobe_b_,       *positions_,
          *curve_,        *profile_,
          *phase_,        *phase_readout_,
          *title_a_,      *title_b_,
          *readout_a_,    *readout_b_,
          *glossiness_a_, *glossiness_b_,
          *intensity_,    *angle_,
          *law_a_,        *law_b_,
          *seen_from_,    *mirror_,
          *polished_,     *rough_,
          *low_light_,    *full_moon_,
          *save_,         *copy_link_,
          *guide_switch_, *moons_only_,
          *bright_room_,  *guide_,
          *notices_,      [this](ClassroomPainter p) { painter_ = std::move(p); }};
}

void QtClassroomWindow::schedule_relayout() {
  // Any number of resizes before the event loop comes round again lead to a single `resize_` call.
  if (relayout_pending_) return;
  relayout_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    relayout_pending_ = false;
    if (resize_) resize_();
  });
}

bool QtClassroomWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) schedule_relayout();
  // The event still goes on to the viewport.
  return QWidget::eventFilter(watched, event);
}

void QtClassroomWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // `close_` runs only when the close was accepted.
  if (event->isAccepted() && close_) close_();
}

void QtClassroomWindow::keyPressEvent(QKeyEvent* event) {
  // F11 toggles full screen even where the platform's full-screen shortcut is another key.
  if (event->key() == Qt::Key_F11) {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return;
  }
  // Escape leaves full screen first, then closes the view as its close
  // button does. It reaches the window only when the control with the
  // keyboard has no use for it (an open list of options closes first).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !copy_) {
    if (isFullScreen())
      setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
      close();
    return;
  }
  // M as a click on "Moons only", so that its handler runs. It reaches the
  // window only when the control with the keyboard has no use for it: a
  // list of options still finds its option starting with M.
  if (event->key() == Qt::Key_M && event->modifiers() == Qt::NoModifier &&
      moons_only_->isVisible()) {
    moons_only_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A 1000×700 view at ratio 1.5 gives 1500×1050, whatever the scale. The read-outs' 800×600
// viewport at ratio 2 and scale 2 gives 3200×2400, and a size asked for of 1920×1080 at scale 2
// gives 3840×2160.
QSize QtClassroomWindow::picture_size(Part part, QSize size, int scale) const {
  scale = std::max(scale, 1);
  if (!size.isEmpty()) return size * scale;
  const qreal dpr = devicePixelRatioF();
  if (part == Part::kWholeView) return view_->size() * dpr;
  if (part == Part::kMoonsWithReadouts) return scroll_->viewport()->size() * dpr * scale;
  return (part == Part::kMoonA ? moon_a_ : moon_b_)->device_size() * scale;
}

QImage QtClassroomWindow::picture(Part part, QSize size, int scale) {
  scale = std::max(scale, 1);
  const QSize pixels = picture_size(part, size, scale);
  // A picture over the limit is an empty image; callers check for that.
  if (!scaled_picture(pixels.width(), pixels.height()).fits()) return {};
  const bool one_moon = part == Part::kMoonA || part == Part::kMoonB;
  if (size.isEmpty()) {
    const qreal dpr = devicePixelRatioF();
    if (part == Part::kWholeView) {
      // The view as it is, in its device pixels.
      QImage image(view_->size() * dpr, QImage::Format_RGB32);
      // The ratio lets `render` draw in widget coordinates at full device density. Setting it back
      // to 1 makes the image report its plain pixel size.
      image.setDevicePixelRatio(dpr);
      view_->render(&image);
      image.setDevicePixelRatio(1.0);
      return image;
    }
    size = one_moon ? (part == Part::kMoonA ? moon_a_ : moon_b_)->device_size()
                    : scroll_->viewport()->size() * dpr;
  }
  // A copy drawn at the size asked for, `scale` image pixels a pixel of it.
  QtClassroomWindow copy(CopyOf{}, size, scale);
  // A lone picture without a parent, which takes the place of the Moon asked for, at its own size.
  QtPicture single(kNightSky, nullptr);
  single.setAttribute(Qt::WA_DontShowOnScreen);
  single.set_span_band(1.0);
  single.set_pixel_ratio(scale);
  single.resize(size);
  if (one_moon) single.show();
  copy.show();
  ClassroomForm form = copy.form_with(part == Part::kMoonA ? single : *copy.moon_a_,
                                      part == Part::kMoonB ? single : *copy.moon_b_);
  // With no painter stored the copy stays undrawn. The whole view follows the "Moons only" toggle,
  // and every other part is drawn with the Moons and read-outs.
  if (painter_)
    painter_(form, part != Part::kWholeView   ? Arrangement::kMoonsWithReadouts
                   : moons_only_->isChecked() ? Arrangement::kMoonsOnly
                                              : Arrangement::kEverything);
  // The picture itself, not a copy of it: it outlives the widget.
  if (one_moon) return single.image();
  // Filled with the copy's window colour first, so areas no widget covers are not left undefined.
  QImage image(size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(copy.palette().color(QPalette::Window));
  copy.view_->render(&image);
  image.setDevicePixelRatio(1.0);
  return image;
}

bool QtClassroomWindow::save_picture(const QString& path, Part part, QSize size, QString* error) {
  // Refused before anything is drawn or any file made.
  const QSize pixels = picture_size(part, size);
  if (!scaled_picture(pixels.width(), pixels.height()).fits()) {
    if (error)
      *error = shown(kTooLarge)
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .arg(kMostPicturePixels / 1'000'000);
    return false;
  }
  const QImage image = picture(part, size);
  // `QSaveFile` writes to a temporary file and puts it in place only on `commit`, so a failure
  // leaves any earlier file as it was.
  QSaveFile file(path);
  // The format the name's suffix names, PNG when it names none Qt writes.
  QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  // "a.jpg" is written as JPEG where Qt can write it, and "a.moon" as PNG under that name.
  if (!QImageWriter::supportedImageFormats().contains(format)) format = "png";
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  QImageWriter writer(&file, format);
  if (!writer.write(image)) {
    if (error) *error = writer.errorString();
    // Throws away the partly written temporary file.
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

void QtClassroomWindow::save_picture() {
  QDialog ask(this);
  ask.setWindowTitle(shown(kSaveTitle));
  auto* what = new QComboBox(&ask);
  // Each item carries its `Part` as an int, read back when the dialog is accepted.
  what->addItem(shown(kWholeView), static_cast<int>(Part::kWholeView));
  what->addItem(shown(kMoonsWithReadouts), static_cast<int>(Part::kMoonsWithReadouts));
  what->addItem(shown(kMoonA), static_cast<int>(Part::kMoonA));
  what->addItem(shown(kMoonB), static_cast<int>(Part::kMoonB));
  auto* size = new QComboBox(&ask);
  // An empty size means the size on screen.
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
  // Wide enough for its title, as the frame shows it with the program's
  // name, beside the frame's buttons.
  const QString framed =
      ask.windowTitle() + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
  // A title 300 pixels wide gives a minimum width of 300 * 3 / 2 + 160 = 610.
  ask.setMinimumWidth(QFontMetrics(QApplication::font()).horizontalAdvance(framed) * 3 / 2 + 160);
  if (ask.exec() != QDialog::Accepted) return;

  const QString path = QFileDialog::getSaveFileName(
      this, shown(kSaveTitle), QStringLiteral("moonshade-classroom.png"), shown(kPngFilter));
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  if (!save_picture(path, static_cast<Part>(what->currentData().toInt()),
                    size->currentData().toSize(), &error))
    QMessageBox::warning(this, shown(kSaveTitle), shown(kCannotWrite).arg(path, error));
}

void QtClassroomWindow::set_announce(const Announce& announce) {
  // Only the four settings and the two read-outs speak to screen readers.
  for (QtSetting* s : {glossiness_a_, glossiness_b_, intensity_, angle_}) s->set_announce(announce);
  for (QtReadout* r : {readout_a_, readout_b_}) r->set_announce(announce);
}

void QtClassroomWindow::copy_picture() {
  const QImage image = picture(Part::kWholeView);
  // A picture refused as too large is null, and the clipboard is then left as it was.
  if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

}  // namespace moonshade::platform
