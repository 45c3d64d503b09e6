// Where the classroom view puts its parts: one arrangement for every host,
// worked out from the window's size in device-independent pixels, the
// host's measure of text and the texts themselves (so that a language with
// longer words gets the room it needs). Every size follows the window's
// shorter side, as if the view were designed once and scaled as a whole:
// text stays a fixed share of the screen (never under 2 % of the shorter
// side), controls stay large enough for a finger (44 pixels at least), and
// the Moons take what is left.
//
// Landscape puts the Moons side by side, with each Moon's own controls under
// it and the charts beside them; portrait stacks them, each Moon's words and
// controls beside its disc, the charts below. Charts that find no room at
// their smallest readable size are left out, the guide first served.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classroom.h"

namespace moonshade {

// Width of a text in device-independent pixels at a size of `pixels`.
using TextMeasure = std::function<double(const std::string& text, double pixels, bool bold)>;

// The words whose size the arrangement depends on, as the view shows them.
struct LayoutTexts {
  std::string title_a, title_b;
  // A read-out with the widest numbers it can show, its lines broken with
  // '\n'.
  std::string readout;
  std::string guide, notices;
  // The sentence under the phase curve with the widest numbers it shows.
  std::string phase_readout;
  // The settings: glossiness A, glossiness B, intensity, angle. Their
  // titles, the words at the slider's ends, the widest number the box shows.
  std::array<std::string, 4> setting_titles, low_ends, high_ends, widest_numbers;
  // The choices: Moon A's surface law, Moon B's, and where both are seen
  // from; their titles, and the laws' and the places' options.
  std::array<std::string, 3> choice_titles;
  std::vector<std::string> law_options, seen_from_options;
  // Presets (mirror, polished, rough, low light, full Moon), switches
  // (guide, Moons only, bright room), the save action and the copy link
  // action.
  std::array<std::string, 5> presets;
  std::array<std::string, 3> switches;
  std::string save;
  std::string copy_link;
};

struct LayoutRequest {
  double width = 0, height = 0;  // the window's inside, device-independent pixels
  double pixel_ratio = 1.0;
  TextMeasure measure;
  LayoutTexts texts;
  platform::Arrangement arrangement = platform::Arrangement::kEverything;
  bool guide_shown = true;
  bool saves = false;
};

// The names of the view's elements and what each is.
struct ElementName {
  const char* name;
  platform::ElementKind kind;
};
inline constexpr std::array<ElementName, 32> kClassroomElements{{
    {"title-a", platform::ElementKind::kText},
    {"title-b", platform::ElementKind::kText},
    {"moon-a", platform::ElementKind::kPicture},
    {"moon-b", platform::ElementKind::kPicture},
    {"readout-a", platform::ElementKind::kText},
    {"readout-b", platform::ElementKind::kText},
    {"lobe-a", platform::ElementKind::kChart},
    {"lobe-b", platform::ElementKind::kChart},
    {"curve", platform::ElementKind::kChart},
    {"positions", platform::ElementKind::kChart},
    {"profile", platform::ElementKind::kChart},
    {"phase", platform::ElementKind::kChart},
    {"phase-readout", platform::ElementKind::kText},
    {"guide", platform::ElementKind::kText},
    {"notices", platform::ElementKind::kText},
    {"setting-glossiness-a", platform::ElementKind::kControl},
    {"setting-glossiness-b", platform::ElementKind::kControl},
    {"setting-intensity", platform::ElementKind::kControl},
    {"setting-angle", platform::ElementKind::kControl},
    {"law-a", platform::ElementKind::kControl},
    {"law-b", platform::ElementKind::kControl},
    {"seen-from", platform::ElementKind::kControl},
    {"preset-mirror", platform::ElementKind::kControl},
    {"preset-polished", platform::ElementKind::kControl},
    {"preset-rough", platform::ElementKind::kControl},
    {"preset-low-light", platform::ElementKind::kControl},
    {"preset-full-moon", platform::ElementKind::kControl},
    {"guide-switch", platform::ElementKind::kControl},
    {"moons-only", platform::ElementKind::kControl},
    {"bright-room", platform::ElementKind::kControl},
    {"save", platform::ElementKind::kControl},
    {"copy-link", platform::ElementKind::kControl},
}};

// The smallest window the view is designed for, landscape (portrait turns
// it); below it the arrangement keeps this size and the window scrolls.
inline constexpr double kSmallestLongSide = 800, kSmallestShortSide = 600;

// The arrangement for `request`. Every element of kClassroomElements is in it (shown or not),
// settings and choices followed by their parts.
platform::ViewLayout lay_out_classroom(const LayoutRequest& request);

// `text` broken into lines no wider than `width` at `pixels` (at spaces and
// at its own line breaks; a word wider than the line stands alone).
std::vector<std::string> wrap_text(const std::string& text, double pixels, double width,
                                   const TextMeasure& measure, bool bold = false);
// The lines joined with line breaks.
std::string joined_lines(const std::vector<std::string>& lines);

// A chart's least height and width, in heights of its text: smaller, and
// it is left out.
inline constexpr double kChartLines = 10.4, kChartColumns = 14.0;

// The line height the layout gives text of `pixels`.
inline double line_height(double pixels) {
  return 1.3 * pixels;
}

}  // namespace moonshade
