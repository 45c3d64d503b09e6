// A stand-in for the browser page behind platform/web: the functions the
// program calls on the page (page_bridge.h) keep what they are given, and
// answer with the sizes, language and texts a test sets.
#pragma once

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
};

struct FakePage {
  // The browser window, in CSS pixels, and its device pixel ratio.
  int screen_width = 1920, screen_height = 1080;
  double ratio = 1.0;
  std::string language = "en";
  bool hash_calls = false;
  std::string close_label;

  std::map<int, FakeElement> elements;
  // Every call by name, in order ("present:3", "message_box", ...).
  std::vector<std::string> calls;
  std::vector<std::string> message_boxes;
  // Each surface's last picture's size.
  std::map<int, std::pair<int, int>> presented;

  int id_of(const std::string& dom_id) const;
  // A window's canvas: its panel less a 24-pixel title bar and a 1-pixel
  // border, as the page's style sheet has it; other surfaces their place.
  void surface_size(int id, int* width, int* height) const;
};

// The page the functions of page_bridge.h act on; a fresh one for each test
// (reset_fake_page).
FakePage& fake_page();
void reset_fake_page();
// `text` into `out` of `capacity` bytes, cut to fit, NUL-terminated.
void copy_to(const std::string& text, char* out, int capacity);

}  // namespace moonshade::test
