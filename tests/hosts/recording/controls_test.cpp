// The recording double's controls against the table every host's controls
// answer (tests/hosts/control_cases.h).
#include <gtest/gtest.h>

#include <string>

#include "hosts/recording/recording.h"
#include "tests/hosts/control_cases.h"

namespace moonshade::test {
namespace {

using platform::RecordingScrollBar;
using platform::RecordingSetting;

// Adapts a RecordingScrollBar to the calls the ControlCases typed tests make; value() and shown()
// both read bar_.Value(), and changes_ counts how often the bar's change handler has run.
class RecordingBarAdapter {
 public:
  static constexpr bool kTakesNumbers = true;
  RecordingBarAdapter() {
    // The handler is registered in the constructor, so every change from then on is counted,
    // including those the program makes through program_sets.
    bar_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { bar_.Value(value); }
  void user_puts(int value) { bar_.user_sets(value); }
  void user_types(double number) { bar_.user_gives(number); }
  void user_steps(int count) { bar_.user_steps(count); }
  void user_pages(int count) { bar_.user_pages(count); }
  int value() const { return bar_.Value(); }
  int shown() const { return bar_.Value(); }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) { bar_.spoken(name, words); }
  std::string heard() const { return bar_.spoken_name() + ": " + bar_.spoken_value(); }

 private:
  RecordingScrollBar bar_{kCaseBar};
  int changes_ = 0;
};

class RecordingSettingAdapter {
 public:
  static constexpr bool kTakesNumbers = true;
  RecordingSettingAdapter() {
    // The last field is the name that heard() reads back through setting_.shown.name until tell()
    // describes the setting again.
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", "Name"});
    setting_.on_change([this] { ++changes_; });
  }
  void program_sets(int value) { setting_.Value(value); }
  // user_slides_to is given the value measured from kCaseSetting.min; for example, a minimum of 10
  // and a value of 15 pass 5.
  void user_puts(int value) { setting_.user_slides_to(value - kCaseSetting.min); }
  void user_types(double number) { setting_.user_types_shown(number); }
  void user_steps(int count) { setting_.user_steps(count); }
  void user_pages(int count) { setting_.user_pages(count); }
  int value() const { return setting_.Value(); }
  int shown() const { return setting_.Value(); }
  int changes() const { return changes_; }
  void tell(const std::string& name, const std::string& words) {
    // Describing again with the given name is what lets heard() report it, since heard() reads the
    // name from shown rather than keeping its own copy.
    setting_.describe(kCaseSetting, {"Title", "", "low", "high", "tip", name});
    setting_.value_text(words);
  }
  std::string heard() const { return setting_.shown.name + ": " + setting_.spoken(); }

 private:
  RecordingSetting setting_;
  int changes_ = 0;
};

using RecordingControls = ::testing::Types<RecordingBarAdapter, RecordingSettingAdapter>;
// Runs every ControlCases test once for each of the two adapters.
INSTANTIATE_TYPED_TEST_SUITE_P(Recording, ControlCases, RecordingControls);

}  // namespace
}  // namespace moonshade::test
