// The program's command line: --lang, --classroom and --help.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace moonshade {
namespace {

using platform::Language;

// Both the separate and the "=" form name the language, and a repeated --lang keeps its last
// value, so el then en gives english; no arguments leave the language empty rather than choosing
// one.
TEST(CommandLine, LangNamesTheLanguage) {
  const struct {
    std::vector<std::string> args;
    std::optional<Language> language;
  } cases[] = {
      {{}, std::nullopt},
      {{"--lang", "el"}, Language::greek},
      {{"--lang=el"}, Language::greek},
      {{"--lang", "en"}, Language::english},
      {{"--lang", "el", "--lang=en"}, Language::english},  // the last one
  };
  for (const auto& c : cases) {
    const ProgramOptions options = parse_program_options(c.args);
    // A valid --lang must also leave no error and no help, so a half-failed parse cannot pass on
    // the language alone.
    EXPECT_EQ(options.error, "");
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.language, c.language);
  }
}

// --classroom only sets its own flag; a --lang after it is still parsed as usual.
TEST(CommandLine, ClassroomOpensTheClassroomViewBesideAnyLanguage) {
  EXPECT_FALSE(parse_program_options({}).classroom);
  const ProgramOptions options = parse_program_options({"--classroom", "--lang", "el"});
  EXPECT_TRUE(options.classroom);
  EXPECT_EQ(options.language, Language::greek);
  EXPECT_TRUE(options.error.empty());
}

// A setup option turns the classroom on without --classroom and stores its value in lesson under
// the option's name without the dashes. The next argument is its value unless it starts with "--",
// so "-30" is taken but "--lang" is not; a key with no value is kept with an empty one.
TEST(CommandLine, TheClassroomsSetupOpensItWithTheKeysOfItsLink) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    KeyValues lesson;
  } cases[] = {
      {"a value after its option",
       {"--b-glossiness", "0.01", "--light", "100"},
       {{"b", "0.01"}, {"light", "100"}}},
      {"a value after '='",
       {"--angle=-30", "--a-law=matte"},
       {{"angle", "-30"}, {"a-law", "matte"}}},
      {"a negative value after its option", {"--angle", "-30"}, {{"angle", "-30"}}},
      // Left for the view to name, as the page names a key without a value.
      {"a value missing", {"--light", "--lang", "el"}, {{"light", ""}}},
      {"at the end", {"--scheme"}, {{"scheme", ""}}},
  };
  for (const auto& c : cases) {
    const ProgramOptions options = parse_program_options(c.args);
    EXPECT_EQ(options.error, "") << c.name;
    EXPECT_TRUE(options.classroom) << c.name;
    EXPECT_EQ(options.lesson, c.lesson) << c.name;
    // opening_pairs puts view=classroom first, ahead of the lesson's own keys.
    EXPECT_EQ(opening_pairs(options).front(),
              (std::pair<std::string, std::string>("view", "classroom")))
        << c.name;
  }
  // The --lang that stopped --light from taking a value is still read as an option.
  EXPECT_EQ(parse_program_options({"--light", "--lang", "el"}).language, Language::greek);
  // What the view makes of them: one reader for the page and the desktop.
  const ReadLesson read = read_lesson(
      opening_pairs(parse_program_options({"--classroom", "--b-glossiness", "7", "--light", "x"})));
  // 7 is past the top of the glossiness range, so it is stored as 200 and "b" is reported as
  // clamped; "x" is not a usable light value, so the pair is reported ignored as "light=x".
  EXPECT_EQ(read.lesson.settings.glossiness_b, 200);
  EXPECT_EQ(read.clamped, std::vector<std::string>{"b"});
  EXPECT_EQ(read.ignored, std::vector<std::string>{"light=x"});
}

// Each error names what was given or that nothing was, a bare word such as "el" counts as an
// unknown option, and a failed parse leaves the language unset.
TEST(CommandLine, RefusesWhatItDoesNotKnowNamingIt) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--lang"}, "--lang accepts en (English) or el (Greek), none given"},
      {{"--lang", "fr"}, "--lang accepts en (English) or el (Greek), not \"fr\""},
      {{"--lang=el_GR"}, "--lang accepts en (English) or el (Greek), not \"el_GR\""},
      {{"--colour"},
       "unknown option \"--colour\"; the options are --lang, --classroom, --a-glossiness, "
       "--b-glossiness, --light, --angle, --a-law, --b-law, --seen-from, --arrangement, --scheme, "
       "--preset and --help"},
      {{"el"},
       "unknown option \"el\"; the options are --lang, --classroom, --a-glossiness, "
       "--b-glossiness, --light, --angle, --a-law, --b-law, --seen-from, --arrangement, --scheme, "
       "--preset and --help"},
  };
  for (const auto& c : cases) {
    const ProgramOptions options = parse_program_options(c.args);
    EXPECT_EQ(options.error, c.said);
    EXPECT_EQ(options.language, std::nullopt);
  }
}

// --help wins over a bad --lang: no error is reported. The usage must name each lesson key as an
// option except "view", which --classroom already sets.
TEST(CommandLine, HelpWinsAndTheUsageNamesEveryOption) {
  const ProgramOptions options = parse_program_options({"--lang", "xx", "--help"});
  EXPECT_TRUE(options.help);
  EXPECT_EQ(options.error, "");
  const std::string usage = program_usage();
  EXPECT_TRUE(usage.starts_with("Usage: moonshade [--lang en|el] [--classroom [SETUP]...]\n"));
  for (const char* word : {"--help", "--classroom", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  for (const LessonKey& k : kLessonKeys) {
    if (std::string(k.option) == "view") continue;
    EXPECT_NE(usage.find(std::string("--") + k.option), std::string::npos) << k.option;
  }
}

}  // namespace
}  // namespace moonshade
