// Which of the program's windows take the user's input, from which are open.
// Only what is seen can be used: whatever the classroom view covers takes
// none while it is open, and the introduction takes none while any window
// of a run is open, since its START would begin the run again under them
// and its CLASSROOM VIEW would open over it. A window that is not open takes
// no input in any case.
#pragma once

namespace moonshade::platform {

struct OpenWindows {
  bool introduction = false;
  // The four windows START opens.
  bool moon = false, controls = false, position = false, chart = false;
  bool classroom = false;
};

struct UsableWindows {
  bool introduction = false;
  // Those of the four windows of a run that are open.
  bool working = false;
  bool classroom = false;
  bool operator==(const UsableWindows&) const = default;
};

constexpr UsableWindows usable_windows(const OpenWindows& open) {
  const bool run_open = open.moon || open.controls || open.position || open.chart;
  UsableWindows usable;
  usable.classroom = open.classroom;
  usable.working = run_open && !open.classroom;
  usable.introduction = open.introduction && !run_open && !open.classroom;
  return usable;
}

}  // namespace moonshade::platform
