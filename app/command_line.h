// The program's command line: the language of its windows, or its help.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lesson_link.h"
#include "platform/language.h"

namespace moonshade {

struct ProgramOptions {
  // The language asked for by --lang; without it the environment decides.
  std::optional<platform::Language> language;
  bool help = false;
  // --classroom: the classroom view opens at once, instead of the
  // introduction window.
  bool classroom = false;
  // The classroom view's setup, as the page's address gives it, by the
  // keys' own names ("b", "light"); any of them opens the classroom view.
  KeyValues lesson;
  // One line naming the option and what it accepts; empty when the command
  // line is good.
  std::string error;
};

// Reads the arguments after the program's name: "--lang CODE" or
// "--lang=CODE" with CODE en or el, "--classroom", the classroom view's
// setup ("--b-glossiness 0.01" or "--b-glossiness=0.01", the options of
// kLessonKeys; their values are read, and what is wrong with them said, when
// the view opens), and "--help", which wins over everything else.
ProgramOptions parse_program_options(const std::vector<std::string>& args);

// The pairs that open what `options` ask for (app/lesson_link.h): the
// classroom view's lesson, with view=classroom when it is asked for.
KeyValues opening_pairs(const ProgramOptions& options);

// The text of --help.
std::string program_usage();

}  // namespace moonshade
