// What a control is, apart from how a host shows it: a value kept within a
// range and moved in steps, a choice among named options, a button. Every
// host (and the recording double) keeps one of these behind each widget: the
// widget tells the model what the user did, and the model decides whether
// that is a change and what the widget shows and a screen reader speaks.
// Nothing here knows a toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moonshade::platform {

// A scroll bar's design: its range, its steps for a click on the track and
// on an arrow, and its value when it is first shown.
struct BarDesign {
  int min, max, large_change, small_change, initial;
};

// A whole number kept within [min, max] (an empty range is its min alone),
// which the user moves by small and large steps. The program sets it
// silently; what the user does is a change only when the value has changed.
class BoundedValue {
 public:
  BoundedValue() = default;
  BoundedValue(int min, int max, int small_step, int large_step, int value);
  explicit BoundedValue(const BarDesign& design)
      : BoundedValue(design.min, design.max, design.small_change, design.large_change,
                     design.initial) {}

  int value() const { return value_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int small_step() const { return small_; }
  int large_step() const { return large_; }

  // A new range and steps; the value is kept in range.
  void design(int min, int max, int small_step, int large_step);
  // The program sets it (kept in range).
  void set(int value);
  // The user sets it (kept in range); true when the value has changed.
  bool user_sets(int value);
  // The user gives a number (a page's report, a typed number): rounded to
  // the nearest whole one; one that is not finite changes nothing.
  bool user_gives(double value);
  // The user moves it by `count` small or large steps (negative: down).
  bool user_steps(int count);
  bool user_pages(int count);
  // A drag of the thumb: the value follows it (kept in range), and letting
  // go is one change when the value is not the one it was grabbed at.
  void user_grabs();
  void user_drags_to(int value);
  bool user_lets_go();

 private:
  bool user_moves(long long by);
  int min_ = 0, max_ = 0, small_ = 1, large_ = 1, value_ = 0;
  bool dragging_ = false;
  int grabbed_at_ = 0;
};

// The value in words as a screen reader speaks it: "glossiness 0.01,
// smooth", "angle 2°": the label, the number in the units shown, and a word
// or phrase after a comma.
std::string spoken_value(std::string_view label, std::string_view number,
                         std::string_view unit = {}, std::string_view remark = {});

// What a screen reader was told of a control: its name and its value in
// words. Telling it the same again is no news.
class SpokenText {
 public:
  // True when either has changed.
  bool name(const std::string& name);
  bool words(const std::string& words);
  bool tell(const std::string& name, const std::string& words);
  const std::string& name() const { return name_; }
  const std::string& words() const { return words_; }
  // Both in one line, as an accessible name: "Moon A surface: glossiness
  // 0.01, smooth"; the words alone without a name.
  std::string both() const;

 private:
  std::string name_, words_;
};

// A bar of the controls panel: its value and what a screen reader hears.
struct BarModel {
  explicit BarModel(const BarDesign& design) : value(design) {}
  BoundedValue value;
  SpokenText spoken;
};

// How a value runs on its slider: one slider position per step from `min`
// up to `fine_until`, then one per `coarse_step` steps up to `max` (which
// always has a position of its own). The number box shows value * `shown`
// with `decimals` decimals and takes any step.
struct SettingDesign {
  int min, max, fine_until, coarse_step;
  double shown;
  int decimals;
};

// The number of slider positions, the position a value takes (the nearest
// one below it between two coarse positions) and the value at a position.
int slider_positions(const SettingDesign& d);
int slider_position(const SettingDesign& d, int value);
int value_at_position(const SettingDesign& d, int position);

// A setting's value, moved with a slider (by positions) or typed into a
// number box (as value * design.shown), and the rule every host follows: a
// value from the user or the program is kept within the design's range, and
// a user's change is one only when the value has changed. A disabled
// setting takes nothing from the user.
class SettingValue {
 public:
  void design(const SettingDesign& design);
  const SettingDesign& design() const { return design_; }
  int value() const { return value_.value(); }
  // The program sets it (kept in range).
  void set(int value) { value_.set(value); }
  // The user sets it; true when the value has changed.
  bool user_sets(int value);
  // The user moves the slider to `position`, or types the number `shown`
  // (value * design.shown) into the box: a number that is not finite changes
  // nothing.
  bool user_slides_to(int position);
  bool user_types(double shown);
  // The user moves the slider by `count` positions, or by `count` of its
  // large steps (a tenth of its positions).
  bool user_steps(int count);
  bool user_pages(int count);
  // The slider's position, its large step in positions, and the number the
  // box shows.
  int position() const { return slider_position(design_, value()); }
  int page_positions() const;
  double shown() const { return value() * design_.shown; }

  bool enabled() const { return enabled_; }
  // True when it changed.
  bool enable(bool on);

  SpokenText spoken;

 private:
  SettingDesign design_{0, 0, 0, 1, 1.0, 0};
  BoundedValue value_;
  bool enabled_ = true;
};

// A choice among named options, the first one 0: whatever the program or
// the user picks is kept among them (no options: 0), and the user's pick is
// a change only when it is another option.
class ChoiceValue {
 public:
  void describe(const std::string& title, const std::vector<std::string>& options,
                const std::string& tooltip);
  const std::string& title() const { return title_; }
  const std::vector<std::string>& options() const { return options_; }
  const std::string& tooltip() const { return tooltip_; }
  int chosen() const { return chosen_; }
  void set(int index);
  bool user_chooses(int index);
  // A number the page reported: the nearest option; nothing when not finite.
  bool user_gives(double index);

 private:
  int kept(long long index) const;
  std::string title_, tooltip_;
  std::vector<std::string> options_;
  int chosen_ = 0;
};

// A button: its caption and tooltip, whether it takes clicks, and for a
// switch whether it is pressed. A click is one only when it is enabled; a
// switch's click presses or releases it.
class ActionState {
 public:
  explicit ActionState(bool is_switch = false) : switch_(is_switch) {}
  // True when either text changed.
  bool texts(const std::string& caption, const std::string& tooltip);
  const std::string& caption() const { return caption_; }
  const std::string& tooltip() const { return tooltip_; }
  bool enabled() const { return enabled_; }
  void enable(bool on) { enabled_ = on; }
  bool is_switch() const { return switch_; }
  bool pressed() const { return pressed_; }
  // The program presses or releases a switch.
  void press(bool on) { pressed_ = switch_ && on; }
  // The user clicks it; true when that counts.
  bool user_clicks();

 private:
  bool switch_;
  bool enabled_ = true;
  bool pressed_ = false;
  std::string caption_, tooltip_;
};

}  // namespace moonshade::platform
