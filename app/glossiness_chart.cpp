#include "app/glossiness_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace moonshade {

namespace {

constexpr platform::Colour kRed = platform::RGB(255, 0, 0);

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

void line(platform::Canvas& c, double x1, double y1, double x2, double y2) {
  c.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2));
}

void red_line(platform::Canvas& c, double x1, double y1, double x2, double y2) {
  c.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2), kRed);
}

}  // namespace

double lobe_nh(double theta_deg) {
  const double t = radians(theta_deg);
  const double s = std::sin(t);
  const double c = std::cos(t);
  const double root2 = std::sqrt(2.0);
  return (1.0 / root2 + s) / std::sqrt(root2 * s + root2 * c + 2.0);
}

double lobe_radius(double k, double theta_deg) {
  const double d = k / (k + 1.0 - lobe_nh(theta_deg));
  return d * d;
}

GlossinessLobe glossiness_lobe(double k) {
  GlossinessLobe lobe;
  lobe.max = 0.0;
  if (std::isfinite(k) && k > 0.0) {
    for (int theta = 0; theta <= 180; ++theta) {
      lobe.r[theta] = lobe_radius(k, theta);
      if (lobe.r[theta] > lobe.max) lobe.max = lobe.r[theta];
    }
  }
  if (!(lobe.max > 0.0)) lobe.max = 1.0;
  return lobe;
}

void draw_glossiness_chart(platform::Canvas& canvas, double surface_glossiness) {
  canvas.Cls();
  canvas.AutoRedraw(true);
  const double max = glossiness_lobe(surface_glossiness).max;
  canvas.Scale(static_cast<float>(-1.1 * max), static_cast<float>(1.1 * max),
               static_cast<float>(1.1 * max), static_cast<float>(-max / 5.0));
  draw_glossiness_lines(canvas, surface_glossiness);
}

GlossinessLobe law_lobe(ReflectionLaw law, double k) {
  if (law == ReflectionLaw::kModel) return glossiness_lobe(k);
  GlossinessLobe lobe;
  // The light falls from 45 degrees: cos i is the same for every view, and
  // cos e is the sine of the view's angle with the surface.
  const double cos_i = std::cos(radians(45.0));
  lobe.max = 1.0;
  for (int theta = 0; theta <= 180; ++theta) {
    const double cos_e = std::max(std::sin(radians(theta)), 0.0);
    lobe.r[theta] = law == ReflectionLaw::kMatte ? cos_i : 2.0 * cos_i / (cos_i + cos_e);
    lobe.max = std::max(lobe.max, lobe.r[theta]);
  }
  return lobe;
}

void draw_glossiness_lines(platform::Canvas& canvas, double surface_glossiness) {
  draw_lobe_lines(canvas, glossiness_lobe(surface_glossiness));
}

void draw_lobe_lines(platform::Canvas& canvas, const GlossinessLobe& lobe) {
  const double max = lobe.max;

  // Axes in fixed chart units.
  line(canvas, -1.5, 0.0, 1.5, 0.0);
  line(canvas, 0.0, -0.5, 0.0, 1.5);

  // The lobe, and an outward arrow every 10 degrees with its head on it.
  const double barb = max / 10.0;
  for (int i = 0; i < 180; ++i) {
    const double a = radians(i);
    const double b = radians(i + 1);
    const double px = lobe.r[i] * std::cos(a);
    const double py = lobe.r[i] * std::sin(a);
    line(canvas, px, py, lobe.r[i + 1] * std::cos(b), lobe.r[i + 1] * std::sin(b));
    if (i % 10 == 0) {
      canvas.DrawWidth(2);
      const double foot = lobe.r[i] / 20.0;  // the shaft starts near the origin
      line(canvas, foot * std::cos(a), foot * std::sin(a), px, py);
      const double before = radians(i - 10);
      const double after = radians(i + 10);
      line(canvas, px, py, px - barb * std::cos(before), py - barb * std::sin(before));
      line(canvas, px, py, px - barb * std::cos(after), py - barb * std::sin(after));
      canvas.DrawWidth(1);
    }
  }

  // Incident and mirror directions, of fixed length.
  red_line(canvas, 0.0, 0.0, 1.0, 1.0);
  red_line(canvas, 0.0, 0.0, -1.0, 1.0);

  canvas.DrawWidth(2);
  // Mirrored ray, pointing away from the origin.
  red_line(canvas, -max / 1.5, max / 1.5, -max / 1.1, max / 1.1);
  const double tx = -max / 1.1;
  const double ty = max / 1.1;
  red_line(canvas, tx, ty, tx - barb * std::cos(radians(125)), ty - barb * std::sin(radians(125)));
  red_line(canvas, tx, ty, tx - barb * std::cos(radians(145)), ty - barb * std::sin(radians(145)));
  // Incident ray, pointing towards the origin.
  red_line(canvas, max / 1.5, max / 1.5, max / 1.1, max / 1.1);
  const double sx = max / 1.5;
  const double sy = max / 1.5;
  red_line(canvas, sx, sy, sx + barb * std::cos(radians(35)), sy + barb * std::sin(radians(35)));
  red_line(canvas, sx, sy, sx + barb * std::cos(radians(65)), sy + barb * std::sin(radians(65)));
  canvas.DrawWidth(1);
}

}  // namespace moonshade
