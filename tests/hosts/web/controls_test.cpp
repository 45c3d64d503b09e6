// The page's controls, natively against the stand-in page, against the table
// every host's controls answer (tests/hosts/control_cases.h): the page
// reports what the user did as a number, and shows what the host sends back.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "hosts/web/page_bridge.h"
#include "hosts/web/web_classroom.h"
#include "hosts/web/web_controls.h"
#include "tests/hosts/control_cases.h"
#include "tests/hosts/web/fake_page.h"

namespace moonshade::test {
namespace {

using platform::WebPage;
using platform::WebScrollBar;
using platform::WebSetting;

// A fresh page for each control.
struct FreshPage {
  FreshPage() { reset_fake_page(); }
  WebPage page;
};

class WebBarAdapter : FreshPage {
 public:
  static constexpr bool kTakesNumbers = true;
  WebBarAdapter() {
    bar_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { bar_.Value(value); }
  void user_puts(int value) { page.input(bar_.id(), kMsValue, value); }
  void user_types(double number) { page.input(bar_.id(), kMsValue, number); }
  // The page moves its own thumb and reports where it is.
  void user_steps(int count) {
    page.input(bar_.id(), kMsValue, bar_.Value() + count * kCaseBar.small_change);
  }
  void user_pages(int count) {
    page.input(bar_.id(), kMsValue, bar_.Value() + count * kCaseBar.large_change);
  }
  int value() const { return bar_.Value(); }
  int shown() const { return fake_page().elements[bar_.id()].bar_value; }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) { bar_.spoken(name, words); }
  std::string heard() const {
    const FakeElement& e = fake_page().elements[bar_.id()];
    return e.name + ": " + e.value_text;
  }

 private:
  WebScrollBar bar_{page, -1, "bar", kCaseBar};
  int changes_ = 0;
};

class WebSettingAdapter : FreshPage {
 public:
  static constexpr bool kTakesNumbers = true;
  WebSettingAdapter() {
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", "Name"});
    setting_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { setting_.Value(value); }
  void user_puts(int value) { page.input(setting_.id(), kMsPosition, value - kCaseSetting.min); }
  void user_types(double number) { page.input(setting_.id(), kMsTyped, number); }
  // The page's slider moves by positions (a large step: a tenth of them).
  void user_steps(int count) {
    page.input(setting_.id(), kMsPosition, setting_.position() + count);
  }
  void user_pages(int count) {
    const int page_positions = platform::slider_positions(kCaseSetting) / 10;
    page.input(setting_.id(), kMsPosition, setting_.position() + count * page_positions);
  }
  int value() const { return setting_.Value(); }
  // The value at the slider's position, which the box shows as well.
  int shown() const {
    const FakeElement& e = fake_page().elements[setting_.id()];
    EXPECT_DOUBLE_EQ(
        e.setting_shown,
        platform::value_at_position(kCaseSetting, e.setting_position) * kCaseSetting.shown);
    return platform::value_at_position(kCaseSetting, e.setting_position);
  }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) {
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", name});
    setting_.value_text(words);
  }
  std::string heard() const {
    const FakeElement& e = fake_page().elements[setting_.id()];
    return e.name + ": " + e.value_text;
  }

 private:
  WebSetting setting_{page, -1, "setting"};
  int changes_ = 0;
};

using WebControls = ::testing::Types<WebBarAdapter, WebSettingAdapter>;
INSTANTIATE_TYPED_TEST_SUITE_P(Web, ControlCases, WebControls);

}  // namespace
}  // namespace moonshade::test
