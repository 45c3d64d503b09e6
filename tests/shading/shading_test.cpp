// The shading as the pipeline drives it: polygons in viewing coordinates go
// through shade_command, and each shaded one routes its style and colour
// commands and records its grey.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/recording/recording.h"
#include "kernel/notices.h"
#include "package/init.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

// A square of side 2 centred on (0, 0, z), anticlockwise seen from +z, so
// its normal is +z; reversed, its normal is -z.
std::vector<Vec3> square(double z, bool facing_plus_z = true) {
  std::vector<Vec3> v = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
  if (!facing_plus_z) std::swap(v[1], v[3]);
  return v;
}

class Shading : public ::testing::Test {
 protected:
  void SetUp() override {
    pkg.shading.intensity_levels = 16;
    for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;
    // The default camera: viewing coordinates are world coordinates, and
    // the parallel projection looks along (0, 0, 1).
    light(0, 0, 10, 1, 0);
  }

  // Requests a light and adopts it, as opening a segment does.
  void light(double x, double y, double z, double intensity, double ambient) {
    set_light(pkg, x, y, z, intensity, ambient);
    new_view_3d(pkg);
  }

  // Hands a polygon to the shading as route_command does: the polygon
  // command at the last vertex, then one command per vertex.
  void shade(const std::vector<Vec3>& vertices) {
    const Vec3& last = vertices.back();
    shade_command(pkg, static_cast<int>(vertices.size()), last.x, last.y, last.z);
    for (const Vec3& v : vertices) shade_command(pkg, 2, v.x, v.y, v.z);
  }

  // The two attribute commands a shaded polygon routes: line style, then
  // colour, both for `level`, at display-file entries `first` and first + 1.
  void expect_attributes(int level, int first = 1) {
    ASSERT_EQ(pkg.display.free_index, first + 2);
    const Command style = fetch_command(pkg, first);
    const Command colour = fetch_command(pkg, first + 1);
    EXPECT_EQ(style.op, pkg.primitives.line_style_base - (level - 1));
    EXPECT_EQ(colour.op, 1 - level);
    EXPECT_EQ(style.x, 0.0);
    EXPECT_EQ(colour.y, 0.0);
  }

  void expect_nothing_shaded(const std::vector<double>& list_before, int counter_before) {
    EXPECT_EQ(pkg.display.free_index, 1) << "no command routed";
    EXPECT_EQ(pkg.fill.polygon_intensity_list, list_before) << "nothing recorded";
    EXPECT_EQ(pkg.fill.polygon_counter, counter_before);
    EXPECT_EQ(pkg.shading.last_record_index, 0);
  }

  platform::RecordingMessages msgs;
  Package pkg{msgs};
};

struct FacingCase {
  const char* name;
  bool perspective_last;  // the projection in force when shading
  double centre_z;        // centre of projection, on the axis
  bool facing_plus_z;
  bool shaded;
};

void PrintTo(const FacingCase& k, std::ostream* os) {
  *os << k.name;
}

class Facing : public Shading, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, OnlyPolygonsTurnedTowardsTheViewerAreShaded) {
  const FacingCase& k = GetParam();
  // Prepare both projections, so that the centre and the direction in
  // viewing coordinates are both in place and disagree where it matters.
  set_perspective(pkg, 0, 0, k.centre_z);
  new_view_3d(pkg);
  set_parallel(pkg, 0, 0, 1);
  new_view_3d(pkg);
  if (k.perspective_last) {
    set_perspective(pkg, 0, 0, k.centre_z);
    new_view_3d(pkg);
  }
  pkg.fill.polygon_counter = 4;
  pkg.fill.polygon_intensity_list[4] = 77;
  pkg.shading.last_record_index = 3;
  const std::vector<double> before = pkg.fill.polygon_intensity_list;

  shade(square(1.0, k.facing_plus_z));

