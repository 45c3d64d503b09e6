// A lesson as a link: a link made from any setup opens that same setup, on
// the page and on the desktop's command line; what is out of range is
// clamped and named once, what is not understood is left out and named; and
// the classroom view opens on it, says so, and copies its own link.
#include "app/lesson_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/classroom_texts.h"
#include "app/command_line.h"
#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::Arrangement;
using platform::Scheme;

// What the desktop program reads from the command line `line` (its words
// separated by spaces, the program's name first).
ReadLesson from_command_line(const std::string& line) {
  // Splits the line on whitespace with >>, so repeated spaces give no empty words.
  std::istringstream words(line);
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  // The first word must be the program's name, and it is dropped before the options are parsed.
  EXPECT_EQ(args.front(), "moonshade");
  const ProgramOptions options =
      parse_program_options(std::vector<std::string>(args.begin() + 1, args.end()));
  EXPECT_EQ(options.error, "");
  // opening_pairs turns the parsed options into pairs for read_lesson, so the link and the command
  // line are read by the same function.
  return read_lesson(opening_pairs(options));
}

void expect_opens(const Lesson& lesson, const std::string& name) {
  const std::string query = lesson_query(lesson);
  // The query is given a leading "?" as a page would pass it. The cases below show that a query
  // without it is read too.
  const ReadLesson by_link = read_lesson(query_pairs("?" + query));
  // Only the link is checked for the classroom flag. For the command line, the lesson and the
  // absence of notices are checked.
  EXPECT_TRUE(by_link.classroom) << name;
  EXPECT_TRUE(by_link.clamped.empty() && by_link.ignored.empty()) << name << ": " << query;
  EXPECT_EQ(by_link.lesson, lesson) << name << ": " << query;
  const std::string line = lesson_command_line(lesson);
  const ReadLesson by_command = from_command_line(line);
  EXPECT_TRUE(by_command.clamped.empty() && by_command.ignored.empty()) << name << ": " << line;
  EXPECT_EQ(by_command.lesson, lesson) << name << ": " << line;
}

TEST(LessonLink, EverySetupOpensItselfByLinkAndByCommandLine) {
  const struct {
    const char* name;
    std::function<void(Lesson&)> change;
  } cases[] = {
      {"the defaults", [](Lesson&) {}},
      {"matte and lunar surfaces",
       [](Lesson& l) {
         l.settings.law_a = ReflectionLaw::kMatte;
         l.settings.law_b = ReflectionLaw::kLunar;
       }},
      {"close up, Moons only, bright room",
       [](Lesson& l) {
         l.settings.seen_from = SeenFrom::kCloseUp;
         l.arrangement = Arrangement::kMoonsOnly;
         l.scheme = Scheme::kBrightRoom;
       }},
      {"the full Moon preset", [](Lesson& l) { l.settings = with_preset({}, Preset::kFullMoon); }},
      {"every range's ends",
       [](Lesson& l) {
         l.settings.glossiness_a = 0;
         l.settings.glossiness_b = 200;
         l.settings.intensity = 1;
         l.settings.angle = -90;
       }},
  };
  for (const auto& c : cases) {
    Lesson lesson;
    c.change(lesson);
    expect_opens(lesson, c.name);
  }
  // Every value of every setting, slider positions or not (a typed number
  // may be any step).
  for (int v = kSurfaceDesign.min; v <= kSurfaceDesign.max; ++v) {
    Lesson lesson;
    lesson.settings.glossiness_a = v;
    lesson.settings.glossiness_b = kSurfaceDesign.max - v;
    expect_opens(lesson, "glossiness " + std::to_string(v));
  }
  for (int v = kIntensityDesign.min; v <= kIntensityDesign.max; ++v) {
    Lesson lesson;
    lesson.settings.intensity = v;
    expect_opens(lesson, "intensity " + std::to_string(v));
  }
  for (int v = kAngleDesign.min; v <= kAngleDesign.max; ++v) {
    Lesson lesson;
    lesson.settings.angle = v;
    expect_opens(lesson, "angle " + std::to_string(v));
  }
}

TEST(LessonLink, TheLinkIsInTheUnitsTheViewShows) {
  Lesson lesson;
  lesson.settings.glossiness_b = 1;
  lesson.settings.intensity = 10;
  lesson.settings.angle = -30;
  // Stored values are converted for the link: glossiness 200 becomes 2.00 and 1 becomes 0.01,
  // intensity 10 becomes light=100, and the angle is written unchanged.
  EXPECT_EQ(lesson_query(lesson),
            "view=classroom&a=2.00&b=0.01&light=100&angle=-30&a-law=model&b-law=model&"
            "seen-from=earth&arrangement=everything&scheme=night-sky");
  EXPECT_EQ(lesson_command_line(lesson),
            "moonshade --classroom --a-glossiness 2.00 --b-glossiness 0.01 --light 100 --angle -30 "
            "--a-law model --b-law model --seen-from earth --arrangement everything --scheme "
            "night-sky");
}

