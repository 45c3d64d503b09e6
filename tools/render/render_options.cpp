#include "tools/render/render_options.h"

#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QImageWriter>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/classroom_view.h"
#include "app/moonshade_app.h"
#include "hosts/qt/qt_controls.h"
#include "platform/picture_size.h"
#include "platform/windows.h"

namespace moonshade::render {

namespace {

constexpr std::array<BarRange, 3> kBars = {{
    {"intensity", platform::kIntensityBar.min, platform::kIntensityBar.max},
    {"glossiness", platform::kGlossinessBar.min, platform::kGlossinessBar.max},
    {"angle", platform::kAngleBar.min, platform::kAngleBar.max},
}};

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string range_text(BarRange range) {
  return "a whole number from " + std::to_string(range.min) + " to " + std::to_string(range.max);
}

// A whole number in decimal digits with an optional sign, nothing else.
std::optional<long long> whole_number(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  }
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, status] = std::from_chars(digits.data(), end, value);
  if (status != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> whole_number_in(const std::string& text, int min, int max) {
  const std::optional<long long> value = whole_number(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<Bar> bar_named(const std::string& name) {
  for (std::size_t i = 0; i < kBars.size(); ++i)
    if (name == kBars[i].name) return static_cast<Bar>(i);
  return std::nullopt;
}

std::string then_accepts() {
  std::string text = "--then accepts CONTROL=VALUE with CONTROL one of";
  const char* separator = " ";
  for (const BarRange& bar : kBars) {
    text += separator + std::string(bar.name) + " (" + std::to_string(bar.min) + ".." +
            std::to_string(bar.max) + ")";
    separator = ", ";
  }
  return text + " and VALUE a whole number in that range";
}

std::string screen_accepts() {
  return "--screen accepts WIDTHxHEIGHT in pixels, each a whole number from 1 to " +
         std::to_string(kMaxScreenSide);
}

std::optional<BarChange> parse_change(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::optional<Bar> bar = bar_named(text.substr(0, equals));
  if (!bar) return std::nullopt;
  const BarRange range = bar_range(*bar);
  const std::optional<int> value = whole_number_in(text.substr(equals + 1), range.min, range.max);
  if (!value) return std::nullopt;
  return BarChange{*bar, *value};
}

bool parse_screen(const std::string& text, int& width, int& height) {
  const auto cross = text.find_first_of("xX");
  if (cross == std::string::npos) return false;
  const std::optional<int> w = whole_number_in(text.substr(0, cross), 1, kMaxScreenSide);
  const std::optional<int> h = whole_number_in(text.substr(cross + 1), 1, kMaxScreenSide);
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

// The file a picture named `path` ends up in: the name made absolute and,
// while it names a link, the link's target (the writing follows links, even
// one to a file that is not there yet), with its folders resolved.
std::filesystem::path written_file(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path file = fs::absolute(path, error);
  for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(file, error)); ++depth) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(file, error);
  return error ? file.lexically_normal() : resolved;
}

// Why `path` cannot be written, or nothing when it can. The file is written
// next to where it ends up first and renamed into place, so that folder
// must be writable too and take a name that long. access() and pathconf()
// ask the system with the caller's own rights and change nothing.
std::optional<std::string> unwritable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // What is there now, links followed as the system follows them.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return "it is a folder";
  if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not a regular file";
  const fs::path file = written_file(path);
  if (fs::exists(status) && ::access(file.c_str(), W_OK) != 0) return "it is not writable";
  const fs::path folder = file.parent_path();
  if (!fs::is_directory(folder, error)) return "its folder does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder is not writable";
  const long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (name_max > 0 && file.filename().native().size() > static_cast<std::size_t>(name_max))
    return "its name is longer than the " + std::to_string(name_max) +
           " characters its folder takes";
  const long path_max = ::pathconf(folder.c_str(), _PC_PATH_MAX);
  if (path_max > 0 && file.native().size() >= static_cast<std::size_t>(path_max))
    return "its path is longer than the system takes";
  return std::nullopt;
}

// The formats Qt can write here, lower case, in its order (alphabetical).
std::vector<std::string> writable_formats() {
  std::vector<std::string> formats;
  for (const QByteArray& format : QImageWriter::supportedImageFormats())
    formats.push_back(format.toLower().toStdString());
  return formats;
}

std::string picture_accepts(const char* option) {
  std::string text = std::string(option) +
                     " accepts the name of a picture file whose suffix names a format that can "
                     "be written (";
  const char* separator = "";
  for (const std::string& format : writable_formats()) {
    text += separator + format;
    separator = ", ";
  }
  return text + ")";
}

}  // namespace

bool classroom_fits(int width, int height) {
  const bool landscape = width >= height;
  return landscape ? width >= kClassroomLongSide && height >= kClassroomShortSide
                   : width >= kClassroomShortSide && height >= kClassroomLongSide;
}

BarRange bar_range(Bar bar) {
  return kBars[static_cast<std::size_t>(bar)];
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  RenderOptions& options = parsed.options;
  for (const std::string& arg : args) {
    if (arg == "--help") {
      options.help = true;
      return parsed;
    }
  }

  // Every option given, for those that accept only some others beside them.
  std::vector<std::string> given_options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    given_options.push_back(option);
    const bool has_value = i + 1 < args.size();
    const std::string value = has_value ? args[i + 1] : std::string();
    const std::string given = has_value ? "not " + quoted(value) : "none given";

    if (option == "--json" || option == "--summary") {
      (option == "--json" ? options.json : options.summary) = true;
      continue;
    }
    if (option == "--sweep") {
      options.sweep = true;
      continue;
    }
    if (option == "--phase-curve") {
      options.phase_curve = true;
      continue;
    }
    if (const std::optional<Bar> bar =
            option.starts_with("--") ? bar_named(option.substr(2)) : std::nullopt) {
      BarRange range = bar_range(*bar);
      // The classroom's light reaches down to a tenth of the panel's
      // lowest; checked against the view once every option is read.
      if (*bar == Bar::intensity) range.min = 1;
      const std::optional<int> number =
          has_value ? whole_number_in(value, range.min, range.max) : std::nullopt;
      if (!number) {
        parsed.error = option + " accepts " +
                       (*bar == Bar::intensity
                            ? range_text(bar_range(*bar)) + " (from 1 with --view classroom)"
                            : range_text(range)) +
                       ", " + given;
        return parsed;
      }
      (*bar == Bar::intensity    ? options.intensity
       : *bar == Bar::glossiness ? options.glossiness
                                 : options.angle) = *number;
      if (*bar == Bar::intensity) options.intensity_given = true;
    } else if (option == "--law") {
      if (!has_value || (value != "model" && value != "matte" && value != "lunar")) {
        parsed.error = option + " accepts model, matte or lunar, " + given;
        return parsed;
      }
      options.law = value;
    } else if (option == "--seen-from") {
      if (!has_value || (value != "earth" && value != "close-up")) {
        parsed.error = option + " accepts earth or close-up, " + given;
        return parsed;
      }
      options.seen_from = value;
      parsed.classroom_only_given = option;
    } else if (option == "--phase") {
      const std::optional<int> number =
          has_value ? whole_number_in(value, 0, kMaxPhase) : std::nullopt;
      if (!number) {
        parsed.error = option + " accepts " + range_text({"", 0, kMaxPhase}) +
                       " (degrees, 0 full Moon, 180 new Moon), " + given;
        return parsed;
      }
      options.phase = *number;
      parsed.classroom_only_given = option;
    } else if (option == "--view") {
      if (!has_value || value != "classroom") {
        parsed.error = option + " accepts \"classroom\", " + given;
        return parsed;
      }
      options.view = value;
    } else if (option == "--preset") {
      if (!has_value || !preset_named(value)) {
        std::string names;
        for (std::size_t n = 0; n < kPresetNames.size(); ++n)
          names += std::string(n == 0                         ? ""
                               : n + 1 == kPresetNames.size() ? " or "
                                                              : ", ") +
                   kPresetNames[n].name;
        parsed.error = option + " accepts " + names + ", " + given;
        return parsed;
      }
      options.preset = value;
      parsed.classroom_only_given = option;
    } else if (option == "--arrangement") {
      if (!has_value || (value != "everything" && value != "moons-only")) {
        parsed.error = option + " accepts everything or moons-only, " + given;
        return parsed;
      }
      options.arrangement = value;
      parsed.classroom_only_given = option;
    } else if (option == "--scheme") {
      if (!has_value || (value != "night-sky" && value != "bright-room")) {
        parsed.error = option + " accepts night-sky or bright-room, " + given;
        return parsed;
      }
      options.scheme = value;
      parsed.classroom_only_given = option;
    } else if (option == "--a-glossiness" || option == "--b-glossiness") {
      const BarRange range = bar_range(Bar::glossiness);
      const std::optional<int> number =
          has_value ? whole_number_in(value, range.min, range.max) : std::nullopt;
      if (!number) {
        parsed.error = option + " accepts " + range_text(range) + ", " + given;
        return parsed;
      }
      (option == "--a-glossiness" ? options.a_glossiness : options.b_glossiness) = *number;
      parsed.classroom_only_given = option;
    } else if (option == "--then") {
      const std::optional<BarChange> change = has_value ? parse_change(value) : std::nullopt;
      if (!change) {
        parsed.error = then_accepts() + ", " + given;
        return parsed;
      }
      options.changes.push_back(*change);
    } else if (option == "--screen") {
      if (!has_value || !parse_screen(value, options.screen_width, options.screen_height)) {
        parsed.error = screen_accepts() + ", " + given;
        return parsed;
      }
    } else if (option == "--png" || option == "--screen-png") {
      // A value that looks like an option is taken as a forgotten file name.
      if (!has_value || value.empty() || value.starts_with("--")) {
        parsed.error = option + " accepts the name of a picture file to write, " + given;
        return parsed;
      }
      (option == "--png" ? options.png : options.screen_png) = value;
    } else if (option == "--lang") {
      const bool known = has_value && (value == "en" || value == "el");
      if (!known) {
        parsed.error = option + " accepts en (English) or el (Greek), " + given;
        return parsed;
      }
      options.language = platform::language_named(value);
    } else if (option == "--csv-separator") {
      if (!has_value || (value != "comma" && value != "semicolon")) {
        parsed.error = option + " accepts comma or semicolon, " + given;
        return parsed;
      }
      options.csv_separator = value == "semicolon" ? CsvSeparator::semicolon : CsvSeparator::comma;
    } else if (option == "--png-scale") {
      const std::optional<int> scale =
          has_value ? whole_number_in(value, 1, kMaxPngScale) : std::nullopt;
      if (!scale) {
        parsed.error = option + " accepts " + range_text({"", 1, kMaxPngScale}) + ", " + given;
        return parsed;
      }
      options.png_scale = *scale;
    } else {
      parsed.error = "unknown option " + quoted(option) +
                     "; the options are --intensity, --glossiness, --angle, --then, --screen, "
                     "--png, --png-scale, --screen-png, --lang, --json, --summary, --view, "
                     "--a-glossiness, --b-glossiness, --arrangement, --scheme, --seen-from, "
                     "--phase, --preset, --sweep, --phase-curve, --law, --csv-separator and --help";
      return parsed;
    }
    ++i;  // the value just read
  }
  const auto given_option = [&](const char* name) {
    return std::find(given_options.begin(), given_options.end(), name) != given_options.end();
  };
  // The first option given that is not one of `takes`, if any.
  const auto first_not_in = [&](const std::vector<std::string>& takes) {
    for (const std::string& option : given_options)
      if (option.starts_with("--") && std::find(takes.begin(), takes.end(), option) == takes.end())
        return option;
    return std::string();
  };
  // The options --phase-curve and --sweep take beside them; they refuse
  // every other one.
  static const std::vector<std::string> kPhaseCurveTakes{
      "--phase-curve", "--a-glossiness", "--b-glossiness", "--law",
      "--json",        "--lang",         "--csv-separator"};
  static const std::vector<std::string> kSweepTakes{
      "--sweep", "--intensity", "--angle", "--law", "--json", "--csv-separator", "--lang"};
  const std::string refused = options.phase_curve ? first_not_in(kPhaseCurveTakes) : "";
  const std::string sweep_refused = options.sweep ? first_not_in(kSweepTakes) : "";
  const bool angle_given = given_option("--angle");
  const bool separator_given = given_option("--csv-separator");
  if (!refused.empty())
    parsed.error =
        "--phase-curve prints a table (or, with --json, a report) of its own: it accepts only "
        "--a-glossiness, --b-glossiness, --law, --lang and --json beside it, and "
        "--csv-separator for its table, not " +
        refused;
  else if (separator_given && !options.sweep && !options.phase_curve)
    parsed.error =
        "--csv-separator sets how the cells of a table are separated: it needs --sweep or "
        "--phase-curve";
  else if (separator_given && options.json)
    parsed.error =
        "--csv-separator sets how the cells of a table are separated: it accepts no --json "
        "beside it, whose report has no cells";
  else if (options.phase_curve) {
    // The Moons' glossiness needs no classroom view here.
  } else if (options.phase && angle_given)
    parsed.error = "--phase sets the angle to 90 - phase: it accepts no --angle beside it";
  else if (options.json && options.summary)
    parsed.error = "--summary accepts no --json beside it: each prints a report of its own";
  else if (options.view.empty() && !parsed.classroom_only_given.empty())
    parsed.error = parsed.classroom_only_given +
                   " sets the classroom view or its Moons: it needs --view classroom";
  else if (!options.view.empty() && !options.changes.empty())
    parsed.error =
        "--view classroom accepts no --then: set its Moons with --a-glossiness, "
        "--b-glossiness, --intensity and --angle";
  else if (!options.view.empty() && !classroom_fits(options.screen_width, options.screen_height))
    parsed.error =
        "--screen accepts for --view classroom a screen of at least " +
        std::to_string(kClassroomLongSide) + "x" + std::to_string(kClassroomShortSide) + " (" +
        std::to_string(kClassroomShortSide) + "x" + std::to_string(kClassroomLongSide) +
        " upright), where the whole view fits, not " + std::to_string(options.screen_width) + "x" +
        std::to_string(options.screen_height);
  else if (!options.view.empty() && !options.screen_png.empty())
    parsed.error =
        "--view classroom writes its window with --png at the --screen size: it "
        "accepts no --screen-png";
  else if (!sweep_refused.empty())
    parsed.error =
        "--sweep prints a table (or, with --json, a report) of its own: it accepts "
        "only --intensity, --angle, --law and --json beside it, and --csv-separator and "
        "--lang for its table, not " +
        sweep_refused;
  else if (options.sweep && options.language && options.csv_separator != CsvSeparator::semicolon)
    parsed.error =
        "--lang sets the decimal sign of the table --csv-separator semicolon prints: --sweep "
        "accepts it only beside --csv-separator semicolon (its comma-separated table and its "
        "report have a '.' in every language)";
  else if (!options.view.empty() && given_option("--glossiness"))
    parsed.error =
        "--glossiness sets the MOON window's glossiness bar at START: --view classroom takes "
        "each Moon's with --a-glossiness and --b-glossiness instead";
  else if (given_option("--png-scale") && options.png.empty() &&
           (options.view.empty() || (!options.json && !options.summary)))
    parsed.error =
        "--png-scale sets how many times its pixels the --png picture has (and the classroom "
        "view's report gives its layout in them): it needs --png, or --view classroom with a "
        "report";
  else if (options.view.empty() && options.intensity < platform::kIntensityBar.min)
    parsed.error =
        "--intensity accepts a whole number from " + std::to_string(platform::kIntensityBar.min) +
        " to " + std::to_string(platform::kIntensityBar.max) +
        " (from 1 with --view classroom), not \"" + std::to_string(options.intensity) + "\"";
  else if (options.law != "model" && options.view.empty() && !options.sweep)
    parsed.error =
        "--law chooses the surface of the classroom Moons or the sweep's reference: "
        "it needs --view classroom or --sweep";
  if (parsed.error.empty() && !options.view.empty() && !options.intensity_given)
    options.intensity = 10;
  if (parsed.error.empty() && options.phase) options.angle = 90 - *options.phase;
  return parsed;
}

