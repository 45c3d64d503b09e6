/*
 * Checks the glossiness lobe and the chart that draws it. lobe_nh gives N.H for a light at 45
 * degrees and an observer at theta degrees, lobe_radius turns a glossiness k and theta into a
 * radius, glossiness_lobe holds that radius for each whole degree from 0 to 180 with its maximum,
 * and draw_glossiness_chart draws that lobe on a canvas. The drawing tests use a RecordingCanvas,
 * which logs each call by name with its numeric arguments, and ChartDrawing reads that log back
 * strictly in order.
 */
#include "app/glossiness_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::CanvasCall;
using platform::RecordingCanvas;

// Pi as 4 atan(1), computed once for the degree conversions below.
const double kPi = 4.0 * std::atan(1.0);
double rad(double deg) {
  return deg * kPi / 180.0;
}

// N.H from the vectors themselves: N = (0, 1), L at 45 degrees, V at theta.
TEST(LobeNh, IsTheNormalDotTheHalfVectorOfLightAndObserver) {
  for (int theta = 0; theta <= 180; ++theta) {
    const double hx = std::cos(rad(45)) + std::cos(rad(theta));
    const double hy = std::sin(rad(45)) + std::sin(rad(theta));
    EXPECT_NEAR(lobe_nh(theta), hy / std::hypot(hx, hy), 1e-12) << theta;
  }
}

TEST(LobeNh, PeaksAtTheMirrorDirection) {
  EXPECT_NEAR(lobe_nh(135), 1.0, 1e-12);
  // H lies halfway between L and V: at 0 that is 22.5 degrees, sin 0.383; at 90 it is 67.5 and at
  // 180 it is 112.5, both sin 0.924.
  EXPECT_NEAR(lobe_nh(0), 0.383, 5e-4);
  EXPECT_NEAR(lobe_nh(90), 0.924, 5e-4);
  EXPECT_NEAR(lobe_nh(180), 0.924, 5e-4);
}

// One worked radius: glossiness k, viewing angle theta in whole degrees, the radius expected there
// and its tolerance; name labels the instance.
struct RadiusCase {
  const char* name;
  double k;
  int theta;
  double r;
  double tol;
};

// Lets gtest report a failing case by its name.
void PrintTo(const RadiusCase& c, std::ostream* os) {
  *os << c.name;
}

class LobeRadius : public testing::TestWithParam<RadiusCase> {};

TEST_P(LobeRadius, MatchesTheWorkedValues) {
  const RadiusCase c = GetParam();
  EXPECT_NEAR(lobe_radius(c.k, c.theta), c.r, c.tol);
  // The lobe's table, indexed by degree, must hold exactly what lobe_radius gives for that angle.
  EXPECT_DOUBLE_EQ(glossiness_lobe(c.k).r[c.theta], lobe_radius(c.k, c.theta));
}

// At the mirror angle 135 the radius is 1 for any k; a glossy k of 0.05 gives a narrow lobe
// (0.0056 at 0 degrees), a rough k of 2 a broad one (0.584 at 0).
INSTANTIATE_TEST_SUITE_P(Glossiness, LobeRadius,
                         testing::Values(RadiusCase{"GlossyAt0", 0.05, 0, 0.0056, 5e-5},
                                         RadiusCase{"GlossyAt45", 0.05, 45, 0.021, 5e-4},
                                         RadiusCase{"GlossyAt90", 0.05, 90, 0.157, 5e-4},
                                         RadiusCase{"RoughAt0", 2, 0, 0.584, 5e-4},
                                         RadiusCase{"RoughAt90", 2, 90, 0.928, 5e-4},
                                         RadiusCase{"VeryGlossyAtTheMirror", 0.01, 135, 1.0, 1e-9}),
                         [](const auto& info) { return std::string(info.param.name); });

