// The Moon scene end to end: the painter does not keep entry order for the
// sphere (a band's repeated first facet lies in the root's plane and is
// painted after it), yet every painted facet takes the grey its shading
// computed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/moon_mesh.h"
#include "hidden_fixture.h"
#include "package/init.h"

namespace moonshade::hidden_test {
namespace {

// The Moon scene's camera, surface and light, the Sun 30 degrees off the
// x axis; the Moon built and closed in segment 1.
void render_moon(Package& pkg, platform::RecordingCanvas& canvas, bool fill) {
  pkg.shading.intensity_levels = 16;
  for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;
  init_package(pkg, canvas);
  set_polygon_fill(pkg, fill);
  for (int stage = 1; stage <= 6; ++stage) pkg.clip.stages[stage].awaiting_first = true;
  set_view_reference_point(pkg, -0.525, 0, 0);
  set_view_distance(pkg, -1);
  set_shading(pkg, true);
  set_surface(pkg, 0.5, 555, 0.1);
  const double angle = 30 * std::numbers::pi / 180;
  set_light(pkg, 50 * std::cos(angle), 0.0, 50 * std::sin(angle), 500, 0);
  set_hidden_surface(pkg, true);
  set_perspective(pkg, 0.3, 0.9, 1.5);
  pkg.shading.surface_glossiness = 0.05f;
  create_segment(pkg, 1);
  build_moon_mesh(pkg);
  close_segment(pkg);
}

std::vector<PaintedPolygon> polygons_of(const Package& pkg) {
  std::vector<PaintedPolygon> out;
  for (int i = 1; i < pkg.display.free_index; ++i) {
    const int op = pkg.display.commands[i].op;
    if (op < 3) continue;
    PaintedPolygon polygon{pkg.display.commands[i].x, pkg.display.commands[i].y, {}};
    for (int k = 1; k <= op; ++k) {
      polygon.vertices.push_back({pkg.display.commands[i + k].op, pkg.display.commands[i + k].x,
                                  pkg.display.commands[i + k].y});
    }
    out.push_back(polygon);
    i += op;
  }
  return out;
}

TEST(MoonPairing, EveryPaintedFacetTakesTheGreyShadedForIt) {
  // Without filling the facets reach the display file unsorted, in entry
  // order, and the k-th one's grey is the k-th recorded.
  platform::RecordingMessages reference_msgs;
  platform::RecordingCanvas reference_canvas;
  Package reference{reference_msgs};
  render_moon(reference, reference_canvas, false);
  const auto in_entry_order = polygons_of(reference);
  ASSERT_EQ(static_cast<int>(in_entry_order.size()), reference.fill.polygon_counter - 1);

  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};
  render_moon(pkg, canvas, true);
  const auto painted = polygons_of(pkg);
  EXPECT_TRUE(msgs.texts.empty());
  ASSERT_EQ(painted.size(), in_entry_order.size());

  bool reordered = false;
  for (std::size_t k = 0; k < painted.size(); ++k) {
    reordered = reordered || painted[k].vertices != in_entry_order[k].vertices;
    std::size_t j = 0;
    while (j < in_entry_order.size() && in_entry_order[j].vertices != painted[k].vertices) ++j;
    ASSERT_LT(j, in_entry_order.size()) << "painted facet " << k << " was never entered";
    EXPECT_EQ(intensity_at(pkg, static_cast<int>(k) + 1),
              intensity_at(reference, static_cast<int>(j) + 1))
        << "painted facet " << k << ", entered as " << j;
  }
  EXPECT_TRUE(reordered);
}

}  // namespace
}  // namespace moonshade::hidden_test
