// Which windows take input, from which are open.
#include "platform/window_access.h"

#include <gtest/gtest.h>

namespace moonshade::platform {
namespace {

struct Case {
  const char* name;
  OpenWindows open;
  UsableWindows usable;
};

class WindowAccess : public ::testing::TestWithParam<Case> {};

TEST_P(WindowAccess, OnlyWhatIsSeenAndDisturbsNothingTakesInput) {
  EXPECT_EQ(usable_windows(GetParam().open), GetParam().usable);
}

// The open windows: introduction; Moon, controls, position, chart; classroom.
// What takes input: introduction, the run's windows, classroom.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowAccess,
    ::testing::Values(
        Case{"IntroductionAlone", {true, false, false, false, false, false}, {true, false, false}},
        Case{"RunOverTheIntroduction", {true, true, true, true, true, false}, {false, true, false}},
        // Any one window of the run left open keeps START and CLASSROOM
        // VIEW out of use; with all four closed, START is there again.
        Case{"OneWindowOfTheRunLeft",
             {true, false, false, false, true, false},
             {false, true, false}},
        Case{"ClassroomOverTheIntroduction",
             {true, false, false, false, false, true},
             {false, false, true}},
        Case{"ClassroomOverARun", {true, true, true, true, true, true}, {false, false, true}},
        Case{"ClassroomAlone", {false, false, false, false, false, true}, {false, false, true}},
        Case{"NothingOpen", {}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
