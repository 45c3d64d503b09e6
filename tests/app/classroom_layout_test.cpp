// The classroom view's arrangement on every screen a school has, host-free:
// the recording platform with a measure of text that needs no font, in
// English and in Greek (the catalogue's texts), everything shown or the
// Moons alone, in both colour schemes. Every part inside the window, no two
// texts on each other, text a room can read, large round Moons, controls a
// finger can hit; and what a screen reader hears.
#include "app/classroom_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/classroom_texts.h"
#include "app/classroom_view.h"
#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"
#include "hosts/web/web_host.h"
#include "tests/support/classroom_screens.h"

namespace moonshade {
namespace {

using testing_support::GreekHost;
using testing_support::kClassroomScreens;
using testing_support::Screen;

using platform::Arrangement;
using platform::ElementKind;
using platform::RecordingHost;
using platform::Scheme;
using platform::ViewElement;
using platform::ViewLayout;
using platform::ViewRect;

// The recording platform speaking Greek, with the decimal comma.

bool overlap(const ViewRect& a, const ViewRect& b) {
  // Touching edges do not overlap; half a pixel of rounding is allowed.
  const double e = 0.5;
  // Each pair of edges must cross by more than half a pixel before two boxes count as overlapping:
  // a box ending at 100 and one starting at 99.6 do not overlap, since 99.6 + 0.5 is past 100.
  return a.x + e < b.right() && b.x + e < a.right() && a.y + e < b.bottom() && b.y + e < a.bottom();
}

// A rectangle may stick out of the window by up to half a pixel on any side and still count as
// inside.
bool inside(const ViewRect& r, double width, double height) {
  const double e = 0.5;
  return r.x >= -e && r.y >= -e && r.right() <= width + e && r.bottom() <= height + e;
}

// Whether `part` is `whole` or one of its parts ("setting-angle.box").
bool part_of(const std::string& part, const std::string& whole) {
  // The prefix test includes the dot, so "setting-angle.box" is part of "setting-angle" but
  // "setting-angle2" is not.
  return part == whole || part.rfind(whole + ".", 0) == 0;
}

// The extent of what the fill painted on a picture: its spans' ends and rows.
struct Painted {
  // The extremes start far outside any picture so that the first span replaces all four; with no
  // span at all, right stays below left and the width comes out negative.
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
};

Painted painted(const platform::RecordingCanvas& canvas) {
  Painted p;
  for (const auto& call : canvas.calls) {
    // Only Line calls with exactly five arguments count as spans of the fill; a span's row is
    // taken from its first point's y alone.
    if (call.name != "Line" || call.args.size() != 5) continue;
    p.left = std::min({p.left, call.args[0], call.args[2]});
    p.right = std::max({p.right, call.args[0], call.args[2]});
    p.top = std::min(p.top, call.args[1]);
    p.bottom = std::max(p.bottom, call.args[1]);
  }
  return p;
}

// One layout to check: a screen, a language, an arrangement, a colour scheme and whether both
// notes are shown.
struct Case {
  Screen screen;
  bool greek;
  Arrangement arrangement;
  Scheme scheme;
  // Moon A matte and B the real Moon: a note under each glossiness slider.
  bool notes = false;
};

// Joins the screen's name with one suffix per choice, so each instantiated test names its case in
// full.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return std::string(c.screen.name) + (c.greek ? "_el" : "_en") +
         (c.arrangement == Arrangement::kEverything ? "_everything" : "_moons_only") +
         (c.scheme == Scheme::kNightSky ? "_night" : "_bright") + (c.notes ? "_notes" : "");
}

// Every screen gets all eight mixes of language, arrangement and scheme, then two more cases with
// the notes, both showing everything on the night sky, so ten cases per screen.
std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Screen& s : kClassroomScreens)
    for (bool greek : {false, true})
      for (Arrangement a : {Arrangement::kEverything, Arrangement::kMoonsOnly})
        for (Scheme scheme : {Scheme::kNightSky, Scheme::kBrightRoom})
          cases.push_back({s, greek, a, scheme});
  for (const Screen& s : kClassroomScreens)
    for (bool greek : {false, true})
      cases.push_back({s, greek, Arrangement::kEverything, Scheme::kNightSky, true});
  return cases;
}

class EveryScreen : public ::testing::TestWithParam<Case> {
 protected:
  // The window's size is set before the app opens the view, so the first arrangement is already
  // made for this screen; the switches and law choices then act on the open view.
  void SetUp() override {
    const Case& c = GetParam();
    host_ = c.greek ? std::make_unique<GreekHost>() : std::make_unique<RecordingHost>();
    view_ = &host_->classroom_view;
    view_->window.view_w = c.screen.width;
    view_->window.view_h = c.screen.height;
    app_ = std::make_unique<MoonshadeApp>(*host_);
    app_->open_classroom(false);
    if (c.arrangement == Arrangement::kMoonsOnly) view_->moons_only.click();
    if (c.scheme == Scheme::kBrightRoom) view_->bright_room.click();
    if (c.notes) {
      view_->law_a.user_chooses(1);
      view_->law_b.user_chooses(2);
    }
    // The pictures at the sizes the arrangement gave them, as a host has them.
    const ViewLayout& layout = view_->window.layout;
    // The Moons' pictures take their laid-out sizes rounded to whole pixels, and their logs are
    // emptied, so that painted() sees only what the redraw after resized() puts on them.
    for (auto [name, picture] : {std::pair{"moon-a", &view_->moon_a}, {"moon-b", &view_->moon_b}}) {
      const ViewElement* e = layout.find(name);
      ASSERT_NE(e, nullptr);
      picture->width = static_cast<int>(std::lround(e->rect.width));
      picture->height = static_cast<int>(std::lround(e->rect.height));
      picture->recording().calls.clear();
    }
    // The resize makes the view redraw both Moons at the sizes just given.
    view_->window.resized();
  }

  // The pointers point into the layout's element list and are only good until the layout is
  // rebuilt.
  std::vector<const ViewElement*> shown() const {
    std::vector<const ViewElement*> out;
    for (const ViewElement& e : view_->window.layout.elements)
      if (e.shown) out.push_back(&e);
    return out;
  }

  std::unique_ptr<RecordingHost> host_;
  platform::RecordingClassroom* view_ = nullptr;
  std::unique_ptr<MoonshadeApp> app_;
};

