// A stand-in for the browser page behind hosts/web: the functions the
// program calls on the page (page_bridge.h) keep what they are given, and
// answer with the sizes, language and texts a test sets.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace moonshade::test {

struct FakeElement {
  int kind = -1, parent = -1;
  std::string dom_id, text;
  bool visible = false;
  double left = 0, top = 0, width = 0, height = 0;
  int bar_value = 0;
  int setting_position = -1;
  double setting_shown = 0.0;
  int chosen = -1;
  // The classroom view's parts: the text size and weight of their place,
  // whether they are shown, what screen readers hear, a switch's state.
  double font_px = 0;
  bool bold = false, arranged = false;
  std::string name, description, value_text;
  int pressed = -1;
  bool live = false;
  // Whether a setting takes input.
  bool enabled = true;
  // Whether a window takes input.
  bool usable = true;
  // A part of a setting or a choice (MsPart) placed within it.
  struct Part {
    bool placed = false;
    double left = 0, top = 0, width = 0, height = 0, font_px = 0;
    bool bold = false;
  };
  std::array<Part, 5> parts{};
};

struct FakePage {
  // The browser window, in CSS pixels, and its device pixel ratio.
  int screen_width = 1920, screen_height = 1080;
  double ratio = 1.0;
  // The classroom view's inside: the window less its 44-pixel title bar.
  double view_width() const { return screen_width; }
  double view_height() const { return screen_height - 44.0; }
  // The area the last arrangement takes, and the view's colours.
  double area_width = 0, area_height = 0;
  std::array<int, 4> view_colours{};
  std::string language = "en";
  std::string close_label;
  // The page's title and its dialog's button.
  std::string page_title, ok_label;
  // The address's query, and the queries of the links copied.
  std::string query;
  std::vector<std::string> copied_links;

  std::map<int, FakeElement> elements;
  // Every call by name, in order ("present:3", "message_box", ...).
  std::vector<std::string> calls;
  std::vector<std::string> message_boxes;
  // Each surface's last picture's size.
  std::map<int, std::pair<int, int>> presented;

  int id_of(const std::string& dom_id) const;
  // A window's canvas: its panel less a 24-pixel title bar and a 1-pixel
  // border, as the page's style sheet has it; other surfaces their place
  // (nothing when hidden).
  void surface_size(int id, int* width, int* height) const;
};

// The page the functions of page_bridge.h act on; a fresh one for each test
// (reset_fake_page).
FakePage& fake_page();
void reset_fake_page();
// `text` into `out` of `capacity` bytes, cut to fit, NUL-terminated.
void copy_to(const std::string& text, char* out, int capacity);

}  // namespace moonshade::test
