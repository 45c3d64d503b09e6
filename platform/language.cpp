#include "platform/language.h"

#include <cctype>
#include <string>

namespace moonshade::platform {

namespace {

// The part of a locale name before its territory, code set or modifier.
std::string language_part(std::string_view name) {
  const auto end = name.find_first_of("_.@-");
  std::string part(name.substr(0, end));
  for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return part;
}

bool is_c_locale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

std::string_view language_code(Language language) {
  return language == Language::greek ? "el" : "en";
}

std::optional<Language> language_named(std::string_view name) {
  const std::string part = language_part(name);
  if (part == "en") return Language::english;
  if (part == "el") return Language::greek;
  return std::nullopt;
}

Language language_from_environment(const EnvironmentLookup& lookup) {
  const auto variable = [&lookup](const char* name) -> std::string_view {
    const char* value = lookup(name);
    return value ? std::string_view(value) : std::string_view();
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = variable(name);
    if (!locale.empty()) break;
  }
  if (locale.empty() || is_c_locale(locale)) return Language::english;

  std::string_view list = variable("LANGUAGE");
  while (!list.empty()) {
    const auto colon = list.find(':');
    if (const auto language = language_named(list.substr(0, colon))) return *language;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return language_named(locale).value_or(Language::english);
}

}  // namespace moonshade::platform
