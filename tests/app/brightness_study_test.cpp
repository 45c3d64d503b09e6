// The lesson measured: the curve of the disc's brightness against the
// surface, the reference surfaces and the profile across the disc, each
// against what a classroom Moon with that surface reads.
#include "app/brightness_study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::RecordingCanvas;
using platform::RecordingMessages;

// One grey step of the shading, in percent of the brightest grey.
constexpr double kGreyStep = 16.0 / kBrightestGrey * 100.0;

class Study : public ::testing::Test {
 protected:
  RecordingMessages messages;
  BrightnessStudy study{messages};
};

TEST_F(Study, CurveRisesWithRoughnessAndItsEndsAreWhatMoonsRead) {
  for (int intensity : {10, 50}) {
    study.prepare(intensity, 2);
    const std::vector<SweepPoint> curve = study.sweep();
    ASSERT_EQ(curve.size(), 201u);
    for (std::size_t i = 1; i < curve.size(); ++i) {
      EXPECT_EQ(curve[i].glossiness, static_cast<int>(i));
      EXPECT_GE(curve[i].readout.mean_brightness, curve[i - 1].readout.mean_brightness - kGreyStep)
          << "intensity " << intensity << ", glossiness " << i;
    }
    EXPECT_GT(curve.back().readout.mean_brightness, 3 * curve[1].readout.mean_brightness);

    ClassroomMoon moon(messages);
    RecordingCanvas canvas;
    for (int k : {0, 200}) {
      moon.draw(canvas, 800, 450, {k, intensity, 2});
      EXPECT_NEAR(curve[static_cast<std::size_t>(k)].readout.mean_brightness,
                  moon.readout().mean_brightness, 1e-9);
      EXPECT_EQ(curve[static_cast<std::size_t>(k)].readout.maximum, moon.readout().maximum);
    }
  }
  EXPECT_TRUE(messages.texts.empty());
}

struct SurfaceCase {
  const char* name;
  int glossiness, intensity, angle;
  ReflectionLaw law;
};

class EveryPoint : public ::testing::TestWithParam<SurfaceCase> {};

