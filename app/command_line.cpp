#include "app/command_line.h"

#include <string_view>

namespace moonshade {

namespace {

constexpr const char* kLangOption = "--lang";

// The lesson's key whose option is `name` ("b-glossiness" for "b"), or null.
const char* lesson_key(std::string_view name) {
  for (const LessonKey& k : kLessonKeys)
    if (name == k.option && name != "view") return k.key;
  return nullptr;
}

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
    if (arg.starts_with("--")) {
      const std::size_t equals = arg.find('=');
      if (const char* key = lesson_key(std::string_view(arg).substr(2, equals - 2))) {
        // A value that is missing is left empty, and ignored with the others'
        // faults when the view opens.
        std::string value;
        if (equals != std::string::npos)
          value = arg.substr(equals + 1);
        else if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
          value = args[++i];
        options.lesson.emplace_back(key, value);
        options.classroom = true;
        continue;
      }
    }
    if (arg == kLangOption) {
      if (i + 1 < args.size()) code = args[++i];
    } else if (arg.starts_with(std::string(kLangOption) + "=")) {
      code = arg.substr(std::string(kLangOption).size() + 1);
    } else {
      options.error =
          "unknown option \"" + arg +
          "\"; the options are --lang, --classroom, --a-glossiness, --b-glossiness, --light, "
          "--angle, --a-law, --b-law, --seen-from, --arrangement, --scheme, --preset and --help";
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

KeyValues opening_pairs(const ProgramOptions& options) {
  KeyValues pairs;
  if (options.classroom) pairs.emplace_back("view", "classroom");
  pairs.insert(pairs.end(), options.lesson.begin(), options.lesson.end());
  return pairs;
}

std::string program_usage() {
  return "Usage: moonshade [--lang en|el] [--classroom [SETUP]...]\n"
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
         "\n"
         "The classroom view's setup, in the units the view shows (any of these opens\n"
         "the classroom view; --name=value works too):\n"
         "  --a-glossiness G, --b-glossiness G\n"
         "                 Moon A's and Moon B's glossiness, 0.00 (mirror) to 2.00\n"
         "                 (rough); defaults 2.00 and 0.01\n"
         "  --light L      the light's intensity, 10 to 1000 (default 100)\n"
         "  --angle D      the Sun-Moon angle in degrees, -90 to 90 (default 2)\n"
         "  --a-law LAW, --b-law LAW\n"
         "                 each Moon's surface: model, matte or lunar (the real\n"
         "                 Moon's); default model\n"
         "  --seen-from P  earth (default) or close-up\n"
         "  --arrangement A  everything (default) or moons-only\n"
         "  --scheme S     night-sky (default) or bright-room\n"
         "  --preset NAME  mirror, polished, rough, low-light or full-moon, applied\n"
         "                 after the rest\n"
         "A value out of range is set to the nearest one the view takes, and one that\n"
         "is not understood is left out; the view's notice line says which. \"Copy link\"\n"
         "in the classroom view copies the command line that opens it as it is. The\n"
         "page in the browser takes the same setup in its address:\n"
         "?view=classroom&a=2.00&b=0.01&light=100&angle=2 (a-law, b-law, seen-from,\n"
         "arrangement, scheme and preset as above).\n"
         "\n"
         "  --help         print this text\n"
         "\n"
         "Without --lang the windows speak the language of the environment, read as\n"
         "gettext reads it: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG (English when\n"
         "the locale is C or names a language the program does not speak). Numbers\n"
         "follow the user's locale, or the language --lang names.\n";
}

}  // namespace moonshade
