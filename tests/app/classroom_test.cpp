// The classroom view on the recording platform: opening and closing it, the
// live controls, round discs, the read-outs against the MOON window's scene,
// the sliders' travel and the presets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/classroom_charts.h"
#include "app/classroom_moon.h"
#include "app/classroom_texts.h"
#include "app/classroom_view.h"
#include "app/glossiness_chart.h"
#include "app/moon_scene.h"
#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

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

// Readied ahead, a step at a time while nothing is shown, the view then
// opens to exactly what a view opened at once shows.
TEST(ClassroomPrepared, OpensToWhatAViewOpenedAtOnceShows) {
  RecordingHost prepared_host, direct_host;
  MoonshadeApp prepared{prepared_host}, direct{direct_host};
  prepared.EISAGOGI_Form_Load();
  direct.EISAGOGI_Form_Load();
  int steps = 0;
  while (prepared.prepare_classroom()) {
    ++steps;
    ASSERT_LT(steps, 100) << "preparing never ends";
    EXPECT_FALSE(prepared_host.classroom_view.window.Visible());
  }
  EXPECT_GT(steps, 1);
  EXPECT_TRUE(prepared_host.intro.Visible());
  platform::RecordingClassroom& p = prepared_host.classroom_view;
  platform::RecordingClassroom& d = direct_host.classroom_view;
  for (platform::RecordingPicture* picture : {&p.moon_a, &p.moon_b, &p.phase, &p.curve})
    EXPECT_TRUE(picture->recording().calls.empty()) << "preparing drew";

  prepared_host.classroom_button.click();
  direct_host.classroom_button.click();
  const std::pair<platform::RecordingPicture*, platform::RecordingPicture*> pictures[] = {
      {&p.moon_a, &d.moon_a},   {&p.moon_b, &d.moon_b},       {&p.lobe_a, &d.lobe_a},
      {&p.lobe_b, &d.lobe_b},   {&p.positions, &d.positions}, {&p.curve, &d.curve},
      {&p.profile, &d.profile}, {&p.phase, &d.phase}};
  EXPECT_FALSE(p.moon_a.recording().calls.empty());
  EXPECT_FALSE(p.phase.recording().calls.empty());
  for (const auto& [a, b] : pictures) {
    EXPECT_EQ(platform::hash_calls(a->recording().calls).value(),
              platform::hash_calls(b->recording().calls).value());
  }
  EXPECT_EQ(p.readout_a.Caption(), d.readout_a.Caption());
  EXPECT_EQ(p.readout_b.Caption(), d.readout_b.Caption());
  EXPECT_EQ(p.phase_readout.Caption(), d.phase_readout.Caption());
  EXPECT_EQ(p.notices.Caption(), d.notices.Caption());

  // Once open, there is nothing left to ready, and asking changes nothing.
  const std::size_t calls_before = p.moon_a.recording().calls.size();
  EXPECT_FALSE(prepared.prepare_classroom());
  EXPECT_EQ(p.moon_a.recording().calls.size(), calls_before);
  EXPECT_EQ(prepared.classroom()->readout_a().maximum, direct.classroom()->readout_a().maximum);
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
  view.phase.recording().clear_log();
  view.angle.user_types(40);
  EXPECT_GT(painted(view.moon_a.recording()).spans, 0);
  EXPECT_GT(painted(view.moon_b.recording()).spans, 0);
  // The sketch of the positions and the phase curve's mark follow the Sun,
  // where the arrangement shows them.
  const platform::ViewLayout& layout = app.classroom()->layout();
  int charts = 0;
  for (const auto& [name, picture] :
       {std::pair{"positions", &view.positions}, std::pair{"phase", &view.phase}})
    if (const platform::ViewElement* e = layout.find(name); e && e->shown) {
      ++charts;
      EXPECT_FALSE(picture->recording().calls_named("Line").empty()) << name;
    }
  EXPECT_GT(charts, 0);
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

// A Moon handed the discs another Moon found draws exactly what it draws
// when it looks for them itself, from either place; a Moon on another view
// plane does not take them.
TEST(ClassroomDiscs, HandedOnTheyDrawWhatAMoonThatLookedDraws) {
  RecordingMessages messages;
  ClassroomMoon finder(messages), looked(messages), handed(messages);
  for (SeenFrom from : {SeenFrom::kEarth, SeenFrom::kCloseUp}) {
    SCOPED_TRACE(from == SeenFrom::kEarth ? "from the Earth" : "close up");
    const MoonSetting setting{40, 50, 30, ReflectionLaw::kModel, from};
    RecordingCanvas found, own, taken;
    finder.draw(found, 640, 480, setting);
    handed.take_discs(finder.discs());
    ASSERT_TRUE(handed.discs().found[from == SeenFrom::kEarth ? 1 : 0]);
    looked.draw(own, 640, 480, setting);
    handed.draw(taken, 640, 480, setting);
    ASSERT_EQ(taken.calls.size(), own.calls.size());
    EXPECT_EQ(platform::hash_calls(taken.calls).value(), platform::hash_calls(own.calls).value());
    EXPECT_EQ(handed.readout().mean_brightness, looked.readout().mean_brightness);
    EXPECT_EQ(handed.readout().maximum, looked.readout().maximum);
  }
  ClassroomMoon other_plane(messages, ViewPlane::kScene);
  other_plane.take_discs(finder.discs());
  EXPECT_FALSE(other_plane.discs().found[0]);
  EXPECT_FALSE(other_plane.discs().found[1]);
  EXPECT_TRUE(messages.texts.empty());
}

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
  EXPECT_EQ(platform::slider_positions(kAngleDesign), kAngleDesign.max - kAngleDesign.min + 1);
}

// The light runs 10..1000 in the panel's units and spends about a third of
// its travel below 100, the start, one position a step there.
TEST(ClassroomSliders, LightSpendsAThirdOfItsTravelBelowTheStart) {
  const platform::SettingDesign& d = kIntensityDesign;
  const int last = platform::slider_positions(d) - 1;
  EXPECT_EQ(d.min * d.shown, 10.0);
  EXPECT_EQ(d.max * d.shown, 1000.0);
  EXPECT_EQ(ClassroomSettings{}.intensity * d.shown, 100.0);
  const int start = platform::slider_position(d, ClassroomSettings{}.intensity);
  EXPECT_EQ(start, ClassroomSettings{}.intensity - d.min);
  EXPECT_GE(3 * start, last - 1);
  EXPECT_LE(3 * start, last + 3);
  int previous = 0;
  for (int p = 0; p <= last; ++p) {
    const int v = platform::value_at_position(d, p);
    EXPECT_GT(v, previous) << "position " << p;
    EXPECT_EQ(platform::slider_position(d, v), p) << "value " << v;
    previous = v;
  }
  EXPECT_EQ(previous, d.max);
}

TEST(ClassroomPresets, EachChangesWhatItNames) {
  const ClassroomSettings start{150, 40, 70, -30};
  EXPECT_EQ(with_preset(start, Preset::kMirror), (ClassroomSettings{150, 0, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kPolished), (ClassroomSettings{150, 1, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kRough), (ClassroomSettings{150, 200, 70, -30}));
  EXPECT_EQ(with_preset(start, Preset::kLowLight), (ClassroomSettings{150, 40, 10, -30}));
  const ClassroomSettings full = with_preset(start, Preset::kFullMoon);
  EXPECT_EQ(full.law_a, ReflectionLaw::kMatte);
  EXPECT_EQ(full.law_b, ReflectionLaw::kLunar);
  EXPECT_EQ(full.seen_from, SeenFrom::kEarth);
  // The Sun 5 degrees from the observer's direction (+z): near full.
  EXPECT_EQ(full.angle, 85);
  EXPECT_EQ(full.glossiness_a, start.glossiness_a);
  EXPECT_EQ(full.glossiness_b, start.glossiness_b);
}

TEST(ClassroomPresets, EachHasTheNameTheCommandLineGivesIt) {
  for (const PresetName& p : kPresetNames) EXPECT_EQ(preset_named(p.name), p.preset) << p.name;
  EXPECT_EQ(preset_named("full-moon"), Preset::kFullMoon);
  EXPECT_EQ(preset_named("low_light"), std::nullopt);
  EXPECT_EQ(preset_named(""), std::nullopt);
}

// Near full Moon, seen from the Earth, neither the matte Moon nor the real
// one reaches the brightest grey in the preset's light, and the button sets
// everything the preset names. (It needs the view from the Earth and the
// angle's range up to 90 degrees.)
TEST_F(Classroom, TheFullMoonPresetLeavesBothDiscsBelowTheCeiling) {
  app.open_classroom(false);
  view.full_moon.click();
  const ClassroomView& v = *app.classroom();
  EXPECT_EQ(v.settings(), with_preset(ClassroomSettings{}, Preset::kFullMoon));
  EXPECT_EQ(view.law_a.Value(), 1);
  EXPECT_EQ(view.law_b.Value(), 2);
  EXPECT_EQ(view.angle.Value(), 85);
  EXPECT_FALSE(v.readout_a().clipped);
  EXPECT_FALSE(v.readout_b().clipped);
  EXPECT_GT(v.readout_a().lit_share, 90.0);
  EXPECT_GT(v.readout_b().lit_share, 90.0);
}

// Near full Moon the matte disc darkens to half its centre's brightness
// before its edge, while the real Moon's stays within a fifth of its centre's
// over at least 85 % of the lit diameter: the flat disc we see.
TEST_F(Classroom, TheFullMoonPresetShowsTheMatteLimbDarkenAndTheRealMoonFlat) {
  app.open_classroom(false);
  view.full_moon.click();
  ClassroomView& v = *app.classroom();
  const BrightnessStudy& study = v.study();
  constexpr int kSamples = 201;
  const std::vector<double> matte = study.profile(ReflectionLaw::kMatte, 0, kSamples);
  const std::vector<double> real = study.profile(ReflectionLaw::kLunar, 0, kSamples);
  const double matte_centre = matte[kSamples / 2], real_centre = real[kSamples / 2];
  ASSERT_GT(matte_centre, 0.0);
  ASSERT_GT(real_centre, 0.0);
  // On either side of the centre, the matte disc falls to half before the
  // last sample on the disc.
  for (int step : {-1, 1}) {
    bool halved = false;
    for (int i = kSamples / 2; i >= 0 && i < kSamples; i += step)
      halved |= std::isfinite(matte[i]) && matte[i] <= matte_centre / 2;
    EXPECT_TRUE(halved) << (step < 0 ? "away from the Sun" : "towards the Sun");
  }
  int lit = 0, flat = 0;
  for (double b : real) {
    if (!std::isfinite(b) || b <= 0.0) continue;
    ++lit;
    if (std::abs(b - real_centre) <= 0.2 * real_centre) ++flat;
  }
  ASSERT_GT(lit, kSamples * 9 / 10);
  EXPECT_GE(flat, 0.85 * lit) << flat << " of " << lit;
}

// ---- surfaces that say what they are

struct LawCase {
  const char* name;
  ReflectionLaw law;
  int glossiness;
  // The note under the slider when the law does not use the glossiness.
  const char* note;
};

class SurfaceLaw : public ::testing::TestWithParam<LawCase> {
 protected:
  void SetUp() override {
    app.open_classroom(false);
    view.glossiness_b.user_slides_to(
        platform::slider_position(kSurfaceDesign, GetParam().glossiness));
    view.law_b.user_chooses(static_cast<int>(GetParam().law));
  }
  RecordingHost host;
  MoonshadeApp app{host};
  platform::RecordingClassroom& view = host.classroom_view;
};

// Moon B's glossiness slider takes the user's input exactly when its law
// uses the glossiness, and otherwise says why not where its ends were.
TEST_P(SurfaceLaw, TheGlossinessSliderIsEnabledExactlyWhenTheLawUsesIt) {
  const LawCase& c = GetParam();
  const bool model = c.law == ReflectionLaw::kModel;
  EXPECT_EQ(view.glossiness_b.Enabled(), model);
  EXPECT_TRUE(view.glossiness_a.Enabled());
  if (model) {
    EXPECT_EQ(view.glossiness_b.shown.low_end, "smooth (mirror-like)");
  } else {
    EXPECT_EQ(view.glossiness_b.shown.low_end, c.note);
    EXPECT_EQ(view.glossiness_b.shown.tooltip, c.note);
    EXPECT_TRUE(view.glossiness_b.shown.high_end.empty());
  }
  // The note has its room in the arrangement.
  const platform::ViewElement* low = app.classroom()->layout().find("setting-glossiness-b.low");
  ASSERT_NE(low, nullptr);
  EXPECT_GE(low->rect.width + 0.5,
            view.window.text_width(view.glossiness_b.shown.low_end, low->font_px, false));
  // A slide reaches a slider that is enabled only.
  const int before = view.glossiness_b.Value();
  view.glossiness_b.user_slides_to(platform::slider_position(kSurfaceDesign, 100));
  EXPECT_EQ(view.glossiness_b.Value() != before, model);
  // Back to the model, the slider takes input again.
  view.law_b.user_chooses(0);
  EXPECT_TRUE(view.glossiness_b.Enabled());
  EXPECT_EQ(view.glossiness_b.shown.low_end, "smooth (mirror-like)");
}

// The lobe chart draws the law the Moon has: each law its own lines, and
// its description names what the chart shows.
TEST_P(SurfaceLaw, TheLobeChartDrawsTheMoonsLaw) {
  const LawCase& c = GetParam();
  // The lines of the last drawing, since its canvas was last cleared.
  const auto lines = [](const RecordingCanvas& canvas) {
    std::vector<std::vector<double>> out;
    for (const auto& call : canvas.calls) {
      if (call.name == "Cls") out.clear();
      if (call.name == "Line") out.push_back(call.args);
    }
    return out;
  };
  const auto drawn = lines(view.lobe_b.recording());
  ASSERT_FALSE(drawn.empty());
  // The same chart drawn directly for each law: only its own matches.
  for (ReflectionLaw other :
       {ReflectionLaw::kModel, ReflectionLaw::kMatte, ReflectionLaw::kLunar}) {
    RecordingCanvas canvas;
    ChartLabels labels =
        chart_labels([](const platform::Text& t) { return std::string(t.source); });
    const platform::ViewLayout& layout = app.classroom()->layout();
    labels.text_px = layout.find("lobe-b")->font_px * layout.pixel_ratio;
    draw_labelled_lobe(canvas, other, glossiness_from_bar(view.glossiness_b.Value()),
                       view.lobe_b.pixel_width(), view.lobe_b.pixel_height(), labels);
    EXPECT_EQ(lines(canvas) == drawn, other == c.law) << static_cast<int>(other);
  }
  const std::string& said = view.lobe_b.described;
  const std::string expected = c.law == ReflectionLaw::kMatte ? "matte: the same in every direction"
                               : c.law == ReflectionLaw::kLunar
                                   ? "real Moon: brighter towards grazing views"
                               : c.glossiness <= 20 ? "narrow"
                                                    : "wide";
  EXPECT_EQ(said, "Reflection lobe of Moon B: " + expected);
}

INSTANTIATE_TEST_SUITE_P(
    Laws, SurfaceLaw,
    ::testing::Values(
        LawCase{"model_polished", ReflectionLaw::kModel, 1, ""},
        LawCase{"model_rough", ReflectionLaw::kModel, 200, ""},
        LawCase{"matte_polished", ReflectionLaw::kMatte, 1, "No effect on a matte surface"},
        LawCase{"matte_rough", ReflectionLaw::kMatte, 200, "No effect on a matte surface"},
        LawCase{"lunar_polished", ReflectionLaw::kLunar, 0, "No effect on the real Moon"},
        LawCase{"lunar_rough", ReflectionLaw::kLunar, 150, "No effect on the real Moon"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shapes themselves, light from 45 degrees: the matte surface's the same
// towards every view, the real Moon's 2 cos i / (cos i + cos e), growing
// towards grazing views and bounded there by 2; the model's its lobe.
TEST(LawLobe, EachLawHasItsShapeAtEveryDirection) {
  const double c = std::sqrt(0.5);
  const GlossinessLobe matte = law_lobe(ReflectionLaw::kMatte, 0.01);
  const GlossinessLobe lunar = law_lobe(ReflectionLaw::kLunar, 0.01);
  for (int theta : {0, 30, 45, 90, 135, 170, 180}) {
    const double cos_e = std::max(0.0, std::sin(theta * std::numbers::pi / 180));
    EXPECT_NEAR(matte.r[static_cast<std::size_t>(theta)], c, 1e-12) << theta;
    EXPECT_NEAR(lunar.r[static_cast<std::size_t>(theta)], 2 * c / (c + cos_e), 1e-12) << theta;
  }
  EXPECT_GT(lunar.r[10], lunar.r[45]);
  EXPECT_GT(lunar.r[45], lunar.r[90]);
  EXPECT_NEAR(lunar.max, 2.0, 1e-12);
  EXPECT_EQ(matte.max, 1.0);
  for (double k : {0.0, 0.05, 2.0}) {
    const GlossinessLobe model = law_lobe(ReflectionLaw::kModel, k);
    EXPECT_EQ(model.r, glossiness_lobe(k).r) << k;
    EXPECT_EQ(model.max, glossiness_lobe(k).max) << k;
  }
}

// ---- what to look for, fitted to the pair shown

struct GuideCase {
  const char* name;
  ReflectionLaw law_a;
  int glossiness_a;
  ReflectionLaw law_b;
  int glossiness_b;
  std::vector<const platform::Text*> says;
};

class Guide : public ::testing::TestWithParam<GuideCase> {};

TEST_P(Guide, DescribesEachMoonsSurfaceAndConcludesForThePair) {
  const GuideCase& c = GetParam();
  RecordingHost host;
  MoonshadeApp app{host};
  app.open_classroom(false);
  ClassroomSettings s = app.classroom()->settings();
  s.law_a = c.law_a;
  s.law_b = c.law_b;
  s.glossiness_a = c.glossiness_a;
  s.glossiness_b = c.glossiness_b;
  app.classroom()->apply(s);
  std::string shown = host.classroom_view.guide.Caption();
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  namespace tc = texts::classroom;
  const std::vector<const platform::Text*> every{
      &tc::kGuideRoughA, &tc::kGuideRoughB, &tc::kGuidePolishedA, &tc::kGuidePolishedB,
      &tc::kGuideMatteA, &tc::kGuideMatteB, &tc::kGuideLunarA,    &tc::kGuideLunarB,
      &tc::kGuideMirror, &tc::kGuideEdges,  &tc::kGuideSame,      &tc::kGuideRough};
  EXPECT_EQ(shown.rfind(tc::kGuideOpening.source, 0), 0u) << shown;
  for (const platform::Text* t : every) {
    const bool expected = std::find(c.says.begin(), c.says.end(), t) != c.says.end();
    EXPECT_EQ(shown.find(t->source) != std::string::npos, expected) << t->source;
  }
}

namespace tc = texts::classroom;
INSTANTIATE_TEST_SUITE_P(
    Pairs, Guide,
    ::testing::Values(GuideCase{"rough_and_polished",
                                ReflectionLaw::kModel,
                                200,
                                ReflectionLaw::kModel,
                                1,
                                {&tc::kGuideRoughA, &tc::kGuidePolishedB, &tc::kGuideMirror}},
                      GuideCase{"both_rough",
                                ReflectionLaw::kModel,
                                200,
                                ReflectionLaw::kModel,
                                150,
                                {&tc::kGuideRoughA, &tc::kGuideRoughB, &tc::kGuideSame}},
                      GuideCase{"polished_and_matte",
                                ReflectionLaw::kModel,
                                0,
                                ReflectionLaw::kMatte,
                                1,
                                {&tc::kGuidePolishedA, &tc::kGuideMatteB, &tc::kGuideMirror}},
                      GuideCase{"rough_and_real",
                                ReflectionLaw::kModel,
                                200,
                                ReflectionLaw::kLunar,
                                1,
                                {&tc::kGuideRoughA, &tc::kGuideLunarB, &tc::kGuideRough}},
                      GuideCase{"matte_and_real",
                                ReflectionLaw::kMatte,
                                200,
                                ReflectionLaw::kLunar,
                                1,
                                {&tc::kGuideMatteA, &tc::kGuideLunarB, &tc::kGuideEdges}},
                      GuideCase{"real_and_matte",
                                ReflectionLaw::kLunar,
                                200,
                                ReflectionLaw::kMatte,
                                1,
                                {&tc::kGuideLunarA, &tc::kGuideMatteB, &tc::kGuideEdges}},
                      GuideCase{"both_matte",
                                ReflectionLaw::kMatte,
                                200,
                                ReflectionLaw::kMatte,
                                1,
                                {&tc::kGuideMatteA, &tc::kGuideMatteB, &tc::kGuideSame}},
                      GuideCase{"both_real",
                                ReflectionLaw::kLunar,
                                3,
                                ReflectionLaw::kLunar,
                                100,
                                {&tc::kGuideLunarA, &tc::kGuideLunarB, &tc::kGuideSame}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- no hidden clipping

struct CeilingCase {
  const char* name;
  ClassroomSettings settings;
  bool a_clips, b_clips;
};

class Ceiling : public ::testing::TestWithParam<CeilingCase> {};

constexpr SeenFrom kNear = SeenFrom::kCloseUp;

// A Moon's read-out and description say so exactly when some facet of its
// picture is at the brightest grey; the study's figures agree.
TEST_P(Ceiling, TheReadOutSaysSoExactlyWhenAFacetIsAtTheBrightestGrey) {
  const CeilingCase& c = GetParam();
  RecordingHost host;
  MoonshadeApp app{host};
  app.open_classroom(false);
  ClassroomView& v = *app.classroom();
  v.apply(c.settings);
  const std::string notice(texts::classroom::kAtCeiling.source);
  const std::string word(texts::classroom::kCeilingWord.source);
  for (bool a : {true, false}) {
    const ClassroomMoon& moon = a ? v.moon_a() : v.moon_b();
    const bool at_ceiling =
        std::any_of(moon.facets().begin(), moon.facets().end(),
                    [](const DrawnFacet& f) { return f.grey >= kBrightestGrey; });
    EXPECT_EQ(at_ceiling, a ? c.a_clips : c.b_clips) << (a ? "A" : "B");
    EXPECT_EQ(moon.readout().clipped, at_ceiling);
    std::string readout =
        (a ? host.classroom_view.readout_a : host.classroom_view.readout_b).Caption();
    std::replace(readout.begin(), readout.end(), '\n', ' ');
    EXPECT_EQ(readout.find(notice) != std::string::npos, at_ceiling) << readout;
    const std::string& described =
        (a ? host.classroom_view.moon_a : host.classroom_view.moon_b).described;
    EXPECT_EQ(described.find(word) != std::string::npos, at_ceiling) << described;
    const MoonSetting m = a ? v.settings().moon_a() : v.settings().moon_b();
    EXPECT_EQ(v.study().readout(m.law, m.glossiness).clipped, at_ceiling);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Ceiling,
    ::testing::Values(
        // Seen from the Earth, the light at the start takes no facet of
        // either Moon to the ceiling.
        CeilingCase{"start", ClassroomSettings{}, false, false},
        CeilingCase{"matte_and_real_from_the_earth",
                    ClassroomSettings{200, 1, 10, 2, ReflectionLaw::kMatte, ReflectionLaw::kLunar},
                    false, false},
        CeilingCase{"brightest_from_the_earth", ClassroomSettings{200, 1, 100, 2}, true, true},
        // Close up, as the MOON window sees its Moon: at the start the rough
        // Moon's sunlit side and the polished one's spot both reach it.
        CeilingCase{
            "start_close_up",
            ClassroomSettings{200, 1, 10, 2, ReflectionLaw::kModel, ReflectionLaw::kModel, kNear},
            true, true},
        CeilingCase{
            "dimmest",
            ClassroomSettings{200, 0, 1, 2, ReflectionLaw::kModel, ReflectionLaw::kModel, kNear},
            false, false},
        CeilingCase{
            "dimmest_matte_and_real",
            ClassroomSettings{200, 1, 1, 2, ReflectionLaw::kMatte, ReflectionLaw::kLunar, kNear},
            false, false},
        // A mirror sends no light to the observer: only the rough Moon does.
        CeilingCase{
            "rough_beside_mirror_light_30",
            ClassroomSettings{200, 0, 3, 2, ReflectionLaw::kModel, ReflectionLaw::kModel, kNear},
            true, false},
        CeilingCase{
            "rough_beside_mirror_light_300",
            ClassroomSettings{200, 0, 30, 2, ReflectionLaw::kModel, ReflectionLaw::kModel, kNear},
            true, false},
        CeilingCase{
            "matte_and_real_light_50",
            ClassroomSettings{200, 1, 5, 2, ReflectionLaw::kMatte, ReflectionLaw::kLunar, kNear},
            true, true},
        CeilingCase{
            "brightest",
            ClassroomSettings{200, 1, 100, 2, ReflectionLaw::kModel, ReflectionLaw::kModel, kNear},
            true, true}),
    [](const auto& info) { return std::string(info.param.name); });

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
