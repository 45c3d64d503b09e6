// The geometry kept of a picture's polygons (package/facet_cache.h): a
// picture built again after a change comes out exactly as it does when
// nothing was kept, whether the change leaves the geometry as it was (the
// light, the surface) or not (the view, the window, the polygons).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/pipeline_fixture.h"

namespace moonshade {
namespace {

// A coarse sphere of 6 bands and 8 sectors, shifted by `shift` along x:
// triangles at the poles, quadrilaterals between, wound outwards.
void enter_sphere(Package& pkg, double shift) {
  constexpr int kBands = 6, kSectors = 8;
  const auto point = [&](int band, int sector) {
    const double theta = std::numbers::pi * band / kBands;
    const double phi = 2.0 * std::numbers::pi * sector / kSectors;
    return std::vector<double>{0.7 * std::sin(theta) * std::sin(phi) + shift, 0.7 * std::cos(theta),
                               0.7 * std::sin(theta) * std::cos(phi)};
  };
  for (int band = 0; band < kBands; ++band) {
    for (int sector = 0; sector < kSectors; ++sector) {
      std::vector<std::vector<double>> corners = {point(band + 1, sector),
                                                  point(band + 1, sector + 1),
                                                  point(band, sector + 1), point(band, sector)};
      if (band == 0) corners.erase(corners.begin() + 3);
      if (band == kBands - 1) corners.erase(corners.begin());
      std::vector<double> xs, ys, zs;
      for (const auto& c : corners) {
        xs.push_back(c[0]);
        ys.push_back(c[1]);
        zs.push_back(c[2]);
      }
      fixture::polygon_at(pkg, xs, ys, zs);
      record_last_grey(pkg);
    }
  }
}

// What a picture leaves: its display file entries, the greys recorded for
// it and the messages it gave.
struct Picture {
  std::vector<fixture::Entry> entries;
  std::vector<double> greys;
  std::vector<std::string> messages;
};

// The sphere built into segment 1.
Picture build(Package& pkg, platform::RecordingMessages& msgs, double shift) {
  const std::size_t said = msgs.texts.size();
  restart_polygon_greys(pkg);
  create_segment(pkg, 1);
  enter_sphere(pkg, shift);
  close_segment(pkg);
  Picture p;
  p.entries = fixture::entries_from(pkg, pkg.segments.segment_table[1].start);
  for (int i = 1; i <= pkg.fill.polygon_counter; ++i) p.greys.push_back(intensity_at(pkg, i));
  p.messages.assign(msgs.texts.begin() + static_cast<std::ptrdiff_t>(said), msgs.texts.end());
  return p;
}

// The scene: shading, hidden surfaces and the fill on, seen in perspective
// through a window smaller than the sphere, so that its facets are clipped
// and split.
void prepare_scene(Package& pkg, platform::Canvas& canvas) {
  fixture::prepare_pipeline(pkg, canvas);
  set_polygon_fill(pkg, true);
  set_shading(pkg, true);
  set_hidden_surface(pkg, true);
  set_surface(pkg, 1.0, 10.0, 10.0);
  set_light(pkg, 3.0, 1.0, 4.0, 0.8, 0.0);
  set_view_distance(pkg, -1.0);
  set_perspective(pkg, 0.0, 0.0, 20.0);
  set_window(pkg, -0.55, 0.6, -0.6, 0.5);
}

struct Change {
  const char* name;
  std::function<void(Package&)> change;
  // How far the sphere of the second picture is moved along x.
  double shift = 0.0;
};

void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class FacetCache : public ::testing::TestWithParam<Change> {};

// The sphere drawn, the segment deleted, the change made and the sphere
// drawn again: as it comes out when the package keeps nothing of the first
// picture.
TEST_P(FacetCache, PictureAfterAChangeIsTheOneBuiltAfresh) {
  const Change& c = GetParam();
  const auto second_picture = [&c](bool forget) {
    platform::RecordingMessages msgs;
    platform::RecordingCanvas canvas;
    Package pkg{msgs};
    prepare_scene(pkg, canvas);
    build(pkg, msgs, 0.0);
    delete_segment(pkg, 1);
    c.change(pkg);
    if (forget) forget_facet_geometry(pkg);
    return build(pkg, msgs, c.shift);
  };
  const Picture kept = second_picture(false), afresh = second_picture(true);
  ASSERT_EQ(kept.entries.size(), afresh.entries.size());
  for (std::size_t i = 0; i < kept.entries.size(); ++i) {
    EXPECT_EQ(kept.entries[i].op, afresh.entries[i].op) << "entry " << i;
    EXPECT_EQ(kept.entries[i].x, afresh.entries[i].x) << "entry " << i;
    EXPECT_EQ(kept.entries[i].y, afresh.entries[i].y) << "entry " << i;
  }
  EXPECT_EQ(kept.greys, afresh.greys);
  EXPECT_EQ(kept.messages, afresh.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FacetCache,
    ::testing::Values(
        Change{"nothing", [](Package&) {}},
        Change{"light_intensity", [](Package& p) { set_light_intensity(p, 0.3); }},
        Change{"glossiness", [](Package& p) { set_surface_glossiness(p, 0.5); }},
        Change{"light_position", [](Package& p) { set_light_position(p, -2.0, 0.5, 3.0); }},
        Change{"reflection_law", [](Package& p) { set_reflection_law(p, ReflectionLaw::kLunar); }},
        Change{"view_reference_point",
               [](Package& p) { set_view_reference_point(p, 0.05, -0.02, 0.0); }},
        Change{"view_plane_normal", [](Package& p) { set_view_plane_normal(p, 0.1, 0.0, -1.0); }},
        Change{"view_up", [](Package& p) { set_view_up(p, 0.1, 1.0, 0.0); }},
        Change{"view_distance", [](Package& p) { set_view_distance(p, -0.5); }},
        Change{"centre_of_projection", [](Package& p) { set_perspective(p, 0.2, 0.0, 8.0); }},
        Change{"parallel_projection", [](Package& p) { set_parallel(p, 0.0, 0.1, 1.0); }},
        Change{"window", [](Package& p) { set_window(p, -0.5, 0.65, -0.7, 0.45); }},
        Change{"viewport", [](Package& p) { set_viewport(p, 0.1, 0.9, 0.0, 1.0); }},
        Change{"depth_planes",
               [](Package& p) {
                 set_view_depth(p, 0.5, -0.3);
                 set_front_plane_clipping(p, true);
                 set_back_plane_clipping(p, true);
               }},
        Change{"settings",
               [](Package& p) {
                 PackageSettings s;
                 s.view_huge = 1e20;
                 apply_settings(p, s);
               }},
        Change{"scene_prepared_again",
               [](Package& p) {
                 platform::RecordingCanvas canvas;
                 prepare_scene(p, canvas);
               }},
        Change{"windowing_initialised",
               [](Package& p) {
                 platform::RecordingCanvas canvas;
                 init_windowing(p, canvas);
               }},
        Change{"sphere_moved", [](Package&) {}, 0.03},
        Change{"shading_off", [](Package& p) { set_shading(p, false); }},
        Change{"hidden_surfaces_off", [](Package& p) { set_hidden_surface(p, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade
