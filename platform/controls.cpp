#include "platform/controls.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace moonshade::platform {

// ------------------------------------------------------------ bounded value

BoundedValue::BoundedValue(int min, int max, int small_step, int large_step, int value) {
  design(min, max, small_step, large_step);
  set(value);
}

void BoundedValue::design(int min, int max, int small_step, int large_step) {
  min_ = min;
  max_ = std::max(min, max);
  small_ = small_step;
  large_ = large_step;
  set(value_);
}

void BoundedValue::set(int value) {
  value_ = std::clamp(value, min_, max_);
}

bool BoundedValue::user_sets(int value) {
  const int before = value_;
  set(value);
  return value_ != before;
}

bool BoundedValue::user_gives(double value) {
  if (!std::isfinite(value)) return false;
  // Far outside any range an int can hold is as far as the range goes.
  return user_sets(static_cast<int>(std::lround(std::clamp(value, -2.0e9, 2.0e9))));
}

bool BoundedValue::user_moves(long long by) {
  const long long to = std::clamp<long long>(value_ + by, INT_MIN, INT_MAX);
  return user_sets(static_cast<int>(to));
}

bool BoundedValue::user_steps(int count) {
  return user_moves(static_cast<long long>(count) * small_);
}

bool BoundedValue::user_pages(int count) {
  return user_moves(static_cast<long long>(count) * large_);
}

void BoundedValue::user_grabs() {
  dragging_ = true;
  grabbed_at_ = value_;
}

void BoundedValue::user_drags_to(int value) {
  if (!dragging_) user_grabs();
  set(value);
}

bool BoundedValue::user_lets_go() {
  if (!dragging_) return false;
  dragging_ = false;
  return value_ != grabbed_at_;
}

// ------------------------------------------------------------ spoken text

std::string spoken_value(std::string_view label, std::string_view number, std::string_view unit,
                         std::string_view remark) {
  std::string text(label);
  if (!text.empty()) text += ' ';
  text += number;
  text += unit;
  if (!remark.empty()) {
    text += ", ";
    text += remark;
  }
  return text;
}

bool SpokenText::name(const std::string& name) {
  if (name == name_) return false;
  name_ = name;
  return true;
}

bool SpokenText::words(const std::string& words) {
  if (words == words_) return false;
  words_ = words;
  return true;
}

bool SpokenText::tell(const std::string& name, const std::string& words) {
  const bool named = this->name(name);
  return this->words(words) || named;
}

std::string SpokenText::both() const {
  if (name_.empty()) return words_;
  if (words_.empty()) return name_;
  return name_ + ": " + words_;
}

// ------------------------------------------------------------ setting

namespace {

int fine_positions(const SettingDesign& d) {
  return std::clamp(d.fine_until, d.min, d.max) - d.min;
}

int coarse_step(const SettingDesign& d) {
  return std::max(d.coarse_step, 1);
}

}  // namespace

int slider_positions(const SettingDesign& d) {
  const int fine = fine_positions(d);
  const int rest = d.max - d.min - fine;
  return fine + (rest + coarse_step(d) - 1) / coarse_step(d) + 1;
}

int slider_position(const SettingDesign& d, int value) {
  value = std::clamp(value, d.min, std::max(d.min, d.max));
  const int fine = fine_positions(d);
  if (value - d.min <= fine) return value - d.min;
  if (value == d.max) return slider_positions(d) - 1;
  return fine + (value - d.min - fine) / coarse_step(d);
}

int value_at_position(const SettingDesign& d, int position) {
  position = std::clamp(position, 0, slider_positions(d) - 1);
  const int fine = fine_positions(d);
  if (position <= fine) return d.min + position;
  return std::min(d.min + fine + (position - fine) * coarse_step(d), d.max);
}

void SettingValue::design(const SettingDesign& design) {
  design_ = design;
  value_.design(design.min, design.max, 1, page_positions());
}

int SettingValue::page_positions() const {
  return std::max(1, slider_positions(design_) / 10);
}

bool SettingValue::user_sets(int value) {
  return enabled_ && value_.user_sets(value);
}

bool SettingValue::user_slides_to(int position) {
  return user_sets(value_at_position(design_, position));
}

bool SettingValue::user_types(double shown) {
  if (!std::isfinite(shown) || !(design_.shown > 0.0)) return false;
  const double steps = std::clamp(shown / design_.shown, -2.0e9, 2.0e9);
  return user_sets(static_cast<int>(std::lround(steps)));
}

bool SettingValue::user_steps(int count) {
  const long long to =
      std::clamp<long long>(static_cast<long long>(position()) + count, -1, INT_MAX);
  // Below the first position is the first position.
  return user_slides_to(static_cast<int>(std::max<long long>(to, 0)));
}

bool SettingValue::user_pages(int count) {
  return user_steps(static_cast<int>(
      std::clamp<long long>(static_cast<long long>(count) * page_positions(), INT_MIN, INT_MAX)));
}

bool SettingValue::enable(bool on) {
  if (on == enabled_) return false;
  enabled_ = on;
  return true;
}

// ------------------------------------------------------------ choice

void ChoiceValue::describe(const std::string& title, const std::vector<std::string>& options,
                           const std::string& tooltip) {
  title_ = title;
  options_ = options;
  tooltip_ = tooltip;
  chosen_ = kept(chosen_);
}

int ChoiceValue::kept(long long index) const {
  const long long last = std::max<long long>(static_cast<long long>(options_.size()) - 1, 0);
  return static_cast<int>(std::clamp<long long>(index, 0, last));
}

void ChoiceValue::set(int index) {
  chosen_ = kept(index);
}

bool ChoiceValue::user_chooses(int index) {
  const int before = chosen_;
  set(index);
  return chosen_ != before;
}

bool ChoiceValue::user_gives(double index) {
  if (!std::isfinite(index)) return false;
  return user_chooses(static_cast<int>(std::lround(std::clamp(index, -1.0, 1.0e6))));
}

// ------------------------------------------------------------ action

bool ActionState::texts(const std::string& caption, const std::string& tooltip) {
  if (caption == caption_ && tooltip == tooltip_) return false;
  caption_ = caption;
  tooltip_ = tooltip;
  return true;
}

bool ActionState::user_clicks() {
  if (!enabled_) return false;
  if (switch_) pressed_ = !pressed_;
  return true;
}

}  // namespace moonshade::platform
