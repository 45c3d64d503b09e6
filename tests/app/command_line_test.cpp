// The program's command line: --lang, --classroom and --help.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace moonshade {
namespace {

using platform::Language;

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
    EXPECT_EQ(options.error, "");
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.language, c.language);
  }
}

TEST(CommandLine, ClassroomOpensTheClassroomViewBesideAnyLanguage) {
  EXPECT_FALSE(parse_program_options({}).classroom);
  const ProgramOptions options = parse_program_options({"--classroom", "--lang", "el"});
  EXPECT_TRUE(options.classroom);
  EXPECT_EQ(options.language, Language::greek);
  EXPECT_TRUE(options.error.empty());
}

TEST(CommandLine, RefusesWhatItDoesNotKnowNamingIt) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--lang"}, "--lang accepts en (English) or el (Greek), none given"},
      {{"--lang", "fr"}, "--lang accepts en (English) or el (Greek), not \"fr\""},
      {{"--lang=el_GR"}, "--lang accepts en (English) or el (Greek), not \"el_GR\""},
      {{"--colour"}, "unknown option \"--colour\"; the options are --lang, --classroom and --help"},
      {{"el"}, "unknown option \"el\"; the options are --lang, --classroom and --help"},
  };
  for (const auto& c : cases) {
    const ProgramOptions options = parse_program_options(c.args);
    EXPECT_EQ(options.error, c.said);
    EXPECT_EQ(options.language, std::nullopt);
  }
}

TEST(CommandLine, HelpWinsAndTheUsageNamesEveryOption) {
  const ProgramOptions options = parse_program_options({"--lang", "xx", "--help"});
  EXPECT_TRUE(options.help);
  EXPECT_EQ(options.error, "");
  const std::string usage = program_usage();
  EXPECT_TRUE(usage.starts_with("Usage: moonshade [--lang en|el] [--classroom]\n"));
  for (const char* word : {"--help", "--classroom", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace moonshade