// For each positive k the largest radius sits at index 135 and equals max, near 1; for k = 2 the
// smallest is at index 0, the end farthest from the mirror direction.
TEST(GlossinessLobe, AnyGlossinessPeaksAtOneInTheMirrorDirection) {
  for (double k : {0.01, 0.05, 0.5, 2.0}) {
    const GlossinessLobe lobe = glossiness_lobe(k);
    EXPECT_NEAR(lobe.max, 1.0, 1e-9) << k;
    EXPECT_EQ(*std::max_element(lobe.r.begin(), lobe.r.end()), lobe.max) << k;
    EXPECT_EQ(std::max_element(lobe.r.begin(), lobe.r.end()) - lobe.r.begin(), 135) << k;
  }
  const GlossinessLobe broad = glossiness_lobe(2);
  EXPECT_EQ(std::min_element(broad.r.begin(), broad.r.end()) - broad.r.begin(), 0);
}

TEST(GlossinessLobe, NoGlossinessGivesAnEmptyLobeOfUnitExtent) {
  // Zero, negative, NaN, infinite and vanishingly small glossiness all give all-zero radii with
  // max 1, so the chart still has a unit frame to scale by.
  for (double k : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity(), 1e-300}) {
    const GlossinessLobe lobe = glossiness_lobe(k);
    EXPECT_EQ(lobe.max, 1.0) << k;
    for (double r : lobe.r) EXPECT_EQ(r, 0.0) << k;
  }
}

struct ChartCase {
  const char* name;
  double k;
};

void PrintTo(const ChartCase& c, std::ostream* os) {
  *os << c.name;
}

// The chart's calls, checked piece by piece against the lobe it shows.
class ChartDrawing : public testing::TestWithParam<ChartCase> {
 protected:
  // at indexes the next logged call to read; width follows the last DrawWidth read from the log.
  RecordingCanvas canvas;
  size_t at = 0;
  int width = 1;

  // Past the end it fails once and returns an "(end)" sentinel, so later checks fail by name
  // instead of reading out of range.
  const CanvasCall& next() {
    EXPECT_LT(at, canvas.calls.size());
    static const CanvasCall none{"(end)", {}, {}};
    if (at >= canvas.calls.size()) return none;
    const CanvasCall& c = canvas.calls[at++];
    if (c.name == "DrawWidth") width = static_cast<int>(c.args[0]);
    return c;
  }
  void expect_width(int w) {
    const CanvasCall& c = next();
    EXPECT_EQ(c.name, "DrawWidth");
    EXPECT_EQ(width, w);
  }
  // A line from (x1, y1) to (x2, y2): black (no colour argument) or red.
  void expect_line(double x1, double y1, double x2, double y2, bool red, double tol) {
    const CanvasCall& c = next();
    ASSERT_EQ(c.name, "Line");
    // A red line carries a fifth argument, its colour; ASSERT returns from the helper before any
    // argument past the end is read.
    ASSERT_EQ(c.args.size(), red ? 5u : 4u) << "at call " << at - 1;
    EXPECT_NEAR(c.args[0], x1, tol);
    EXPECT_NEAR(c.args[1], y1, tol);
    EXPECT_NEAR(c.args[2], x2, tol);
    EXPECT_NEAR(c.args[3], y2, tol);
    if (red) {
      EXPECT_EQ(c.args[4], platform::RGB(255, 0, 0));
    }
  }
};

TEST_P(ChartDrawing, DrawsAxesLobeArrowsAndTheRedRays) {
  const double k = GetParam().k;
  // The canvas starts at width 2 so the final check shows the chart itself leaves width 1;
  // clearing the log keeps this setup call out of the sequence read below.
  canvas.DrawWidth(2);
  canvas.clear_log();
  draw_glossiness_chart(canvas, k);

  const GlossinessLobe lobe = glossiness_lobe(k);
  const double m = lobe.max;
  const double tol = 1e-5;
  EXPECT_EQ(next().name, "Cls");
  const CanvasCall& autoredraw = next();
  EXPECT_EQ(autoredraw.name, "AutoRedraw");
  EXPECT_EQ(autoredraw.args, std::vector<double>{1.0});
  const CanvasCall& scale = next();
  EXPECT_EQ(scale.name, "Scale");
  ASSERT_EQ(scale.args.size(), 4u);
  // For m = 1 the frame runs from -1.1 to 1.1 across and from 1.1 at the top down to -0.2, the
  // space below the floor line.
  EXPECT_NEAR(scale.args[0], -1.1 * m, tol);
  EXPECT_NEAR(scale.args[1], 1.1 * m, tol);
  EXPECT_NEAR(scale.args[2], 1.1 * m, tol);
  EXPECT_NEAR(scale.args[3], -m / 5, tol);

  // The axes have fixed lengths whatever m is.
  expect_line(-1.5, 0, 1.5, 0, false, tol);
  expect_line(0, -0.5, 0, 1.5, false, tol);

  // Lobe point i is the radius r[i] at angle i degrees.
  auto px = [&](int i) { return lobe.r[i] * std::cos(rad(i)); };
  auto py = [&](int i) { return lobe.r[i] * std::sin(rad(i)); };
  // 180 segments join the 181 points; at every tenth degree, 18 times from 0 to 170, an arrow is
  // drawn at width 2 and the width goes back to 1.
  for (int i = 0; i < 180; ++i) {
    SCOPED_TRACE(i);
    expect_line(px(i), py(i), px(i + 1), py(i + 1), false, tol);
    if (i % 10 != 0) continue;
    expect_width(2);
    // Shaft along the direction i, from a twentieth of the radius out to
    // the curve; barbs of length max/10 trailing back from the head.
    expect_line(px(i) / 20, py(i) / 20, px(i), py(i), false, tol);
    // Each barb runs back from the head along direction i minus or plus 10 degrees, length m/10.
    for (int side : {-10, 10})
      expect_line(px(i), py(i), px(i) - m / 10 * std::cos(rad(i + side)),
                  py(i) - m / 10 * std::sin(rad(i + side)), false, tol);
    expect_width(1);
  }

  // Incident and mirror directions at the current width 1.
  expect_line(0, 0, 1, 1, true, tol);
  expect_line(0, 0, -1, 1, true, tol);
  EXPECT_EQ(width, 1);
  expect_width(2);
  // Mirrored ray: its head T is the end further from the origin.
  const double t = m / 1.1;
  expect_line(-m / 1.5, m / 1.5, -t, t, true, tol);
  // cos of 125 and 145 is negative, so these barbs trail back toward the origin from the head at
  // t.
  for (double a : {125.0, 145.0})
    expect_line(-t, t, -t - m / 10 * std::cos(rad(a)), t - m / 10 * std::sin(rad(a)), true, tol);
  // Incident ray: its head S is the end nearer the origin.
  const double s = m / 1.5;
  expect_line(s, s, t, t, true, tol);
  // The incident head points toward the origin, so its barbs at 35 and 65 degrees reach outward
  // from s.
  for (double a : {35.0, 65.0})
    expect_line(s, s, s + m / 10 * std::cos(rad(a)), s + m / 10 * std::sin(rad(a)), true, tol);
  expect_width(1);
  // The final width reset is the chart's last call, leaving the canvas at width 1.
  EXPECT_EQ(at, canvas.calls.size());
  EXPECT_EQ(canvas.DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Glossiness, ChartDrawing,
                         testing::Values(ChartCase{"NoGlossiness", 0.0}, ChartCase{"Glossy", 0.05},
                                         ChartCase{"Rough", 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With k = 0 every radius is 0, so the lobe segments and each arrow's shaft collapse onto the
// origin and only the barbs keep a length.
TEST(ChartWithoutGlossiness, BlackBarbsFormAStarOfLengthOneTenthAroundTheOrigin) {
  RecordingCanvas canvas;
  draw_glossiness_chart(canvas, 0.0);
  int barbs = 0;
  for (const CanvasCall& c : canvas.calls_named("Line")) {
    if (c.args.size() != 4) continue;  // red
    const double length = std::hypot(c.args[2] - c.args[0], c.args[3] - c.args[1]);
    // The axes are 3 and 2 long, so a length limit of 1 leaves only the barbs.
    if (length == 0.0 || length > 1.0) continue;  // collapsed lobe and rays; axes
    ++barbs;
    EXPECT_EQ(c.args[0], 0.0);
    EXPECT_EQ(c.args[1], 0.0);
    EXPECT_NEAR(length, 0.1, 1e-6);
  }
  // 18 arrows with two barbs each.
  EXPECT_EQ(barbs, 36);
}

}  // namespace
}  // namespace moonshade
