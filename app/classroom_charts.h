// The classroom view's charts, labelled: the reflection lobe of one Moon's
// surface, the positions of Sun, Moon and Earth, the mean brightness against
// the glossiness and the brightness across the disc.
//
// Each chart prints its labels at the text size it is given, each wholly
// inside its picture, off the other labels and off every line and mark it
// draws: a long title or name wraps, a scale's number that would run into
// another is left out, and the chart itself gives up the room they need.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/brightness_study.h"
#include "platform/canvas.h"
#include "platform/text.h"

namespace moonshade {

// The words the charts print, in the language the view speaks.
struct ChartLabels {
  std::string sun, moon, earth, sunlight;
  std::string incoming, mirror_direction, surface, lobe;
  // The names of a matte surface's chart and of the real Moon's.
  std::string matte_lobe, lunar_lobe;
  std::string moon_a, moon_b, mark_a, mark_b, matte, lunar;
  std::string curve_title, profile_title, away_from_sun, towards_sun, glossiness_axis;
  std::string phase_title, phase_axis, measured;
  // The brightness scale of the phase curve, from the top: 100 %, 10, 1 and
  // 0.1 percent of full Moon.
  std::array<std::string, 4> phase_scale{"100 %", "10", "1", "0.1"};
  // The numbers under the brightness curve: the glossiness 0, 1 and 2.
  std::array<std::string, 3> glossiness_scale{"0.00", "1.00", "2.00"};
  // The height of the canvas's text (its font size) in device pixels, as
  // the view's arrangement gives it.
  double text_px = 14.0;
};
// Every label as `translate` gives it, the numbers as the English show them.
ChartLabels chart_labels(const std::function<std::string(const platform::Text&)>& translate);

// The glossiness chart for glossiness k with the incoming light, the mirror
// direction, the surface and the lobe named, on a picture of width x height
// pixels: the names in its corners, the chart in what they leave.
void draw_labelled_lobe(platform::Canvas& canvas, double k, int width, int height,
                        const ChartLabels& labels);
// The chart of the law a Moon has: the model's lobe for glossiness k, or
// the matte surface's half-circle, or the real Moon's shape, growing
// towards grazing views (law_lobe), each named after what it shows.
void draw_labelled_lobe(platform::Canvas& canvas, ReflectionLaw law, double k, int width,
                        int height, const ChartLabels& labels);

// The Sun, the Moon and the Earth seen from above, named, with the sunlight
// and the line of sight; the same units across and down on a picture of
// width x height pixels, the Sun inside the picture at every angle and the
// sketch as large as leaves its names room at every angle the Sun takes,
// -kSketchAngleLimit..kSketchAngleLimit degrees (all the way round from the
// new Moon to the full one).
inline constexpr int kSketchAngleLimit = 90;
void draw_labelled_positions(platform::Canvas& canvas, int angle, int width, int height,
                             const ChartLabels& labels);

// The rectangle of diagram units draw_labelled_positions shows on a
// picture of width x height pixels with the sketch at its largest (left,
// top, right, bottom); it shows more around it when the names need room.
struct DiagramRect {
  double left, top, right, bottom;
};
DiagramRect positions_rect(int width, int height);

// The disc's mean brightness (percent) against the glossiness bar 0..200,
// the two reference surfaces as horizontal lines, and each Moon marked at
// its glossiness and mean brightness, whole inside the picture; the
// references' legend inside the plot where no line passes, or above it.
struct CurveMark {
  int glossiness = 0;
  double mean = 0.0;
};
struct CurveChart {
  std::vector<SweepPoint> curve;
  double matte = 0.0, lunar = 0.0;
  CurveMark a, b;
};
void draw_brightness_curve(platform::Canvas& canvas, int width, int height, const CurveChart& chart,
                           const ChartLabels& labels);

// The brightness (percent) along the diameter towards the Sun for both Moons
// and both references; a sample off the disc (NaN) is left out. The legend
// inside the plot where no curve passes, or above it.
struct ProfileChart {
  std::vector<double> a, b, matte, lunar;
};
void draw_brightness_profile(platform::Canvas& canvas, int width, int height,
                             const ProfileChart& chart, const ChartLabels& labels);

// The whole Moon's brightness against its phase angle, 0° to 160°, on a
// scale of powers of ten (100 % of full Moon at the top, 0.1 % at the
// bottom): Moon A, Moon B, the two reference surfaces and the measured
// Moon, with the current phase marked. Each series holds the brightness
// relative to full Moon (1 at 0°) at the phases in `phases`; a value that
// is not positive and finite is left out.
struct PhaseChart {
  std::vector<double> phases;
  std::vector<double> a, b, matte, lunar, measured;
  double current = 0.0;
};
void draw_phase_curve(platform::Canvas& canvas, int width, int height, const PhaseChart& chart,
                      const ChartLabels& labels);

}  // namespace moonshade
