// Window, viewport, the clipping chain for lines and polygons, observed in
// what reaches the display file (and, for depths, the clipped polygon).
#include "clipping/window_clipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/check.h"
#include "kernel/notices.h"
#include "tests/support/pipeline_fixture.h"

namespace moonshade {
namespace {

using fixture::Entry;
using fixture::expect_entries;
using fixture::polygon_at;
using fixture::route_at;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture::prepare_pipeline(pkg, canvas); }

  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};
};

// ------------------------------------------------------------ window, viewport

struct BadRect {
  const char* name;
  bool window;  // else the viewport
  Rect rect;
};

void PrintTo(const BadRect& c, std::ostream* os) {
  *os << c.name;
}

class RejectedRect : public ClipTest, public ::testing::WithParamInterface<BadRect> {};

TEST_P(RejectedRect, ShowsItsMessageAndKeepsTheRequest) {
  set_window(pkg, -1, 2, -3, 4);
  set_viewport(pkg, 0.1, 0.9, 0.2, 0.8);
  const BadRect& c = GetParam();
  const Rect r = c.rect;
  if (c.window)
    set_window(pkg, r.xmin, r.xmax, r.ymin, r.ymax);
  else
    set_viewport(pkg, r.xmin, r.xmax, r.ymin, r.ymax);

  // A NaN or infinite bound is named as such; any other bad rectangle is bad.
  const bool finite = std::isfinite(r.xmin) && std::isfinite(r.xmax) && std::isfinite(r.ymin) &&
                      std::isfinite(r.ymax);
  const Notice bad = !finite    ? (c.window ? Notice::kNonFiniteWindow : Notice::kNonFiniteViewport)
                     : c.window ? Notice::kBadWindow
                                : Notice::kBadViewport;
  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(bad))});
  const Rect& w = pkg.clip.window_request;
  const Rect& v = pkg.clip.viewport_request;
  EXPECT_EQ(std::vector<double>({w.xmin, w.xmax, w.ymin, w.ymax}),
            std::vector<double>({-1, 2, -3, 4}));
  EXPECT_EQ(std::vector<double>({v.xmin, v.xmax, v.ymin, v.ymax}),
            std::vector<double>({0.1, 0.9, 0.2, 0.8}));
}