std::optional<std::string> picture_format(const std::string& path) {
  const std::string suffix =
      QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
  for (const std::string& format : writable_formats())
    if (!suffix.empty() && suffix == format) return suffix;
  return std::nullopt;
}

std::optional<std::string> check_outputs(const RenderOptions& options) {
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--png", &options.png}, {"--screen-png", &options.screen_png}};
  for (const auto& [option, path] : outputs) {
    if (path->empty()) continue;
    if (!picture_format(*path)) return picture_accepts(option) + ", not " + quoted(*path);
  }
  for (const auto& [option, path] : outputs) {
    if (path->empty()) continue;
    if (const std::optional<std::string> why = unwritable(*path))
      return std::string(option) + " accepts the name of a file that can be written, not " +
             quoted(*path) + ": " + *why;
  }
  // One file under two names (relative and absolute, through a link, or a
  // second link to it) is still one file.
  if (!options.png.empty() && !options.screen_png.empty()) {
    std::error_code error;
    const std::filesystem::path a = written_file(options.png);
    const std::filesystem::path b = written_file(options.screen_png);
    if (a == b || std::filesystem::equivalent(a, b, error))
      return "--screen-png accepts a file other than the one given to --png, not " +
             quoted(options.screen_png);
  }
  return std::nullopt;
}

