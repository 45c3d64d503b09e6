// The pieces of the reflection model and the quantisation, checked alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

TEST(FacetDistribution, GlossySurfaceGivesANarrowHighlight) {
  EXPECT_NEAR(facet_distribution(0.01, 0.99), 0.25, 1e-12);
  EXPECT_NEAR(facet_distribution(0.01, 0.9), 0.008, 5e-4);
  EXPECT_NEAR(facet_distribution(0.01, 1.0), 1.0, 1e-12);
}

TEST(FacetDistribution, RoughSurfaceStaysEvenlyBright) {
  for (int step = 0; step <= 100; ++step) {
    const double nh = step / 100.0;
    EXPECT_GE(facet_distribution(2.0, nh), 4.0 / 9.0 - 1e-15) << "NH " << nh;
  }
}

TEST(FacetDistribution, ZeroGlossinessIsOneOnlyWhereTheBisectorIsTheNormal) {
  // 0/0 at NH = 1 is given the value every other glossiness has there.
  EXPECT_EQ(facet_distribution(0.0, 1.0), 1.0);
  EXPECT_EQ(facet_distribution(0.0, 0.999), 0.0);
  EXPECT_EQ(facet_distribution(0.0, 0.0), 0.0);
}

struct FresnelCase {
  const char* name;
  double n, c, f;
};

void PrintTo(const FresnelCase& k, std::ostream* os) {
  *os << k.name;
}

class Fresnel : public ::testing::TestWithParam<FresnelCase> {};

