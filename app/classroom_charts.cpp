#include "app/classroom_charts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "app/classroom_texts.h"
#include "app/glossiness_chart.h"

namespace moonshade {

namespace {

using platform::RGB;
namespace tc = texts::classroom;

constexpr platform::Colour kLabelColour = RGB(20, 20, 20);
constexpr platform::Colour kRayColour = RGB(200, 0, 0);

void label(platform::Canvas& canvas, double x, double y, const std::string& text,
           platform::Colour colour = kLabelColour) {
  canvas.ForeColor(colour);
  canvas.CurrentX(static_cast<float>(x));
  canvas.CurrentY(static_cast<float>(y));
  canvas.Print(text);
}

// Where a label starting at x must start instead so as to end by `right`:
// further left only when it would run past it (a longer translation).
double fitted(platform::Canvas& canvas, double x, const std::string& text, double right) {
  return std::min(x, right - canvas.TextWidth(text));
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
constexpr double kSketchSunDistance = 31.0;
constexpr double kSunRadius = 6.0, kMoonRadius = 3.0, kEarthRadius = 3.5;
constexpr double kEarthY = -17.0;

// A plot's frame on a picture of width x height pixels, in pixels: room on
// the left and below for the scale's numbers, above for the title.
struct Plot {
  double left, top, right, bottom;
  double x(double t) const { return left + t * (right - left); }  // t in 0..1
  double y(double percent) const { return bottom - percent / 100.0 * (bottom - top); }
};

Plot plot_frame(platform::Canvas& canvas, int width, int height, const std::string& title) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  canvas.Cls();
  canvas.Scale(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
  canvas.DrawStyle(0);
  canvas.DrawWidth(1);
  const double line = std::clamp(height / 9.0, 10.0, 40.0);
  const Plot p{std::min(0.16 * width, 4.0 * line), 1.6 * line, width - 0.04 * width,
               height - 1.5 * line};
  // The title from the plot's left edge, or nearer the picture's when it is
  // too long for that.
  label(canvas, std::max(2.0, fitted(canvas, p.left, title, width - 2.0)), 0.2 * line, title);
  const platform::Colour axis = RGB(60, 60, 60);
  segment(canvas, p.left, p.top, p.left, p.bottom, axis);
  segment(canvas, p.left, p.bottom, p.right, p.bottom, axis);
  for (int percent : {0, 50, 100}) {
    const double y = p.y(percent);
    segment(canvas, p.left - 4, y, p.left, y, axis);
    if (percent > 0) segment(canvas, p.left, y, p.right, y, RGB(225, 225, 225));
    label(canvas, 2.0, y - 0.5 * line, percent == 100 ? "100 %" : percent == 50 ? "50" : "0");
  }
  return p;
}

// A polyline through the finite values, each at its share of the width.
void polyline(platform::Canvas& canvas, const Plot& p, const std::vector<double>& values,
              platform::Colour colour) {
  const std::size_t n = values.size();
  for (std::size_t i = 1; i < n; ++i) {
    if (!std::isfinite(values[i - 1]) || !std::isfinite(values[i])) continue;
    const double t0 = static_cast<double>(i - 1) / static_cast<double>(n - 1);
    const double t1 = static_cast<double>(i) / static_cast<double>(n - 1);
    segment(canvas, p.x(t0), p.y(values[i - 1]), p.x(t1), p.y(values[i]), colour);
  }
}

constexpr platform::Colour kColourA = RGB(200, 30, 30);
constexpr platform::Colour kColourB = RGB(30, 70, 220);
constexpr platform::Colour kColourMatte = RGB(20, 140, 40);
constexpr platform::Colour kColourLunar = RGB(210, 120, 0);

}  // namespace

ChartLabels chart_labels(const std::function<std::string(const platform::Text&)>& translate) {
  ChartLabels l;
  l.sun = translate(tc::kSun);
  l.moon = translate(tc::kMoon);
  l.earth = translate(tc::kEarth);
  l.sunlight = translate(tc::kSunlight);
  l.incoming = translate(tc::kIncoming);
  l.mirror_direction = translate(tc::kMirrorDirection);
  l.surface = translate(tc::kSurface);
  l.lobe = translate(tc::kLobe);
  l.moon_a = translate(tc::kMoonA);
  l.moon_b = translate(tc::kMoonB);
  l.mark_a = translate(tc::kMarkA);
  l.mark_b = translate(tc::kMarkB);
  l.matte = translate(tc::kLawMatte);
  l.lunar = translate(tc::kLawLunar);
  l.curve_title = translate(tc::kCurveTitle);
  l.profile_title = translate(tc::kProfileTitle);
  l.away_from_sun = translate(tc::kAwayFromSun);
  l.towards_sun = translate(tc::kTowardsSun);
  l.glossiness_axis = translate(tc::kGlossinessAxis);
  return l;
}

void draw_brightness_curve(platform::Canvas& canvas, int width, int height, const CurveChart& chart,
                           const ChartLabels& labels) {
  const Plot p = plot_frame(canvas, width, height, labels.curve_title);
  const double line = std::clamp(height / 9.0, 10.0, 40.0);
  // The references, with their names at the right.
  canvas.DrawWidth(2);
  canvas.DrawStyle(1);
  for (const auto& [mean, colour] :
       {std::pair{chart.matte, kColourMatte}, std::pair{chart.lunar, kColourLunar}}) {
    segment(canvas, p.left, p.y(mean), p.right, p.y(mean), colour);
  }
  canvas.DrawStyle(0);
  const bool lunar_above = chart.lunar >= chart.matte;
  label(canvas, fitted(canvas, p.right - 6.0 * line, labels.lunar, p.right),
        p.y(chart.lunar) - (lunar_above ? 1.1 * line : -0.1 * line), labels.lunar, kColourLunar);
  label(canvas, fitted(canvas, p.right - 6.0 * line, labels.matte, p.right),
        p.y(chart.matte) + (lunar_above ? 0.1 * line : -1.1 * line), labels.matte, kColourMatte);

  // The model's curve.
  std::vector<double> means;
  for (const SweepPoint& point : chart.curve) means.push_back(point.readout.mean_brightness);
  polyline(canvas, p, means, RGB(20, 20, 20));
  canvas.DrawWidth(1);

  // The Moons, marked where they stand.
  canvas.FillStyle(0);
  for (const auto& [mark, colour, name] : {std::tuple{chart.a, kColourA, &labels.mark_a},
                                           std::tuple{chart.b, kColourB, &labels.mark_b}}) {
    const double x = p.x(mark.glossiness / 200.0), y = p.y(mark.mean);
    canvas.FillColor(colour);
    canvas.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(line / 4),
                  colour);
    label(canvas, x + line / 3, y - 1.1 * line, *name, colour);
  }
  // The glossiness scale.
  for (const auto& [t, text] :
       {std::pair{0.0, &labels.glossiness_scale[0]}, std::pair{0.5, &labels.glossiness_scale[1]},
        std::pair{1.0, &labels.glossiness_scale[2]}}) {
    segment(canvas, p.x(t), p.bottom, p.x(t), p.bottom + 4, RGB(60, 60, 60));
    label(canvas,
          p.x(t) - (t > 0.9   ? 1.8 * line
                    : t > 0.1 ? 0.9 * line
                              : 0.0),
          p.bottom + 0.2 * line, *text);
  }
  // The axis's name between the middle number and the last, clear of the
  // last.
  label(canvas,
        fitted(canvas, p.x(0.5) + 1.4 * line, labels.glossiness_axis, p.x(1.0) - 2.1 * line),
        p.bottom + 0.2 * line, labels.glossiness_axis);
}

void draw_brightness_profile(platform::Canvas& canvas, int width, int height,
                             const ProfileChart& chart, const ChartLabels& labels) {
  const Plot p = plot_frame(canvas, width, height, labels.profile_title);
  const double line = std::clamp(height / 9.0, 10.0, 40.0);
  canvas.DrawWidth(2);
  canvas.DrawStyle(1);
  polyline(canvas, p, chart.matte, kColourMatte);
  polyline(canvas, p, chart.lunar, kColourLunar);
  canvas.DrawStyle(0);
  polyline(canvas, p, chart.a, kColourA);
  polyline(canvas, p, chart.b, kColourB);
  canvas.DrawWidth(1);
  // The legend, in a row under the title: a quarter of the width each; when
  // a name would run into the next one or, the last, off the picture, one
  // after the other with the Moons named by their letters, as on the curve.
  const double quarter = (p.right - p.left) / 4;
  double x = p.left + 0.3 * line;
  const bool crowded = canvas.TextWidth(labels.moon_a) > quarter ||
                       canvas.TextWidth(labels.moon_b) > quarter ||
                       canvas.TextWidth(labels.matte) > quarter ||
                       x + 3 * quarter + canvas.TextWidth(labels.lunar) > width - 2.0;
  const std::tuple<const std::string&, platform::Colour> names[] = {
      {crowded ? labels.mark_a : labels.moon_a, kColourA},
      {crowded ? labels.mark_b : labels.moon_b, kColourB},
      {labels.matte, kColourMatte},
      {labels.lunar, kColourLunar}};
  for (const auto& [name, colour] : names) {
    label(canvas, x, p.top - 0.1 * line, name, colour);
    x += crowded ? canvas.TextWidth(name) + line : quarter;
  }
  label(canvas, p.left, p.bottom + 0.2 * line, labels.away_from_sun);
  // Pulled in from the right edge, but never over the other end's name.
  const double away_end = p.left + canvas.TextWidth(labels.away_from_sun) + 0.5 * line;
  label(canvas,
        std::max(std::min(away_end, p.right - 7.5 * line),
                 fitted(canvas, p.right - 7.5 * line, labels.towards_sun, width - 2.0)),
        p.bottom + 0.2 * line, labels.towards_sun);
}

void draw_labelled_lobe(platform::Canvas& canvas, double k, const ChartLabels& labels) {
  draw_glossiness_chart(canvas, k);
  const double max = glossiness_lobe(k).max;
  canvas.DrawWidth(1);
  const double right = canvas.ScaleLeft() + canvas.ScaleWidth();
  label(canvas, fitted(canvas, 0.12 * max, labels.incoming, right), 1.08 * max, labels.incoming,
        kRayColour);
  label(canvas, -1.08 * max, 1.08 * max, labels.mirror_direction, kRayColour);
  label(canvas, fitted(canvas, 0.45 * max, labels.surface, right), -0.03 * max, labels.surface);
  label(canvas, -1.08 * max, -0.03 * max, labels.lobe);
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

void draw_labelled_positions(platform::Canvas& canvas, int angle, int width, int height,
                             const ChartLabels& labels) {
  const DiagramRect r = positions_rect(width, height);
  canvas.Cls();
  canvas.Scale(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
               static_cast<float>(r.bottom));
  canvas.DrawWidth(2);
  canvas.DrawStyle(0);
  canvas.FillStyle(0);

  const double a = angle * std::numbers::pi / 180;
  const double sx = kSketchSunDistance * std::cos(a), sy = -kSketchSunDistance * std::sin(a);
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
  // The Moon's name left of it, further left when it would cover the Moon's
  // middle.
  const double moon_width = canvas.TextWidth(labels.moon);
  const double moon_x =
      -24.0 + moon_width > 0.0 ? std::max(r.left, -kMoonRadius - 0.5 - moon_width) : -24.0;
  label(canvas, moon_x, 8.0, labels.moon);
  label(canvas, -24.0, kEarthY + 2.5, labels.earth);
  // The Sun's name below it, or above it when it is low in the diagram.
  const double name_y = sy > -20 ? sy - kSunRadius - 1.0 : sy + kSunRadius + 6.0;
  label(canvas, sx - 4.0, name_y, labels.sun);
  // The light's name above its arrow, or on its right when the arrow is
  // steep, away from the Earth.
  if (std::abs(sy) < 8.0)
    label(canvas, sx / 2 - 10.0, sy / 2 + 13.0, labels.sunlight, RGB(190, 110, 0));
  else
    label(canvas, sx / 2 + 4.0, sy / 2 + 4.0, labels.sunlight, RGB(190, 110, 0));
}

}  // namespace moonshade