std::optional<std::string> check_picture_sizes(const RenderOptions& options) {
  using platform::pixels_to_twips;
  using platform::twips_to_pixels;
  platform::PictureSize png;
  if (!options.view.empty()) {
    png = platform::scaled_picture(options.screen_width, options.screen_height, options.png_scale);
  } else {
    // The MOON window as the layout places it, in whole pixels.
    const int height = std::max(
        1,
        twips_to_pixels(MoonshadeApp::moon_window_height(pixels_to_twips(options.screen_height))));
    const int width =
        std::max(1, twips_to_pixels(MoonshadeApp::moon_window_width(pixels_to_twips(height))));
    png = platform::scaled_picture(width, height, options.png_scale);
  }
  const struct {
    const char* option;
    const std::string& path;
    platform::PictureSize size;
    const char* smaller;
  } pictures[] = {
      {"--png", options.png, png, "--screen or --png-scale"},
      {"--screen-png", options.screen_png,
       platform::scaled_picture(options.screen_width, options.screen_height), "--screen"}};
  for (const auto& picture : pictures) {
    if (picture.path.empty() || picture.size.fits()) continue;
    // Numbers with a '.', whatever the locale, as every line here has them.
    return std::string(picture.option) + " would be a picture of " +
           std::to_string(picture.size.width) + "x" + std::to_string(picture.size.height) +
           " pixels (" + QString::number(picture.size.megapixels(), 'f', 1).toStdString() +
           " megapixels, " + QString::number(picture.size.bytes() / 1e9, 'f', 1).toStdString() +
           " GB in memory), more than the " +
           std::to_string(platform::kMostPicturePixels / 1'000'000) +
           " megapixels a picture may have: choose a smaller " + picture.smaller;
  }
  return std::nullopt;
}