TEST_P(Fresnel, Factor) {
  const FresnelCase& k = GetParam();
  const double f = fresnel(k.n, k.c);
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_NEAR(f, k.f, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fresnel,
    ::testing::Values(FresnelCase{"GlassAtNormalIncidence", 1.5, 1.0, 0.04},
                      FresnelCase{"MatchedIndexReflectsNothing", 1.0, 1.0, 0.0},
                      FresnelCase{"GrazingIncidenceReflectsEverything", 10.0, 0.0, 1.0},
                      // Index below 1: the negative n^2 + c^2 - 1 counts as 0,
                      // which is full reflection.
                      FresnelCase{"IndexBelowOne", 0.5, 0.5, 1.0},
                      // g + c = 0, and c (g - c) + 1 = 0: divisors of zero give
                      // the grazing value.
                      FresnelCase{"ZeroIndexGrazing", 0.0, 0.0, 1.0},
                      FresnelCase{"UnitIndexGrazing", 1.0, 0.0, 1.0},
                      FresnelCase{"ZeroIndexNormal", 0.0, 1.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShadowingCase {
  const char* name;
  double nh, nv, nl, c, g;
};

void PrintTo(const ShadowingCase& k, std::ostream* os) {
  *os << k.name;
}

class Shadowing : public ::testing::TestWithParam<ShadowingCase> {};

TEST_P(Shadowing, Factor) {
  const ShadowingCase& k = GetParam();
  EXPECT_NEAR(shadowing(k.nh, k.nv, k.nl, k.c), k.g, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shadowing,
    ::testing::Values(ShadowingCase{"NlIsTheSmaller", 0.5, 0.8, 0.3, 0.6, 0.5},
                      ShadowingCase{"NvIsTheSmaller", 0.5, 0.2, 0.9, 0.5, 0.4},
                      ShadowingCase{"TwoClampedAtOne", 1.0, 1.0, 1.0, 1.0, 1.0},
                      // c = 0: the clamp of +inf
                      ShadowingCase{"ZeroCosineClampsInfinity", 0.5, 0.5, 0.5, 0.0, 1.0},
                      // c = 0 and nothing above it
                      ShadowingCase{"ZeroCosineAndZeroNh", 0.0, 0.5, 0.5, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NormalizeVector, DividesByTheLengthAndReturnsIt) {
  double x = 3, y = 0, z = -4, length = 0;
  normalize_vector(x, y, z, length);
  EXPECT_DOUBLE_EQ(length, 5.0);
  EXPECT_DOUBLE_EQ(x, 0.6);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_DOUBLE_EQ(z, -0.8);
}

TEST(NormalizeVector, ZeroVectorStaysZero) {
  double x = 0, y = 0, z = 0, length = 7;
  normalize_vector(x, y, z, length);
  EXPECT_EQ(length, 0.0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

TEST(NormalizeVector, TinyAndHugeVectorsStillBecomeUnitVectors) {
  double x = 1e-200, y = 0, z = 0, length = 0;
  normalize_vector(x, y, z, length);
  EXPECT_DOUBLE_EQ(length, 1e-200);
  EXPECT_DOUBLE_EQ(x, 1.0);

  x = 1e200, y = 1e200, z = 0;
  normalize_vector(x, y, z, length);
  EXPECT_DOUBLE_EQ(length, std::sqrt(2.0) * 1e200);
  EXPECT_DOUBLE_EQ(x, 1.0 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(y, 1.0 / std::sqrt(2.0));
}

TEST(NormalizeVector, VectorWithoutAFiniteLengthBecomesZero) {
  double x = std::numeric_limits<double>::quiet_NaN(), y = 1, z = 1, length = 0;
  normalize_vector(x, y, z, length);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
}

// Quantisation with the scene's 16 levels and identity table.
class Quantisation : public ::testing::Test {
 protected:
  void SetUp() override {
    pkg.shading.intensity_levels = 16;
    for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;
    pkg.fill.polygon_counter = 9;
  }
  platform::RecordingMessages msgs;
  Package pkg{msgs};
};

struct LevelCase {
  const char* name;
  double intensity, level, grey;
};

void PrintTo(const LevelCase& k, std::ostream* os) {
  *os << k.name;
}

class QuantisationCases : public Quantisation, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(QuantisationCases, LevelAndGreyRecordedAtTheCounter) {
  const LevelCase& k = GetParam();
  EXPECT_EQ(intensity_to_level(pkg.shading, pkg.fill, k.intensity), k.level);
  EXPECT_EQ(pkg.shading.last_grey, k.grey);
  EXPECT_EQ(intensity_at(pkg, 9), k.grey);
  EXPECT_EQ(pkg.fill.polygon_counter, 9) << "only the shading of a polygon advances it";
}

INSTANTIATE_TEST_SUITE_P(Cases, QuantisationCases,
                         ::testing::Values(LevelCase{"Zero", 0.0, 1, 0},
                                           LevelCase{"One", 1.0, 16, 240},
                                           LevelCase{"Half", 0.5, 8, 120},
                                           LevelCase{"MinusHalf", -0.5, 7, -120},
                                           // 16 I = 0.5, 1.5, 2.5: the grey rounds halves to even.
                                           LevelCase{"HalfAStep", 1.0 / 32, 1, 0},
                                           LevelCase{"OneAndAHalfSteps", 3.0 / 32, 2, 30},
                                           LevelCase{"TwoAndAHalfSteps", 5.0 / 32, 3, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quantisation, GreyStepRoundsHalfToEven) {
  // 255 / (9 + 1) = 25.5 rounds to 26; 255 / (1 + 1) = 127.5 rounds to 128.
  pkg.shading.intensity_levels = 9;
  intensity_to_level(pkg.shading, pkg.fill, 1.0);
  EXPECT_EQ(pkg.shading.last_grey, 26 * 9);
  pkg.shading.intensity_levels = 1;
  intensity_to_level(pkg.shading, pkg.fill, 1.0);
  EXPECT_EQ(pkg.shading.last_grey, 128);
}

TEST_F(Quantisation, IndexPastTheTableTakesItsLastEntry) {
  pkg.shading.level_table[kLevelTableSize] = 99;
  // |floor(1 + 15 * -40)| = 599, past entry 527.
  EXPECT_EQ(intensity_to_level(pkg.shading, pkg.fill, -40.0), 99);
  EXPECT_EQ(pkg.shading.last_grey, 15 * (16 * -40));
}

TEST_F(Quantisation, IntensitiesThatAreNotNumbersGiveFiniteResults) {
  pkg.shading.level_table[kLevelTableSize] = 99;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(intensity_to_level(pkg.shading, pkg.fill, nan), 1) << "NaN counts as intensity 0";
  EXPECT_EQ(pkg.shading.last_grey, 0);

  const double inf = std::numeric_limits<double>::infinity();
  for (const double i : {inf, -inf}) {
    EXPECT_EQ(intensity_to_level(pkg.shading, pkg.fill, i), 99);
    EXPECT_TRUE(std::isfinite(pkg.shading.last_grey));
    EXPECT_EQ(std::signbit(pkg.shading.last_grey), std::signbit(i));
    EXPECT_EQ(intensity_at(pkg, 9), pkg.shading.last_grey);
  }
}

TEST_F(Quantisation, NoLevelCountMakesTheGreyInfinite) {
  // 255 / (L + 1) has no value for L = -1.
  pkg.shading.intensity_levels = -1;
  intensity_to_level(pkg.shading, pkg.fill, 0.5);
  EXPECT_TRUE(std::isfinite(pkg.shading.last_grey));
}

// The reference laws: both give the same at normal incidence and emergence,
// the matte one falls with cos i, the real Moon's stays even where the
// incidence and emergence angles grow together, and both share the model's
// light, distance fall-off and ambient term.
TEST(ReflectionLaws, ReferencesAgreeHeadOnAndDifferTowardsTheEdge) {
  ShadingState s;
  s.light_intensity = 1.0;
  s.reflectivity = 0.5;
  s.ambient_fraction = 0.2;
  const auto reflected = [&s](ReflectionLaw law, double nl, double nv) {
    s.law = law;
    return reflected_intensity(s, FacetLight{nl, nv, 1.0, 1.0, 49.0});
  };
  const double ambient = 0.5 * 0.2;
  // Head on: the law's factor is 1 for both.
  EXPECT_DOUBLE_EQ(reflected(ReflectionLaw::kMatte, 1.0, 1.0), ambient + 0.8 * 1.0 / 50.0);
  EXPECT_DOUBLE_EQ(reflected(ReflectionLaw::kLunar, 1.0, 1.0),
                   reflected(ReflectionLaw::kMatte, 1.0, 1.0));
  // Towards the limb at full Moon (i = e = 60 degrees): matte halves, the
  // real Moon keeps its brightness.
  EXPECT_DOUBLE_EQ(reflected(ReflectionLaw::kMatte, 0.5, 0.5), ambient + 0.8 * 0.5 / 50.0);
  EXPECT_DOUBLE_EQ(reflected(ReflectionLaw::kLunar, 0.5, 0.5),
                   reflected(ReflectionLaw::kLunar, 1.0, 1.0));
  // Turned from the light: the ambient term alone, whatever the law.
  for (ReflectionLaw law : {ReflectionLaw::kModel, ReflectionLaw::kMatte, ReflectionLaw::kLunar})
    EXPECT_DOUBLE_EQ(reflected(law, -0.1, 0.7), ambient);
  // Never above 1.
  s.light_intensity = 1e6;
  EXPECT_EQ(reflected(ReflectionLaw::kLunar, 0.9, 0.3), 1.0);
}

TEST(ReflectionLaws, TheModelIsTheDefaultAndShadeIntensityIsItsLaw) {
  EXPECT_EQ(ShadingState{}.law, ReflectionLaw::kModel);
  ShadingState s;
  s.surface_glossiness = 0.05;
  s.light_intensity = 1.0;
  const FacetLight f{0.8, 0.6, 0.95, 0.9, 49.5};
  const double model = reflected_intensity(s, f);
  s.law = ReflectionLaw::kMatte;
  EXPECT_NE(reflected_intensity(s, f), model);
}

// The terms worked out once for a facet shaded under many surfaces give
// exactly what the law gives from the geometry alone, for every law and
// glossiness: the phase curve and the brightness study rely on it.
TEST(ReflectionLaws, TermsWorkedOutOnceGiveExactlyTheLaw) {
  struct Geometry {
    const char* name;
    FacetLight light;
  };
  const Geometry geometries[] = {
      {"head on", {1.0, 1.0, 1.0, 1.0, 49.0}},
      {"off the mirror direction", {0.8, 0.6, 0.95, 0.9, 49.5}},
      {"grazing", {0.05, 0.9, 0.4, 0.7, 10.0}},
      {"halfway behind the facet", {0.3, 0.2, -0.1, 0.6, 1.0}},
      {"no angle to the halfway vector", {0.5, 0.5, 0.5, 0.0, 2.0}},
      {"turned from the light", {-0.2, 0.7, 0.3, 0.5, 3.0}},
  };
  ShadingState s;
  s.refraction_index = 1.5;
  s.reflectivity = 0.5;
  s.ambient_fraction = 0.2;
  s.light_intensity = 3.0;
  for (const Geometry& g : geometries) {
    const ModelTerms terms = model_terms(s, g.light);
    for (ReflectionLaw law : {ReflectionLaw::kModel, ReflectionLaw::kMatte, ReflectionLaw::kLunar})
      for (double glossiness : {0.0, 0.01, 0.5, 2.0}) {
        s.law = law;
        s.surface_glossiness = glossiness;
        SCOPED_TRACE(std::string(g.name) + ", law " + std::to_string(static_cast<int>(law)) +
                     ", glossiness " + std::to_string(glossiness));
        EXPECT_EQ(reflected_radiance(s, g.light, terms), reflected_radiance(s, g.light));
        EXPECT_EQ(reflected_intensity(s, g.light, terms), reflected_intensity(s, g.light));
      }
  }
}

struct ManyGlossinessCase {
  const char* name;
  FacetLight light;
  double light_intensity;
  // Whether some glossiness gives less than the ceiling of 1, and some 1:
  // between them the cases compare both sides of the ceiling.
  bool below_one, at_one;
};

class ManyGlossinessValues : public ::testing::TestWithParam<ManyGlossinessCase> {};

// The model worked out for many glossiness values at once gives, value by
// value, exactly the intensity and grey of reflected_intensity and
// grey_for_intensity for a surface with that glossiness.
TEST_P(ManyGlossinessValues, GiveExactlyWhatEachGivesAlone) {
  const ManyGlossinessCase c = GetParam();
  ShadingState s;
  s.refraction_index = 1.5;
  s.reflectivity = 0.5;
  s.ambient_fraction = 0.2;
  s.light_intensity = c.light_intensity;
  s.intensity_levels = 15;
  // Whatever law the state holds, the batch is the model's.
  s.law = ReflectionLaw::kMatte;
  const ModelTerms terms = model_terms(s, c.light);
  std::vector<double> glossiness;
  for (int k = 0; k <= 200; ++k) glossiness.push_back(static_cast<float>(k) / 100.0f);
  glossiness.push_back(1e-300);
  glossiness.push_back(1e300);
  std::vector<double> intensities(glossiness.size()), greys(glossiness.size());
  model_intensities(s, c.light, terms, glossiness.data(), intensities.data(), glossiness.size());
  greys_for_intensities(s, intensities.data(), greys.data(), intensities.size());
  bool capped = false, under = false;
  s.law = ReflectionLaw::kModel;
  for (std::size_t i = 0; i < glossiness.size(); ++i) {
    s.surface_glossiness = glossiness[i];
    const double alone = reflected_intensity(s, c.light, terms);
    EXPECT_EQ(intensities[i], alone) << "glossiness " << glossiness[i];
    EXPECT_EQ(greys[i], grey_for_intensity(s, alone)) << "glossiness " << glossiness[i];
    capped = capped || alone == 1.0;
    under = under || alone < 1.0;
  }
  EXPECT_EQ(under, c.below_one);
  EXPECT_EQ(capped, c.at_one);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ManyGlossinessValues,
    ::testing::Values(
        // A bisector along the normal: no glossiness, no divisor.
        ManyGlossinessCase{"head_on", {1.0, 1.0, 1.0, 1.0, 49.0}, 3.0, true, false},
        ManyGlossinessCase{"head_on_bright", {1.0, 1.0, 1.0, 1.0, 0.0}, 40.0, false, true},
        ManyGlossinessCase{"off_the_mirror", {0.8, 0.6, 0.95, 0.9, 49.5}, 3.0, true, false},
        ManyGlossinessCase{"grazing", {0.05, 0.9, 0.4, 0.7, 10.0}, 3.0, true, false},
        ManyGlossinessCase{"halfway_behind", {0.3, 0.2, -0.1, 0.6, 1.0}, 3.0, true, false},
        ManyGlossinessCase{"no_angle_to_halfway", {0.5, 0.5, 0.5, 0.0, 2.0}, 3.0, true, true},
        ManyGlossinessCase{"turned_from_the_light", {-0.2, 0.7, 0.3, 0.5, 3.0}, 3.0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade
