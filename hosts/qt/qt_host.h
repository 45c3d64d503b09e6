// The Qt platform: the program's five windows with their controls, the
// screen, modal message boxes, number formatting in the user's locale, the
// texts in the user's language and the end of the program.
#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/qt/qt_classroom.h"
#include "hosts/qt/qt_controls.h"
#include "platform/window_access.h"
#include "platform/windows.h"

namespace moonshade::platform {

class QtHost;

// Applies the rule of which windows take input (usable_windows) whenever
// one of the program's windows shows or hides: the introduction's START and
// CLASSROOM VIEW are disabled (no click, no key, and screen readers hear
// them as unavailable) while a run's windows or the classroom view are open.
class WindowAccess : public QObject {
 public:
  explicit WindowAccess(QtHost& host) : host_(host) {}
  // Follows `window`'s showing and hiding.
  void watch(QWidget& window);
  void update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtHost& host_;
};

class QtHost : public Host {
 public:
  // Creates every window (hidden) with its controls at their designed
  // places. Needs a QApplication.
  QtHost();
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // A modal box with an OK button and the application's name as its title,
  // unless a handler has been set.
  void message_box(const std::string& text) override;
  // The user's locale's decimal separator, no group separators.
  std::string format_number(double value, std::string_view pattern) const override;
  // The primary screen's whole geometry (not only its available area),
  // unless set_screen_size has given another.
  int screen_width_twips() const override;
  int screen_height_twips() const override;
  // Leaves the event loop, so the program ends as soon as the running handler
  // returns, unless a handler has been set.
  void end_program() override;
  // The text in the language whose catalogues the application has
  // (QtLanguage).
  std::string translate(const Text& text) const override;

  IntroductionForm EISAGOGI() override;
  Form& polygoniki() override { return moon_; }
  ControlsForm rithmisi() override;
  Form& positioning() override { return position_; }
  Form& glossichart() override { return chart_; }
  ClassroomForm classroom() override;

  // Replace the message box and the end of the program (for tests, where a
  // modal box would wait forever); an empty function restores the default.
  void set_message_box_handler(std::function<void(const std::string&)> handler) {
    message_handler_ = std::move(handler);
  }
  void set_end_program_handler(std::function<void()> handler) { end_handler_ = std::move(handler); }

  // Reports a screen of this size in pixels instead of the real one (for a
  // run without a display); an empty size restores the real screen.
  void set_screen_size(QSize pixels) { screen_override_ = pixels; }

  // The concrete widgets.
  QtForm& intro_form() { return intro_; }
  QtLabel& intro_label1() { return *intro_label1_; }
  QtLabel& intro_label2() { return *intro_label2_; }
  QtButton& start_button() { return *start_; }
  QtButton& classroom_button() { return *classroom_button_; }
  // The classroom view's window, made on first use.
  QtClassroomWindow& classroom_window();
  QtForm& moon_form() { return moon_; }
  QtForm& panel_form() { return panel_; }
  QtScrollBar& apostash() { return *apostash_; }
  QtScrollBar& glossiness() { return *glossiness_; }
  QtScrollBar& zthesis() { return *zthesis_; }
  QtLabel& panel_label1() { return *label1_; }
  QtLabel& panel_label2() { return *label2_; }
  QtLabel& panel_label5() { return *label5_; }
  QtTextBox& busy_box() { return *text1_; }
  QtButton& end_button() { return *end_; }
  QtForm& position_form() { return position_; }
  QtForm& chart_form() { return chart_; }
  // Which of the windows are open now.
  OpenWindows open_windows() const;

 private:
  std::function<void(const std::string&)> message_handler_;
  std::function<void()> end_handler_;
  // The locale format_number last found in force, and the same without
  // group separators, kept so that formatting a number need not make a
  // locale of its own every time.
  mutable QLocale number_source_;
  mutable QLocale number_locale_;
  QSize screen_override_;
  // Shared by the windows below, so declared before them.
  FrameMargins frames_;

  QtForm intro_;
  QtLabel* intro_label1_;
  QtLabel* intro_label2_;
  QtButton* start_;
  QtButton* classroom_button_;

  QtForm moon_;

  QtForm panel_;
  QtScrollBar* apostash_;
  QtScrollBar* glossiness_;
  QtScrollBar* zthesis_;
  QtLabel* label1_;
  QtLabel* label2_;
  QtLabel* label5_;
  QtTextBox* text1_;
  QtButton* end_;

  QtForm position_;
  QtForm chart_;
  std::unique_ptr<QtClassroomWindow> classroom_;
  // After the windows, so that it stops watching before they go.
  std::unique_ptr<WindowAccess> access_;
};

}  // namespace moonshade::platform
