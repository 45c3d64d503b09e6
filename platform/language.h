// The languages the program's windows speak, and which one the user asks for.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace moonshade::platform {

// English is the language the texts are written in; every other language
// has a catalogue of translations.
enum class Language { english, greek };

// The two-letter code: "en", "el".
std::string_view language_code(Language language);

// The language a code or a locale name names ("el", "el_GR.UTF-8",
// "en_US@euro"), by its language part; nothing for any other language.
std::optional<Language> language_named(std::string_view name);

// A variable of the environment, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The language the environment asks for, as gettext reads it: the locale of
// messages is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; when it is C or POSIX (or none is set) the program speaks English.
// Otherwise the first language of the list in LANGUAGE ("el:en") that the
// program speaks wins, then the locale's own language, then English.
Language language_from_environment(const EnvironmentLookup& lookup);

}  // namespace moonshade::platform