TEST(LessonLink, ReadsGoodLinksClampsAndLeavesOutTheRest) {
  // 60000 nines, used both as a number and as a key, to show that overlong text is cut short in
  // the notices.
  const std::string huge(60000, '9');
  std::string many_pairs;
  while (many_pairs.size() < 60000) many_pairs += "x=1&";
  const struct {
    const char* name;
    std::string query;
    std::function<void(Lesson&)> expected;
    std::vector<std::string> clamped = {}, ignored = {};
    // Most cases expect the classroom even without view=classroom. The cases with an empty query
    // or only an unknown key expect none.
    bool classroom = true;
  } cases[] = {
      {"good", "?view=classroom&b=0.01&light=100",
       [](Lesson& l) {
         l.settings.glossiness_b = 1;
         l.settings.intensity = 10;
       }},
      {"no classroom asked for", "", [](Lesson&) {}, {}, {}, false},
      {"only the page's own keys", "?hash-calls", [](Lesson&) {}, {}, {"hash-calls"}, false},
      {"the options' names, encoded",
       "b-glossiness=0.5&light=1%30%30&seen-from=close%2Dup&a-law=matte",
       [](Lesson& l) {
         l.settings.glossiness_b = 50;
         l.settings.intensity = 10;
         l.settings.seen_from = SeenFrom::kCloseUp;
         l.settings.law_a = ReflectionLaw::kMatte;
       }},
      {"the nearest step", "light=104&b=%2B0.5",
       [](Lesson& l) {
         // Values snap to the nearest stored step: light 104 becomes 10.4, stored as 10, and +0.5
         // is read as 50.
         l.settings.intensity = 10;
         l.settings.glossiness_b = 50;
       }},
      {"the last of a key", "b=0.5&b=0.7", [](Lesson& l) { l.settings.glossiness_b = 70; }},
      {"a preset after the rest", "preset=full-moon&light=1000",
       [](Lesson& l) { l.settings = with_preset(l.settings, Preset::kFullMoon); }},
      {"out of range, each named once",
       "view=classroom&b=2.5&light=5000&light=9000&angle=-120",
       [](Lesson& l) {
         // Over the top: 2.5 becomes 200, light 5000 becomes 100, and -120 becomes -90. light is
         // named only once although it was given twice.
         l.settings.glossiness_b = 200;
         l.settings.intensity = 100;
         l.settings.angle = -90;
       },
       {"b", "light", "angle"}},
      {"below the range",
       "a=-0.01&light=0",
       [](Lesson& l) {
         l.settings.glossiness_a = 0;
         l.settings.intensity = 1;
       },
       {"a", "light"}},
      {"unknown keys",
       "view=classroom&colour=red&b=0.5",
       [](Lesson& l) { l.settings.glossiness_b = 50; },
       {},
       {"colour"}},
      {"unknown values",
       "view=classroom&a-law=glass&scheme=dark&view=intro",
       [](Lesson&) {},
       {},
       {"a-law=glass", "scheme=dark", "view=intro"}},
      {"malformed numbers",
       "view=classroom&b=abc&light=1e2&angle=0x1&a=%201&light=nan&angle=inf&b=&a=1.2.3&b=--1",
       [](Lesson&) {},
       {},
       {"b=abc", "light=1e2", "angle=0x1", "a= 1", "\u2026"}},
      {"markup",
       "view=classroom&%3Cscript%3Ealert(1)%3C%2Fscript%3E=1&b=%3Cb%3E1%3C%2Fb%3E",
       [](Lesson&) {},
       {},
       {"<script>alert(1)</script\u2026", "b=<b>1</b>"}},
      {"a huge number",
       "view=classroom&light=" + huge,
       [](Lesson&) {},
       {},
       {"light=999999999999999999999999\u2026"}},
      {"a huge key",
       "view=classroom&" + huge + "=1",
       [](Lesson&) {},
       {},
       {"999999999999999999999999\u2026"}},
      {"60,000 characters of pairs", "view=classroom&" + many_pairs, [](Lesson&) {}, {}, {"x"}},
  };
  for (const auto& c : cases) {
    const ReadLesson read = read_lesson(query_pairs(c.query));
    Lesson expected;
    c.expected(expected);
    EXPECT_EQ(read.lesson, expected) << c.name;
    EXPECT_EQ(read.clamped, c.clamped) << c.name;
    EXPECT_EQ(read.ignored, c.ignored) << c.name;
    EXPECT_EQ(read.classroom, c.classroom) << c.name;
  }
}

