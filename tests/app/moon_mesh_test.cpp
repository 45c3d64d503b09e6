#include "app/moon_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "hosts/recording/recording.h"
#include "package/init.h"

namespace moonshade {
namespace {

double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 vertex(const MoonFacet& f, int i) {
  return {f.xs[i], f.ys[i], f.zs[i]};
}

void expect_same_point(const Vec3& a, const Vec3& b, double tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Newell normal of vertices 1..n, taken cyclically.
Vec3 newell_normal(const MoonFacet& f) {
  Vec3 n;
  for (int i = 1; i <= f.n; ++i) {
    const Vec3 a = vertex(f, i);
    const Vec3 b = vertex(f, i == f.n ? 1 : i + 1);
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

Vec3 centroid(const MoonFacet& f) {
  Vec3 c;
  for (int i = 1; i <= f.n; ++i) {
    c.x += f.xs[i] / f.n;
    c.y += f.ys[i] / f.n;
    c.z += f.zs[i] / f.n;
  }
  return c;
}

TEST(MoonPoint, PolarAngleFromPlusYAzimuthFromPlusZTowardsPlusX) {
  expect_same_point(moon_point(0, 123), {0, kMoonRadius, 0}, 1e-15);
  expect_same_point(moon_point(180, 40), {0, -kMoonRadius, 0}, 1e-15);
  expect_same_point(moon_point(90, 0), {0, 0, kMoonRadius}, 1e-15);
  expect_same_point(moon_point(90, 90), {kMoonRadius, 0, 0}, 1e-15);
}

TEST(MoonFacet, NorthCapFirstTriangleMatchesTheWorkedValues) {
  const MoonFacet f = moon_facet(0, 0);
  ASSERT_EQ(f.n, 3);
  expect_same_point(vertex(f, 1), {0, 0.69401, 0.09137}, 5e-6);
  expect_same_point(vertex(f, 2), {0.01272, 0.69401, 0.09048}, 5e-6);
  expect_same_point(vertex(f, 3), {0, 0.7, 0}, 5e-6);
}

TEST(MoonFacet, FirstQuadrilateralOfSecondBandRunsFromOuterToInnerEdge) {
  const MoonFacet f = moon_facet(1, 0);
  ASSERT_EQ(f.n, 4);
  const Vec3 expected[] = {moon_point(15, 0), moon_point(15, 8), moon_point(7.5, 8),
                           moon_point(7.5, 0)};
  for (int i = 1; i <= 4; ++i) expect_same_point(vertex(f, i), expected[i - 1], 0.0);
}

TEST(MoonFacet, SouthCapTriangleIsWoundFromTheNextAzimuthToThePole) {
  const MoonFacet f = moon_facet(kMoonBands - 1, 3);
  ASSERT_EQ(f.n, 3);
  expect_same_point(vertex(f, 1), moon_point(172.5, 32), 0.0);
  expect_same_point(vertex(f, 2), moon_point(172.5, 24), 0.0);
  expect_same_point(vertex(f, 3), {0, -kMoonRadius, 0}, 0.0);
}

// The angle tables give exactly the points computed directly, inside the
// mesh and for bands or sectors beyond it.
TEST(MoonFacet, QuadrilateralsAreExactlyTheirDirectlyComputedCorners) {
  const MoonAngles angles = moon_angles();
  const std::pair<int, int> cells[] = {{1, 0},
                                       {11, 23},
                                       {kMoonBands - 2, kMoonSectors - 1},
                                       {-1, 3},
                                       {5, kMoonSectors + 4},
                                       {kMoonBands + 2, -2}};
  for (const auto& [band, sector] : cells) {
    SCOPED_TRACE(testing::Message() << "band " << band << " sector " << sector);
    const MoonFacet f = moon_facet(angles, band, sector);
    ASSERT_EQ(f.n, 4);
    const double theta = band * kBandStep, phi = sector * kSectorStep;
    const Vec3 expected[] = {moon_point(theta + kBandStep, phi),
                             moon_point(theta + kBandStep, phi + kSectorStep),
                             moon_point(theta, phi + kSectorStep), moon_point(theta, phi)};
    for (int i = 1; i <= 4; ++i) expect_same_point(vertex(f, i), expected[i - 1], 0.0);
  }
}

// Every facet: on the sphere, entry 0 repeating entry n, wound outwards,
// sharing its edges with its neighbours, and the last of each band
// repeating the first.
TEST(MoonFacet, EveryFacetIsAnOutwardFacingCellOfAClosedSphere) {
  for (int band = 0; band < kMoonBands; ++band) {
    for (int sector = 0; sector < kMoonSectors; ++sector) {
      SCOPED_TRACE(testing::Message() << "band " << band << " sector " << sector);
      const MoonFacet f = moon_facet(band, sector);
      ASSERT_EQ(f.n, band == 0 || band == kMoonBands - 1 ? 3 : 4);
      expect_same_point(vertex(f, 0), vertex(f, f.n), 0.0);
      for (int i = 1; i <= f.n; ++i)
        EXPECT_NEAR(std::sqrt(dot(vertex(f, i), vertex(f, i))), kMoonRadius, 1e-15);
      EXPECT_GT(dot(newell_normal(f), centroid(f)), 0.0);

      if (f.n == 4 && sector + 1 < kMoonSectors) {
        const MoonFacet next = moon_facet(band, sector + 1);
        expect_same_point(vertex(f, 2), vertex(next, 1), 0.0);
        expect_same_point(vertex(f, 3), vertex(next, 4), 0.0);
      }
      if (band > 0) {
        // The upper edge of this facet is the lower edge of the one above.
        const MoonFacet above = moon_facet(band - 1, sector);
        const bool south_cap = band == kMoonBands - 1;
        expect_same_point(vertex(f, south_cap ? 2 : 4), vertex(above, 1), 0.0);
        expect_same_point(vertex(f, south_cap ? 1 : 3), vertex(above, 2), 0.0);
      }
    }
    const MoonFacet first = moon_facet(band, 0);
    const MoonFacet last = moon_facet(band, kMoonSectors - 1);
    for (int i = 0; i <= first.n; ++i) expect_same_point(vertex(last, i), vertex(first, i), 1e-12);
  }
}

// What build_moon_mesh_with hands to the pipeline, and the package state it
// sees at each facet.
struct EnteredFacet {
  MoonFacet facet;
  bool all_stages_awaiting = false;
  int counter = 0;
  double last_grey = 0.0;
  double entry_at_counter = 0.0;
};

class MoonMeshBuild : public testing::Test {
 protected:
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  std::vector<EnteredFacet> entered;

  // Records every facet; the facets for which `shaded` says so are treated
  // as the shading would: grey recorded at the counter, last_grey set, the
  // counter advanced. The clipper's first-vertex flags are consumed.
  template <class Shaded>
  void build(Shaded shaded) {
    build_moon_mesh_with(
        pkg, [&](Package& p, const double* xs, const double* ys, const double* zs, int n) {
          EXPECT_EQ(&p, &pkg);
          EnteredFacet e;
          e.facet.n = n;
          for (int i = 0; i <= n; ++i) {
            e.facet.xs[i] = xs[i];
            e.facet.ys[i] = ys[i];
            e.facet.zs[i] = zs[i];
          }
          e.all_stages_awaiting = true;
          for (int s = 1; s <= 6; ++s) e.all_stages_awaiting &= p.clip.stages[s].awaiting_first;
          for (int s = 1; s <= kStageCount; ++s) p.clip.stages[s].awaiting_first = false;
          e.counter = p.fill.polygon_counter;
          e.last_grey = p.shading.last_grey;
          e.entry_at_counter = p.fill.polygon_intensity_list[e.counter];
          const int index = static_cast<int>(entered.size());
          entered.push_back(e);
          if (shaded(index)) {
            const double grey = 15.0 * (index % 17);
            p.fill.polygon_intensity_list[p.fill.polygon_counter] = grey;
            p.shading.last_grey = grey;
            ++p.fill.polygon_counter;
          }
        });
  }
};

TEST_F(MoonMeshBuild, EntersEveryFacetBandByBandWithTheClippersAwaitingANewPolygon) {
  pkg.fill.polygon_counter = 77;
  build([](int) { return false; });

  ASSERT_EQ(entered.size(), static_cast<size_t>(kMoonBands * kMoonSectors));
  EXPECT_EQ(entered.size(), 1104u);
  int triangles = 0, quadrilaterals = 0, vertices = 0;
  for (size_t k = 0; k < entered.size(); ++k) {
    SCOPED_TRACE(k);
    const EnteredFacet& e = entered[k];
    const MoonFacet expected =
        moon_facet(static_cast<int>(k) / kMoonSectors, static_cast<int>(k) % kMoonSectors);
    ASSERT_EQ(e.facet.n, expected.n);
    for (int i = 0; i <= expected.n; ++i)
      expect_same_point(vertex(e.facet, i), vertex(expected, i), 0.0);
    EXPECT_TRUE(e.all_stages_awaiting);
    EXPECT_EQ(e.counter, 1);
    (e.facet.n == 3 ? triangles : quadrilaterals) += 1;
    vertices += e.facet.n;
  }
  EXPECT_EQ(triangles, 92);
  EXPECT_EQ(quadrilaterals, 1012);
  EXPECT_EQ(vertices, 4324);
}

TEST_F(MoonMeshBuild, WithNothingShadedTheLastGreyLandsAtEntryOne) {
  pkg.shading.last_grey = 135;
  build([](int) { return false; });
  EXPECT_EQ(pkg.fill.polygon_counter, 1);
  EXPECT_EQ(pkg.fill.polygon_intensity_list[1], 135);
  EXPECT_EQ(pkg.fill.polygon_intensity_list[2], 0);
}

TEST_F(MoonMeshBuild, TheGreyOfEachShadedFacetIsCopiedIntoTheNextFreeEntry) {
  // Only some facets are shaded, as when part of the sphere faces away.
  auto shaded = [](int k) { return k % 3 == 0 && k < 700; };
  pkg.shading.last_grey = 225;
  build(shaded);

  std::vector<double> greys;
  for (size_t k = 0; k < entered.size(); ++k)
    if (shaded(static_cast<int>(k))) greys.push_back(15.0 * (k % 17));
  ASSERT_EQ(pkg.fill.polygon_counter, static_cast<int>(greys.size()) + 1);
  for (size_t i = 0; i < greys.size(); ++i)
    EXPECT_EQ(pkg.fill.polygon_intensity_list[i + 1], greys[i]) << i;
  // The entry at the counter holds the last shaded facet's grey.
  EXPECT_EQ(pkg.fill.polygon_intensity_list[pkg.fill.polygon_counter], greys.back());
  // Before each facet after the first, the entry at the counter already
  // holds the last grey.
  for (size_t k = 1; k < entered.size(); ++k)
    EXPECT_EQ(entered[k].entry_at_counter, entered[k].last_grey) << k;
}

// The real pipeline: identity view, parallel projection along z, a window
// of -1..1 around the whole Moon, hidden-surface removal off.
class MoonMeshPipeline : public testing::Test {
 protected:
  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};

  void SetUp() override {
    init_package(pkg, canvas);
    set_window(pkg, -1, 1, -1, 1);
    new_view_3d(pkg);
  }

  // The polygons in the display file, in order, skipping attribute commands;
  // vertices back in window coordinates.
  std::vector<MoonFacet> polygons_in_display_file() const {
    std::vector<MoonFacet> out;
    for (int i = 1; i < pkg.display.free_index;) {
      const Command c = fetch_command(pkg, i);
      if (c.op < 3) {
        EXPECT_LE(c.op, 0) << "stray move or line at " << i;
        ++i;
        continue;
      }
      MoonFacet f;
      f.n = c.op;
      EXPECT_LE(f.n, 4);
      if (f.n > 4) return out;
      f.xs[0] = 2 * c.x - 1;
      f.ys[0] = 2 * c.y - 1;
      for (int v = 1; v <= f.n; ++v) {
        const Command vc = fetch_command(pkg, i + v);
        EXPECT_EQ(vc.op, 2);
        f.xs[v] = 2 * vc.x - 1;
        f.ys[v] = 2 * vc.y - 1;
      }
      out.push_back(f);
      i += f.n + 1;
    }
    return out;
  }
};

TEST_F(MoonMeshPipeline, WithoutShadingTheDisplayFileHoldsEveryFacetInOrder) {
  build_moon_mesh(pkg);
  EXPECT_TRUE(msgs.texts.empty());
  const std::vector<MoonFacet> polygons = polygons_in_display_file();
  ASSERT_EQ(polygons.size(), static_cast<size_t>(kMoonBands * kMoonSectors));
  for (size_t k = 0; k < polygons.size(); ++k) {
    SCOPED_TRACE(k);
    const MoonFacet expected =
        moon_facet(static_cast<int>(k) / kMoonSectors, static_cast<int>(k) % kMoonSectors);
    ASSERT_EQ(polygons[k].n, expected.n);
    for (int v = 0; v <= expected.n; ++v) {
      EXPECT_NEAR(polygons[k].xs[v], expected.xs[v], 1e-12);
      EXPECT_NEAR(polygons[k].ys[v], expected.ys[v], 1e-12);
    }
  }
  EXPECT_EQ(pkg.fill.polygon_counter, 1);
}

TEST_F(MoonMeshPipeline, WithShadingEveryFacetFacingTheViewerGetsAGreyAndTheLastIsCopied) {
  // 16 levels with the identity level table, as the scene sets them.
  pkg.shading.intensity_levels = 16;
  for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;
  set_shading(pkg, true);
  set_light(pkg, 0, 0, 50, 100, 0);
  new_view_3d(pkg);
  pkg.shading.last_grey = -1;
  build_moon_mesh(pkg);

  // Facing the viewer on +z: the outward normal has a positive z.
  int facing = 0;
  for (int band = 0; band < kMoonBands; ++band)
    for (int sector = 0; sector < kMoonSectors; ++sector)
      facing += newell_normal(moon_facet(band, sector)).z > 0 ? 1 : 0;
  ASSERT_EQ(pkg.fill.polygon_counter, facing + 1);
  for (int i = 1; i <= facing; ++i) {
    const double grey = pkg.fill.polygon_intensity_list[i];
    EXPECT_TRUE(grey >= 0 && grey <= 240 && std::fmod(grey, 15) == 0) << i << ": " << grey;
  }
  // The last facing facet is lit, so the copy past it is visible.
  EXPECT_GT(pkg.fill.polygon_intensity_list[facing], 0);
  EXPECT_EQ(pkg.fill.polygon_intensity_list[facing + 1], pkg.fill.polygon_intensity_list[facing]);
  EXPECT_EQ(pkg.fill.polygon_intensity_list[facing + 1], pkg.shading.last_grey);
  // Shading drops no polygon: all of them still reach the display file.
  EXPECT_EQ(polygons_in_display_file().size(), static_cast<size_t>(kMoonBands * kMoonSectors));
}

}  // namespace
}  // namespace moonshade
