// The layered initialisation: each level's routine puts its own level and
// every level below it into the default state, and leaves the levels above
// alone.
#include "package/init.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/recording/recording.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

using platform::RecordingCanvas;

// Exact comparison: the defaults of a window and a viewport are expected to be stored as exactly 0
// and 1, not as values merely near them.
bool unit_square(const Rect& r) {
  return r.xmin == 0 && r.xmax == 1 && r.ymin == 0 && r.ymax == 1;
}

// Exact on each coordinate; used for default vectors, which are stored values rather than results
// of arithmetic.
bool same(const Vec3& v, double x, double y, double z) {
  return v.x == x && v.y == y && v.z == z;
}

// Moves every level of the package away from its defaults.
void disturb(Package& pkg, RecordingCanvas& canvas) {
  // Each step below moves some check in kDefaults to false; the comments name the level whose
  // check each one defeats.
  set_shading(pkg, true);
  set_surface(pkg, 0.5, 555, 0.1);
  set_light(pkg, 5, 6, 7, 500, 0.3);
  // Set on the field itself: level 10's check wants shade_sides to be 0.
  pkg.shading.shade_sides = 3;
  set_view_reference_point(pkg, 1, 2, -3);
  set_perspective(pkg, 0.3, 0.9, 1.5);
  set_front_plane_clipping(pkg, true);
  set_window(pkg, 0.2, 0.8, 0.1, 0.9);
  set_viewport(pkg, 0, 0.5, 0, 0.5);
  set_scale(pkg, 2, 3);
  set_rotation(pkg, 0.5);
  set_translation(pkg, 0.1, 0.2);
  create_segment(pkg, 3);  // adopts the view, the window and the light above
  enter_command(pkg, 1, 0.5, 0.5);
  enter_command(pkg, 2, 0.6, 0.6);
  // Level 5's check needs visible[0] to be true.
  pkg.segments.visible[0] = false;
  set_polygon_fill(pkg, true);
  set_hidden_surface(pkg, true);
  // All six stages are disturbed: level 6 checks previous[0] and previous[1] of stages 1 to 4,
  // while level 7 checks stages 5 and 6 and previous[2] of stage 1.
  for (int stage = 1; stage <= 6; ++stage) {
    pkg.clip.stages[stage].awaiting_first = true;
    pkg.clip.stages[stage].previous[0] = 9;
    pkg.clip.stages[stage].previous[1] = 9;
    pkg.clip.stages[stage].previous[2] = 9;
  }
  // Level 6's check wants closing_stage 0 and polygon clipping off.
  pkg.clip.closing_stage = 4;
  pkg.clip.polygon_clipping_active = true;
  // Level 9's check wants free indices 1 and 1, a style code of -16 and a colour code of 0.
  pkg.hidden.polygon_free_index = 7;
  pkg.hidden.vertex_free_index = 20;
  pkg.hidden.current_style_code = -20;
  pkg.hidden.current_colour_code = -3;
  // Level 1's check wants the pen at 0, 0.
  pkg.primitives.pen_x = 4;
  pkg.primitives.pen_y = 5;
  // Level 3's check wants the canvas fore colour to be black again.
  canvas.ForeColor(platform::RGB(9, 9, 9));
}

// Whether the defaults of one level are in place.
struct LevelDefaults {
  // The level number, compared with a routine's level to decide whether this check should hold
  // after that routine.
  int level;
  std::function<bool(const Package&, const RecordingCanvas&)> in_place;
};

