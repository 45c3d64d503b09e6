// The Moon seen from the Earth and its brightness through the phases: the
// disc round and whole, the phase angle, the references' curves against
// their closed forms, the measured Moon's table, and the model's curves.
#include "app/phase_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/classroom_moon.h"
#include "app/moon_mesh.h"
#include "app/moon_scene.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::RecordingMessages;

constexpr double kDegree = std::numbers::pi / 180;

// A Lambert (matte) sphere's brightness at phase angle `phase` degrees,
// relative to full.
double lambert_sphere(double phase) {
  const double a = phase * kDegree;
  return (std::sin(a) + (std::numbers::pi - a) * std::cos(a)) / std::numbers::pi;
}

// A Lommel-Seeliger sphere's, relative to full.
double lommel_seeliger_sphere(double phase) {
  if (phase == 0.0) return 1.0;
  const double a = phase * kDegree;
  return 1.0 - std::sin(a / 2) * std::tan(a / 2) * std::log(1.0 / std::tan(a / 4));
}

// One PhaseCurve for the whole file: it builds the Moon once.
class PhaseCurveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    messages_ = new RecordingMessages;
    curve_ = new PhaseCurve(*messages_);
  }
  static void TearDownTestSuite() {
    delete curve_;
    delete messages_;
    curve_ = nullptr;
    messages_ = nullptr;
  }
  static RecordingMessages* messages_;
  static PhaseCurve* curve_;
};
RecordingMessages* PhaseCurveTest::messages_ = nullptr;
PhaseCurve* PhaseCurveTest::curve_ = nullptr;

// Each reference law's curve against its closed form for a smooth sphere:
// the facets are flat and the terminator crosses them, so the curves agree
// to the facets' error only.
struct ReferenceCase {
  const char* name;
  ReflectionLaw law;
  double (*closed_form)(double phase);
};

class ReferenceCurve : public PhaseCurveTest,
                       public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceCurve, FollowsTheClosedFormWithinThreePercentOfFull) {
  const ReferenceCase& c = GetParam();
  double largest = 0.0;
  int at = 0;
  for (int phase = 0; phase <= 150; ++phase) {
    const double difference = std::fabs(curve_->relative(c.law, 0, phase) - c.closed_form(phase));
    if (difference > largest) largest = difference, at = phase;
    EXPECT_LE(difference, 0.03) << "phase " << phase;
  }
  RecordProperty("largest_difference", std::to_string(largest));
  RecordProperty("at_phase", at);
  // The curve is the law's, not any falling curve: half phase is told apart
  // from the other reference's (0.318 matte, 0.377 lunar).
  EXPECT_NEAR(curve_->relative(c.law, 0, 90), c.closed_form(90), 0.01);
  EXPECT_TRUE(messages_->texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Laws, ReferenceCurve,
    ::testing::Values(ReferenceCase{"matte_lambert", ReflectionLaw::kMatte, lambert_sphere},
                      ReferenceCase{"lunar_lommel_seeliger", ReflectionLaw::kLunar,
                                    lommel_seeliger_sphere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasuredCurve, IsTheTableAtItsRowsLinearBetweenAndNothingOutside) {
  for (const auto& [phase, magnitude] : measured_table()) {
    ASSERT_TRUE(measured_magnitude(phase)) << phase;
    EXPECT_EQ(*measured_magnitude(phase), magnitude) << phase;
  }
  EXPECT_EQ(measured_table().front(), (std::pair{0, 0.0}));
  EXPECT_EQ(measured_table().back(), (std::pair{160, 7.5}));
  EXPECT_DOUBLE_EQ(*measured_magnitude(2.5), 0.04);
  EXPECT_DOUBLE_EQ(*measured_magnitude(155), (5.9 + 7.5) / 2);
  EXPECT_DOUBLE_EQ(*measured_magnitude(92), 2.63 + 0.2 * (3.04 - 2.63));
  for (double outside : {-0.5, 160.5, 180.0, std::nan("")})
    EXPECT_FALSE(measured_magnitude(outside)) << outside;
}

// The model's curves fall as the phase grows: a rough surface everywhere;
// a polished one only once the phase is past the glint's first degrees.
// The mesh has no facet facing the Earth square on: the nearest normals
// lie about 5 degrees off the line of sight, so at full Moon the polished
// surface's glint misses them and it grows while the halfway vector swings
// onto them (half the phase angle), by under one percent, up to 6 degrees.
struct FallingCase {
  const char* name;
  int glossiness;
  int falls_from;         // the phase from which it never rises
  double rise_near_full;  // how far above full it may go before that
};

class ModelCurve : public PhaseCurveTest, public ::testing::WithParamInterface<FallingCase> {};

TEST_P(ModelCurve, FallsWherePhysicsSaysItMust) {
  const FallingCase& c = GetParam();
  double previous = curve_->relative(ReflectionLaw::kModel, c.glossiness, c.falls_from);
  for (int phase = c.falls_from + 1; phase <= kLastPhase; ++phase) {
    const double r = curve_->relative(ReflectionLaw::kModel, c.glossiness, phase);
    EXPECT_LE(r, previous) << "phase " << phase;
    previous = r;
  }
  double highest = 0.0;
  for (int phase = 0; phase <= c.falls_from; ++phase)
    highest = std::max(highest, curve_->relative(ReflectionLaw::kModel, c.glossiness, phase));
  EXPECT_LE(highest, 1.0 + c.rise_near_full);
  RecordProperty("highest_near_full", std::to_string(highest));
  // Far fainter at the largest phase than at full.
  EXPECT_LT(curve_->relative(ReflectionLaw::kModel, c.glossiness, kLastPhase), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Glossiness, ModelCurve,
                         ::testing::Values(FallingCase{"rough_200", 200, 0, 0.0},
                                           FallingCase{"polished_1", 1, 10, 0.01}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhaseCurveTest, PointsAreMagnitudesOfTheRelativeBrightness) {
  const std::vector<PhasePoint> every =
      curve_->points(ReflectionLaw::kModel, 200, ReflectionLaw::kModel, 1, 1);
  ASSERT_EQ(every.size(), 161u);
  const std::vector<PhasePoint> coarse =
      curve_->points(ReflectionLaw::kModel, 200, ReflectionLaw::kLunar, 1, 7);
  // 0, 7, ... 154 and the last phase itself.
  ASSERT_EQ(coarse.size(), 24u);
  EXPECT_EQ(coarse.back().phase, kLastPhase);
  for (const PhasePoint& p : coarse) {
    const PhasePoint& same = every[static_cast<std::size_t>(p.phase)];
    EXPECT_EQ(p.a, same.a) << p.phase;
    EXPECT_EQ(p.matte, same.matte) << p.phase;
    // Moon B is the lunar reference here.
    EXPECT_EQ(p.b, same.lunar) << p.phase;
    EXPECT_EQ(p.measured, measured_magnitude(p.phase)) << p.phase;
  }
  for (const PhasePoint& p : every) {
    EXPECT_DOUBLE_EQ(p.b, -2.5 * std::log10(curve_->relative(ReflectionLaw::kModel, 1, p.phase)));
    EXPECT_TRUE(p.measured.has_value()) << p.phase;
  }
  EXPECT_EQ(every[0].a, 0.0);
  EXPECT_EQ(every[0].lunar, 0.0);
  // Between whole degrees the relative brightness is linear.
  const double r90 = curve_->relative(ReflectionLaw::kMatte, 0, 90);
  const double r91 = curve_->relative(ReflectionLaw::kMatte, 0, 91);
  EXPECT_DOUBLE_EQ(curve_->relative(ReflectionLaw::kMatte, 0, 90.25), r90 + 0.25 * (r91 - r90));
  EXPECT_EQ(magnitude_of(0.0), std::numeric_limits<double>::infinity());
}

// A glossiness the curve has not seen is worked out afresh, and one it has
// is given back as it was; the references do not follow the glossiness.
TEST_F(PhaseCurveTest, EachSurfaceHasItsOwnCurve) {
  EXPECT_NE(curve_->relative(ReflectionLaw::kModel, 37, 60),
            curve_->relative(ReflectionLaw::kModel, 38, 60));
  for (int g : {0, 10, 20, 30, 40, 37})
    EXPECT_EQ(
        curve_->relative(ReflectionLaw::kModel, g, 60),
        curve_->total(ReflectionLaw::kModel, g, 60) / curve_->total(ReflectionLaw::kModel, g, 0))
        << g;
  EXPECT_EQ(curve_->relative(ReflectionLaw::kMatte, 5, 45),
            curve_->relative(ReflectionLaw::kMatte, 150, 45));
}

// Seen from the Earth the disc is a circle and the whole hemisphere turned
// to the Earth is drawn, each piece of it once.
TEST_F(PhaseCurveTest, TheDiscIsRoundAndWhole) {
  const std::vector<DrawnFacet>& facets = curve_->moon().facets();
  ASSERT_FALSE(facets.empty());
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (const DrawnFacet& f : facets) {
    for (double x : f.xs) xmin = std::min(xmin, x), xmax = std::max(xmax, x);
    for (double y : f.ys) ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  }
  EXPECT_NEAR((xmax - xmin) / (ymax - ymin), 1.0, 0.01);
  const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
  // The outermost corner in each tenth of a half turn lies on one circle.
  constexpr int kSectors = 36;
  std::vector<double> outermost(kSectors, 0.0);
  double radius = 0.0;
  for (const DrawnFacet& f : facets) {
    for (std::size_t k = 0; k < f.xs.size(); ++k) {
      const double dx = f.xs[k] - cx, dy = f.ys[k] - cy;
      const double r = std::hypot(dx, dy);
      const int sector =
          std::min(kSectors - 1, static_cast<int>((std::atan2(dy, dx) + std::numbers::pi) /
                                                  (2 * std::numbers::pi) * kSectors));
      outermost[static_cast<std::size_t>(sector)] =
          std::max(outermost[static_cast<std::size_t>(sector)], r);
      radius = std::max(radius, r);
    }
  }
  for (int s = 0; s < kSectors; ++s)
    EXPECT_GE(outermost[static_cast<std::size_t>(s)], 0.99 * radius) << "sector " << s;

  // As many facets as face the Earth (the mesh's last sector repeats its
  // first and is counted once), and together the whole disc, short of it
  // only by the flat facets' error.
  std::set<std::pair<int, int>> facing;
  for (int band = 0; band < kMoonBands; ++band) {
    for (int sector = 0; sector < kMoonSectors - 1; ++sector) {
      const MoonFacet f = moon_facet(band, sector);
      double nz = 0.0;
      for (int i = 1; i <= f.n; ++i) nz += (f.xs[i - 1] - f.xs[i]) * (f.ys[i - 1] + f.ys[i]);
      if (nz > 0.0) facing.insert({band, sector});
    }
  }
  EXPECT_EQ(curve_->areas().size(), facing.size());
  EXPECT_EQ(curve_->repeated_facets(), kMoonBands);
  double area = 0.0;
  for (double a : curve_->areas()) area += a;
  EXPECT_NEAR(area / (std::numbers::pi * radius * radius), 1.0, 0.01);
  EXPECT_LT(area / (std::numbers::pi * radius * radius), 1.0);
}

TEST(PhaseAngle, SeenFromTheEarthIsNinetyLessTheAngle) {
  for (int angle : {-90, -70, -2, 0, 2, 45, 70, 90}) {
    EXPECT_NEAR(phase_angle(SeenFrom::kEarth, angle), 90.0 - angle, 1e-9) << angle;
    EXPECT_EQ(angle_for_phase(phase_angle(SeenFrom::kEarth, angle)), angle);
  }
  EXPECT_EQ(angle_for_phase(0.0), 90);
  EXPECT_EQ(angle_for_phase(180.0), -90);
  // Close up the observer stands at (0.3, 0.9, 1.5): the Sun along +z is
  // acos(1.5 / 1.775) away from it, along +x acos(0.3 / 1.775).
  const double e = std::sqrt(0.3 * 0.3 + 0.9 * 0.9 + 1.5 * 1.5);
  EXPECT_NEAR(phase_angle(SeenFrom::kCloseUp, 90), std::acos(1.5 / e) / kDegree, 1e-9);
  EXPECT_NEAR(phase_angle(SeenFrom::kCloseUp, 0), std::acos(0.3 / e) / kDegree, 1e-9);
  EXPECT_NEAR(phase_angle(SeenFrom::kCloseUp, -90), std::acos(-1.5 / e) / kDegree, 1e-9);
}

// Seen from the Earth the light arrives at intensity / 250: the classroom's
// light (bar 10, intensity 100) gives 0.4 of the brightest intensity, grey 90
// on the 16-step scale, to a facet the real-Moon law lights at full Moon,
// whatever its place on the disc.
TEST(SeenFromTheEarth, TheClassroomsLightGivesFourTenthsOfTheBrightestAtFull) {
  constexpr double kFourTenths = 90.0;
  RecordingMessages messages;
  ClassroomMoon moon(messages);
  MoonSetting full{0, 10, 90, ReflectionLaw::kLunar, SeenFrom::kEarth};
  moon.measure(full);
  ASSERT_FALSE(moon.facets().empty());
  for (const DrawnFacet& f : moon.facets()) ASSERT_EQ(f.grey, kFourTenths);
  EXPECT_EQ(moon.readout().maximum, kFourTenths);
  // Matte: as much at the centre, darker towards the edge, never capped.
  full.law = ReflectionLaw::kMatte;
  moon.measure(full);
  EXPECT_EQ(moon.readout().maximum, kFourTenths);
  EXPECT_LT(moon.readout().mean_brightness, 37.5);
  // Two and a half times the light reaches the ceiling with the real-Moon
  // law.
  full = {0, 25, 90, ReflectionLaw::kLunar, SeenFrom::kEarth};
  moon.measure(full);
  EXPECT_EQ(moon.readout().maximum, kBrightestGrey);
  // The new Moon: the Sun behind it lights nothing the Earth sees.
  moon.measure({0, 100, -90, ReflectionLaw::kMatte, SeenFrom::kEarth});
  EXPECT_EQ(moon.readout().lit_share, 0.0);
  EXPECT_TRUE(messages.texts.empty());
}

// The same Moon close up and seen from the Earth is drawn on different
// facets: the far observer sees the whole hemisphere, the near one less.
TEST(SeenFromTheEarth, ShowsMoreOfTheMoonThanCloseUp) {
  RecordingMessages messages;
  ClassroomMoon moon(messages);
  moon.measure({200, 10, 2, ReflectionLaw::kModel, SeenFrom::kCloseUp});
  const std::size_t close_up = moon.facets().size();
  moon.measure({200, 10, 2, ReflectionLaw::kModel, SeenFrom::kEarth});
  EXPECT_GT(moon.facets().size(), close_up);
  EXPECT_EQ(moon.facets().size(), static_cast<std::size_t>(kMoonBands * 23));
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace moonshade
