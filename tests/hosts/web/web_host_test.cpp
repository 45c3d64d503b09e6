// The browser platform on a stand-in for the page: the same drawing as the
// recording platform, the picture on the page before a message box, and the
// controls' answers to whatever the page reports.
#include "hosts/web/web_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/classroom_layout.h"
#include "app/moonshade_app.h"
#include "app/texts.h"
#include "hosts/recording/recording.h"
#include "hosts/web/page_bridge.h"
#include "platform/call_hash.h"
#include "tests/hosts/web/fake_page.h"

namespace moonshade {
namespace {

using platform::Language;
using platform::WebHost;
using platform::WebPage;
using test::fake_page;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class WebHostTest : public ::testing::Test {
 protected:
  void SetUp() override { test::reset_fake_page(); }
};

// The hashes of each window's calls on the recording platform since the
// last time, in the JSON form the web host gives.
std::string recording_hashes(platform::RecordingHost& host) {
  const std::string json = host.logged_window_hashes();
  for (const auto& [name, form] : host.named_windows()) form->recording().clear_log();
  return json;
}

struct Screen {
  const char* name;
  int width, height;
  double ratio;
};

class SameDrawing : public WebHostTest, public ::testing::WithParamInterface<Screen> {};

// The page's windows draw exactly what the recording platform's draw, on
// START and on a change of each bar, though their canvases are smaller
// than their windows (title bar and border) and have device pixels of their
// own.
TEST_P(SameDrawing, AsTheRecordingPlatform) {
  const Screen s = GetParam();
  fake_page().screen_width = s.width;
  fake_page().screen_height = s.height;
  fake_page().ratio = s.ratio;
  WebPage page(true);
  WebHost web(page, Language::english);
  MoonshadeApp web_app(web);
  platform::RecordingHost recording(s.width * platform::kTwipsPerPixel,
                                    s.height * platform::kTwipsPerPixel);
  MoonshadeApp recording_app(recording);

  web_app.EISAGOGI_Form_Load();
  recording_app.EISAGOGI_Form_Load();
  web.reset_call_hashes();
  recording_hashes(recording);
  web_app.EISAGOGI_Command1_Click();
  recording_app.EISAGOGI_Command1_Click();
  EXPECT_EQ(web.call_hashes(), recording_hashes(recording)) << "START";

  struct Move {
    const char* what;
    void (MoonshadeApp::*run)();
    int value;
  };
  const Move moves[] = {{"glossiness", &MoonshadeApp::glossiness_Change, 0},
                        {"intensity", &MoonshadeApp::apostash_Change, 100},
                        {"angle", &MoonshadeApp::zthesis_Change, -70}};
  for (const Move& m : moves) {
    web.reset_call_hashes();
    const std::string what = m.what;
    platform::ControlsForm w = web.rithmisi();
    platform::ControlsForm r = recording.rithmisi();
    platform::ScrollBar& web_bar = what == "glossiness"  ? w.glossiness
                                   : what == "intensity" ? w.apostash
                                                         : w.zthesis;
    platform::ScrollBar& recording_bar = what == "glossiness"  ? r.glossiness
                                         : what == "intensity" ? r.apostash
                                                               : r.zthesis;
    web_bar.Value(m.value);
    recording_bar.Value(m.value);
    (web_app.*m.run)();
    (recording_app.*m.run)();
    EXPECT_EQ(web.call_hashes(), recording_hashes(recording)) << m.what;
  }
  EXPECT_EQ(web.messages(), recording.texts);
}

INSTANTIATE_TEST_SUITE_P(Screens, SameDrawing,
                         ::testing::Values(Screen{"FullHd", 1920, 1080, 1.0},
                                           Screen{"Small", 800, 600, 1.0},
                                           Screen{"RetinaLaptop", 1440, 900, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report's box opens with the Moon already on the page, and only then;
// while the messages are acknowledged (the benchmark) no box opens at all.
TEST_F(WebHostTest, TheBoxOpensOnThePicture) {
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  app.EISAGOGI_Command1_Click();
  const auto& calls = fake_page().calls;
  const auto box = std::find(calls.begin(), calls.end(), "message_box");
  ASSERT_NE(box, calls.end());
  EXPECT_NE(std::find(calls.begin(), box, "present:form-moon"), box)
      << "the Moon was not on the page when the box opened";
  ASSERT_EQ(fake_page().message_boxes.size(), 1u);
  EXPECT_EQ(fake_page().message_boxes[0], web.messages().back());

  web.acknowledge_messages = true;
  web.rithmisi().glossiness.Value(40);
  app.glossiness_Change();
  EXPECT_EQ(fake_page().message_boxes.size(), 1u);
  EXPECT_EQ(web.messages().size(), 2u);
}

// A surface goes to the page when its pixels changed, at the size its
// element has now, and not again while nothing changed.
TEST_F(WebHostTest, PresentsOnlyWhatChanged) {
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  app.EISAGOGI_Command1_Click();
  page.present_all();
  const std::size_t after_start = fake_page().calls.size();
  page.present_all();
  EXPECT_EQ(fake_page().calls.size(), after_start);

  const int moon = fake_page().id_of("form-moon");
  int width = 0, height = 0;
  fake_page().surface_size(moon, &width, &height);
  EXPECT_EQ(fake_page().presented[moon], std::make_pair(width, height));
  // A larger device pixel ratio: the next picture has the new size.
  fake_page().ratio = 2.0;
  web.resized();
  web.rithmisi().glossiness.Value(40);
  web.acknowledge_messages = true;
  app.glossiness_Change();
  page.present_all();
  const int width_at_1 = width;
  fake_page().surface_size(moon, &width, &height);
  EXPECT_EQ(fake_page().presented[moon], std::make_pair(width, height));
  EXPECT_GE(width, 2 * width_at_1 - 1);
}

// The working windows' sizes in twips after START on the page as it is now.
std::array<std::pair<int, int>, 3> sizes_after_start() {
  const test::FakePage before = fake_page();
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  web.acknowledge_messages = true;
  app.EISAGOGI_Form_Load();
  app.EISAGOGI_Command1_Click();
  const std::array<std::pair<int, int>, 3> sizes{
      {{web.polygoniki().Width(), web.polygoniki().Height()},
       {web.positioning().Width(), web.positioning().Height()},
       {web.glossichart().Width(), web.glossichart().Height()}}};
  test::reset_fake_page();
  fake_page().screen_width = before.screen_width;
  fake_page().screen_height = before.screen_height;
  fake_page().ratio = before.ratio;
  return sizes;
}

struct ReadyCase {
  const char* name;
  int width, height;
  double ratio;
  // Twips added to each window's size before the canvases are readied.
  int guess_off;
};

class ReadyStart : public WebHostTest, public ::testing::WithParamInterface<ReadyCase> {};

// While the introduction is shown, START's three canvases are readied one a
// call, at the sizes their windows are then given, and no more calls ready
// anything; START's pictures have their windows' sizes whether the guess
// was right (the canvases readied at just those sizes) or not.
TEST_P(ReadyStart, CanvasesAtTheSizesStartGives) {
  const ReadyCase c = GetParam();
  fake_page().screen_width = c.width;
  fake_page().screen_height = c.height;
  fake_page().ratio = c.ratio;
  std::array<std::pair<int, int>, 3> sizes = sizes_after_start();
  for (auto& [width, height] : sizes) {
    width += c.guess_off;
    height += c.guess_off;
  }

  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  const std::array<int, 3> ids{fake_page().id_of("form-moon"), fake_page().id_of("form-position"),
                               fake_page().id_of("form-chart")};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ASSERT_TRUE(web.ready_start_pictures(sizes)) << "step " << i;
    EXPECT_EQ(fake_page().presented.count(ids[i]), 1u) << "step " << i;
  }
  EXPECT_FALSE(web.ready_start_pictures(sizes));
  const auto readied = fake_page().presented;

  web.acknowledge_messages = true;
  app.EISAGOGI_Command1_Click();
  page.present_all();
  for (int id : ids) {
    int width = 0, height = 0;
    fake_page().surface_size(id, &width, &height);
    EXPECT_EQ(fake_page().presented[id], std::make_pair(width, height)) << id;
    EXPECT_EQ(readied.at(id) == fake_page().presented[id], c.guess_off == 0) << id;
  }
  // Once START has run, nothing is readied any more.
  const std::size_t calls = fake_page().calls.size();
  EXPECT_FALSE(web.ready_start_pictures(sizes));
  EXPECT_EQ(fake_page().calls.size(), calls);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadyStart,
                         ::testing::Values(ReadyCase{"FullHd", 1920, 1080, 1.0, 0},
                                           ReadyCase{"RetinaLaptop", 1440, 900, 2.0, 0},
                                           ReadyCase{"Square", 1000, 1000, 1.5, 0},
                                           ReadyCase{"WrongGuess", 1366, 768, 1.0, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is readied for START while it cannot be pressed: the classroom
// view open over the introduction.
TEST_F(WebHostTest, NoStartPicturesReadiedUnderTheClassroomView) {
  const std::array<std::pair<int, int>, 3> sizes = sizes_after_start();
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  app.open_classroom(false);
  const std::size_t calls = fake_page().calls.size();
  EXPECT_FALSE(web.ready_start_pictures(sizes));
  EXPECT_EQ(fake_page().calls.size(), calls);
}

// The page formats each number once: asked again for the same value with
// as many decimals, the host answers as the page did, without asking it;
// a value or a number of decimals it has not had goes to the page.
TEST_F(WebHostTest, FormatsEachNumberOnce) {
  WebPage page;
  WebHost web(page, Language::english);
  const std::vector<std::pair<double, const char*>> numbers{
      {0.5, "0.00"},  {0.5, "0.0"}, {0.5, "0"},          {-0.0, "0.00"}, {0.0, "0.00"},
      {kNaN, "0.00"}, {1e300, "0"}, {0.1 + 0.2, "0.00"}, {0.3, "0.00"}};
  auto asked = [] {
    const auto& calls = fake_page().calls;
    return std::count(calls.begin(), calls.end(), "format_number");
  };
  std::vector<std::string> first;
  for (const auto& [value, pattern] : numbers) {
    const auto before = asked();
    first.push_back(web.format_number(value, pattern));
    EXPECT_EQ(asked(), before + 1) << value << " as " << pattern;
  }
  const auto after_first = asked();
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(web.format_number(numbers[i].first, numbers[i].second), first[i])
        << numbers[i].first << " as " << numbers[i].second;
  EXPECT_EQ(asked(), after_first);
  EXPECT_EQ(first[0], "0.50");
  EXPECT_EQ(first[1], "0.5");
  EXPECT_EQ(first[3], "-0.00");
  EXPECT_EQ(first[4], "0.00");
}

struct WarmUpCase {
  const char* name;
  std::size_t bytes, step;
  // How many steps say that more remain.
  int steps_with_more;
};

class HeapWarmUps : public ::testing::TestWithParam<WarmUpCase> {};

// The warm-up writes its bytes a step at a time, the last step perhaps
// shorter, says when it is done, and does nothing after.
TEST_P(HeapWarmUps, StepsUntilAllIsWritten) {
  const WarmUpCase c = GetParam();
  platform::HeapWarmUp warm(c.bytes, c.step);
  int with_more = 0;
  while (warm.step()) {
    ++with_more;
    EXPECT_EQ(warm.written(), static_cast<std::size_t>(with_more) * c.step);
    ASSERT_LE(with_more, 1000);
  }
  EXPECT_EQ(with_more, c.steps_with_more);
  EXPECT_EQ(warm.written(), c.bytes);
  EXPECT_FALSE(warm.step());
  EXPECT_EQ(warm.written(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeapWarmUps,
                         ::testing::Values(WarmUpCase{"Nothing", 0, 1024, 0},
                                           WarmUpCase{"OneStep", 1000, 4096, 0},
                                           WarmUpCase{"Exact", 3 << 20, 1 << 20, 2},
                                           WarmUpCase{"ShortLastStep", (5 << 20) + 7, 1 << 20, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarInput {
  const char* name;
  double reported;
  int value;
  int handler_runs;
};

class BarInputs : public WebHostTest, public ::testing::WithParamInterface<BarInput> {};

// Whatever value the page reports, the bar keeps a value in its range and
// runs its handler once for a change, never for none.
TEST_P(BarInputs, KeepTheRangeAndRunOncePerChange) {
  const BarInput in = GetParam();
  WebPage page;
  WebHost web(page, Language::english);
  platform::WebScrollBar& bar = web.glossiness_bar();
  int runs = 0;
  bar.on_change([&runs] { ++runs; });
  page.input(bar.id(), kMsValue, in.reported);
  EXPECT_EQ(bar.Value(), in.value);
  EXPECT_EQ(runs, in.handler_runs);
  EXPECT_EQ(fake_page().elements[bar.id()].bar_value, in.value);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, BarInputs,
    ::testing::Values(BarInput{"OneStep", 6, 6, 1}, BarInput{"SameValue", 5, 5, 0},
                      BarInput{"BelowTheRange", -50, 0, 1}, BarInput{"AboveTheRange", 1e12, 200, 1},
                      BarInput{"NotANumber", kNaN, 5, 0}, BarInput{"Infinite", -HUGE_VAL, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SettingInput {
  const char* name;
  int what;
  double reported;
  int value;
  int handler_runs;
};

class SettingInputs : public WebHostTest, public ::testing::WithParamInterface<SettingInput> {};

// A classroom setting (glossiness 0.00..2.00 in steps of 0.01, the slider
// fine up to 0.20): a slider position or a typed number becomes a value in
// range, and the slider and box show it again.
TEST_P(SettingInputs, BecomeAValueInRange) {
  const SettingInput in = GetParam();
  WebPage page;
  WebHost web(page, Language::english);
  platform::WebSetting& setting = web.classroom_window().glossiness_a;
  const platform::SettingDesign design{0, 200, 20, 5, 0.01, 2};
  setting.describe(design, {"Surface", "", "smooth", "rough", "tip", "Moon A surface"});
  setting.Value(5);
  int runs = 0;
  setting.on_change([&runs] { ++runs; });
  page.input(setting.id(), in.what, in.reported);
  EXPECT_EQ(setting.Value(), in.value);
  EXPECT_EQ(runs, in.handler_runs);
  const test::FakeElement& shown = fake_page().elements[setting.id()];
  EXPECT_EQ(shown.setting_position, platform::slider_position(design, in.value));
  EXPECT_DOUBLE_EQ(shown.setting_shown, in.value * 0.01);
  EXPECT_EQ(shown.name, "Moon A surface");
}

INSTANTIATE_TEST_SUITE_P(Reports, SettingInputs,
                         ::testing::Values(SettingInput{"FinePosition", kMsPosition, 12, 12, 1},
                                           SettingInput{"CoarsePosition", kMsPosition, 21, 25, 1},
                                           SettingInput{"LastPosition", kMsPosition, 56, 200, 1},
                                           SettingInput{"PositionPastTheEnd", kMsPosition, 1e9, 200,
                                                        1},
                                           SettingInput{"Typed", kMsTyped, 0.137, 14, 1},
                                           SettingInput{"TypedTooLarge", kMsTyped, 1e300, 200, 1},
                                           SettingInput{"TypedNegative", kMsTyped, -3, 0, 1},
                                           SettingInput{"TypedTheSame", kMsTyped, 0.05, 5, 0},
                                           SettingInput{"TypedNothing", kMsTyped, kNaN, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A choice reported out of its options takes the nearest one; nonsense is
// ignored.
TEST_F(WebHostTest, ChoiceStaysAmongItsOptions) {
  WebPage page;
  WebHost web(page, Language::english);
  platform::WebChoice& law = web.classroom_window().law_a;
  law.describe("Surface", {"model", "matte", "real Moon"}, "tip");
  int runs = 0;
  law.on_change([&runs] { ++runs; });
  const int id = fake_page().id_of("law-a");
  page.input(id, kMsValue, 7);
  EXPECT_EQ(law.Value(), 2);
  page.input(id, kMsValue, kNaN);
  page.input(id, kMsValue, 2);
  EXPECT_EQ(law.Value(), 2);
  EXPECT_EQ(runs, 1);
}

// The windows speak the page's language, with the desktop's catalogue.
TEST_F(WebHostTest, SpeaksThePagesLanguage) {
  WebPage page;
  WebHost greek(page, Language::greek);
  EXPECT_EQ(greek.translate(platform::kMoonCaption), "ΣΕΛΗΝΗ");
  EXPECT_EQ(fake_page().elements[fake_page().id_of("form-moon")].text, "ΣΕΛΗΝΗ");
  EXPECT_EQ(fake_page().close_label, "Κλείσιμο");
  const platform::Text unknown{"Nowhere", "Not a text of the program"};
  EXPECT_EQ(greek.translate(unknown), "Not a text of the program");
  EXPECT_EQ(platform::web_translation(Language::english, platform::kMoonCaption), "MOON");
}

// Until START the introduction fills the browser window, whatever size it
// takes; after START the windows keep their layout.
TEST_F(WebHostTest, TheIntroductionFollowsTheBrowserWindowUntilStart) {
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  const int intro = fake_page().id_of("form-intro");
  fake_page().screen_width = 1366;
  fake_page().screen_height = 768;
  web.resized();
  EXPECT_DOUBLE_EQ(fake_page().elements[intro].width, 1366);
  EXPECT_DOUBLE_EQ(fake_page().elements[intro].height, 768);
  app.EISAGOGI_Command1_Click();
  const int moon = fake_page().id_of("form-moon");
  const double moon_width = fake_page().elements[moon].width;
  fake_page().screen_width = 1920;
  fake_page().screen_height = 1080;
  web.resized();
  EXPECT_DOUBLE_EQ(fake_page().elements[intro].width, 1366);
  EXPECT_DOUBLE_EQ(fake_page().elements[moon].width, moon_width);
}

// END hides every window and shows the page's closing screen.
TEST_F(WebHostTest, EndClosesThePage) {
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  app.EISAGOGI_Command1_Click();
  page.input(fake_page().id_of("controls-end"), kMsClick, 0);
  EXPECT_EQ(fake_page().calls.back(), "close_program");
  for (const char* form :
       {"form-intro", "form-moon", "form-controls", "form-position", "form-chart"})
    EXPECT_FALSE(fake_page().elements[fake_page().id_of(form)].visible) << form;
}

// Only what can be seen takes input: START lays the windows over the
// introduction, which takes none until the last of them is closed; the
// classroom view leaves nothing under it in use, and its close button gives
// the introduction back.
TEST_F(WebHostTest, OnlyTheWindowsSeenTakeInput) {
  WebPage page;
  WebHost web(page, Language::english);
  MoonshadeApp app(web);
  const auto usable = [](const char* form) {
    return fake_page().elements[fake_page().id_of(form)].usable;
  };
  const char* const run[] = {"form-moon", "form-controls", "form-position", "form-chart"};
  app.EISAGOGI_Form_Load();
  EXPECT_TRUE(usable("form-intro"));
  app.EISAGOGI_Command1_Click();
  EXPECT_FALSE(usable("form-intro"));
  for (const char* form : run) EXPECT_TRUE(usable(form)) << form;
  // The introduction is out of use already when the report's box opens
  // (the keyboard goes back to where it was when the box closes).
  const auto& calls = fake_page().calls;
  const auto box = std::find(calls.begin(), calls.end(), "message_box");
  ASSERT_NE(box, calls.end());
  EXPECT_NE(std::find(calls.begin(), box, "usable:form-intro:0"), box);
  for (const char* form : run) {
    EXPECT_FALSE(usable("form-intro")) << "before closing " << form;
    page.input(fake_page().id_of(form), kMsClick, 0);
  }
  EXPECT_TRUE(usable("form-intro"));

  app.EISAGOGI_Command2_Click();
  EXPECT_FALSE(usable("form-intro"));
  page.input(fake_page().id_of("form-classroom"), kMsClick, 0);
  EXPECT_TRUE(usable("form-intro"));
  EXPECT_TRUE(fake_page().elements[fake_page().id_of("form-intro")].visible);
}

// The panel's bars are named by their read-outs' words in the page's
// language, and speak their values with its decimal sign; the page's title
// and its dialog's button are the language's too.
TEST_F(WebHostTest, GreekBarsTitleAndButton) {
  fake_page().language = "el";
  WebPage page;
  WebHost web(page, Language::greek);
  MoonshadeApp app(web);
  app.EISAGOGI_Form_Load();
  app.EISAGOGI_Command1_Click();
  const auto& bar = fake_page().elements[fake_page().id_of("bar-glossiness")];
  const std::string name = web.translate(texts::kGlossiness);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(bar.name + "=", name);
  // (The stand-in page formats numbers with a point.)
  EXPECT_EQ(bar.value_text, bar.name + " 0.05");
  EXPECT_EQ(fake_page().ok_label, "Εντάξει");
  EXPECT_NE(fake_page().page_title.find("Σελήνη"), std::string::npos) << fake_page().page_title;
}

// ---- the classroom view, placed by the application's arrangement

// The classroom view opened from the introduction on a page of `width` x
// `height` CSS pixels at `ratio`.
struct OpenClassroom {
  OpenClassroom(int width, int height, double ratio) {
    fake_page().screen_width = width;
    fake_page().screen_height = height;
    fake_page().ratio = ratio;
    app.EISAGOGI_Form_Load();
    app.open_classroom(true);
    page.present_all();
  }
  const test::FakeElement& element(const std::string& name) {
    return fake_page().elements[web.classroom_window().element_id(name)];
  }
  void click(const std::string& name) {
    page.input(web.classroom_window().element_id(name), kMsClick, 0);
  }

  WebPage page;
  WebHost web{page, Language::english};
  MoonshadeApp app{web};
};

struct ViewSize {
  const char* name;
  int width, height;
  double ratio;
};

class ClassroomSizes : public WebHostTest, public ::testing::WithParamInterface<ViewSize> {};

// Every part of the view goes where the arrangement puts it, inside the
// area it takes, which is the view's inside unless the window is smaller
// than the view is designed for; a setting's parts lie within it; each
// picture reaches the page at its place's size in device pixels; nothing the
// page cannot save is shown.
TEST_P(ClassroomSizes, PartsArePlacedInTheArea) {
  const ViewSize v = GetParam();
  OpenClassroom view(v.width, v.height, v.ratio);
  const double inside_w = fake_page().view_width(), inside_h = fake_page().view_height();
  EXPECT_GE(fake_page().area_width, inside_w);
  EXPECT_GE(fake_page().area_height, inside_h);
  if (std::max(inside_w, inside_h) >= kSmallestLongSide &&
      std::min(inside_w, inside_h) >= kSmallestShortSide) {
    EXPECT_DOUBLE_EQ(fake_page().area_width, inside_w);
    EXPECT_DOUBLE_EQ(fake_page().area_height, inside_h);
  } else {
    EXPECT_GT(fake_page().area_width * fake_page().area_height, inside_w * inside_h);
  }
  for (const ElementName& n : kClassroomElements) {
    const test::FakeElement& e = view.element(n.name);
    EXPECT_TRUE(e.arranged) << n.name;
    if (std::string_view(n.name) == "save") {
      EXPECT_FALSE(e.visible) << "the page saves no pictures, yet the view shows its button";
      continue;
    }
    if (!e.visible) continue;
    EXPECT_GE(e.left, 0) << n.name;
    EXPECT_GE(e.top, 0) << n.name;
    EXPECT_LE(e.left + e.width, fake_page().area_width + 1e-9) << n.name;
    EXPECT_LE(e.top + e.height, fake_page().area_height + 1e-9) << n.name;
    if (n.kind == platform::ElementKind::kControl) {
      EXPECT_GE(e.height, 44) << n.name;
    }
    if (n.kind != platform::ElementKind::kPicture) {
      EXPECT_GT(e.font_px, 0) << n.name;
    }
  }
  for (const char* moon : {"moon-a", "moon-b"}) {
    const test::FakeElement& e = view.element(moon);
    ASSERT_TRUE(e.visible) << moon;
    EXPECT_DOUBLE_EQ(e.width, e.height) << moon << " is not square";
    const int id = view.web.classroom_window().element_id(moon);
    EXPECT_EQ(fake_page().presented[id],
              std::make_pair(static_cast<int>(std::lround(e.width * v.ratio)),
                             static_cast<int>(std::lround(e.height * v.ratio))))
        << moon;
  }
  for (const char* setting : {"setting-glossiness-a", "setting-intensity"}) {
    const test::FakeElement& e = view.element(setting);
    for (int part : {kMsPartTitle, kMsPartSlider, kMsPartBox, kMsPartLow, kMsPartHigh}) {
      const test::FakeElement::Part& p = e.parts[part];
      ASSERT_TRUE(p.placed) << setting << " part " << part;
      EXPECT_GE(p.left, -1e-9) << setting << " part " << part;
      EXPECT_GE(p.top, -1e-9) << setting << " part " << part;
      // A text's box is up to a pixel wider than its measure, for rounding.
      const double slack = part == kMsPartSlider || part == kMsPartBox ? 1e-9 : 1.0;
      EXPECT_LE(p.left + p.width, e.width + slack) << setting << " part " << part;
      EXPECT_LE(p.top + p.height, e.height + slack) << setting << " part " << part;
    }
    EXPECT_GE(e.parts[kMsPartSlider].height, 44) << setting;
    EXPECT_TRUE(e.parts[kMsPartTitle].bold) << setting;
  }
  EXPECT_TRUE(view.element("law-a").parts[kMsPartBox].placed);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClassroomSizes,
                         ::testing::Values(ViewSize{"FullHd", 1920, 1080, 1.0},
                                           ViewSize{"Laptop", 1366, 768, 1.0},
                                           ViewSize{"Portrait", 768, 1024, 1.0},
                                           ViewSize{"Retina", 1440, 900, 2.0},
                                           ViewSize{"SmallerThanDesigned", 640, 480, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The switches are pressed buttons while they are on; "Moons only" hides
// the charts and the controls but its own, and brings them back; the guide's
// switch hides the guide.
TEST_F(WebHostTest, ClassroomSwitchesArePressedAndRearrange) {
  OpenClassroom view(1920, 1080, 1.0);
  EXPECT_EQ(view.element("moons-only").pressed, 0);
  EXPECT_EQ(view.element("bright-room").pressed, 0);
  EXPECT_EQ(view.element("guide-switch").pressed, 1);
  EXPECT_TRUE(view.element("guide").visible);
  EXPECT_TRUE(view.element("curve").visible);
  const double moon_width = view.element("moon-a").width;

  view.click("moons-only");
  EXPECT_EQ(view.element("moons-only").pressed, 1);
  EXPECT_TRUE(view.element("moons-only").visible);
  for (const char* gone : {"curve", "lobe-a", "guide", "setting-glossiness-a", "law-b",
                           "preset-mirror", "guide-switch"})
    EXPECT_FALSE(view.element(gone).visible) << gone << " shows with the Moons alone";
  EXPECT_GT(view.element("moon-a").width, moon_width);
  view.click("moons-only");
  EXPECT_EQ(view.element("moons-only").pressed, 0);
  EXPECT_TRUE(view.element("curve").visible);
  EXPECT_DOUBLE_EQ(view.element("moon-a").width, moon_width);

  view.click("guide-switch");
  EXPECT_EQ(view.element("guide-switch").pressed, 0);
  EXPECT_FALSE(view.element("guide").visible);

  const std::array<int, 4> night = fake_page().view_colours;
  view.click("bright-room");
  EXPECT_EQ(view.element("bright-room").pressed, 1);
  EXPECT_NE(fake_page().view_colours, night);
}

// What screen readers hear: each picture described, each slider's value in
// words, a choice by its title, the read-outs announced; the words follow
// the settings.
TEST_F(WebHostTest, ClassroomSpeaksItsValues) {
  OpenClassroom view(1366, 768, 1.0);
  // Every picture the arrangement shows (at this size it leaves one chart out).
  int shown = 0;
  for (const char* picture :
       {"moon-a", "moon-b", "lobe-a", "lobe-b", "positions", "curve", "profile"}) {
    if (!view.element(picture).visible) continue;
    ++shown;
    EXPECT_FALSE(view.element(picture).description.empty()) << picture << " has no description";
  }
  EXPECT_GE(shown, 4);
  EXPECT_EQ(view.element("setting-glossiness-a").name, "Moon A surface");
  EXPECT_EQ(view.element("law-b").name, "Moon B surface law");
  EXPECT_TRUE(view.element("readout-a").live);
  EXPECT_TRUE(view.element("readout-b").live);

  const std::string moon_before = view.element("moon-a").description;
  const int slider = view.web.classroom_window().element_id("setting-glossiness-a");
  view.page.input(slider, kMsPosition, 0);
  EXPECT_EQ(view.element("setting-glossiness-a").value_text, "glossiness 0.00, a perfect mirror");
  view.page.input(slider, kMsPosition, 1);
  EXPECT_EQ(view.element("setting-glossiness-a").value_text, "glossiness 0.01, smooth");
  EXPECT_NE(view.element("moon-a").description, moon_before);
}

// A surface law without glossiness disables the Moon's glossiness setting
// on the page (out of the Tab order, unavailable to screen readers), with
// the note where its ends were; input that arrives all the same changes
// nothing. The model's law enables it again.
TEST_F(WebHostTest, ClassroomDisablesTheGlossinessALawDoesNotUse) {
  OpenClassroom view(1366, 768, 1.0);
  const int law = view.web.classroom_window().element_id("law-a");
  const int slider = view.web.classroom_window().element_id("setting-glossiness-a");
  ASSERT_TRUE(view.element("setting-glossiness-a").enabled);
  const int before = view.web.classroom_window().glossiness_a.Value();
  view.page.input(law, kMsValue, 2);
  EXPECT_FALSE(view.element("setting-glossiness-a").enabled);
  EXPECT_TRUE(view.element("setting-glossiness-b").enabled);
  view.page.input(slider, kMsPosition, 3);
  EXPECT_EQ(view.web.classroom_window().glossiness_a.Value(), before);
  view.page.input(law, kMsValue, 0);
  EXPECT_TRUE(view.element("setting-glossiness-a").enabled);
  view.page.input(slider, kMsPosition, 3);
  EXPECT_EQ(view.web.classroom_window().glossiness_a.Value(), 3);
}

// A new size of the browser window arranges the view again, for its new
// inside; a report of a size that has not changed (the page's observer of
// the view) does not.
TEST_F(WebHostTest, ClassroomFollowsTheWindowOnly) {
  OpenClassroom view(1920, 1080, 1.0);
  const auto arrangements = [] {
    return std::count(fake_page().calls.begin(), fake_page().calls.end(), "view_area");
  };
  const auto before = arrangements();
  view.web.resized();
  EXPECT_EQ(arrangements(), before);
  fake_page().screen_width = 1024;
  fake_page().screen_height = 768;
  view.web.resized();
  EXPECT_EQ(arrangements(), before + 1);
  EXPECT_DOUBLE_EQ(fake_page().area_width, 1024);
  EXPECT_LE(view.element("moon-a").left + view.element("moon-a").width, 1024);
}

}  // namespace
}  // namespace moonshade
