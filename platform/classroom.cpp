#include "platform/classroom.h"

#include <algorithm>
#include <cmath>

namespace moonshade::platform {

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

const ViewElement* ViewLayout::find(std::string_view name) const {
  for (const ViewElement& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}

void SettingValue::design(const SettingDesign& design) {
  design_ = design;
  set(value_);
}

void SettingValue::set(int value) {
  value_ = std::clamp(value, design_.min, std::max(design_.min, design_.max));
}

bool SettingValue::user_sets(int value) {
  const int before = value_;
  set(value);
  return value_ != before;
}

bool SettingValue::user_slides_to(int position) {
  return user_sets(value_at_position(design_, position));
}

bool SettingValue::user_types(double shown) {
  if (!std::isfinite(shown) || !(design_.shown > 0.0)) return false;
  const double steps = std::clamp(shown / design_.shown, -2.0e9, 2.0e9);
  return user_sets(static_cast<int>(std::lround(steps)));
}

}  // namespace moonshade::platform