  if (k.shaded) {
    EXPECT_EQ(pkg.display.free_index, 3);
    EXPECT_EQ(pkg.fill.polygon_counter, 5);
    EXPECT_EQ(pkg.shading.last_record_index, 4);
    EXPECT_EQ(intensity_at(pkg, 4), pkg.shading.last_grey);
  } else {
    expect_nothing_shaded(before, 4);
  }
  EXPECT_EQ(pkg.shading.shade_sides, 0) << "the accumulator is free again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Facing,
    ::testing::Values(FacingCase{"ParallelTowards", false, 0.5, true, true},
                      FacingCase{"ParallelAway", false, 5.0, false, false},
                      // The polygon at z = 1 faces +z; the centre at z = 0.5 lies behind
                      // it, so in perspective it is seen from the back.
                      FacingCase{"PerspectiveCentreInFront", true, 5.0, true, true},
                      FacingCase{"PerspectiveCentreBehind", true, 0.5, true, false},
                      FacingCase{"PerspectiveAway", true, 5.0, false, false}),
    [](const auto& info) { return info.param.name; });

struct AmbientCase {
  const char* name;
  double reflectivity, intensity, ambient;
  int level;
  double grey;
};

void PrintTo(const AmbientCase& k, std::ostream* os) {
  *os << k.name;
}

class AmbientOnly : public Shading, public ::testing::WithParamInterface<AmbientCase> {};

