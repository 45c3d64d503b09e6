// Start-up, the layout of the working windows, the panel's first load and
// the position diagram, on the recording platform.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/moonshade_app.h"
#include "app/position_diagram.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::CanvasCall;
using platform::RecordingForm;
using platform::RecordingHost;
using platform::RGB;

struct Placement {
  int left, top, width, height;
};

// Reads the form's four getters into a Placement, so one window can be compared with wanted
// numbers or with another window.
Placement placement(const platform::Form& form) {
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}

// Compares each side separately, so a failure names the side that differs, and the caption in the
// trace names the window.
void expect_placement(const platform::Form& form, Placement want) {
  SCOPED_TRACE(form.Caption());
  const Placement got = placement(form);
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
}

// Checks one recorded canvas call by name, then each argument within the tolerance. The size
// assertion returns from the function on a mismatch, so the loop never indexes past the end of
// call.args.
void expect_call(const CanvasCall& call, const std::string& name, std::vector<double> args,
                 double tolerance = 1e-4) {
  SCOPED_TRACE(name);
  EXPECT_EQ(call.name, name);
  ASSERT_EQ(call.args.size(), args.size());
  for (std::size_t i = 0; i < args.size(); ++i) EXPECT_NEAR(call.args[i], args[i], tolerance);
}

TEST(Introduction, FormLoadFillsTheScreenInTheGivenOrderAndShows) {
  // The introduction is moved off the origin first, so the test shows that the load places it at
  // 0,0 instead of leaving it where it was.
  RecordingHost host(28800, 16200);
  host.intro.Left(500);
  host.intro.Top(700);
  MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  expect_placement(host.intro, {0, 0, 28800, 16200});
  EXPECT_TRUE(host.intro.Visible());
  // Nothing else happens before START.
  EXPECT_EQ(host.moon.show_count, 0);
  EXPECT_TRUE(host.position.recording().calls.empty());
}

TEST(Introduction, HasItsTextAndACreditLine) {
  RecordingHost host;
  MoonshadeApp app(host);
  EXPECT_EQ(host.intro_label1.Caption(),
            "This software examines Al Haytham's proof that the Moon's surface does not reflect "
            "the way a mirror reflects the light. Al Haytham proved that if that was the case "
            "then the Moon would have been almost invisible.");
  const std::string credit = host.intro_label2.Caption();
  EXPECT_FALSE(credit.empty());
  // The credit must fit one line: there is no newline anywhere in its caption.
  EXPECT_EQ(credit.find('\n'), std::string::npos);
}

// Each test gets a fresh host and an app built on it. Members are built in declaration order, so
// host exists before app takes it.
class Layout : public ::testing::Test {
 protected:
  RecordingHost host{12000, 9000};  // 800 x 600 pixels at 15 twips per pixel
  MoonshadeApp app{host};
};

TEST_F(Layout, StartTilesTheScreenWithTheFourWorkingWindows) {
  host.start.click();
  // The expected numbers follow one rule. The Moon window is 0.52 of the screen height (9000 *
  // 0.52 = 4680) and 1.25 times that wide (5850). The panel takes the rest of the width (12000 -
  // 5850 = 6150), and the lower row takes the rest of the height (9000 - 4680 = 4320).
  expect_placement(host.moon, {0, 0, 5850, 4680});
  expect_placement(host.panel, {5850, 0, 6150, 4680});
  expect_placement(host.position, {0, 4680, 5850, 4320});
  expect_placement(host.chart, {5850, 4680, 6150, 4320});
  for (RecordingForm* form : {&host.moon, &host.panel, &host.position, &host.chart})
    EXPECT_EQ(form->show_count, 1) << form->Caption();
}

TEST_F(Layout, MoonWindowIsCentredWithYUpAndKeepsItsPicture) {
  host.start.click();
  const auto scales = host.moon.recording().calls_named("Scale");
  ASSERT_EQ(scales.size(), 1u);
  // A negative left, a positive top and a negative bottom put the origin at the centre, with y
  // growing upwards. Exactly one Scale call is expected per START.
  expect_call(scales[0], "Scale", {-233.333, 175.0, 233.333, -175.0}, 1e-3);
  const auto redraw = host.moon.recording().calls_named("AutoRedraw");
  ASSERT_FALSE(redraw.empty());
  // Only the last AutoRedraw setting counts, and it must be on (1) for the window to keep its
  // picture.
  EXPECT_EQ(redraw.back().args, std::vector<double>{1.0});
}

TEST_F(Layout, SecondStartPlacesTheWindowsAgainAndLeavesTheIntroductionOpen) {
  app.EISAGOGI_Form_Load();
  host.start.click();
  // The two windows are disturbed between the clicks. The second START must put them back, which
  // shows that layout runs on every START.
  host.moon.Left(3000);
  host.chart.Width(10);
  host.start.click();
  expect_placement(host.moon, {0, 0, 5850, 4680});
  expect_placement(host.chart, {5850, 4680, 6150, 4320});
  // A show count of 2 means each START shows the window again.
  EXPECT_EQ(host.chart.show_count, 2);
  EXPECT_TRUE(host.intro.Visible());
}

TEST_F(Layout, PanelLoadsOnceWithItsReadOuts) {
  // The bars are set before START, so the first logged read-outs show that the panel's load read
  // these values.
  host.apostash.Value(73);
  host.zthesis.Value(-70);
  // The glossiness is read from the package before START, so the expected text uses the value the
  // panel formats.
  const double glossiness = app.pkg.shading.surface_glossiness;
  host.start.click();
  ASSERT_FALSE(host.label2.caption_log.empty());
  ASSERT_FALSE(host.label5.caption_log.empty());
  EXPECT_EQ(host.label2.caption_log.front(),
            "Glossiness=" + platform::format_number_c(glossiness, "0.00"));
  EXPECT_EQ(host.label5.caption_log.front(),
            "Angle of the Sun - Moon line with the X-Axis=-70.00\u00B0");

  host.apostash.Value(20);
  host.start.click();
  // The log still holds only the caption from the first load, where 73 became 730.0. The second
  // START, with the bar at 20, does not load the panel again.
  EXPECT_EQ(host.label1.caption_log, std::vector<std::string>{"Intensity = 730.0"});
}

// Each bar tells screen readers the words of the read-out beside it as its
// name, and its value in the read-out's units: at START, and after the user
// moves any of them (the others keep theirs).
TEST_F(Layout, BarsSpeakTheirValuesInTheReadOutsUnits) {
  // One expected set of spoken values, tagged with the moment it is checked so a failure trace
  // says which step broke.
  struct Spoken {
    const char* when;
    std::string intensity, glossiness, angle;
  };
  host.apostash.Value(73);
  host.zthesis.Value(-70);
  host.start.click();
  const auto expect = [this](const Spoken& want) {
    SCOPED_TRACE(want.when);
    EXPECT_EQ(host.apostash.spoken_name(), "Intensity");
    EXPECT_EQ(host.glossiness.spoken_name(), "Glossiness");
    EXPECT_EQ(host.zthesis.spoken_name(), "Angle of the Sun - Moon line with the X-Axis");
    EXPECT_EQ(host.apostash.spoken_value(), want.intensity);
    EXPECT_EQ(host.glossiness.spoken_value(), want.glossiness);
    EXPECT_EQ(host.zthesis.spoken_value(), want.angle);
  };
  expect({"START", "Intensity 730", "Glossiness 0.05",
          "Angle of the Sun - Moon line with the X-Axis -70\u00B0"});
  // The glossiness bar speaks its value divided by 100, so 137 becomes 1.37. The other two bars
  // must keep what they said before.
  host.glossiness.user_sets(137);
  expect({"glossiness moved", "Intensity 730", "Glossiness 1.37",
          "Angle of the Sun - Moon line with the X-Axis -70\u00B0"});
  // The intensity bar speaks ten times its value: 10 is spoken as 100, just as 73 was spoken as
  // 730.
  host.apostash.user_sets(10);
  expect({"intensity moved", "Intensity 100", "Glossiness 1.37",
          "Angle of the Sun - Moon line with the X-Axis -70\u00B0"});
  // The angle is spoken as set, in degrees, with no scaling.
  host.zthesis.user_sets(45);
  expect({"angle moved", "Intensity 100", "Glossiness 1.37",
          "Angle of the Sun - Moon line with the X-Axis 45\u00B0"});
}

TEST_F(Layout, EndButtonEndsTheProgram) {
  host.start.click();
  // ended is still false after START, so only the End click sets it.
  EXPECT_FALSE(host.ended);
  host.end.click();
  EXPECT_TRUE(host.ended);
}

TEST_F(Layout, StartDrawsThePositionDiagramForTheAngleOnThePanel) {
  host.zthesis.Value(-70);
  host.start.click();
  const auto circles = host.position.recording().calls_named("Circle");
  ASSERT_EQ(circles.size(), 3u);
  // The third circle is the yellow Sun. For -70 degrees its centre is 50 * cos 70 = 17.10 across
  // and 50 * sin 70 = 46.98 up, so a negative angle puts the Sun above the axis.
  expect_call(circles[2], "Circle", {17.10, 46.98, 7.0, double(RGB(255, 255, 0))}, 0.005);
}

// A screen reported with sides outside 1..2^20 twips is laid out as the
// nearest one within, and the Moon window gets a finite scale. (On a
// screen much taller than wide the windows right of the Moon's get no
// width left; a real window then keeps its narrowest.)
struct AbsurdScreen {
  const char* name;
  int width, height;        // twips, as reported
  int as_width, as_height;  // twips, as laid out
};

// gtest calls this to print a parameter, so failure messages show the case name instead of raw
// bytes.
void PrintTo(const AbsurdScreen& s, std::ostream* os) {
  *os << s.name;
}

class AbsurdScreens : public ::testing::TestWithParam<AbsurdScreen> {};

// Each absurd screen is laid out beside the sane screen it should equal. Every window's placement
// and the Moon's single Scale call must match exactly.
TEST_P(AbsurdScreens, AreLaidOutAsTheNearestSaneOne) {
  const AbsurdScreen& s = GetParam();
  RecordingHost absurd(s.width, s.height), sane(s.as_width, s.as_height);
  MoonshadeApp absurd_app(absurd), sane_app(sane);
  // lay_out_windows is called directly, with no START, so only the layout is compared.
  absurd_app.lay_out_windows();
  sane_app.lay_out_windows();
  const std::pair<RecordingForm*, RecordingForm*> forms[] = {{&absurd.moon, &sane.moon},
                                                             {&absurd.panel, &sane.panel},
                                                             {&absurd.position, &sane.position},
                                                             {&absurd.chart, &sane.chart}};
  for (const auto& [got, want] : forms) expect_placement(*got, placement(*want));
  const auto got = absurd.moon.recording().calls_named("Scale");
  const auto want = sane.moon.recording().calls_named("Scale");
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(want.size(), 1u);
  EXPECT_EQ(got[0].args, want[0].args);
  // Besides matching, every Scale argument must be finite, so no division by a zero or overflowing
  // side gets through.
  for (double v : got[0].args) EXPECT_TRUE(std::isfinite(v)) << v;
}

// Each side is clamped on its own to 1..1048576 twips. INT_MIN and zero become 1, and INT_MAX
// becomes 1 << 20. The last lambda turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Sizes, AbsurdScreens,
    ::testing::Values(AbsurdScreen{"LowestByHighest", INT_MIN, INT_MAX, 1, 1 << 20},
                      AbsurdScreen{"HighestByHighest", INT_MAX, INT_MAX, 1 << 20, 1 << 20},
                      AbsurdScreen{"NoScreen", 0, 0, 1, 1},
                      AbsurdScreen{"NegativeHeight", 28800, -16200, 28800, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// What a host can make the pictures at before START is what START then
// gives the windows, on common and absurd screens alike.
TEST(StartWindowSizes, AreTheSizesStartGives) {
  // Landscape, wide, portrait and absurd screens, including a zero width with a negative height.
  const std::pair<int, int> screens[] = {{15360, 11520}, {20490, 11520},     {28800, 16200},
                                         {11520, 15360}, {INT_MAX, INT_MAX}, {0, -16200}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    RecordingHost host(width, height);
    MoonshadeApp app(host);
    app.lay_out_windows();
    // The static sizes are taken from the raw reported screen. Its pairs are width then height, in
    // the order Moon, position, chart, which matches the forms array below.
    const auto sizes = MoonshadeApp::start_window_sizes(width, height);
    const RecordingForm* forms[] = {&host.moon, &host.position, &host.chart};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      SCOPED_TRACE(forms[i]->Caption());
      EXPECT_EQ(sizes[i].first, forms[i]->Width());
      EXPECT_EQ(sizes[i].second, forms[i]->Height());
    }
  }
}

// A platform that, like a real screen, keeps window sizes in whole pixels of
// 15 twips.
class PixelForm : public RecordingForm {
 public:
  using RecordingForm::Height;
  using RecordingForm::RecordingForm;
  using RecordingForm::Width;
  void Width(int twips) override { RecordingForm::Width(snap(twips)); }
  void Height(int twips) override { RecordingForm::Height(snap(twips)); }

 private:
  // Rounds a twip size to the nearest whole pixel of 15 twips. For example, 100 twips is 6.67
  // pixels, which becomes 7 pixels, 105 twips. lround rounds halves away from zero.
  static int snap(int twips) { return static_cast<int>(std::lround(twips / 15.0)) * 15; }
};

// Hands the app PixelForms in place of the recording host's four working windows, so each size the
// app sets is snapped as on a real screen.
class PixelHost : public RecordingHost {
 public:
  using RecordingHost::RecordingHost;
  platform::Form& polygoniki() override { return moon_px; }
  // The base host's controls are kept, and only the panel's window is swapped for the snapping
  // one.
  platform::ControlsForm rithmisi() override {
    platform::ControlsForm panel = RecordingHost::rithmisi();
    return {panel_px,     panel.apostash, panel.glossiness, panel.zthesis, panel.Label1,
            panel.Label2, panel.Label5,   panel.Text1,      panel.Command1};
  }
  platform::Form& positioning() override { return position_px; }
  platform::Form& glossichart() override { return chart_px; }
  PixelForm moon_px{"MOON"}, panel_px{"CONTROLS"}, position_px{"Position of Sun, Moon and Earth"},
      chart_px{"Glossiness"};
};

TEST(LayoutReadBack, SizesFollowWhatTheWindowsActuallyTook) {
  // 1920 x 1080 pixels. The Moon window asks for 8424 twips (561.6 pixels)
  // and gets 562 pixels, 8430 twips; its width is then 1.25 * 8430 = 10537.5,
  // 10538 twips, 702.5 pixels, which becomes 703 pixels, 10545 twips.
  PixelHost host(28800, 16200);
  MoonshadeApp app(host);
  host.start.click();
  expect_placement(host.moon_px, {0, 0, 10545, 8430});
  // The panel and the lower row are placed from the snapped Moon size: 28800 - 10545 = 18255 wide
  // and 16200 - 8430 = 7770 high. This shows the app reads back what the windows took.
  expect_placement(host.panel_px, {10545, 0, 18255, 8430});
  expect_placement(host.position_px, {0, 8430, 10545, 7770});
  expect_placement(host.chart_px, {10545, 8430, 18255, 7770});
}

// The angle in degrees, and the expected centre of the Sun's circle for it.
struct DiagramCase {
  int angle;
  double sun_x, sun_y;
};

void PrintTo(const DiagramCase& c, std::ostream* os) {
  *os << "angle " << c.angle;
}

class PositionDiagram : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(PositionDiagram, DrawsEarthMoonAndSunAsFilledCircles) {
  const DiagramCase c = GetParam();
  platform::RecordingCanvas canvas;
  draw_position_diagram(canvas, c.angle);
  const auto& calls = canvas.calls;
  // Exactly ten calls in this order: clear, solid fill, solid lines, scale, then a fill colour
  // before each of the three circles, matching that circle's colour.
  ASSERT_EQ(calls.size(), 10u);
  expect_call(calls[0], "Cls", {});
  expect_call(calls[1], "FillStyle", {0});
  expect_call(calls[2], "DrawStyle", {0});
  // x runs from -5 to 55, and y runs from 55 at the top down to -55, so y grows upwards.
  expect_call(calls[3], "Scale", {-5, 55, 55, -55});
  expect_call(calls[4], "FillColor", {double(RGB(0, 0, 255))});
  expect_call(calls[5], "Circle", {0, -20, 3, double(RGB(0, 0, 255))});
  expect_call(calls[6], "FillColor", {double(RGB(0, 255, 0))});
  expect_call(calls[7], "Circle", {0, 0, 2, double(RGB(0, 255, 0))});
  expect_call(calls[8], "FillColor", {double(RGB(255, 255, 0))});
  expect_call(calls[9], "Circle", {c.sun_x, c.sun_y, 7, double(RGB(255, 255, 0))}, 0.005);
  // The Sun's centre lies inside the diagram.
  const double x = calls[9].args[0], y = calls[9].args[1];
  EXPECT_GT(x, canvas.ScaleLeft());
  EXPECT_LT(x, canvas.ScaleLeft() + canvas.ScaleWidth());
  // ScaleHeight is negative here (55 + -110 = -55 at the bottom), so the y bounds are checked with
  // reversed comparisons.
  EXPECT_LT(y, canvas.ScaleTop());
  EXPECT_GT(y, canvas.ScaleTop() + canvas.ScaleHeight());
}

INSTANTIATE_TEST_SUITE_P(
    Angles, PositionDiagram,
    ::testing::Values(DiagramCase{0, 50.0, 0.0}, DiagramCase{70, 17.10, -46.98},
                      DiagramCase{-70, 17.10, 46.98}, DiagramCase{2, 49.97, -1.74}),
    [](const auto& info) {
      const int angle = info.param.angle;
      // gtest test names may not contain '-', so a negative angle is written as "Minus" and its
      // absolute value.
      return (angle < 0 ? "AngleMinus" : "Angle") + std::to_string(std::abs(angle));
    });

}  // namespace
}  // namespace moonshade
