#include "app/position_diagram.h"

#include <cmath>
#include <numbers>

namespace moonshade {

void draw_position_diagram(platform::Canvas& canvas, int angle) {
  using platform::RGB;
  const double d = 50.0;  // the Sun's distance from the Moon

  canvas.Cls();
  canvas.FillStyle(0);
  canvas.DrawStyle(0);
  canvas.Scale(static_cast<float>(-d / 10), static_cast<float>(1.1 * d),
               static_cast<float>(1.1 * d), static_cast<float>(-1.1 * d));

  // Earth, where the observer is.
  canvas.FillColor(RGB(0, 0, 255));
  canvas.Circle(0.0f, -20.0f, 3.0f, RGB(0, 0, 255));
  // Moon.
  canvas.FillColor(RGB(0, 255, 0));
  canvas.Circle(0.0f, 0.0f, 2.0f, RGB(0, 255, 0));
  // Sun.
  const double a = angle * std::numbers::pi / 180;
  canvas.FillColor(RGB(255, 255, 0));
  canvas.Circle(static_cast<float>(d * std::cos(a)), static_cast<float>(-d * std::sin(a)), 7.0f,
                RGB(255, 255, 0));
}

}  // namespace moonshade
