// Which language the windows speak: a locale's language, and the choice the
// environment makes, read as gettext reads it.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace moonshade::platform {
namespace {

TEST(LanguageNamed, ReadsTheLanguagePartOfACodeOrLocale) {
  const struct {
    const char* name;
    std::optional<Language> language;
  } cases[] = {
      {"el", Language::greek},
      {"el_GR.UTF-8", Language::greek},
      {"el_CY", Language::greek},
      {"EL_gr", Language::greek},
      {"en", Language::english},
      {"en_US.UTF-8", Language::english},
      {"en_GB@euro", Language::english},
      {"de_DE.UTF-8", std::nullopt},
      {"ell", std::nullopt},
      {"e", std::nullopt},
      {"", std::nullopt},
      {"C", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(language_named(c.name), c.language) << c.name;
  EXPECT_EQ(language_code(Language::greek), "el");
  EXPECT_EQ(language_code(Language::english), "en");
}

struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> variables;
  Language language;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
  *os << c.name;
}

class FromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(FromEnvironment, ChoosesAsGettextDoes) {
  const auto& variables = GetParam().variables;
  const EnvironmentLookup lookup = [&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(language_from_environment(lookup), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FromEnvironment,
    ::testing::Values(
        EnvironmentCase{"NothingSet", {}, Language::english},
        EnvironmentCase{"GreekLang", {{"LANG", "el_GR.UTF-8"}}, Language::greek},
        EnvironmentCase{"EnglishLang", {{"LANG", "en_US.UTF-8"}}, Language::english},
        EnvironmentCase{"CLang", {{"LANG", "C"}}, Language::english},
        EnvironmentCase{"CUtf8Lang", {{"LANG", "C.UTF-8"}}, Language::english},
        EnvironmentCase{"LanguageNotSpoken", {{"LANG", "de_DE.UTF-8"}}, Language::english},
        EnvironmentCase{"LcAllBeforeLang",
                        {{"LC_ALL", "el_GR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                        Language::greek},
        EnvironmentCase{"LcMessagesBeforeLang",
                        {{"LC_MESSAGES", "el_GR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                        Language::greek},
        EnvironmentCase{"LcAllBeforeLcMessages",
                        {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "el_GR.UTF-8"}},
                        Language::english},
        EnvironmentCase{
            "EmptyLcAllIsUnset", {{"LC_ALL", ""}, {"LANG", "el_GR.UTF-8"}}, Language::greek},
        EnvironmentCase{
            "LanguageListFirst", {{"LANGUAGE", "el"}, {"LANG", "en_US.UTF-8"}}, Language::greek},
        EnvironmentCase{"FirstSpokenOfTheList",
                        {{"LANGUAGE", "fr:el_GR:en"}, {"LANG", "en_US.UTF-8"}},
                        Language::greek},
        EnvironmentCase{"EnglishFirstInTheList",
                        {{"LANGUAGE", "en:el"}, {"LANG", "el_GR.UTF-8"}},
                        Language::english},
        EnvironmentCase{"ListWithNoneSpokenFallsToTheLocale",
                        {{"LANGUAGE", "fr:de"}, {"LANG", "el_GR.UTF-8"}},
                        Language::greek},
        EnvironmentCase{"CLocaleIgnoresTheList",
                        {{"LANGUAGE", "el"}, {"LC_ALL", "C"}, {"LANG", "el_GR.UTF-8"}},
                        Language::english},
        EnvironmentCase{"ListWithoutALocaleIsIgnored", {{"LANGUAGE", "el"}}, Language::english}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