TEST_P(AmbientOnly, PolygonTurnedAwayFromTheLight) {
  const AmbientCase& k = GetParam();
  set_surface(pkg, k.reflectivity, 10, 10);
  light(0, 0, -5, k.intensity, k.ambient);  // behind the square
  pkg.fill.polygon_counter = 1;

  shade(square(0.0));

  expect_attributes(k.level);
  EXPECT_EQ(pkg.shading.last_grey, k.grey);
  EXPECT_EQ(intensity_at(pkg, 1), k.grey);
  EXPECT_EQ(pkg.shading.last_record_index, 1);
  EXPECT_EQ(pkg.fill.polygon_counter, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmbientOnly,
    ::testing::Values(AmbientCase{"NoAmbient", 1, 1, 0, 1, 0},                   // I = 0
                      AmbientCase{"HalfAmbient", 1, 1, 0.5, 8, 120},             // I = 0.5
                      AmbientCase{"NegativeReflectivity", -1, 1, 0.5, 7, -120},  // I = -0.5
                      AmbientCase{"NegativeIntensity", 1, -1, 0.5, 7, -120},     // I = -0.5
                      AmbientCase{"ClampedAtOne", 1, 3, 1, 16, 240}),            // I = 3 -> 1
    [](const auto& info) { return std::string(info.param.name); });

struct LitCase {
  const char* name;
  double n, k;  // refraction index and glossiness
  double intensity, ambient, reflectivity;
  Vec3 light;  // the square is at z = 0, centred on the origin
  int level;
  double grey;
};

void PrintTo(const LitCase& k, std::ostream* os) {
  *os << k.name;
}

class Lit : public Shading, public ::testing::WithParamInterface<LitCase> {};

// Light and viewer straight above the square: N = L = V = H = (0, 0, 1), so
// NV = NL = NH = c = 1, G = min(2, 1) = 1, D = 1 and F = fresnel(n, 1):
// 0 for n = 1, 0.04 for n = 1.5.
TEST_P(Lit, PolygonTurnedTowardsTheLight) {
  const LitCase& k = GetParam();
  set_surface(pkg, k.reflectivity, k.n, k.k);
  light(k.light.x, k.light.y, k.light.z, k.intensity, k.ambient);
  pkg.fill.polygon_counter = 1;

  shade(square(0.0));

  expect_attributes(k.level);
  EXPECT_EQ(pkg.shading.last_grey, k.grey);
  EXPECT_EQ(intensity_at(pkg, 1), k.grey);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lit,
    ::testing::Values(
        // 20 * (0.05 * 1) / (1 + 1) = 0.5
        LitCase{"DiffuseFallsOffWithDistance", 1.0, 10, 20, 0, 1, {0, 0, 1}, 8, 120},
        // 20 * 0.05 / (1 + 3) = 0.25
        LitCase{"FartherLightIsDimmer", 1.0, 10, 20, 0, 1, {0, 0, 3}, 4, 60},
        // 10 * (0.05 + 1 * 0.04 * 1 / 1) / (1 + 0.8) = 0.5
        LitCase{"SpecularTerm", 1.5, 10, 10, 0, 1, {0, 0, 0.8}, 8, 120},
        // k = 0 at NH exactly 1 takes D = 1: the same 0.5
        LitCase{"ZeroGlossinessOnTheMirrorDirection", 1.5, 0, 10, 0, 1, {0, 0, 0.8}, 8, 120},
        // Off the mirror direction k = 0 leaves D = 0: with L = (0.6, 0, 0.8)
        // at distance 1, I = 25 * 0.05 * 0.8 / 2 = 0.5
        LitCase{"ZeroGlossinessOffTheMirrorDirection", 1.5, 0, 25, 0, 1, {0.6, 0, 0.8}, 8, 120},
        // 4 * (0.2 * 0.5 + 0.5 * 0.05 / 2) = 0.45: level floor(7.75), grey 15 * round(7.2)
        LitCase{"AmbientAndDirectLight", 1.0, 10, 4, 0.5, 0.2, {0, 0, 1}, 7, 105},
        // 1000 * 0.05 / 2 = 25, clamped at 1
        LitCase{"ClampedAtOne", 1.0, 10, 1000, 0, 1, {0, 0, 1}, 16, 240}),
    [](const auto& info) { return info.param.name; });

// A polygon shaded under many lights: what it and the viewer give once,
// then each light's geometry, is exactly facet_light's; a polygon turned
// away from the viewer gives neither.
TEST_F(Shading, FacetSeenOnceThenLitGivesExactlyFacetLight) {
  set_perspective(pkg, 0.4, -0.3, 8);
  new_view_3d(pkg);
  // A tilted triangle, so that no cosine is a round number.
  shade({{-1.0, -0.5, 0.3}, {1.2, -0.7, -0.2}, {0.1, 0.9, 0.4}});
  const std::optional<FacetView> seen =
      facet_view(pkg.shading.shade_normal, pkg.shading.shade_centroid, pkg.view);
  ASSERT_TRUE(seen);
  for (const Vec3 light : {Vec3{0, 0, 10}, Vec3{3, -2, 1}, Vec3{-40, 5, -7}, Vec3{0.1, 0.2, 0.3}}) {
    pkg.shading.light_position = light;
    const std::optional<FacetLight> whole = facet_light(pkg.shading, pkg.view);
    ASSERT_TRUE(whole);
    const FacetLight parts = facet_light(pkg.shading, pkg.shading.shade_centroid, *seen);
    EXPECT_EQ(parts.nl, whole->nl);
    EXPECT_EQ(parts.nv, whole->nv);
    EXPECT_EQ(parts.nh, whole->nh);
    EXPECT_EQ(parts.c, whole->c);
    EXPECT_EQ(parts.distance, whole->distance);
  }
  shade(square(0.0, false));
  EXPECT_FALSE(facet_view(pkg.shading.shade_normal, pkg.shading.shade_centroid, pkg.view));
  EXPECT_FALSE(facet_light(pkg.shading, pkg.view));
}

TEST_F(Shading, AccumulatesNewellNormalAndCentroidOfTheVertices) {
  // A triangle in the plane z = 2; the polygon command's own point (the
  // last vertex) is where the first edge starts, and is not averaged.
  shade_command(pkg, 3, 0, 2, 2);
  shade_command(pkg, 2, 0, 0, 2);
  shade_command(pkg, 2, 2, 0, 2);
  EXPECT_EQ(pkg.shading.shade_seen, 2);
  EXPECT_EQ(pkg.display.free_index, 1) << "not shaded before the last vertex";
  shade_command(pkg, 1, 0, 2, 2);  // a move counts as a vertex too

  EXPECT_EQ(pkg.shading.shade_sides, 0);
  EXPECT_DOUBLE_EQ(pkg.shading.shade_centroid.x, 2.0 / 3);
  EXPECT_DOUBLE_EQ(pkg.shading.shade_centroid.y, 2.0 / 3);
  EXPECT_DOUBLE_EQ(pkg.shading.shade_centroid.z, 2.0);
  // Newell sums: twice the area along the normal.
  EXPECT_DOUBLE_EQ(pkg.shading.shade_normal.x, 0.0);
  EXPECT_DOUBLE_EQ(pkg.shading.shade_normal.y, 0.0);
  EXPECT_DOUBLE_EQ(pkg.shading.shade_normal.z, 4.0);
  EXPECT_EQ(pkg.display.free_index, 3);
}

TEST_F(Shading, CommandsOutsideAPolygonAreIgnored) {
  shade_command(pkg, 1, 5, 5, 5);
  shade_command(pkg, 2, 6, 6, 6);
  shade_command(pkg, -65, 7, 7, 7);
  EXPECT_EQ(pkg.shading.shade_seen, 0);
  EXPECT_EQ(pkg.shading.shade_normal.z, 0.0);
  EXPECT_EQ(pkg.shading.shade_centroid.x, 0.0);
  EXPECT_EQ(pkg.display.free_index, 1);
}

TEST_F(Shading, CharacterWhileAPolygonIsAnnouncedCountsAsAVertex) {
  const std::vector<Vec3> v = square(0.0);
  shade_command(pkg, 4, v[3].x, v[3].y, v[3].z);
  for (int i = 0; i < 3; ++i) shade_command(pkg, 2, v[i].x, v[i].y, v[i].z);
  shade_command(pkg, -65, v[3].x, v[3].y, v[3].z);
  EXPECT_EQ(pkg.display.free_index, 3);
  EXPECT_EQ(pkg.shading.shade_sides, 0);
}

TEST_F(Shading, LightRequestTakesEffectAtTheNextViewRebuild) {
  light(0, 0, -5, 1, 0.5);  // behind the square: ambient only, I = 0.5
  shade(square(0.0));
  EXPECT_EQ(pkg.shading.last_grey, 120);

  set_light(pkg, 0, 0, -5, 1, 1);
  EXPECT_EQ(pkg.shading.ambient_fraction, 0.5);
  shade(square(0.0));
  EXPECT_EQ(pkg.shading.last_grey, 120) << "the old light still shades";

  new_view_3d(pkg);
  shade(square(0.0));
  EXPECT_EQ(pkg.shading.last_grey, 240);
}

TEST_F(Shading, LightIsMovedIntoViewingCoordinates) {
  // The view plane's reference point at (1, 2, 3) with the default normal:
  // the viewing transformation is a translation by (-1, -2, -3).
  set_view_reference_point(pkg, 1, 2, 3);
  set_light(pkg, 0, 0, 1, 7, 0.25);
  new_view_3d(pkg);
  EXPECT_DOUBLE_EQ(pkg.shading.light_position.x, -1.0);
  EXPECT_DOUBLE_EQ(pkg.shading.light_position.y, -2.0);
  EXPECT_DOUBLE_EQ(pkg.shading.light_position.z, -2.0);
  EXPECT_EQ(pkg.shading.light_intensity, 7);
  EXPECT_EQ(pkg.shading.ambient_fraction, 0.25);
  EXPECT_EQ(pkg.shading.light_request.z, 1.0) << "the request stays in world coordinates";
}

struct AmbientClampCase {
  const char* name;
  double requested, stored;
};

void PrintTo(const AmbientClampCase& k, std::ostream* os) {
  *os << k.name;
}

class SetLight : public Shading, public ::testing::WithParamInterface<AmbientClampCase> {};

TEST_P(SetLight, ClampsTheAmbientFractionButNotTheIntensity) {
  set_light(pkg, 1, -2, 3, -500, GetParam().requested);
  const LightRequest& r = pkg.shading.light_request;
  EXPECT_EQ(r.ambient, GetParam().stored);
  EXPECT_EQ(r.intensity, -500);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, -2);
  EXPECT_EQ(r.z, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetLight,
                         ::testing::Values(AmbientClampCase{"AboveOne", 2, 1},
                                           AmbientClampCase{"BelowZero", -1, 0},
                                           AmbientClampCase{"InRange", 0.3, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A light or surface value that is not a number is refused with its notice,
// and the light and surface asked for stay as they were.
struct ShadingRefusal {
  const char* name;
  void (*call)(Package&);
  Notice notice;
};

void PrintTo(const ShadingRefusal& k, std::ostream* os) {
  *os << k.name;
}

class ShadingRefusals : public Shading, public ::testing::WithParamInterface<ShadingRefusal> {};

TEST_P(ShadingRefusals, ShowTheirNoticeAndChangeNothing) {
  set_surface(pkg, 0.5, 555, 0.05);
  set_light(pkg, 1, 2, 3, 400, 0.25);
  const auto requested = [this] {
    const ShadingState& s = pkg.shading;
    const LightRequest& r = s.light_request;
    return std::vector<double>{
        s.reflectivity, s.refraction_index, s.surface_glossiness, r.x, r.y, r.z,
        r.intensity,    r.ambient};
  };
  const std::vector<double> before = requested();
  msgs.texts.clear();
  GetParam().call(pkg);
  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(GetParam().notice))});
  EXPECT_EQ(requested(), before);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, ShadingRefusals,
    ::testing::Values(
        ShadingRefusal{"LightAtNoPoint", [](Package& p) { set_light(p, kNaN, 0, 1, 1, 0); },
                       Notice::kNonFiniteLightPosition},
        ShadingRefusal{"LightInfinitelyBright", [](Package& p) { set_light(p, 0, 0, 1, kInf, 0); },
                       Notice::kNonFiniteLightIntensity},
        ShadingRefusal{"AmbientNotANumber", [](Package& p) { set_light(p, 0, 0, 1, 1, kNaN); },
                       Notice::kNonFiniteAmbient},
        ShadingRefusal{"LightMovedToInfinity",
                       [](Package& p) { set_light_position(p, 0, -kInf, 0); },
                       Notice::kNonFiniteLightPosition},
        ShadingRefusal{"IntensityNotANumber", [](Package& p) { set_light_intensity(p, kNaN); },
                       Notice::kNonFiniteLightIntensity},
        ShadingRefusal{"ReflectivityNotANumber", [](Package& p) { set_surface(p, kNaN, 10, 1); },
                       Notice::kNonFiniteReflectivity},
        ShadingRefusal{"InfiniteGlossiness", [](Package& p) { set_surface(p, 1, 10, kInf); },
                       Notice::kNonFiniteGlossiness},
        ShadingRefusal{"GlossinessNotANumber", [](Package& p) { set_surface_glossiness(p, kNaN); },
                       Notice::kNonFiniteGlossiness}),
    [](const auto& info) { return std::string(info.param.name); });

struct CounterCase {
  const char* name;
  int before;
  int recorded_at;  // -1: nowhere
  int record_index;
  int after;
  bool list_full;  // the notice that the intensity list is full
};

void PrintTo(const CounterCase& k, std::ostream* os) {
  *os << k.name;
}

class Counter : public Shading, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counter, RecordsInsideTheListOnlyAndStopsPastIt) {
  const CounterCase& k = GetParam();
  light(0, 0, -5, 1, 0.5);  // grey 120
  pkg.fill.polygon_counter = static_cast<std::int16_t>(k.before);
  std::vector<double> expected = pkg.fill.polygon_intensity_list;
  if (k.recorded_at >= 0) expected[static_cast<std::size_t>(k.recorded_at)] = 120;