TEST_P(EveryScreen, EveryPartLiesInsideTheWindowAndNoTwoPartsOverlap) {
  const Case& c = GetParam();
  const ViewLayout& layout = view_->window.layout;
  // These screens are all taken at their own size, unlike the small window below, which is raised
  // to the smallest size.
  EXPECT_DOUBLE_EQ(layout.width, c.screen.width);
  EXPECT_DOUBLE_EQ(layout.height, c.screen.height);
  const auto parts = shown();
  for (const ViewElement* e : parts) {
    SCOPED_TRACE(e->name);
    EXPECT_TRUE(inside(e->rect, c.screen.width, c.screen.height))
        << e->rect.x << "," << e->rect.y << " " << e->rect.width << "x" << e->rect.height;
    // For text, the ink is what was actually drawn; it must lie in the window and not run past the
    // right or bottom of its own box.
    if (e->kind == ElementKind::kText) {
      EXPECT_TRUE(inside(e->ink, c.screen.width, c.screen.height));
      // The text as drawn lies in its box: nothing cut.
      EXPECT_LE(e->ink.right(), e->rect.right() + 0.5);
      EXPECT_LE(e->ink.bottom(), e->rect.bottom() + 0.5);
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const ViewElement& a = *parts[i];
      const ViewElement& b = *parts[j];
      // A control and its own parts are expected to overlap, so those pairs are skipped.
      if (part_of(a.name, b.name) || part_of(b.name, a.name)) continue;
      // A control's parts lie inside it; two controls' parts never meet.
      const std::string a_whole = a.name.substr(0, a.name.find('.'));
      const std::string b_whole = b.name.substr(0, b.name.find('.'));
      if (a_whole == b_whole) {
        EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " on " << b.name;
        continue;
      }
      EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " on " << b.name;
    }
}

TEST_P(EveryScreen, TextIsAtLeastTwoPercentOfTheShorterSide) {
  const Case& c = GetParam();
  // On a 1920 by 1080 screen, for example, the least size is 0.02 times 1080, which is 21.6
  // pixels.
  const double least = 0.02 * std::min(c.screen.width, c.screen.height);
  int texts = 0;
  for (const ViewElement* e : shown()) {
    // Both text and controls are held to the size, so the count covers everything but pictures.
    if (e->kind == ElementKind::kPicture) continue;
    SCOPED_TRACE(e->name);
    EXPECT_GE(e->font_px, least);
    ++texts;
  }
  EXPECT_GT(texts, 4);
  // The charts print at that size on their pictures, in device pixels.
  for (auto [name, picture] : {std::pair{"lobe-a", &view_->lobe_a},
                               {"lobe-b", &view_->lobe_b},
                               {"curve", &view_->curve},
                               {"positions", &view_->positions},
                               {"profile", &view_->profile}})
    if (view_->window.layout.find(name)->shown) {
      EXPECT_GE(picture->text_size, least) << name;
    }
}

TEST_P(EveryScreen, ControlsAreLargeEnoughForAFinger) {
  int controls = 0;
  for (const ViewElement* e : shown()) {
    if (e->kind != ElementKind::kControl) continue;
    SCOPED_TRACE(e->name);
    // The small allowance lets a size that is worked out to exactly 44 pass despite rounding.
    EXPECT_GE(e->rect.height, 44.0 - 1e-9);
    EXPECT_GE(e->rect.width, 44.0 - 1e-9);
    ++controls;
  }
  EXPECT_GE(controls, 2);  // at least the switches back
}

TEST_P(EveryScreen, TheMoonsAreLargeAndRound) {
  const Case& c = GetParam();
  const double side = std::min(c.screen.width, c.screen.height);
  // The aspect decides how much of the shorter side a Moon must span.
  const double aspect = c.screen.width / c.screen.height;
  // With the Moons alone each must span 60%; with everything shown, a landscape screen narrower
  // than 1.5 to 1 (1024 by 768 is 1.33) needs 35%, and any other shape, portrait included, needs
  // 40%.
  const double share = c.arrangement != Arrangement::kEverything ? 0.60
                       : (aspect > 1.0 && aspect < 1.5)          ? 0.35
                                                                 : 0.40;
  for (auto* picture : {&view_->moon_a, &view_->moon_b}) {
    const Painted p = painted(picture->recording());
    // Rows are whole pixel rows, so spans on rows 10 through 109 cover 100 rows, hence the added
    // one; the width is the distance between the outermost ends.
    const double width = p.right - p.left, height = p.bottom - p.top + 1;
    EXPECT_GE(width, share * side);
    // Width and height must agree within 1% for the disc to count as round.
    EXPECT_NEAR(width / height, 1.0, 0.01);
  }
}

TEST_P(EveryScreen, TheMoonsReadOutsStayInEveryArrangement) {
  // The Moons, their readouts and their titles stay shown in both arrangements.
  for (const char* name : {"moon-a", "moon-b", "readout-a", "readout-b", "title-a", "title-b"}) {
    const ViewElement* e = view_->window.layout.find(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_TRUE(e->shown) << name;
  }
  const bool everything = GetParam().arrangement == Arrangement::kEverything;
  // These stand for the settings, law choices and presets, which are shown only when everything
  // is.
  for (const char* name : {"setting-glossiness-a", "setting-intensity", "law-b", "preset-mirror"})
    EXPECT_EQ(view_->window.layout.find(name)->shown, everything) << name;
  // The way back is always there.
  EXPECT_TRUE(view_->window.layout.find("moons-only")->shown);
}

INSTANTIATE_TEST_SUITE_P(Classroom, EveryScreen, ::testing::ValuesIn(all_cases()), case_name);

// ---- the arrangement's own rules

double relative_luminance(platform::Colour c) {
  // Each 0–255 channel is scaled to 0–1 and taken from its gamma-encoded value to linear light,
  // with a straight line near black and a power curve above it.
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // Red is the low byte and blue the third, and they are weighted by how bright each looks to the
  // eye, so green counts most.
  return 0.2126 * channel(static_cast<double>(c & 255)) +
         0.7152 * channel(static_cast<double>((c >> 8) & 255)) +
         0.0722 * channel(static_cast<double>((c >> 16) & 255));
}

double contrast(platform::Colour a, platform::Colour b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black on white, which is (1 + 0.05) / (0 +
  // 0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ClassroomSchemes, TextStandsOutAndTheBrightRoomHasNoBlackSky) {
  for (Scheme s : {Scheme::kNightSky, Scheme::kBrightRoom}) {
    const platform::ViewColours c = scheme_colours(s);
    // 4.5 is asked of text against its background, and 3.0 of the focus ring, which is not text.
    EXPECT_GE(contrast(c.text, c.window), 4.5);
    EXPECT_GE(contrast(c.notice, c.window), 4.5);
    EXPECT_GE(contrast(c.text, c.paper), 4.5);
    // The focus ring shows against the window (non-text contrast).
    EXPECT_GE(contrast(c.highlight, c.window), 3.0);
  }
  const platform::ViewColours bright = scheme_colours(Scheme::kBrightRoom);
  // A mid-tone sky, and the unlit (black) disc still stands out from it.
  EXPECT_GT(relative_luminance(bright.sky), 0.15);
  EXPECT_LT(relative_luminance(bright.sky), 0.5);
  // A sky of luminance 0.15 gives black a contrast of 0.2 / 0.05 = 4; at least 3 requires a
  // luminance of 0.1 or more.
  EXPECT_GE(contrast(bright.sky, platform::RGB(0, 0, 0)), 3.0);
}

TEST(ClassroomLayout, BelowTheSmallestSizeItKeepsThatSizeAndTheWindowScrolls) {
  RecordingHost host;
  host.classroom_view.window.view_w = 640;
  // 640 by 480 is smaller than the smallest size, so the layout keeps the smallest size, and the
  // parts are checked against the layout rather than the window.
  host.classroom_view.window.view_h = 480;
  MoonshadeApp app(host);
  app.open_classroom(false);
  const ViewLayout& layout = host.classroom_view.window.layout;
  EXPECT_DOUBLE_EQ(layout.width, kSmallestLongSide);
  EXPECT_DOUBLE_EQ(layout.height, kSmallestShortSide);
  for (const ViewElement& e : layout.elements)
    if (e.shown) {
      EXPECT_TRUE(inside(e.rect, layout.width, layout.height)) << e.name;
    }
  // Portrait turns it.
  host.classroom_view.window.resize(500, 700);
  EXPECT_DOUBLE_EQ(host.classroom_view.window.layout.width, kSmallestShortSide);
  EXPECT_DOUBLE_EQ(host.classroom_view.window.layout.height, kSmallestLongSide);
}

TEST(ClassroomLayout, LandscapeSetsTheMoonsSideBySidePortraitStacksThem) {
  RecordingHost host;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& window = host.classroom_view.window;
  // In landscape the Moons share a top edge with B to the right of A; in portrait they share a
  // left edge with B below A.
  window.resize(1920, 1080);
  ViewRect a = window.layout.find("moon-a")->rect, b = window.layout.find("moon-b")->rect;
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_GT(b.x, a.right());
  window.resize(1080, 1920);
  a = window.layout.find("moon-a")->rect;
  b = window.layout.find("moon-b")->rect;
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_GT(b.y, a.bottom());
}

TEST(ClassroomLayout, TheGuidesRoomGoesToTheChartsWhenItIsHidden) {
  RecordingHost host;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& view = host.classroom_view;
  view.window.resize(1024, 768);
  const auto charts_shown = [&view] {
    int n = 0;
    for (const char* c : {"lobe-a", "lobe-b", "curve", "positions", "profile"})
      n += view.window.layout.find(c)->shown ? 1 : 0;
    return n;
  };
  // The guide is on when the view opens; turning it off must let more charts be shown in its room.
  ASSERT_TRUE(view.guide_switch.On());
  EXPECT_TRUE(view.window.layout.find("guide")->shown);
  const int with_guide = charts_shown();
  view.guide_switch.click();
  EXPECT_FALSE(view.window.layout.find("guide")->shown);
  EXPECT_GT(charts_shown(), with_guide);
  // The guide's text is broken into the lines the arrangement made room for.
  view.guide_switch.click();
  const ViewElement* guide = view.window.layout.find("guide");
  const std::string text = view.guide.Caption();
  // The number of lines is one more than the count of line breaks, and the guide's box must be
  // exactly that many lines high at its font.
  const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
  EXPECT_NEAR(lines * line_height(guide->font_px), guide->rect.height, 1e-6);
}

TEST(ClassroomLayout, LongerWordsGetTheRoomTheyNeed) {
  // The same window with a measure of text half as wide again: every text
  // still fits its box and nothing overlaps the next control.
  for (double advance : {0.55, 0.8}) {
    RecordingHost host;
    // The measure is set on the window before the app opens, so the first arrangement already uses
    // the wider text.
    host.classroom_view.window.measure = [advance](const std::string& t, double px, bool bold) {
      return platform::fixed_text_width(t, px, bold, advance);
    };
    host.classroom_view.window.view_w = 1366;
    host.classroom_view.window.view_h = 768;
    MoonshadeApp app(host);
    app.open_classroom(false);
    const ViewLayout& layout = host.classroom_view.window.layout;
    for (const ViewElement& e : layout.elements) {
      if (!e.shown || e.kind != ElementKind::kText) continue;
      EXPECT_TRUE(inside(e.ink, layout.width, layout.height)) << advance << " " << e.name;
    }
    const ViewElement* title = layout.find("setting-intensity.title");
    const ViewElement* setting = layout.find("setting-intensity");
    // The intensity setting's title must fit inside its setting even with the wider measure.
    EXPECT_LE(title->ink.right(), setting->rect.right() + 0.5) << advance;
  }
}

TEST(WrapText, BreaksAtSpacesAndKeepsItsOwnLineBreaks) {
  // With a measure of one unit per character, the width of 7 fits "one two" exactly and pushes
  // "three" to the next line.
  const TextMeasure measure = [](const std::string& t, double, bool) {
    return static_cast<double>(t.size());
  };
  EXPECT_EQ(wrap_text("one two three", 1, 7, measure),
            (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(wrap_text("a\nb c", 1, 10, measure), (std::vector<std::string>{"a", "b c"}));
  // A word wider than the line stands alone rather than being cut.
  EXPECT_EQ(wrap_text("x enormously y", 1, 4, measure),
            (std::vector<std::string>{"x", "enormously", "y"}));
  // Empty text still gives one empty line.
  EXPECT_EQ(wrap_text("", 1, 4, measure), (std::vector<std::string>{""}));
}

// ---- what a screen reader hears

TEST(ClassroomSpeech, SlidersSpeakTheirValuesInWords) {
  RecordingHost host;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& view = host.classroom_view;
  struct Row {
    const char* name;
    platform::RecordingSetting* setting;
    int value;
    const char* spoken;
  };
  // A glossiness step is spoken as a hundredth (56 becomes 0.56) and an intensity step as ten (10
  // becomes 100), each followed by a word for the range it falls in.
  const Row rows[] = {
      {"polished", &view.glossiness_b, 1, "glossiness 0.01, smooth"},
      {"mirror", &view.glossiness_b, 0, "glossiness 0.00, a perfect mirror"},
      {"in between", &view.glossiness_a, 56, "glossiness 0.56, medium"},
      {"rough", &view.glossiness_a, 200, "glossiness 2.00, rough"},
      {"dim", &view.intensity, 10, "intensity 100, dim"},
      {"bright", &view.intensity, 100, "intensity 1000, bright"},
      {"angle", &view.angle, -35, "angle -35\u00B0, phase angle 125\u00B0"},
  };
  for (const Row& r : rows) {
    // The value is typed into the setting, then what a screen reader would hear is read back.
    r.setting->user_types(r.value);
    EXPECT_EQ(r.setting->spoken(), r.spoken) << r.name;
  }
  EXPECT_EQ(view.glossiness_b.shown.name, "Moon B surface");
  EXPECT_EQ(view.law_a.title(), "Moon A surface law");
  EXPECT_EQ(view.law_b.title(), "Moon B surface law");
}

TEST(ClassroomSpeech, EachPictureIsDescribedAndFollowsTheSettings) {
  RecordingHost host;
  // Room for every chart.
  host.classroom_view.window.view_w = 2560;
  host.classroom_view.window.view_h = 1440;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& view = host.classroom_view;
  // The click hides the guide; each description is matched by its start only, because it ends in
  // the measured brightness.
  view.guide_switch.click();
  EXPECT_EQ(
      view.moon_b.described.rfind("Moon B: polished; one small bright spot; mean brightness ", 0),
      0u)
      << view.moon_b.described;
  EXPECT_EQ(view.moon_a.described.rfind("Moon A: rough; its sunlit side bright; ", 0), 0u)
      << view.moon_a.described;
  EXPECT_EQ(view.lobe_b.described, "Reflection lobe of Moon B: narrow");
  // The rough preset makes Moon B rough, and both its picture's description and its lobe's
  // description follow.
  view.rough.click();
  EXPECT_EQ(view.moon_b.described.rfind("Moon B: rough; its sunlit side bright; ", 0), 0u)
      << view.moon_b.described;
  EXPECT_EQ(view.lobe_b.described, "Reflection lobe of Moon B: wide");
  for (auto* p : {&view.positions, &view.curve, &view.profile}) EXPECT_FALSE(p->described.empty());
}

TEST(ClassroomSpeech, DescriptionsInGreekJoinTheirPartsAsGreekDoes) {
  // ";" is the Greek question mark: the parts are joined with the
  // language's own separator.
  GreekHost host;
  host.classroom_view.window.view_w = 2560;
  host.classroom_view.window.view_h = 1440;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& view = host.classroom_view;
  view.guide_switch.click();
  for (auto* p : {&view.moon_a, &view.moon_b, &view.positions}) {
    ASSERT_FALSE(p->described.empty());
    // A Greek description must contain no ';' and must join its parts with a middle dot and a
    // space.
    EXPECT_EQ(p->described.find(';'), std::string::npos) << p->described;
    EXPECT_NE(p->described.find("\u00B7 "), std::string::npos) << p->described;
  }
}

TEST(ClassroomSettings, EveryHostsRuleKeepsAValueInRangeAndChangesOnlyOnAChange) {
  platform::SettingValue v;
  // With the surface's design, 5000 is brought down to the top of the range, 200, and counts as a
  // change; setting 200 again changes nothing.
  v.design(kSurfaceDesign);
  EXPECT_TRUE(v.user_sets(5000));
  EXPECT_EQ(v.value(), 200);
  EXPECT_FALSE(v.user_sets(200));
  // A typed number that is not a number is refused.
  EXPECT_FALSE(v.user_types(std::nan("")));
  // The box shows hundredths, so 0.014 is 1.4 steps and rounds to step 1.
  EXPECT_TRUE(v.user_types(0.014));  // the box's number, rounded to a step
  EXPECT_EQ(v.value(), 1);
  EXPECT_TRUE(v.user_slides_to(1000));
  EXPECT_EQ(v.value(), 200);
  EXPECT_FALSE(v.user_types(1e300));  // as far as the range goes: already there
  // The recording double follows the same rule.
  RecordingHost host;
  MoonshadeApp app(host);
  app.open_classroom(false);
  host.classroom_view.glossiness_b.user_types(5000);
  // The recording setting brings 5000 down to 200 too, and the app's settings take the same value.
  EXPECT_EQ(host.classroom_view.glossiness_b.Value(), 200);
  EXPECT_EQ(app.classroom()->settings().glossiness_b, 200);
}

TEST(ClassroomSwitches, MoonsOnlyAndTheBrightRoomLastUntilSwitchedBack) {
  RecordingHost host;
  MoonshadeApp app(host);
  app.open_classroom(false);
  auto& view = host.classroom_view;
  // Whether the curve is shown at the start is kept so that it can be compared once both switches
  // are turned off again.
  const bool curve_shown = view.window.layout.find("curve")->shown;
  view.bright_room.click();
  EXPECT_EQ(view.moon_a.back_colour, scheme_colours(Scheme::kBrightRoom).sky);
  EXPECT_EQ(view.window.colours_given.window, scheme_colours(Scheme::kBrightRoom).window);
  view.moons_only.click();
  EXPECT_FALSE(view.window.layout.find("curve")->shown);
  // A change of size keeps both.
  view.window.resize(1024, 768);
  EXPECT_FALSE(view.window.layout.find("curve")->shown);
  EXPECT_EQ(view.moon_a.back_colour, scheme_colours(Scheme::kBrightRoom).sky);
  view.window.resize(1920, 1080);
  // Clicking each switch again brings back the curve as it was at the start and the night sky
  // behind the Moons.
  view.moons_only.click();
  view.bright_room.click();
  EXPECT_EQ(view.window.layout.find("curve")->shown, curve_shown);
  EXPECT_EQ(view.moon_a.back_colour, scheme_colours(Scheme::kNightSky).sky);
}

}  // namespace
}  // namespace moonshade