// There is no entry for level 2, so a routine's effect on level 2 goes unchecked; every other
// level from 1 to 10 has exactly one check.
const LevelDefaults kDefaults[] = {
    {1,
     [](const Package& p, const RecordingCanvas&) {
       // free_index 1 means the display file holds no entries.
       return p.display.free_index == 1 && p.primitives.pen_x == 0 && p.primitives.pen_y == 0;
     }},
    {3,
     [](const Package& p, const RecordingCanvas& c) {
       return !p.fill.polygon_fill_on && c.ForeColor() == platform::RGB(0, 0, 0);
     }},
    {4,
     [](const Package& p, const RecordingCanvas&) {
       // Row 0 carries the current transformation: unit scale, no rotation, no translation.
       const SegmentRow& t = p.segments.segment_table[0];
       return t.sx == 1 && t.sy == 1 && t.angle == 0 && t.tx == 0 && t.ty == 0;
     }},
    {5,
     [](const Package& p, const RecordingCanvas&) {
       // Row 0 and every named row up to segment_count must be empty, no segment may be open, and
       // row 0 must be visible.
       for (int s = 0; s <= p.segments.segment_count; ++s)
         if (p.segments.segment_table[s].size != 0) return false;
       return p.segments.open_segment == 0 && p.segments.visible[0];
     }},
    {6,
     [](const Package& p, const RecordingCanvas&) {
       const ClipState& c = p.clip;
       for (int stage = 1; stage <= 4; ++stage)
         if (c.stages[stage].awaiting_first || c.stages[stage].previous[0] != 0 ||
             c.stages[stage].previous[1] != 0)
           return false;
       // A window and a viewport both equal to the unit square, with no polygon clipping under
       // way.
       return unit_square(c.current_window) && unit_square(c.current_viewport) &&
              c.closing_stage == 0 && !c.polygon_clipping_active;
     }},
    {7,
     [](const Package& p, const RecordingCanvas&) {
       const ViewState& v = p.view;
       for (int stage = 5; stage <= 6; ++stage)
         if (p.clip.stages[stage].awaiting_first || p.clip.stages[stage].previous[2] != 0)
           return false;
       // Parallel projection along +z, the reference point at the origin, front clipping not
       // requested, and stage 1's depth history cleared.
       return !v.perspective && same(v.direction_of_projection, 0, 0, 1) &&
              same(v.view_direction_of_projection, 0, 0, 1) &&
              same(v.view_reference_point, 0, 0, 0) && !v.front_clipping_request &&
              p.clip.stages[1].previous[2] == 0;
     }},
    {8, [](const Package& p, const RecordingCanvas&) { return !p.hidden.hidden_surface_on; }},
    {9,
     [](const Package& p, const RecordingCanvas&) {
       const HiddenState& h = p.hidden;
       return h.polygon_free_index == 1 && h.vertex_free_index == 1 &&
              h.current_style_code == -16 && h.current_colour_code == 0;
     }},
    {10,
     [](const Package& p, const RecordingCanvas&) {
       const ShadingState& s = p.shading;
       const LightRequest& r = s.light_request;
       // The defaults: reflectivity 1, refraction index 10, glossiness 10, and a light at 0, 0, 1
       // with intensity 1 and no ambient part.
       return !s.shading_on && s.shade_sides == 0 && s.reflectivity == 1 &&
              s.refraction_index == 10 && s.surface_glossiness == 10 && r.x == 0 && r.y == 0 &&
              r.z == 1 && r.intensity == 1 && r.ambient == 0;
     }},
};

// One initialisation routine with the level it claims to reset, wrapped so that every routine
// takes the same arguments.
struct LevelRoutine {
  const char* name;
  int level;
  std::function<void(Package&, RecordingCanvas&)> run;
};

// Lets gtest print a parameter by its routine's name instead of by its bytes.
void PrintTo(const LevelRoutine& r, std::ostream* os) {
  *os << r.name;
}

// Ordered by level. The levels themselves carry the meaning; the order only sets the order of the
// test instances.
const LevelRoutine kLevelRoutines[] = {
    LevelRoutine{"DisplayFile", 1, [](Package& p, RecordingCanvas&) { init_display_file(p); }},
    LevelRoutine{"Primitives", 2, [](Package& p, RecordingCanvas&) { init_primitives(p); }},
    LevelRoutine{"Attributes", 3, [](Package& p, RecordingCanvas& c) { init_attributes(p, c); }},
    LevelRoutine{"Transformation", 4,
                 [](Package& p, RecordingCanvas& c) { init_transformation(p, c); }},
    LevelRoutine{"Segments", 5, [](Package& p, RecordingCanvas& c) { init_segments(p, c); }},
    LevelRoutine{"Windowing", 6, [](Package& p, RecordingCanvas& c) { init_windowing(p, c); }},
    LevelRoutine{"Viewing", 7, [](Package& p, RecordingCanvas& c) { init_viewing_3d(p, c); }},
    LevelRoutine{"HiddenSwitch", 8,
                 [](Package& p, RecordingCanvas& c) { init_hidden_switch(p, c); }},
    LevelRoutine{"HiddenSurfaces", 9,
                 [](Package& p, RecordingCanvas& c) { init_hidden_surfaces(p, c); }},
    LevelRoutine{"Package", 10, [](Package& p, RecordingCanvas& c) { init_package(p, c); }}};

class InitLevel : public ::testing::TestWithParam<LevelRoutine> {};

TEST_P(InitLevel, ResetsItsLevelAndTheLevelsBelowOnly) {
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  RecordingCanvas canvas;
  disturb(pkg, canvas);
  // A precondition: if disturb left some level at its defaults, a true result afterwards would
  // prove nothing.
  for (const LevelDefaults& d : kDefaults)
    ASSERT_FALSE(d.in_place(pkg, canvas)) << "level " << d.level << " not disturbed";

  GetParam().run(pkg, canvas);

  // Levels at or below the routine's level must be reset, and those above must still be disturbed.
  // For Windowing (6), the checks for 1, 3, 4, 5 and 6 must hold, and those for 7 to 10 must fail.
  for (const LevelDefaults& d : kDefaults)
    EXPECT_EQ(d.in_place(pkg, canvas), d.level <= GetParam().level) << "level " << d.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, InitLevel, ::testing::ValuesIn(kLevelRoutines),
                         [](const auto& info) { return std::string(info.param.name); });
// After any level, no segment refers to an entry of the display file that
// the level emptied: the levels below the segments empty the file and every
// segment's run with it (an open segment stays open and counts from the
// first entry again); the segments' own level deletes them all.
class InitLevelAndSegments : public ::testing::TestWithParam<LevelRoutine> {
 protected:
  // Each test starts from a fully initialised package, so the segments it makes are the only ones.
  void SetUp() override { init_package(pkg, canvas); }

  // A triangle's outline, and a single line elsewhere.
  static void enter_first_shape(Package& p) {
    enter_command(p, 1, 0.1, 0.1);
    enter_command(p, 2, 0.3, 0.1);
    enter_command(p, 2, 0.2, 0.3);
    enter_command(p, 2, 0.1, 0.1);
  }
  static void enter_second_shape(Package& p) {
    enter_command(p, 1, 0.5, 0.5);
    enter_command(p, 2, 0.9, 0.7);
  }

  // The runs of the segments lie within the stored commands, apart.
  void expect_runs_within_the_file() const {
    // free_index is the next free entry and the file counts from 1, so free_index 5 means entries
    // 1 to 4 are stored.
    const int stored = pkg.display.free_index - 1;
    std::vector<std::pair<int, int>> runs;
    // Runs through kSegmentRows inclusive, row 0 included; a row of size 0 owns no entries.
    for (int s = 0; s <= kSegmentRows; ++s) {
      const SegmentRow& row = pkg.segments.segment_table[s];
      if (row.size == 0) continue;
      EXPECT_GE(row.start, 1) << "segment " << s;
      EXPECT_LE(row.start + row.size - 1, stored) << "segment " << s;
      runs.emplace_back(row.start, row.size);
    }
    // Sorted by start, a run overlaps only its successor if it overlaps any. With the runs (1,4)
    // and (5,2), 1 + 4 = 5 is not past 5, so they are apart.
    std::sort(runs.begin(), runs.end());
    for (std::size_t i = 1; i < runs.size(); ++i)
      EXPECT_LE(runs[i - 1].first + runs[i - 1].second, runs[i].first) << "two runs overlap";
  }

  // The lines a refresh draws, from a clean log.
  static std::vector<std::vector<double>> refreshed_lines(Package& p, RecordingCanvas& c) {
    // Clears the log so that only this refresh's calls are counted.
    c.clear_log();
    refresh_picture(p, c);
    std::vector<std::vector<double>> lines;
    for (const platform::CanvasCall& call : c.calls_named("Line")) lines.push_back(call.args);
    return lines;
  }

  // What a fresh package draws for the second shape alone.
  static std::vector<std::vector<double>> second_shape_alone() {
    // A separate package builds the reference picture, so nothing of the package under test can
    // leak into it.
    platform::RecordingMessages m;
    Package p{m};
    RecordingCanvas c;
    init_package(p, c);
    create_segment(p, 2);
    enter_second_shape(p);
    close_segment(p);
    return refreshed_lines(p, c);
  }

  platform::RecordingMessages msgs;
  Package pkg{msgs};
  RecordingCanvas canvas;
};

TEST_P(InitLevelAndSegments, ASegmentClosedBeforeIsNotDrawnOverTheNextOne) {
  create_segment(pkg, 1);
  enter_first_shape(pkg);
  close_segment(pkg);
  // After the routine runs, segment 1 must either be gone or own no entries past the file's new
  // end.
  GetParam().run(pkg, canvas);
  expect_runs_within_the_file();

  create_segment(pkg, 2);
  enter_second_shape(pkg);
  close_segment(pkg);
  expect_runs_within_the_file();
  // Equal to the lone second shape: nothing of segment 1's triangle is drawn over it.
  EXPECT_EQ(refreshed_lines(pkg, canvas), second_shape_alone());
  // None of the steps, the routine included, may show a message.
  EXPECT_TRUE(msgs.texts.empty());
}

TEST_P(InitLevelAndSegments, AnOpenSegmentHoldsOnlyWhatComesAfter) {
  // Segment 2 is left open while the routine runs.
  create_segment(pkg, 2);
  enter_first_shape(pkg);
  GetParam().run(pkg, canvas);
  expect_runs_within_the_file();

  enter_second_shape(pkg);
  // The segments' level closes the segment: the shape is then the unnamed
  // segment's.
  if (pkg.segments.open_segment != 0) close_segment(pkg);
  expect_runs_within_the_file();
  // Whichever segment ends up holding it, only the second shape is drawn; the triangle entered
  // before the routine is gone.
  EXPECT_EQ(refreshed_lines(pkg, canvas), second_shape_alone());
  EXPECT_TRUE(msgs.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, InitLevelAndSegments, ::testing::ValuesIn(kLevelRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

class AfterInit : public ::testing::Test {
 protected:
  void SetUp() override {
    disturb(pkg, canvas);
    // Drops anything disturb showed, so NoMessageShown judges init_package alone.
    msgs.texts.clear();
    init_package(pkg, canvas);
  }
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  RecordingCanvas canvas;
};

TEST_F(AfterInit, CurrentLightIsTheDefaultRequestInViewingCoordinates) {
  // The request is in place before the viewing level adopts it.
  EXPECT_TRUE(same(pkg.shading.light_position, 0, 0, 1));
  EXPECT_EQ(pkg.shading.light_intensity, 1);
  EXPECT_EQ(pkg.shading.ambient_fraction, 0);
}

TEST_F(AfterInit, ViewingTransformationIsTheIdentity) {
  // Arbitrary, unequal coordinates, so that a swap or a sign change would show.
  double x = 0.3, y = -0.4, z = 0.5;
  to_view_coordinates(pkg, x, y, z);
  EXPECT_DOUBLE_EQ(x, 0.3);
  EXPECT_DOUBLE_EQ(y, -0.4);
  EXPECT_DOUBLE_EQ(z, 0.5);
}

// The first refresh after initialisation clears the canvas once, even with an empty display file;
// the second refresh does not clear it.
TEST_F(AfterInit, FirstRefreshClearsTheCanvasEvenWithNothingEntered) {
  canvas.clear_log();
  refresh_picture(pkg, canvas);
  EXPECT_EQ(canvas.calls_named("Cls").size(), 1u);
  EXPECT_TRUE(canvas.calls_named("Line").empty());
  canvas.clear_log();
  refresh_picture(pkg, canvas);
  EXPECT_TRUE(canvas.calls_named("Cls").empty()) << "only the first frame is new";
}

TEST_F(AfterInit, NoMessageShown) {
  EXPECT_TRUE(msgs.texts.empty());
}

}  // namespace
}  // namespace moonshade