INSTANTIATE_TEST_SUITE_P(Checks, RejectedRect,
                         ::testing::Values(BadRect{"window_zero_width", true, {0, 0, 0, 1}},
                                           BadRect{"window_inverted_x", true, {1, 0, 0, 1}},
                                           BadRect{"window_zero_height", true, {0, 1, 0.5, 0.5}},
                                           BadRect{"window_nan", true, {0, kNaN, 0, 1}},
                                           BadRect{"viewport_inverted_y", false, {0, 1, 1, 0}},
                                           BadRect{"viewport_zero_width", false, {0.5, 0.5, 0, 1}},
                                           BadRect{
                                               "viewport_infinite",
                                               false,
                                               {0, std::numeric_limits<double>::infinity(), 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipTest, WindowMapsOntoTheViewport) {
  set_window(pkg, 0, 2, 0, 4);
  make_window_viewport_mapping(pkg.clip);
  EXPECT_DOUBLE_EQ(pkg.clip.viewport_scale_x, 0.5);
  EXPECT_DOUBLE_EQ(pkg.clip.viewport_scale_y, 0.25);
  window_to_viewport_enter(pkg.clip, display_output(pkg), 1, 2, 4);
  expect_entries(pkg, 1, {Entry{1, 1, 1}});

  set_viewport(pkg, 0.5, 1, 0, 0.5);
  make_window_viewport_mapping(pkg.clip);
  window_to_viewport_enter(pkg.clip, display_output(pkg), 2, 0, 0);
  window_to_viewport_enter(pkg.clip, display_output(pkg), 3, 1, 2);
  expect_entries(pkg, 2, {Entry{2, 0.5, 0}, Entry{3, 0.75, 0.25}});
}

TEST_F(ClipTest, RequestsWaitForTheMapping) {
  set_window(pkg, 0, 2, 0, 2);
  set_viewport(pkg, 0, 0.5, 0, 0.5);
  route_at(pkg, 1, 0.5, 0.5);
  expect_entries(pkg, 1, {Entry{1, 0.5, 0.5}});
}

// ------------------------------------------------------------ lines

struct Cmd {
  int op;
  double x, y, z;
};

struct LineCase {
  const char* name;
  std::vector<Cmd> commands;
  std::vector<Entry> expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class LineClipping : public ClipTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineClipping, EntersWhatSurvives) {
  for (const Cmd& c : GetParam().commands) route_at(pkg, c.op, c.x, c.y, c.z);
  expect_entries(pkg, 1, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LineClipping,
    ::testing::Values(LineCase{"entering_from_the_left",
                               {{1, -1, 0.5, 0}, {2, 0.5, 0.5, 0}},
                               {{1, 0, 0.5}, {2, 0.5, 0.5}}},
                      LineCase{"leaving_to_the_right",
                               {{1, 0.5, 0.5, 0}, {2, 2, 0.5, 0}},
                               {{1, 0.5, 0.5}, {2, 1, 0.5}}},
                      LineCase{"crossing_the_whole_window",
                               {{1, -1, 0, 0}, {2, 2, 1, 0}},
                               {{1, 0, 1.0 / 3.0}, {2, 1, 2.0 / 3.0}}},
                      LineCase{"crossing_top_and_bottom",
                               {{1, 0.5, -1, 0}, {2, 0.5, 3, 0}},
                               {{1, 0.5, 0}, {2, 0.5, 1}}},
                      LineCase{"ending_on_the_left_edge_gives_two_identical_lines",
                               {{1, 0.5, 0.5, 0}, {2, 0, 0.5, 0}},
                               {{1, 0.5, 0.5}, {2, 0, 0.5}, {2, 0, 0.5}}},
                      LineCase{"from_the_edge_outwards_gives_nothing",
                               {{1, 0, 0.5, 0}, {2, -1, 0.5, 0}},
                               {{1, 0, 0.5}}},
                      LineCase{
                          "wholly_outside_gives_nothing", {{1, -1, 0.5, 0}, {2, -2, 0.7, 0}}, {}},
                      LineCase{"character_leaving_yields_a_move",
                               {{1, 0.5, 0.5, 0}, {-65, 1.5, 0.5, 0}},
                               {{1, 0.5, 0.5}, {1, 1, 0.5}}},
                      LineCase{"character_inside_is_entered",
                               {{1, 0.5, 0.5, 0}, {-65, 0.25, 0.75, 0}},
                               {{1, 0.5, 0.5}, {-65, 0.25, 0.75}}},
                      LineCase{"depth_plays_no_part_while_its_clipping_is_off",
                               {{1, 0.5, 0.5, 1e6}, {2, 0.25, 0.5, -1e6}},
                               {{1, 0.5, 0.5}, {2, 0.25, 0.5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ polygons

TEST_F(ClipTest, PolygonInsideComesOutUnchanged) {
  polygon_at(pkg, {0.1, 0.9, 0.5}, {0.1, 0.1, 0.9}, {0, 0, 0});
  expect_entries(pkg, 1,
                 {Entry{3, 0.5, 0.9}, Entry{2, 0.1, 0.1}, Entry{2, 0.9, 0.1}, Entry{2, 0.5, 0.9}});
}

TEST_F(ClipTest, PolygonWhollyOutsideVanishes) {
  polygon_at(pkg, {-0.9, -0.1, -0.5}, {0.1, 0.1, 0.9}, {0, 0, 0});
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_EQ(pkg.clip.clipped_vertex_count, 0);
  EXPECT_FALSE(pkg.clip.polygon_clipping_active);
}

TEST_F(ClipTest, TriangleAcrossTheLeftEdgeBecomesAQuadrilateral) {
  polygon_at(pkg, {-0.5, 0.5, 0.5}, {0.5, 0.2, 0.8}, {0, 0, 0});
  expect_entries(pkg, 1,
                 {Entry{4, 0, 0.65}, Entry{1, 0, 0.35}, Entry{2, 0.5, 0.2}, Entry{2, 0.5, 0.8},
                  Entry{2, 0, 0.65}});
}

TEST_F(ClipTest, TriangleTouchingTheEdgeFromOutsideIsDropped) {
  polygon_at(pkg, {0, -0.5, -0.5}, {0.5, 0.2, 0.8}, {0, 0, 0});
  EXPECT_EQ(pkg.display.free_index, 1);
  // Its vertex on the edge and the move to it from the closing edge.
  EXPECT_EQ(pkg.clip.clipped_vertex_count, 2);
  EXPECT_FALSE(pkg.clip.polygon_clipping_active);
}

TEST_F(ClipTest, CreatedVerticesCarryInterpolatedDepth) {
  polygon_at(pkg, {-0.5, 0.5, 0.5}, {0.5, 0.2, 0.8}, {-1, 1, 3});
  ASSERT_EQ(pkg.clip.clipped_vertex_count, 4);
  // Entry on x = 0, halfway from vertex 1 to 2; exit halfway from 3 to 1.
  EXPECT_EQ(pkg.clip.clipped[1].op, 1);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[1].z, 0);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[2].z, 1);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[3].z, 3);
  EXPECT_EQ(pkg.clip.clipped[4].op, 2);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[4].z, 1);
}

TEST_F(ClipTest, PolygonCutByTheFrontPlaneIsClosedAcrossIt) {
  set_view_depth(pkg, 1, 3);  // front_z = -1, back_z = -3
  set_front_plane_clipping(pkg, true);
  set_back_plane_clipping(pkg, true);
  new_view_3d(pkg);
  polygon_at(pkg, {0.2, 0.8, 0.5}, {0.2, 0.2, 0.8}, {-2, -2, 0});
  // Vertex 3 lies in front of the front plane: the outline leaves it
  // halfway along edge 2-3 and comes back halfway along the closing edge.
  expect_entries(pkg, 1,
                 {Entry{4, 0.35, 0.5}, Entry{2, 0.2, 0.2}, Entry{2, 0.8, 0.2}, Entry{2, 0.65, 0.5},
                  Entry{1, 0.35, 0.5}});
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[3].z, -1);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[4].z, -1);
}

TEST_F(ClipTest, StagesAreClosedInChainOrder) {
  set_view_depth(pkg, 1, 3);  // front_z = -1
  set_front_plane_clipping(pkg, true);
  new_view_3d(pkg);
  // Vertex 3 is in front of the front plane and left of the window. The
  // closing edge 3-1 crosses the front plane outside the window, and enters
  // the window a third of the way from there: the front stage has to be
  // closed before the left one for that entry to be found.
  polygon_at(pkg, {0.5, 0.5, -1}, {0.5, 0.9, 0.5}, {-2, -2, 0});
  const double exit_y = 0.9 - 0.4 / 3;  // edge 2-3 leaves across x = 0
  expect_entries(pkg, 1,
                 {Entry{4, 0, 0.5}, Entry{2, 0.5, 0.5}, Entry{2, 0.5, 0.9}, Entry{2, 0, exit_y},
                  Entry{1, 0, 0.5}});
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[3].z, -4.0 / 3.0);
  EXPECT_DOUBLE_EQ(pkg.clip.clipped[4].z, -4.0 / 3.0);
}

TEST_F(ClipTest, CommandsAfterAPolygonAreLinesAgain) {
  polygon_at(pkg, {-0.5, 0.5, 0.5}, {0.5, 0.2, 0.8}, {0, 0, 0});
  const int after = pkg.display.free_index;
  route_at(pkg, 1, 0.25, 0.25);
  line_abs_3d(pkg, 0.75, 0.25, 0);
  // The left stage still remembers the polygon's first vertex, outside the
  // window, so the move first crosses the left edge.
  const double crossing_y = 0.25 + (0.25 - 0.5) * (0 - 0.25) / (0.25 + 0.5);
  expect_entries(pkg, after, {Entry{1, 0, crossing_y}, Entry{1, 0.25, 0.25}, Entry{2, 0.75, 0.25}});
}

// A regular polygon of n vertices well inside the window.
void regular_polygon(Package& pkg, int n) {
  std::vector<double> xs, ys, zs;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    xs.push_back(0.5 + 0.4 * std::cos(a));
    ys.push_back(0.5 + 0.4 * std::sin(a));
    zs.push_back(0);
  }
  polygon_at(pkg, xs, ys, zs);
}

TEST_F(ClipTest, PolygonFillingTheBufferExactlyIsEntered) {
  regular_polygon(pkg, kClippedPolygonCapacity);
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.display.free_index, 1 + kClippedPolygonCapacity + 1);
  EXPECT_EQ(pkg.display.commands[1].op, kClippedPolygonCapacity);
}

