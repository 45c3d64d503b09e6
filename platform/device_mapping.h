// A surface's user units to the device pixels of its picture: the offset
// from the scale's origin times the pixels per unit. Every conversion is
// made in double precision from the single-precision user coordinates.
#pragma once

#include <cmath>

#include "platform/canvas_state.h"

namespace moonshade::platform {

class DeviceMapping {
 public:
  // Two values converted at once, each lane exactly as the one-value
  // conversion computes it.
  using Pair = double __attribute__((vector_size(16)));

  // The mapping of a fresh surface without a picture: everything at 0.
  DeviceMapping() = default;
  // The mapping of a surface with the scale in `state` onto a picture of
  // image_width x image_height pixels.
  DeviceMapping(const CanvasState& state, int image_width, int image_height)
      : left_(state.left),
        top_(state.top),
        width_(state.width),
        image_width_(image_width),
        x_pixels_(image_width / static_cast<double>(state.width)),
        y_pixels_(image_height / static_cast<double>(state.height)) {}

  double x(float x) const { return (static_cast<double>(x) - left_) * x_pixels_; }
  double y(float y) const { return (static_cast<double>(y) - top_) * y_pixels_; }
  // The point (x, y).
  Pair point(float x, float y) const {
    const Pair p = {x, y}, origin = {left_, top_}, pixels = {x_pixels_, y_pixels_};
    return (p - origin) * pixels;
  }
  // The two x of a horizontal line.
  Pair xs(float x1, float x2) const {
    const Pair p = {x1, x2}, origin = {left_, left_}, pixels = {x_pixels_, x_pixels_};
    return (p - origin) * pixels;
  }
  // A circle's radius in pixels, measured along x.
  double radius(float radius) const {
    return std::abs(static_cast<double>(radius) / width_ * image_width_);
  }

 private:
  double left_ = 0.0, top_ = 0.0, width_ = 0.0;
  int image_width_ = 0;
  double x_pixels_ = 0.0, y_pixels_ = 0.0;
};

}  // namespace moonshade::platform