// A point of the study is what a classroom Moon with that surface reads
// after drawing it: the same greys on the same facets; the areas only differ
// in their last bits, the picture being framed to its own proportions.
TEST_P(EveryPoint, EqualsTheReadoutOfAMoonWithThatSurface) {
  const SurfaceCase c = GetParam();
  RecordingMessages messages;
  BrightnessStudy study(messages);
  study.prepare(c.intensity, c.angle);
  ClassroomMoon moon(messages);
  RecordingCanvas canvas;
  moon.draw(canvas, 640, 480, {c.glossiness, c.intensity, c.angle, c.law});
  const MoonReadout drawn = moon.readout();
  const MoonReadout studied = study.readout(c.law, c.glossiness);
  EXPECT_EQ(studied.maximum, drawn.maximum);
  EXPECT_NEAR(studied.mean_brightness, drawn.mean_brightness, 1e-9);
  EXPECT_NEAR(studied.lit_share, drawn.lit_share, 1e-9);
  if (c.law == ReflectionLaw::kModel) {
    const SweepPoint point = study.sweep()[static_cast<std::size_t>(c.glossiness)];
    EXPECT_NEAR(point.readout.mean_brightness, drawn.mean_brightness, 1e-9);
    EXPECT_EQ(point.readout.maximum, drawn.maximum);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryPoint,
    ::testing::Values(SurfaceCase{"mirror", 0, 50, 2, ReflectionLaw::kModel},
                      SurfaceCase{"polished_low_light", 1, 10, 2, ReflectionLaw::kModel},
                      SurfaceCase{"telling_range", 15, 30, -40, ReflectionLaw::kModel},
                      SurfaceCase{"rough_bright", 200, 100, 60, ReflectionLaw::kModel},
                      SurfaceCase{"middle", 120, 50, -70, ReflectionLaw::kModel},
                      SurfaceCase{"matte", 5, 10, 30, ReflectionLaw::kMatte},
                      SurfaceCase{"real_moon", 5, 10, -10, ReflectionLaw::kLunar}),
    [](const auto& info) { return std::string(info.param.name); });

struct SweepCase {
  const char* name;
  int intensity, angle;
  SeenFrom from;
  int step;
  // A light and angle the study was prepared for and swept before (intensity
  // 0: none), whose facets and greys must not linger.
  int before_intensity, before_angle;
};

class EverySweptPoint : public ::testing::TestWithParam<SweepCase> {};

// The sweep works a whole curve out at once, but each point is exactly, to
// the last bit, what readout gives for that glossiness alone.
TEST_P(EverySweptPoint, IsExactlyTheReadoutForThatGlossiness) {
  const SweepCase c = GetParam();
  RecordingMessages messages;
  BrightnessStudy study(messages);
  if (c.before_intensity > 0) {
    study.prepare(c.before_intensity, c.before_angle, c.from);
    ASSERT_FALSE(study.sweep(c.step).empty());
  }
  study.prepare(c.intensity, c.angle, c.from);
  const std::vector<SweepPoint> curve = study.sweep(c.step);
  const int step = std::max(c.step, 1);
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(200 / step + 1));
  bool clipped = false, unclipped = false, lit = false;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const SweepPoint& p = curve[i];
    EXPECT_EQ(p.glossiness, static_cast<int>(i) * step);
    const MoonReadout alone = study.readout(ReflectionLaw::kModel, p.glossiness);
    EXPECT_EQ(p.readout.maximum, alone.maximum) << "glossiness " << p.glossiness;
    EXPECT_EQ(p.readout.mean_brightness, alone.mean_brightness) << "glossiness " << p.glossiness;
    EXPECT_EQ(p.readout.lit_share, alone.lit_share) << "glossiness " << p.glossiness;
    EXPECT_EQ(p.readout.clipped, alone.clipped) << "glossiness " << p.glossiness;
    clipped = clipped || alone.clipped;
    unclipped = unclipped || !alone.clipped;
    lit = lit || alone.lit_share > 0.0;
  }
  // Every case reaches the picture's ceiling at some glossiness; all but the
  // brightest light also stay under it at some other, so that both answers
  // are compared.
  EXPECT_TRUE(clipped);
  EXPECT_EQ(unclipped, c.intensity < 100);
  EXPECT_TRUE(lit);
  EXPECT_TRUE(messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EverySweptPoint,
    ::testing::Values(SweepCase{"default_light", 50, 2, SeenFrom::kCloseUp, 1, 0, 0},
                      SweepCase{"dim_every_third", 10, -40, SeenFrom::kCloseUp, 3, 0, 0},
                      SweepCase{"bright_clipped", 100, 60, SeenFrom::kCloseUp, 1, 0, 0},
                      SweepCase{"crescent_uneven_step", 50, 150, SeenFrom::kCloseUp, 7, 0, 0},
                      SweepCase{"from_earth", 30, -70, SeenFrom::kEarth, 1, 0, 0},
                      SweepCase{"after_other_light", 50, 2, SeenFrom::kCloseUp, 1, 51, 2},
                      SweepCase{"after_other_angle", 30, -120, SeenFrom::kCloseUp, 2, 30, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Study, ReferencesGiveTheSameGreyHeadOn) {
  // The brightest grey either reference gives anywhere is the grey of a
  // facet lit and seen head on, where both laws are 1.
  study.prepare(10, 2);
  const MoonReadout matte = study.readout(ReflectionLaw::kMatte, 5);
  const MoonReadout lunar = study.readout(ReflectionLaw::kLunar, 5);
  EXPECT_EQ(matte.maximum, lunar.maximum);
  // The glossiness does not enter either reference.
  EXPECT_EQ(study.readout(ReflectionLaw::kMatte, 200).mean_brightness, matte.mean_brightness);
}

TEST_F(Study, TheRealMoonIsMoreEvenAcrossItsLitPartThanAMatteMoon) {
  for (int angle : {2, 40, -40}) {
    study.prepare(10, angle);
    const auto spread_on_lit_part = [&](ReflectionLaw law) {
      const std::vector<double> p = study.profile(law, 5, 81);
      double lo = 1e9, hi = -1e9;
      for (double v : p)
        if (std::isfinite(v) && v > 0) lo = std::min(lo, v), hi = std::max(hi, v);
      EXPECT_LT(lo, hi + 1) << "no lit sample";
      return hi - lo;
    };
    EXPECT_LT(spread_on_lit_part(ReflectionLaw::kLunar), spread_on_lit_part(ReflectionLaw::kMatte))
        << "angle " << angle;
  }
}

TEST_F(Study, TheProfileRunsFromTheDarkSideToTheSun) {
  study.prepare(10, 2);
  const std::vector<double> rough = study.profile(ReflectionLaw::kModel, 200, 41);
  ASSERT_EQ(rough.size(), 41u);
  for (double v : rough) EXPECT_TRUE(std::isfinite(v)) << "a sample off the disc";
  // Dark at the far edge, lit at the edge towards the Sun.
  EXPECT_EQ(rough.front(), 0.0);
  EXPECT_GT(rough.back(), 50.0);
  // A polished surface lights a spot only: most of the line stays darker.
  const std::vector<double> polished = study.profile(ReflectionLaw::kModel, 1, 41);
  int darker = 0;
  for (std::size_t i = 0; i < rough.size(); ++i) darker += polished[i] < rough[i];
  EXPECT_GT(darker, 10);
}

}  // namespace
}  // namespace moonshade