TEST_F(ClipTest, PolygonTooLargeForTheBufferIsDroppedWhole) {
  regular_polygon(pkg, 600);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(Notice::kClippedPolygonTooLarge))});
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_FALSE(pkg.clip.polygon_clipping_active);

  // The next polygon is clipped as usual.
  polygon_at(pkg, {0.1, 0.9, 0.5}, {0.1, 0.1, 0.9}, {0, 0, 0});
  expect_entries(pkg, 1,
                 {Entry{3, 0.5, 0.9}, Entry{2, 0.1, 0.1}, Entry{2, 0.9, 0.1}, Entry{2, 0.5, 0.9}});
  EXPECT_EQ(msgs.texts.size(), 1u);
}

TEST_F(ClipTest, WithHiddenSurfacesOnAFinishedPolygonGoesToThePolygonTable) {
  // Clockwise as seen by the viewer: the hidden-surface removal drops it as
  // a back face, the display file would take it.
  const std::vector<double> xs{0.1, 0.5, 0.9}, ys{0.1, 0.9, 0.1}, zs{-1, -2, -3};
  pkg.hidden.hidden_surface_on = true;
  polygon_at(pkg, xs, ys, zs);
  EXPECT_EQ(pkg.display.free_index, 1);
  ASSERT_EQ(pkg.clip.clipped_vertex_count, 3);
  EXPECT_EQ(pkg.clip.clipped[3].z, -3);

  pkg.hidden.hidden_surface_on = false;
  polygon_at(pkg, xs, ys, zs);
  EXPECT_EQ(pkg.display.free_index, 1 + 4);
}

