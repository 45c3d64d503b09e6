// The program's command line: the language of its windows, or its help.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/language.h"

namespace moonshade {

struct ProgramOptions {
  // The language asked for by --lang; without it the environment decides.
  std::optional<platform::Language> language;
  bool help = false;
  // --classroom: the classroom view opens at once, instead of the
  // introduction window.
  bool classroom = false;
  // One line naming the option and what it accepts; empty when the command
  // line is good.
  std::string error;
};

// Reads the arguments after the program's name: "--lang CODE" or
// "--lang=CODE" with CODE en or el, "--classroom", and "--help", which wins
// over everything else.
ProgramOptions parse_program_options(const std::vector<std::string>& args);

// The text of --help.
std::string program_usage();

}  // namespace moonshade