std::string usage() {
  std::string formats;
  for (const std::string& format : writable_formats())
    formats += (formats.empty() ? "" : ", ") + format;
  return "Usage: moonshade-render [OPTION]...\n"
         "\n"
         "Runs the Moon scene without a display: presses START with the scroll bars at\n"
         "the given values, then moves the bars as each --then says, and prints the\n"
         "texts of the message boxes, one a line.\n"
         "\n"
         "  --intensity V          light-intensity bar at START, 10..100 (default 50;\n"
         "                         1..100 for the classroom view)\n"
         "  --glossiness V         glossiness bar at START, 0..200 (default 5)\n"
         "  --angle V              Sun-Moon angle bar at START, -70..70 (default 2)\n"
         "  --then CONTROL=VALUE   after START, move a bar (intensity, glossiness or\n"
         "                         angle) to VALUE; repeatable, applied in order\n"
         "  --screen WxH           the screen in pixels (default 1920x1080)\n"
         "  --png FILE             write the MOON window's picture\n"
         "  --png-scale N          draw the --png picture at N times the window's\n"
         "                         pixels in each direction, 1..8 (default 1); the same\n"
         "                         drawing, for slides and handouts. A picture may have\n"
         "                         at most " +
         std::to_string(platform::kMostPicturePixels / 1'000'000) + " megapixels (" +
         std::to_string(platform::kMostPicturePixels * platform::kPictureBytesPerPixel /
                        1'000'000) +
         " MB in memory): a larger\n"
         "                         one is refused before anything is drawn\n"
         "  --screen-png FILE      write the whole screen with the four working windows\n"
         "  --lang en|el           the language of the windows' texts and numbers: en\n"
         "                         English, el Greek (default: English, with numbers\n"
         "                         as LC_ALL, LC_NUMERIC or LANG ask, else as in C)\n"
         "  --json                 print a JSON report instead of the message texts\n"
         "  --summary              print a short JSON report: messages,\n"
         "                         maximum_intensity, polygon_counter (the facets\n"
         "                         drawn) and settings\n"
         "  --view classroom       render the classroom view instead, its window the\n"
         "                         size of --screen (at least 800x600, or 600x800\n"
         "                         upright): --png writes it (--png-scale times its\n"
         "                         pixels), the reports give each Moon's settings and\n"
         "                         read-outs and the view's layout (each part's name,\n"
         "                         kind, rectangle and text size), and without a\n"
         "                         report the read-outs are printed\n"
         "  --a-glossiness V       Moon A's glossiness bar, 0..200 (default 200)\n"
         "  --b-glossiness V       Moon B's glossiness bar, 0..200 (default 1); both\n"
         "                         Moons share --intensity (default 10 there) and\n"
         "                         --angle\n"
         "  --preset NAME          a classroom preset, set after the other options:\n"
         "                         mirror, polished, rough, low-light or full-moon\n"
         "  --arrangement A        the classroom view's arrangement: everything\n"
         "                         (default) or moons-only (the Moons and their\n"
         "                         read-outs, as large as the window allows)\n"
         "  --scheme S             the classroom view's colours: night-sky (default)\n"
         "                         or bright-room (a grey sky, for a bright room)\n"
         "  --law LAW              model, matte or lunar: the classroom Moons' surface\n"
         "                         (default model); with --sweep, the reference whose\n"
         "                         mean brightness the table adds as a last column\n"
         "  --seen-from PLACE      where the classroom view's Moons are seen from:\n"
         "                         earth (default; the Sun and the observer far\n"
         "                         away, the disc round and whole) or close-up (the\n"
         "                         MOON window's observer)\n"
         "  --phase P              the classroom view's phase angle, 0..180 degrees\n"
         "                         (0 full Moon, 90 half, 180 new): sets the angle to\n"
         "                         90 - P, which may then go beyond --angle's range\n"
         "  --phase-curve          print, seen from the Earth, the Moons' brightness\n"
         "                         against the phase angle as CSV, one row a degree\n"
         "                         0..160: phase,a,b,matte,lunar,measured, each a\n"
         "                         magnitude relative to full Moon (0 at full, larger\n"
         "                         is fainter; empty where the surface sends nothing\n"
         "                         back or the measured table has no value), with a\n"
         "                         '.' decimal point in every language (unless\n"
         "                         --csv-separator semicolon); a and b are\n"
         "                         the surfaces of --a-glossiness and --b-glossiness\n"
         "                         (bar values 0..200, as for the classroom view) with\n"
         "                         --law, matte and lunar the references, measured\n"
         "                         the real Moon's; with --json as a report; accepts\n"
         "                         only those options, --lang and --csv-separator\n"
         "                         beside it\n"
         "  --sweep                print the disc's brightness for every glossiness bar\n"
         "                         value 0..200 at --intensity and --angle as CSV:\n"
         "                         glossiness, mean_brightness and lit_share (percent),\n"
         "                         maximum, the --law reference if any, and clipped\n"
         "                         (1 when some facet is at the brightest grey, 240);\n"
         "                         with --json as a report with both references;\n"
         "                         --lang only beside --csv-separator semicolon\n"
         "  --csv-separator SEP    how the table of --sweep or --phase-curve separates\n"
         "                         its cells: comma (default; numbers with a '.' in\n"
         "                         every language and locale) or semicolon (numbers\n"
         "                         with the decimal sign of --lang, or of the\n"
         "                         environment's numbers: a comma in Greek), as\n"
         "                         spreadsheets read them where that sign is a comma\n"
         "  --help                 print this text\n"
         "\n"
         "The picture files' suffixes name their formats: " +
         formats +
         ".\n"
         "\n"
         "Both reports hold \"settings\": for each bar (intensity, glossiness, angle)\n"
         "its value at the end of the run and the value the controls window shows for\n"
         "it, rounded as shown there, e.g.\n"
         "  \"intensity\": {\"bar\": 50, \"shown\": 500}, \"glossiness\": {\"bar\": 5,\n"
         "  \"shown\": 0.05}, \"angle\": {\"bar\": 2, \"shown\": 2} (degrees).\n"
         "\n"
         "Bad input writes nothing and exits with status 2, naming the reason; so does\n"
         "a picture file that cannot be written, and then no picture file is left\n"
         "written or changed.\n";
}

}  // namespace moonshade::render