// A clipped polygon's count comes from the clipper itself; one outside the
// clipped buffer is a fault of the package, which stops a checked build. An
// unchecked one enters nothing, and says so for a count past the buffer.
// The same holds where hidden-surface removal takes the polygon.
struct BrokenCount {
  const char* name;
  int n;
  bool hidden;  // enter_clipped_polygon, else enter_clipped_polygon_as_is
  bool said;    // the notice of a polygon too large for the buffer
};

void PrintTo(const BrokenCount& c, std::ostream* os) {
  *os << c.name;
}

class ClippedCountDeathTest : public ClipTest, public ::testing::WithParamInterface<BrokenCount> {};

TEST_P(ClippedCountDeathTest, StopsACheckedBuildAndEntersNothingOtherwise) {
  const BrokenCount& c = GetParam();
  // A sound triangle in the buffer, as the clipper leaves it; it waits in
  // the polygon table.
  pkg.hidden.hidden_surface_on = true;
  pkg.fill.polygon_fill_on = true;
  polygon_at(pkg, {0.1, 0.9, 0.5}, {0.1, 0.1, 0.9}, {0, 0, 0});
  ASSERT_EQ(pkg.clip.clipped_vertex_count, 3);
  ASSERT_EQ(pkg.hidden.polygon_free_index, 2);
  const HiddenState hidden = pkg.hidden;

  const auto step = [&] {
    if (c.hidden)
      enter_clipped_polygon(hidden_context(pkg), 0, pkg.clip.clipped, c.n);
    else
      enter_clipped_polygon_as_is(pkg.clip, display_output(pkg), pkg.clip.clipped, c.n);
  };
  if (kChecked) {
    EXPECT_DEATH(step(), "check failed: n >= 3");
    return;
  }
  step();
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_EQ(pkg.hidden.polygon_free_index, hidden.polygon_free_index);
  EXPECT_EQ(pkg.hidden.vertex_free_index, hidden.vertex_free_index);
  const std::vector<std::string> said{std::string(notice_text(Notice::kClippedPolygonTooLarge))};
  EXPECT_EQ(msgs.texts, c.said ? said : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ClippedCountDeathTest,
    ::testing::Values(BrokenCount{"AsIsTwoVertices", 2, false, false},
                      BrokenCount{"AsIsNoVertices", 0, false, false},
                      BrokenCount{"AsIsBeforeTheBuffer", -3, false, false},
                      BrokenCount{"AsIsOnePastTheBuffer", kClippedPolygonCapacity + 1, false, true},
                      BrokenCount{"AsIsTwiceTheBuffer", 2 * kClippedPolygonCapacity, false, true},
                      BrokenCount{"HiddenTwoVertices", 2, true, false},
                      BrokenCount{"HiddenBeforeTheBuffer", -3, true, false},
                      BrokenCount{"HiddenOnePastTheBuffer", kClippedPolygonCapacity + 1, true,
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade
