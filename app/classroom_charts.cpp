#include "app/classroom_charts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/classroom_texts.h"
#include "app/glossiness_chart.h"

namespace moonshade {

namespace {

using platform::RGB;
namespace tc = texts::classroom;

constexpr platform::Colour kLabelColour = RGB(20, 20, 20);
constexpr platform::Colour kRayColour = RGB(200, 0, 0);

void label(platform::Canvas& canvas, double x, double y, const char* text,
           platform::Colour colour = kLabelColour) {
  canvas.ForeColor(colour);
  canvas.CurrentX(static_cast<float>(x));
  canvas.CurrentY(static_cast<float>(y));
  canvas.Print(text);
}

void segment(platform::Canvas& canvas, double x1, double y1, double x2, double y2,
             platform::Colour colour) {
  canvas.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), colour);
}

// An arrow from (x1, y1) to (x2, y2), its head `head` units long.
void arrow(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double head,
           platform::Colour colour) {
  segment(canvas, x1, y1, x2, y2, colour);
  const double a = std::atan2(y2 - y1, x2 - x1);
  for (double side : {-0.45, 0.45}) {
    segment(canvas, x2, y2, x2 - head * std::cos(a + side), y2 - head * std::sin(a + side), colour);
  }
}

// What the diagram must show, in its units: the Sun's circle at every
// angle, the Earth, and room for the names.
// The diagram is a sketch: the Sun nearer than in the position window, so
// that the bodies are large enough to see in a low, wide picture.
constexpr double kDiagramLeft = -25.0, kDiagramRight = 44.0;
constexpr double kDiagramHalfHeight = 42.0;
constexpr double kSunDistance = 31.0;
constexpr double kSunRadius = 6.0, kMoonRadius = 3.0, kEarthRadius = 3.5;
constexpr double kEarthY = -17.0;

}  // namespace

void draw_labelled_lobe(platform::Canvas& canvas, double k) {
  draw_glossiness_chart(canvas, k);
  const double max = glossiness_lobe(k).max;
  canvas.DrawWidth(1);
  label(canvas, 0.12 * max, 1.08 * max, tc::kIncoming, kRayColour);
  label(canvas, -1.08 * max, 1.08 * max, tc::kMirrorDirection, kRayColour);
  label(canvas, 0.45 * max, -0.03 * max, tc::kSurface);
  label(canvas, -1.08 * max, -0.03 * max, tc::kLobe);
}

DiagramRect positions_rect(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const double need_w = kDiagramRight - kDiagramLeft;
  const double need_h = 2 * kDiagramHalfHeight;
  // Units per pixel, the same across and down, so that everything fits.
  const double unit = std::max(need_w / width, need_h / height);
  const double cx = (kDiagramLeft + kDiagramRight) / 2;
  const double half_w = unit * width / 2, half_h = unit * height / 2;
  return {cx - half_w, half_h, cx + half_w, -half_h};
}

void draw_labelled_positions(platform::Canvas& canvas, int angle, int width, int height) {
  const DiagramRect r = positions_rect(width, height);
  canvas.Cls();
  canvas.Scale(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
               static_cast<float>(r.bottom));
  canvas.DrawWidth(2);
  canvas.DrawStyle(0);
  canvas.FillStyle(0);

  const double a = angle * std::numbers::pi / 180;
  const double sx = kSunDistance * std::cos(a), sy = -kSunDistance * std::sin(a);
  // The sunlight, from the Sun to the Moon, and the line of sight from the
  // Earth.
  const double d = std::hypot(sx, sy);
  arrow(canvas, sx * (1 - (kSunRadius + 2) / d), sy * (1 - (kSunRadius + 2) / d),
        sx * (kMoonRadius + 1.5) / d, sy * (kMoonRadius + 1.5) / d, 3.0, RGB(230, 150, 0));
  arrow(canvas, 0.0, kEarthY + kEarthRadius + 1, 0.0, -kMoonRadius - 1.5, 2.5, RGB(40, 90, 220));
  canvas.DrawWidth(1);

  canvas.FillColor(RGB(40, 90, 220));
  canvas.Circle(0.0f, static_cast<float>(kEarthY), static_cast<float>(kEarthRadius),
                RGB(20, 50, 150));
  canvas.FillColor(RGB(160, 160, 160));
  canvas.Circle(0.0f, 0.0f, static_cast<float>(kMoonRadius), RGB(90, 90, 90));
  canvas.FillColor(RGB(255, 200, 0));
  canvas.Circle(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(kSunRadius),
                RGB(210, 130, 0));

  // The names beside the bodies (text hangs down from its point), the
  // Sun's below it, or above it when it is low in the diagram.
  label(canvas, -24.0, 8.0, tc::kMoon);
  label(canvas, -24.0, kEarthY + 2.5, tc::kEarth);
  // The Sun's name below it, or above it when it is low in the diagram.
  const double name_y = sy > -20 ? sy - kSunRadius - 1.0 : sy + kSunRadius + 6.0;
  label(canvas, sx - 4.0, name_y, tc::kSun);
  // The light's name above its arrow, or on its right when the arrow is
  // steep, away from the Earth.
  if (std::abs(sy) < 8.0)
    label(canvas, sx / 2 - 10.0, sy / 2 + 13.0, tc::kSunlight, RGB(190, 110, 0));
  else
    label(canvas, sx / 2 + 4.0, sy / 2 + 4.0, tc::kSunlight, RGB(190, 110, 0));
}

}  // namespace moonshade
