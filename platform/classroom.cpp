#include "platform/classroom.h"

#include <algorithm>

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

}  // namespace moonshade::platform