  shade(square(0.0));

  expect_attributes(8);
  EXPECT_EQ(pkg.shading.last_grey, 120);
  EXPECT_EQ(pkg.fill.polygon_intensity_list, expected);
  EXPECT_EQ(pkg.shading.last_record_index, k.record_index);
  EXPECT_EQ(pkg.fill.polygon_counter, k.after);
  std::vector<std::string> said;
  if (k.list_full) said.emplace_back(notice_text(Notice::kIntensityListFull));
  EXPECT_EQ(msgs.texts, said);
}

INSTANTIATE_TEST_SUITE_P(Cases, Counter,
                         ::testing::Values(CounterCase{"LastEntry", 5000, 5000, 5000, 5001, false},
                                           CounterCase{"PastTheList", 5001, -1, 0, 5001, true},
                                           CounterCase{"FarPastTheList", 32767, -1, 0, 5001, true},
                                           CounterCase{"Negative", -1, -1, 0, 0, false},
                                           // Entry 0 holds the grey, but 0 means
                                           // "none" to the polygon table.
                                           CounterCase{"EntryZero", 0, 0, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shading, DegenerateGeometryGivesDefinedResults) {
  light(0, 0, 0, 1, 0.5);
  // A polygon of zero area has no normal: not shaded.
  shade({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(pkg.display.free_index, 1);

  // The light on the centroid: no direction to the light, ambient only.
  shade(square(0.0));
  expect_attributes(8);
  EXPECT_EQ(pkg.shading.last_grey, 120);

  // The light exactly opposite the viewer: H has no direction; the square
  // is turned away from the light, so ambient only.
  light(0, 0, -3, 1, 0.5);
  shade(square(0.0));
  expect_attributes(8, 3);
  EXPECT_EQ(pkg.shading.last_grey, 120);
}

TEST_F(Shading, CentroidAtTheCentreOfProjectionIsNotShaded) {
  set_perspective(pkg, 0, 0, 0);
  new_view_3d(pkg);
  shade(square(0.0));
  EXPECT_EQ(pkg.display.free_index, 1);
}

TEST(ShadingPipeline, AttributesGoStraightIntoTheDisplayFileAheadOfThePolygon) {
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  platform::RecordingCanvas canvas;
  init_package(pkg, canvas);
  pkg.shading.intensity_levels = 16;
  for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;
  // As the scene does after initialising: every clipping stage waits for a
  // polygon's first vertex.
  for (int stage = 1; stage <= 6; ++stage) pkg.clip.stages[stage].awaiting_first = true;
  set_shading(pkg, true);
  set_light(pkg, 0, 0, -5, 1, 0.5);  // ambient only: level 8
  new_view_3d(pkg);

  const double xs[] = {0, 0.25, 0.75, 0.75, 0.25};
  const double ys[] = {0, 0.25, 0.25, 0.75, 0.75};
  const double zs[] = {0, 0, 0, 0, 0};
  polygon_abs_3d(pkg, xs, ys, zs, 4);

  ASSERT_EQ(pkg.display.free_index, 8);
  EXPECT_EQ(fetch_command(pkg, 1).op, pkg.primitives.line_style_base - 7);
  EXPECT_EQ(fetch_command(pkg, 2).op, 1 - 8);
  EXPECT_EQ(fetch_command(pkg, 3).op, 4) << "then the polygon itself";
  EXPECT_EQ(fetch_command(pkg, 4).op, 2);
  EXPECT_EQ(intensity_at(pkg, 1), 120);
  EXPECT_EQ(pkg.fill.polygon_counter, 2);
}

}  // namespace
}  // namespace moonshade
