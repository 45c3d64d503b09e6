// The controls' models (platform/controls.h): what every host's widget asks
// when the user has done something.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace moonshade::platform {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(BoundedValue, KeepsItsRangeAndReportsOnlyChanges) {
  BoundedValue v(-10, 30, 1, 4, 2);
  EXPECT_FALSE(v.user_gives(kNaN));
  EXPECT_FALSE(v.user_gives(HUGE_VAL * -1));
  EXPECT_EQ(v.value(), 2);
  EXPECT_TRUE(v.user_gives(1e300));  // as far as the range goes
  EXPECT_EQ(v.value(), 30);
  EXPECT_FALSE(v.user_pages(INT_MAX));  // no overflow past the end
  EXPECT_TRUE(v.user_steps(INT_MIN));
  EXPECT_EQ(v.value(), -10);
  // A narrower range keeps the value in it, silently.
  v.design(0, 5, 1, 2);
  EXPECT_EQ(v.value(), 0);
  // An empty range is its minimum alone.
  BoundedValue empty(7, 3, 1, 1, 100);
  EXPECT_EQ(empty.max(), 7);
  EXPECT_EQ(empty.value(), 7);
}

TEST(BoundedValue, ADragIsOneChangeWhenLetGoElsewhere) {
  BoundedValue v(0, 200, 1, 20, 5);
  v.user_grabs();
  for (int at : {20, 400, 80}) v.user_drags_to(at);
  EXPECT_EQ(v.value(), 80);  // the value follows the thumb, kept in range
  EXPECT_TRUE(v.user_lets_go());
  EXPECT_FALSE(v.user_lets_go());  // once
  v.user_grabs();
  v.user_drags_to(120);
  v.user_drags_to(80);
  EXPECT_FALSE(v.user_lets_go());  // back where it was grabbed
}

TEST(BoundedValue, TakesABarsDesign) {
  const BoundedValue v(BarDesign{10, 100, 10, 1, 150});
  EXPECT_EQ(v.min(), 10);
  EXPECT_EQ(v.max(), 100);
  EXPECT_EQ(v.small_step(), 1);
  EXPECT_EQ(v.large_step(), 10);
  EXPECT_EQ(v.value(), 100);
}

TEST(SpokenValue, LabelNumberUnitAndRemark) {
  EXPECT_EQ(spoken_value("glossiness", "0.01", {}, "smooth"), "glossiness 0.01, smooth");
  EXPECT_EQ(spoken_value("angle", "2", "\u00B0"), "angle 2\u00B0");
  EXPECT_EQ(spoken_value("", "5"), "5");
}

TEST(SpokenText, TheSameAgainIsNoNews) {
  SpokenText s;
  EXPECT_TRUE(s.tell("Glossiness", "Glossiness 0.05"));
  EXPECT_FALSE(s.tell("Glossiness", "Glossiness 0.05"));
  EXPECT_TRUE(s.words("Glossiness 0.06"));
  EXPECT_TRUE(s.name("Surface"));
  EXPECT_EQ(s.both(), "Surface: Glossiness 0.06");
  EXPECT_FALSE(s.name("Surface"));
  EXPECT_EQ(SpokenText().both(), "");
}

// Glossiness 0.00..2.00 in steps of 0.01, the slider fine up to 0.20, then
// five steps a position: 57 positions.
constexpr SettingDesign kSurface{0, 200, 20, 5, 0.01, 2};

TEST(SettingValueModel, StepsByPositionsAndPagesByATenth) {
  SettingValue v;
  v.design(kSurface);
  v.set(19);
  EXPECT_EQ(v.page_positions(), 5);
  EXPECT_TRUE(v.user_steps(2));  // fine up to 20, then a coarse position
  EXPECT_EQ(v.value(), 25);
  EXPECT_TRUE(v.user_pages(-1));
  EXPECT_EQ(v.value(), 16);
  EXPECT_TRUE(v.user_pages(-INT_MAX));  // stops at the first position: 0
  EXPECT_EQ(v.value(), 0);
  EXPECT_FALSE(v.user_steps(-1));
  EXPECT_TRUE(v.user_steps(INT_MAX));
  EXPECT_EQ(v.value(), 200);
}

TEST(SettingValueModel, ADisabledSettingTakesNothingFromTheUser) {
  SettingValue v;
  v.design(kSurface);
  EXPECT_TRUE(v.enable(false));
  EXPECT_FALSE(v.enable(false));
  EXPECT_FALSE(v.user_sets(50));
  EXPECT_FALSE(v.user_types(0.5));
  EXPECT_FALSE(v.user_steps(1));
  v.set(50);  // the program still may
  EXPECT_EQ(v.value(), 50);
  v.enable(true);
  EXPECT_TRUE(v.user_slides_to(0));
}

struct ChoiceCase {
  const char* name;
  double given;
  int chosen;
  bool changed;
};

TEST(ChoiceValueModel, StaysAmongItsOptions) {
  const ChoiceCase cases[] = {
      {"another option", 2, 2, true},   {"the same", 1, 1, false}, {"past the last", 7, 2, true},
      {"below the first", -3, 0, true}, {"nearest", 1.6, 2, true}, {"not a number", kNaN, 1, false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceValue v;
    v.describe("Surface law", {"model", "matte", "real Moon"}, "tip");
    v.set(1);
    EXPECT_EQ(v.user_gives(c.given), c.changed);
    EXPECT_EQ(v.chosen(), c.chosen);
  }
}

TEST(ChoiceValueModel, FewerOptionsKeepTheChoiceAmongThem) {
  ChoiceValue v;
  v.set(2);
  EXPECT_EQ(v.chosen(), 0);  // no options yet
  v.describe("t", {"a", "b", "c"}, "");
  v.set(2);
  v.describe("t", {"a", "b"}, "");
  EXPECT_EQ(v.chosen(), 1);
  EXPECT_EQ(v.options(), (std::vector<std::string>{"a", "b"}));
}

TEST(ActionStateModel, ClicksCountOnlyWhenEnabledAndSwitchesToggle) {
  ActionState button;
  EXPECT_TRUE(button.texts("Mirror", "tip"));
  EXPECT_FALSE(button.texts("Mirror", "tip"));
  EXPECT_TRUE(button.user_clicks());
  EXPECT_FALSE(button.pressed());  // a push button does not stay pressed
  button.press(true);
  EXPECT_FALSE(button.pressed());
  button.enable(false);
  EXPECT_FALSE(button.user_clicks());

  ActionState toggle(true);
  EXPECT_TRUE(toggle.user_clicks());
  EXPECT_TRUE(toggle.pressed());
  EXPECT_TRUE(toggle.user_clicks());
  EXPECT_FALSE(toggle.pressed());
  toggle.press(true);
  toggle.enable(false);
  EXPECT_FALSE(toggle.user_clicks());
  EXPECT_TRUE(toggle.pressed());
}

}  // namespace
}  // namespace moonshade::platform
