// A lesson as a link: the classroom view's whole setup (both Moons'
// glossiness and surfaces, the light, the Sun's angle, where the Moons are
// seen from, what the view shows and in which colours) as key=value pairs,
// in the units the view shows. The page reads them from its address
// (`?view=classroom&b=0.01&light=100`), the desktop program from its command
// line (`--b-glossiness 0.01 --light 100`); both read them here, and the
// "Copy link" button writes them here, so that a link made from any setup
// opens that same setup.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/classroom_view.h"
#include "platform/classroom.h"
#include "platform/windows.h"

namespace moonshade {

// What a lesson opens: the settings, what the view shows and its colours.
struct Lesson {
  ClassroomSettings settings;
  platform::Arrangement arrangement = platform::Arrangement::kEverything;
  platform::Scheme scheme = platform::Scheme::kNightSky;
  bool operator==(const Lesson&) const = default;
};

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// A lesson read from its pairs, and what was wrong with them.
struct ReadLesson {
  Lesson lesson;
  // Whether the pairs ask for the classroom view: view=classroom, or any
  // setting of it.
  bool classroom = false;
  // The keys whose values were out of range, set to the nearest value the
  // view takes, each named once.
  std::vector<std::string> clamped;
  // What was ignored: unknown keys, values that are not numbers or names the
  // key takes, each as given (cut short when long; only the first few).
  std::vector<std::string> ignored;
};

// The keys, each with the name its option has on the command line
// ("b" and "b-glossiness"); either name is taken anywhere.
struct LessonKey {
  const char* key;
  const char* option;
};
inline constexpr LessonKey kLessonKeys[] = {
    {"view", "view"},     {"a", "a-glossiness"},      {"b", "b-glossiness"},
    {"light", "light"},   {"angle", "angle"},         {"a-law", "a-law"},
    {"b-law", "b-law"},   {"seen-from", "seen-from"}, {"arrangement", "arrangement"},
    {"scheme", "scheme"}, {"preset", "preset"}};

// Reads `pairs` in order over `start` (a key given twice keeps its last
// value; a preset is applied after the other keys). Glossiness is 0.00 to
// 2.00, the light 10 to 1000 as the view shows it, the angle -90 to 90
// degrees; laws model, matte or lunar; seen-from earth or close-up;
// arrangement everything or moons-only; scheme night-sky or bright-room;
// the presets by their names (kPresetNames).
ReadLesson read_lesson(const KeyValues& pairs, const Lesson& start = {});

// The pairs of an address's query ("?a=1&b=2", with or without its '?'),
// decoded ('+' and %XX).
KeyValues query_pairs(std::string_view query);

// The one notice on what was wrong with a lesson's pairs, in the host's
// language; empty when nothing was.
std::string lesson_notice(const ReadLesson& read, const platform::Host& host);

// The query that opens `lesson`, without the '?': every key, in the order
// of kLessonKeys, numbers with a '.' in every language.
std::string lesson_query(const Lesson& lesson);

// The desktop program's command line that opens `lesson`:
// "moonshade --classroom --a-glossiness 2.00 ...".
std::string lesson_command_line(const Lesson& lesson);

}  // namespace moonshade
