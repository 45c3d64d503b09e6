// One table of cases for a control that holds a bounded value (a scroll bar
// of the controls panel, a setting of the classroom view), run against every
// host's control through a small adapter per host. Each host keeps the
// shared model behind its widget (platform/controls.h); these cases show
// that each widget reaches the same answers through its own input, so no
// host (the recording double included) can drift from the others.
//
// An adapter makes its control over kCaseBar (a bar) or kCaseSetting (a
// setting: one slider position per step, the box showing the value itself)
// and offers:
//   static constexpr bool kTakesNumbers;  // false: the widget has no number to give
//   void program_sets(int value);          // the program's Value(value)
//   void user_puts(int value);             // the user puts the thumb at `value`
//   void user_types(double number);        // the user gives a number
//   void user_steps(int count);            // arrows or keys, small steps
//   void user_pages(int count);            // the track, large steps
//   int value() const;                     // Value()
//   int shown() const;                     // the value the widget shows
//   int changes() const;                   // how often the change handler ran
//   void tell(const std::string& name, const std::string& words);
//   std::string heard() const;             // "name: words" as the host passed them on
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/controls.h"

namespace moonshade::test {

// Small steps of 1, large ones of 4, from -10 to 30.
inline constexpr platform::BarDesign kCaseBar{-10, 30, 4, 1, 2};
// The same on a slider: 41 positions (so a large step is 4 of them), and a
// box that shows the value as it is, with one decimal.
inline constexpr platform::SettingDesign kCaseSetting{-10, 30, 30, 1, 1.0, 1};

enum class Act { kProgram, kPut, kType, kStep, kPage };

struct ControlCase {
  const char* name;
  int start;  // set by the program first
  Act act;
  double argument;
  int value;    // afterwards
  int changes;  // handler runs for the act
};

inline constexpr ControlCase kControlCases[] = {
    {"InRange", 2, Act::kPut, 7, 7, 1},
    {"BelowMin", 2, Act::kPut, -50, -10, 1},
    {"AboveMax", 2, Act::kPut, 99, 30, 1},
    {"SameValueIsNoChange", 7, Act::kPut, 7, 7, 0},
    {"BelowMinAtMinIsNoChange", -10, Act::kPut, -50, -10, 0},
    {"StepUp", 2, Act::kStep, 1, 3, 1},
    {"StepDown", 2, Act::kStep, -1, 1, 1},
    {"StepDownAtMin", -10, Act::kStep, -1, -10, 0},
    {"StepUpAtMax", 30, Act::kStep, 1, 30, 0},
    {"PageUp", 2, Act::kPage, 1, 6, 1},
    {"PageUpNearMaxStopsAtMax", 28, Act::kPage, 1, 30, 1},
    {"PageDownAtMin", -10, Act::kPage, -1, -10, 0},
    {"TypedRoundsUp", 2, Act::kType, 12.6, 13, 1},
    {"TypedRoundsDown", 2, Act::kType, 12.4, 12, 1},
    {"TypedRoundsToTheSameValue", 13, Act::kType, 12.7, 13, 0},
    {"TypedBelowMin", 2, Act::kType, -50, -10, 1},
    // The program's values are kept in range too, and are never a change.
    {"ProgramInRange", 2, Act::kProgram, 20, 20, 0},
    {"ProgramBelowMin", 2, Act::kProgram, -50, -10, 0},
    {"ProgramAboveMax", 2, Act::kProgram, 99, 30, 0},
};

template <class Adapter>
class ControlCases : public ::testing::Test {};

TYPED_TEST_SUITE_P(ControlCases);

TYPED_TEST_P(ControlCases, EveryCaseOfTheTable) {
  for (const ControlCase& c : kControlCases) {
    SCOPED_TRACE(c.name);
    if (c.act == Act::kType && !TypeParam::kTakesNumbers) continue;
    TypeParam control;
    control.program_sets(c.start);
    ASSERT_EQ(control.value(), c.start);
    const int before = control.changes();
    switch (c.act) {
      case Act::kProgram:
        control.program_sets(static_cast<int>(c.argument));
        break;
      case Act::kPut:
        control.user_puts(static_cast<int>(c.argument));
        break;
      case Act::kType:
        control.user_types(c.argument);
        break;
      case Act::kStep:
        control.user_steps(static_cast<int>(c.argument));
        break;
      case Act::kPage:
        control.user_pages(static_cast<int>(c.argument));
        break;
    }
    EXPECT_EQ(control.value(), c.value);
    EXPECT_EQ(control.shown(), c.value);
    EXPECT_EQ(control.changes() - before, c.changes);
  }
}

// What a screen reader hears is the name and the value in words the program
// gave, "glossiness 0.01, smooth", whatever the host.
TYPED_TEST_P(ControlCases, SpeaksItsNameAndValueInWords) {
  TypeParam control;
  control.tell("Glossiness", platform::spoken_value("glossiness", "0.01", {}, "smooth"));
  EXPECT_EQ(control.heard(), "Glossiness: glossiness 0.01, smooth");
  control.tell("Angle", platform::spoken_value("angle", "-35", "\u00B0"));
  EXPECT_EQ(control.heard(), "Angle: angle -35\u00B0");
}

REGISTER_TYPED_TEST_SUITE_P(ControlCases, EveryCaseOfTheTable, SpeaksItsNameAndValueInWords);

}  // namespace moonshade::test
