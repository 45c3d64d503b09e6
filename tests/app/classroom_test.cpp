// The classroom view on the recording platform: opening and closing it, the
// live controls, round discs, the read-outs against the MOON window's scene,
// the sliders' travel and the presets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/classroom_moon.h"
#include "app/classroom_view.h"
#include "app/moonshade_app.h"
#include "platform/recording/recording.h"

namespace moonshade {
namespace {

using platform::RecordingCanvas;
using platform::RecordingHost;
using platform::RecordingMessages;

// The extent of what the fill painted: the spans' ends and rows.
struct Painted {
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  int spans = 0;
};

Painted painted(const RecordingCanvas& canvas) {
  Painted p;
  for (const auto& call : canvas.calls) {
    if (call.name != "Line" || call.args.size() != 5) continue;
    ++p.spans;
    p.left = std::min({p.left, call.args[0], call.args[2]});
    p.right = std::max({p.right, call.args[0], call.args[2]});
    p.top = std::min(p.top, call.args[1]);
    p.bottom = std::max(p.bottom, call.args[1]);
  }
  return p;
}

class Classroom : public ::testing::Test {
 protected:
  RecordingHost host;
  MoonshadeApp app{host};
  platform::RecordingClassroom& view = host.classroom_view;
};

TEST_F(Classroom, TheIntroductionsButtonOpensItAndClosingItReturns) {
  app.EISAGOGI_Form_Load();
  const int intro_shows = host.intro.show_count;
  host.classroom_button.click();
  ASSERT_NE(app.classroom(), nullptr);
  EXPECT_TRUE(view.window.Visible());
  EXPECT_FALSE(view.readout_a.Caption().empty());
  EXPECT_GT(painted(view.moon_a.recording()).spans, 0);

  view.window.user_closes();
  EXPECT_EQ(host.intro.show_count, intro_shows + 1);
  EXPECT_FALSE(host.ended);
  EXPECT_TRUE(host.texts.empty()) << host.texts.front();
}

TEST_F(Classroom, OpenedDirectlyClosingItEndsTheProgram) {
  app.open_classroom(true);
  EXPECT_TRUE(view.window.Visible());
  EXPECT_FALSE(host.intro.Visible());
  view.window.user_closes();
  EXPECT_TRUE(host.ended);
}

TEST_F(Classroom, StartsAtSettingsThatTeach) {
  app.open_classroom(false);
  EXPECT_EQ(view.glossiness_a.Value(), 200);
  EXPECT_EQ(view.glossiness_b.Value(), 1);
  EXPECT_EQ(view.intensity.Value(), 10);
  EXPECT_EQ(view.angle.Value(), 2);
  // The rough Moon looks brighter than the polished one.
  EXPECT_GT(app.classroom()->readout_a().mean_brightness,
            2 * app.classroom()->readout_b().mean_brightness);
  EXPECT_GT(app.classroom()->readout_a().lit_share, app.classroom()->readout_b().lit_share);
}

TEST_F(Classroom, EveryStepOfADragRedrawsWithoutAnyBox) {
  app.open_classroom(false);
  std::vector<std::string> readouts{view.readout_b.Caption()};
  for (int position : {2, 5, 10, 20, 30}) {
    view.moon_b.recording().clear_log();
    view.moon_a.recording().clear_log();
    view.glossiness_b.user_slides_to(position);
    EXPECT_GT(painted(view.moon_b.recording()).spans, 0) << "position " << position;
    // Moon A's surface did not change: its picture is left alone.
    EXPECT_EQ(painted(view.moon_a.recording()).spans, 0) << "position " << position;
    readouts.push_back(view.readout_b.Caption());
  }
  EXPECT_EQ(std::unique(readouts.begin(), readouts.end()), readouts.end());
  EXPECT_TRUE(host.texts.empty());
  EXPECT_TRUE(view.notices.Caption().empty()) << view.notices.Caption();
}

TEST_F(Classroom, TheSharedLightRedrawsBothMoons) {
  app.open_classroom(false);
  view.moon_a.recording().clear_log();
  view.moon_b.recording().clear_log();
  view.positions.recording().clear_log();
  view.angle.user_types(40);
  EXPECT_GT(painted(view.moon_a.recording()).spans, 0);
  EXPECT_GT(painted(view.moon_b.recording()).spans, 0);
  EXPECT_FALSE(view.positions.recording().calls_named("Circle").empty());
  EXPECT_EQ(app.classroom()->settings().angle, 40);
}

struct AspectCase {
  const char* name;
  int width, height;
};

class RoundDisc : public ::testing::TestWithParam<AspectCase> {};

TEST_P(RoundDisc, IsRoundCentredAndFillsItsPicture) {
  const AspectCase c = GetParam();
  RecordingMessages messages;
  ClassroomMoon moon(messages);
  RecordingCanvas canvas;
  canvas.picture_rows = c.height;
  // Glossiness 0 at angle 2 lights no facet: the whole disc is drawn dark,
  // which shows its outline. Take the lit disc too.
  for (MoonSetting s : {MoonSetting{200, 100, 70}, MoonSetting{200, 100, -2}}) {
    canvas.clear_log();
    moon.draw(canvas, c.width, c.height, s);
    const Painted p = painted(canvas);
    ASSERT_GT(p.spans, 0);
    const double w = p.right - p.left, h = p.bottom - p.top;
    EXPECT_NEAR(w / h, 1.0, 0.01) << w << " x " << h;
    EXPECT_NEAR((p.left + p.right) / 2, c.width / 2.0, 0.01 * c.width);
    EXPECT_NEAR((p.top + p.bottom) / 2, c.height / 2.0, 0.01 * c.height);
    // As large as the picture allows, with a little sky around it.
    EXPECT_GT(std::max(w / c.width, h / c.height), 0.85);
    EXPECT_LE(p.left, p.right);
    EXPECT_GE(p.left, 0.0);
    EXPECT_LE(p.right, c.width);
    // The facets' outlines lie on the disc, as on the MOON window, not
    // pressed onto an edge of the picture.
    int outline = 0;
    for (const auto& call : canvas.calls) {
      if (call.name != "Line" || call.args.size() != 4) continue;
      ++outline;
      for (int end = 0; end < 2; ++end) {
        const double x = call.args[2 * end], y = call.args[2 * end + 1];
        EXPECT_TRUE(x >= p.left - 2 && x <= p.right + 2 && y >= p.top - 2 && y <= p.bottom + 2)
            << "outline point (" << x << ", " << y << ") off the disc";
      }
      if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(outline, 0);
  }
  EXPECT_TRUE(messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Aspects, RoundDisc,
                         ::testing::Values(AspectCase{"four_by_three", 800, 600},
                                           AspectCase{"sixteen_by_nine", 1600, 900},
                                           AspectCase{"twenty_one_by_nine", 2100, 900},
                                           AspectCase{"portrait", 500, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarCase {
  const char* name;
  int intensity, glossiness, angle;
};

class SameScene : public ::testing::TestWithParam<BarCase> {};

// The classroom Moon is the MOON window's scene: its maximum is the one the
// MOON window reports for the same bars, and its facets take the same greys
// in the same order.
TEST_P(SameScene, MaximumAndGreysMatchTheMoonWindow) {
  const BarCase c = GetParam();
  RecordingHost host;
  host.apostash.Value(c.intensity);
  host.glossiness.Value(c.glossiness);
  host.zthesis.Value(c.angle);
  MoonshadeApp app(host);
  app.run_scene();
  ASSERT_EQ(host.texts.size(), 1u);

  RecordingMessages messages;
  ClassroomMoon facing(messages), scene_plane(messages, ViewPlane::kScene);
  RecordingCanvas canvas;
  const MoonSetting setting{c.glossiness, c.intensity, c.angle};
  facing.draw(canvas, 640, 480, setting);
  scene_plane.draw(canvas, 640, 480, setting);
  EXPECT_EQ(facing.readout().maximum, app.maximum_intensity());
  EXPECT_EQ(host.texts[0], "MAXIMUM INTENSITY OF REFLECTED LIGHT= " +
                               host.format_number(facing.readout().maximum, "0.00"));

  ASSERT_EQ(facing.facets().size(), scene_plane.facets().size());
  ASSERT_FALSE(facing.facets().empty());
  for (std::size_t i = 0; i < facing.facets().size(); ++i)
    ASSERT_EQ(facing.facets()[i].grey, scene_plane.facets()[i].grey) << "facet " << i;
  EXPECT_TRUE(messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Bars, SameScene,
                         ::testing::Values(BarCase{"panel_defaults", 50, 5, 2},
                                           BarCase{"mirror", 50, 0, 2},
                                           BarCase{"rough_low_light", 10, 200, 2},
                                           BarCase{"polished_bright_sun_low", 100, 1, -70},
                                           BarCase{"mid_sun_high", 30, 40, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClassroomReadout, AreaWeightedMeanAndLitShare) {
  // A unit square at full grey beside a 1 x 3 rectangle that is dark, and a
  // triangle of area 2 at half grey.
  const std::vector<DrawnFacet> facets{
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 240.0},
      {{1, 4, 4, 1}, {0, 0, 1, 1}, 0.0},
      {{0, 2, 0}, {1, 1, 3}, 120.0},
  };
  const MoonReadout r = measure_facets(facets, 240.0);
  EXPECT_DOUBLE_EQ(r.mean_brightness, (1 * 100.0 + 2 * 50.0) / 6);
  EXPECT_DOUBLE_EQ(r.lit_share, 3.0 / 6 * 100);
  EXPECT_EQ(r.maximum, 240.0);
  EXPECT_EQ(measure_facets({}, 0.0).mean_brightness, 0.0);
}

TEST(ClassroomSliders, SurfaceSpendsAThirdOfItsTravelOnTheTellingRange) {
  const platform::SettingDesign& d = kSurfaceDesign;
  const int last = platform::slider_positions(d) - 1;
  EXPECT_GE(platform::slider_position(d, 20) * 3, last);
  EXPECT_EQ(platform::value_at_position(d, 0), 0);
  EXPECT_EQ(platform::value_at_position(d, last), 200);
  int previous = -1;
  for (int p = 0; p <= last; ++p) {
    const int v = platform::value_at_position(d, p);
    EXPECT_GT(v, previous) << "position " << p;
    EXPECT_EQ(platform::slider_position(d, v), p) << "value " << v;
    previous = v;
  }
  // Every value has a position no further than one coarse step away.
  for (int v = d.min; v <= d.max; ++v)
    EXPECT_LE(v - platform::value_at_position(d, platform::slider_position(d, v)), d.coarse_step);
  for (const platform::SettingDesign& e : {kIntensityDesign, kAngleDesign})
    EXPECT_EQ(platform::slider_positions(e), e.max - e.min + 1);
}

TEST(ClassroomPresets, EachChangesWhatItNames) {
  const ClassroomSettings start{150, 40, 70, -30};
  EXPECT_EQ(with_preset(start, Preset::kMirror), (ClassroomSettings{150, 0, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kPolished), (ClassroomSettings{150, 1, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kRough), (ClassroomSettings{150, 200, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kLowLight), (ClassroomSettings{150, 40, 10, -30}));
}

TEST_F(Classroom, APresetMovesTheControlsAndRedraws) {
  app.open_classroom(false);
  view.mirror.click();
  EXPECT_EQ(view.glossiness_b.Value(), 0);
  const std::string mirror = view.readout_b.Caption();
  EXPECT_LT(app.classroom()->readout_b().mean_brightness,
            app.classroom()->readout_a().mean_brightness / 2);
  view.rough.click();
  EXPECT_NE(view.readout_b.Caption(), mirror);
  EXPECT_EQ(view.glossiness_b.Value(), 200);
  EXPECT_EQ(app.classroom()->readout_b().mean_brightness,
            app.classroom()->readout_a().mean_brightness);
}

}  // namespace
}  // namespace moonshade