TEST(LessonLink, OneNoticeNamesWhatWasClampedAndWhatWasLeftOut) {
  platform::RecordingHost host;
  ReadLesson read;
  // With nothing clamped or ignored there is no notice at all, not even an empty sentence.
  EXPECT_EQ(lesson_notice(read, host), "");
  read.clamped = {"b", "light"};
  EXPECT_EQ(lesson_notice(read, host),
            "Out of range in the link, so set to the nearest value: b, light.");
  read.ignored = {"colour", "b=abc"};
  // Names are joined with ", " inside each sentence. The clamped sentence always comes before the
  // ignored one.
  EXPECT_EQ(lesson_notice(read, host),
            "Out of range in the link, so set to the nearest value: b, light. Not understood in "
            "the link, so ignored: colour, b=abc.");
}

class LessonOpened : public ::testing::Test {
 protected:
  platform::RecordingHost host;
  MoonshadeApp app{host};
  // A reference into the host, bound after host is built because members are initialised in
  // declaration order.
  platform::RecordingClassroom& view = host.classroom_view;
};

TEST_F(LessonOpened, TheViewOpensOnTheLinkAndSaysWhatWasWrongUntilTheFirstChange) {
  // b=2.5 is clamped to 200, light=200 becomes 20, and x is unknown. b-law is lunar and the
  // arrangement is Moons only.
  app.open(query_pairs("?view=classroom&b=2.5&light=200&b-law=lunar&arrangement=moons-only&x=1"));
  ASSERT_NE(app.classroom(), nullptr);
  EXPECT_TRUE(view.window.Visible());
  EXPECT_FALSE(host.intro.Visible());
  EXPECT_EQ(view.glossiness_b.Value(), 200);
  EXPECT_EQ(view.intensity.Value(), 20);
  EXPECT_EQ(view.law_b.Value(), static_cast<int>(ReflectionLaw::kLunar));
  // With the b law lunar, the b glossiness control is expected to be disabled.
  EXPECT_FALSE(view.glossiness_b.Enabled());
  EXPECT_TRUE(view.moons_only.On());
  EXPECT_EQ(app.classroom()->arrangement(), Arrangement::kMoonsOnly);
  const std::string notice =
      "Out of range in the link, so set to the nearest value: b. Not understood in the link, so "
      "ignored: x.";
  EXPECT_EQ(app.classroom()->link_notice(), notice);
  EXPECT_EQ(view.notices.Caption(), notice);

  // The first change the user makes clears the link's notice.
  view.intensity.user_types(30);
  EXPECT_EQ(view.notices.Caption(), "");
  // Opened directly: closing it ends the program.
  view.window.user_closes();
  EXPECT_TRUE(host.ended);
}

TEST_F(LessonOpened, WithoutAClassroomTheIntroductionOpens) {
  // An empty query asks for no classroom, so app.classroom() stays null and the introduction is
  // shown.
  app.open(query_pairs(""));
  EXPECT_EQ(app.classroom(), nullptr);
  EXPECT_TRUE(host.intro.Visible());
}

TEST_F(LessonOpened, CopyLinkCopiesWhatIsOnScreenAndSaysSo) {
  // The query is given without "?", and it still opens the classroom.
  app.open(query_pairs("view=classroom"));
  view.glossiness_a.user_types(37);
  view.angle.user_types(-45);
  view.law_b.user_chooses(static_cast<int>(ReflectionLaw::kMatte));
  view.bright_room.click();
  view.copy_link.click();
  const Lesson shown{app.classroom()->settings(), app.classroom()->arrangement(),
                     app.classroom()->scheme()};
  EXPECT_EQ(shown.settings.glossiness_a, 37);
  EXPECT_EQ(shown.scheme, Scheme::kBrightRoom);
  // Both the copied query and the copied command line must read back to exactly what the view
  // shows, including the typed values and the bright-room scheme.
  EXPECT_EQ(read_lesson(query_pairs(view.window.copied_query)).lesson, shown);
  EXPECT_EQ(from_command_line(view.window.copied_command_line).lesson, shown);
  EXPECT_EQ(view.notices.Caption(), "Copied: the link opens the view as it is now.");
}

}  // namespace
}  // namespace moonshade
