#include "app/command_line.h"

namespace moonshade {

namespace {

constexpr const char* kLangOption = "--lang";

}  // namespace

ProgramOptions parse_program_options(const std::vector<std::string>& args) {
  ProgramOptions options;
  for (const std::string& arg : args) {
    if (arg == "--help") {
      options.help = true;
      return options;
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<std::string> code;
    if (arg == "--classroom") {
      options.classroom = true;
      continue;
    }
    if (arg == kLangOption) {
      if (i + 1 < args.size()) code = args[++i];
    } else if (arg.starts_with(std::string(kLangOption) + "=")) {
      code = arg.substr(std::string(kLangOption).size() + 1);
    } else {
      options.error =
          "unknown option \"" + arg + "\"; the options are --lang, --classroom and --help";
      return options;
    }
    if (!code || (*code != "en" && *code != "el")) {
      options.error = std::string(kLangOption) + " accepts en (English) or el (Greek), " +
                      (code ? "not \"" + *code + "\"" : std::string("none given"));
      return options;
    }
    options.language = platform::language_named(*code);
  }
  return options;
}

std::string program_usage() {
  return "Usage: moonshade [--lang en|el] [--classroom]\n"
         "\n"
         "Shows why the Moon is not a mirror. Press START in the introduction window:\n"
         "the shaded Moon, the controls, the reflection lobe of its surface and the\n"
         "positions of Sun, Moon and Earth appear. Then change the light's intensity,\n"
         "the glossiness of the surface and the Sun's position with the scroll bars;\n"
         "after every picture a message box reports the maximum intensity of the\n"
         "reflected light. END closes the program.\n"
         "\n"
         "  --lang en|el   the language of the windows: en English, el Greek\n"
         "  --classroom    open the classroom view at once: two Moons side by side for a\n"
         "                 projector; closing it ends the program\n"
         "  --help         print this text\n"
         "\n"
         "Without --lang the windows speak the language of the environment, read as\n"
         "gettext reads it: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG (English when\n"
         "the locale is C or names a language the program does not speak). Numbers\n"
         "follow the user's locale, or the language --lang names.\n";
}

}  // namespace moonshade
