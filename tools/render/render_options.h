// The renderer's command line: what to set before START, which bar changes
// follow it, the screen size and what to write. Every check is made here,
// before anything runs, so that bad input writes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/language.h"

namespace moonshade::render {

// The panel's three scroll bars.
enum class Bar { intensity, glossiness, angle };

struct BarRange {
  const char* name;  // as written on the command line
  int min;
  int max;
};

// The name and the range of a bar, as the panel has them.
BarRange bar_range(Bar bar);

// Whether a screen of width x height pixels holds the whole classroom view.
bool classroom_fits(int width, int height);

// How a table separates its cells: a comma, its numbers with a '.' in every
// language; or a semicolon, its numbers with the decimal sign of the
// numbers' language, as spreadsheets read them where that sign is a comma.
enum class CsvSeparator { comma, semicolon };

// The user moves `bar` to `value` after START.
struct BarChange {
  Bar bar;
  int value;
};

struct RenderOptions {
  // The bars' values when START is pressed.
  int intensity = 50;
  int glossiness = 5;
  int angle = 2;
  std::vector<BarChange> changes;
  // The screen in pixels.
  int screen_width = 1920;
  int screen_height = 1080;
  // Empty when not asked for. The suffix names the format.
  std::string png;
  std::string screen_png;
  // The MOON window's picture at this many times its pixels in each
  // direction, the same drawing at the same user scale.
  int png_scale = 1;
  // "classroom" renders the classroom view instead of START's windows;
  // empty otherwise.
  std::string view;
  // The classroom view's arrangement ("everything" or "moons-only") and
  // colours ("night-sky" or "bright-room").
  std::string arrangement = "everything";
  std::string scheme = "night-sky";
  // The classroom Moons' glossiness bars; the intensity and angle above are
  // shared by both (the intensity starts at 10 in the classroom view unless
  // --intensity is given).
  int a_glossiness = 200;
  int b_glossiness = 1;
  bool intensity_given = false;
  // --sweep: the disc's brightness for every glossiness bar value 0..200 at
  // the intensity and angle given; --law: the classroom Moons' reflection
  // law, and the reference the sweep's table adds (model adds none).
  bool sweep = false;
  std::string law = "model";
  // --phase-curve: each Moon's (--a-glossiness, --b-glossiness, --law) and
  // both references' magnitudes relative to full against the phase angle,
  // 0..160 degrees, seen from the Earth.
  bool phase_curve = false;
  // Where the classroom view's Moons are seen from: "earth" or "close-up".
  std::string seen_from = "earth";
  // --phase: the classroom view's phase angle in degrees, which sets the
  // angle to 90 - phase.
  std::optional<int> phase;
  // --preset: a classroom preset ("full-moon") applied after the settings
  // above; empty for none.
  std::string preset;
  // How the table of --sweep or --phase-curve separates its cells.
  CsvSeparator csv_separator = CsvSeparator::comma;
  bool json = false;
  // The short report: messages, maximum, settings and facet count.
  bool summary = false;
  // The language of the windows and of the numbers; English, with numbers
  // in the environment's format, when not asked for.
  std::optional<platform::Language> language;
  bool help = false;
};

// The largest screen side accepted, in pixels.
constexpr int kMaxScreenSide = 8192;
// The phase angles --phase accepts, in degrees.
constexpr int kMaxPhase = 180;
// The largest --png-scale accepted.
constexpr int kMaxPngScale = 8;
// The smallest screen the classroom view is drawn on, landscape (portrait
// turns it): below it the view would not fit the window.
constexpr int kClassroomLongSide = 800, kClassroomShortSide = 600;

struct ParsedOptions {
  RenderOptions options;
  // One line naming the option and what it accepts; empty when the command
  // line is good.
  std::string error;
  // The last option given that only the classroom view takes, if any.
  std::string classroom_only_given;
};

// Reads the arguments after the program's name. `--help` anywhere wins over
// everything else. A value option given twice keeps its last value.
ParsedOptions parse_options(const std::vector<std::string>& args);

// The image format a picture file's suffix names, lower case ("jpg" for
// "moon.JPG"), when Qt can write it here; nothing otherwise.
std::optional<std::string> picture_format(const std::string& path);

// Checks that each output file names a format Qt can write and can be
// written (an existing writable regular file, or a new one in an existing
// writable folder that takes its name), and that the two are different
// files, without creating or changing anything; returns the error line, or
// nothing when all can be written.
std::optional<std::string> check_outputs(const RenderOptions& options);

// Checks that every picture asked for has no more pixels than a picture may
// have (platform/picture_size.h): the MOON window's at --png-scale, its size
// worked out from the screen as the layout gives it, the classroom view's at
// the screen's size times --png-scale, the screen's. Returns the line naming
// the size and the bound, or nothing. Needs the application (its screen's
// dots per inch), nothing drawn.
std::optional<std::string> check_picture_sizes(const RenderOptions& options);

// The text of --help.
std::string usage();

}  // namespace moonshade::render
