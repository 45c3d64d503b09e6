#include "hosts/qt/qt_host.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>

#include "hosts/qt/qt_language.h"

namespace moonshade::platform {

namespace {

QColor default_background() {
  return QApplication::palette().color(QPalette::Window);
}

template <typename Widget>
Widget* place(Widget* widget, int left, int top, int width, int height,
              const QFont& font = control_font()) {
  widget->setGeometry(twips_rect(left, top, width, height));
  widget->setFont(font);
  return widget;
}

QSize screen_pixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

}  // namespace

QtHost::QtHost()
    : intro_(translated(kIntroductionCaption), default_background(), &frames_),
      moon_(translated(kMoonCaption), default_background(), &frames_),
      panel_(translated(kControlsCaption), default_background(), &frames_),
      position_(translated(kPositionCaption), Qt::white, &frames_),
      chart_(translated(kGlossinessCaption), Qt::white, &frames_) {
  QWidget* intro = &intro_.widget();
  intro_label1_ = place(new QtLabel(intro), 840, 360, 6615, 1935, sans_font(13.5));
  intro_label2_ = place(new QtLabel(intro), 840, 2640, 6495, 495);
  start_ = place(new QtButton(translated(kStartCaption), intro), 1560, 3480, 4935, 1335,
                 sans_font(24.0, true, true));
  // Beside START, the classroom view.
  classroom_button_ = place(new QtButton(translated(kClassroomCaption), intro), 6735, 3480, 4935,
                            1335, sans_font(16.0, true));

  // One user unit of the Moon window is more than a pixel high, so the
  // fill's spans, one unit apart, are drawn as bands one unit high.
  moon_.widget().set_span_band(1.0);

  QWidget* panel = &panel_.widget();
  apostash_ = place(new QtScrollBar(kIntensityBar, panel), 120, 120, 1335, 255);
  glossiness_ = place(new QtScrollBar(kGlossinessBar, panel), 120, 720, 1335, 255);
  zthesis_ = place(new QtScrollBar(kAngleBar, panel), 0, 1920, 1335, 255);
  label1_ = place(new QtLabel(panel), 1680, 120, 2055, 495);
  label2_ = place(new QtLabel(panel), 1560, 720, 1455, 375);
  label5_ = place(new QtLabel(panel), 1440, 1800, 3135, 495);
  text1_ = place(new QtTextBox(panel), 240, 1200, 3495, 375);
  text1_->setText(QString::fromStdString(translated(kBusyText)));
  text1_->hide();
  end_ = place(new QtButton(translated(kEndCaption), panel), 360, 2760, 2055, 735);

  access_ = std::make_unique<WindowAccess>(*this);
  for (QtForm* form : {&intro_, &moon_, &panel_, &position_, &chart_})
    access_->watch(form->widget());
}

void WindowAccess::watch(QWidget& window) {
  window.installEventFilter(this);
  update();
}

bool WindowAccess::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) update();
  return false;
}

void WindowAccess::update() {
  const bool introduction = usable_windows(host_.open_windows()).introduction;
  host_.start_button().setEnabled(introduction);
  host_.classroom_button().setEnabled(introduction);
}

OpenWindows QtHost::open_windows() const {
  return {intro_.Visible(),    moon_.Visible(),  panel_.Visible(),
          position_.Visible(), chart_.Visible(), classroom_ && classroom_->isVisible()};
}

void QtHost::message_box(const std::string& text) {
  if (message_handler_) {
    message_handler_(text);
    return;
  }
  // The box has the keyboard while it is open. Afterwards the keyboard goes
  // to the controls whenever they are up, whichever window the window
  // manager activates when the box closes: to the scroll bar that had it
  // before (the bar the user just moved), else to the panel's bar that had it
  // last, or its first. After START that is what the user works with next;
  // nothing else is activated again (START's window would cover the picture).
  QPointer<QWidget> focused = dynamic_cast<QtScrollBar*>(QApplication::focusWidget());
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
  if (!focused && panel_.Visible()) {
    QWidget* last = panel_.widget().focusWidget();
    focused = last != nullptr ? last : apostash_;
  }
  if (focused && focused->isVisible()) {
    focused->activateWindow();
    focused->setFocus(Qt::OtherFocusReason);
  }
}

std::string QtHost::translate(const Text& text) const {
  return translated(text);
}

std::string QtHost::format_number(double value, std::string_view pattern) const {
  // The locale in force, which the language chosen may change, without
  // group separators.
  if (const QLocale now; number_source_ != now ||
                         !number_locale_.numberOptions().testFlag(QLocale::OmitGroupSeparator)) {
    number_source_ = now;
    number_locale_ = now;
    number_locale_.setNumberOptions(now.numberOptions() | QLocale::OmitGroupSeparator);
  }
  return number_locale_.toString(value, 'f', pattern_decimals(pattern)).toStdString();
}

int QtHost::screen_width_twips() const {
  return pixels_to_twips(screen_override_.isEmpty() ? screen_pixels().width()
                                                    : screen_override_.width());
}

int QtHost::screen_height_twips() const {
  return pixels_to_twips(screen_override_.isEmpty() ? screen_pixels().height()
                                                    : screen_override_.height());
}

void QtHost::end_program() {
  if (end_handler_) {
    end_handler_();
    return;
  }
  QCoreApplication::exit(0);
}

IntroductionForm QtHost::EISAGOGI() {
  return {intro_, *intro_label1_, *intro_label2_, *start_, *classroom_button_};
}

QtClassroomWindow& QtHost::classroom_window() {
  if (!classroom_) {
    classroom_ = std::make_unique<QtClassroomWindow>();
    access_->watch(*classroom_);
  }
  return *classroom_;
}

ClassroomForm QtHost::classroom() {
  return classroom_window().form();
}

ControlsForm QtHost::rithmisi() {
  return {panel_,   *apostash_, *glossiness_, *zthesis_, *label1_,
          *label2_, *label5_,   *text1_,      *end_};
}

}  // namespace moonshade::platform
