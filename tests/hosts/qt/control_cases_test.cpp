// The Qt controls against the table every host's controls answer
// (tests/hosts/control_cases.h), moved as the user moves them: the slider
// and the bar by their actions, the setting's number box by its value.
#include "tests/hosts/control_cases.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSlider>
#include <string>

#include "hosts/qt/qt_classroom.h"
#include "hosts/qt/qt_controls.h"

namespace moonshade::test {
namespace {

using platform::QtScrollBar;
using platform::QtSetting;

// Repeats an action `count` times (negative: its opposite).
void act(QAbstractSlider& slider, int count, QAbstractSlider::SliderAction up,
         QAbstractSlider::SliderAction down) {
  for (int i = 0; i < (count < 0 ? -count : count); ++i)
    slider.triggerAction(count < 0 ? down : up);
}

class QtBarAdapter {
 public:
  // A scroll bar holds whole numbers only.
  static constexpr bool kTakesNumbers = false;
  QtBarAdapter() {
    bar_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { bar_.Value(value); }
  // The handler runs from the event loop, after the input.
  void user_puts(int value) {
    bar_.setValue(value);
    settle();
  }
  void user_types(double) {}
  void user_steps(int count) {
    act(bar_, count, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub);
    settle();
  }
  void user_pages(int count) {
    act(bar_, count, QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub);
    settle();
  }
  int value() const { return bar_.Value(); }
  int shown() const { return bar_.value(); }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) { bar_.spoken(name, words); }
  std::string heard() const {
    return (bar_.accessibleName() + ": " + bar_.accessibleDescription()).toStdString();
  }

 private:
  static void settle() { QCoreApplication::processEvents(); }
  QtScrollBar bar_{kCaseBar, nullptr};
  int changes_ = 0;
};

class QtSettingAdapter {
 public:
  static constexpr bool kTakesNumbers = true;
  QtSettingAdapter() {
    setting_.set_announce([](QObject*, QAccessible::Event) {});
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", "Name"});
    setting_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { setting_.Value(value); }
  void user_puts(int value) { setting_.slider().setValue(value - kCaseSetting.min); }
  void user_types(double number) { setting_.box().setValue(number); }
  void user_steps(int count) {
    act(setting_.slider(), count, QAbstractSlider::SliderSingleStepAdd,
        QAbstractSlider::SliderSingleStepSub);
  }
  void user_pages(int count) {
    act(setting_.slider(), count, QAbstractSlider::SliderPageStepAdd,
        QAbstractSlider::SliderPageStepSub);
  }
  int value() const { return setting_.Value(); }
  // The value at the slider's position, which the box shows as well.
  int shown() {
    const int at_slider = platform::value_at_position(kCaseSetting, setting_.slider().value());
    EXPECT_DOUBLE_EQ(setting_.box().value(), at_slider * kCaseSetting.shown);
    return at_slider;
  }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) {
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", name});
    setting_.value_text(words);
  }
  std::string heard() { return setting_.slider().accessibleName().toStdString(); }

 private:
  QtSetting setting_{nullptr};
  int changes_ = 0;
};

using QtControls = ::testing::Types<QtBarAdapter, QtSettingAdapter>;
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ControlCases, QtControls);

}  // namespace
}  // namespace moonshade::test
