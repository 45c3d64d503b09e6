/*
 * Keeps one process-wide FakePage that reset_fake_page replaces, and gives the extern "C" ms_*
 * page functions their bodies. Most of them write what they are given into the element with that
 * id, which map operator[] creates on first use, or into page-wide fields. Some also append a name
 * to calls, so tests can check the order of steps. Queries answer from fields a test sets: screen
 * size, ratio, language and query. Text measures are fixed multiples of the pixel size.
 */
#include "tests/hosts/web/fake_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "hosts/web/page_bridge.h"

namespace moonshade::test {

namespace {

// The function-local static creates the page on first use, and returning a reference to the
// pointer lets reset_fake_page swap in a new page.
std::unique_ptr<FakePage>& page_slot() {
  static std::unique_ptr<FakePage> page = std::make_unique<FakePage>();
  return page;
}

}  // namespace

// A capacity of zero or less writes nothing; otherwise at most capacity-1 bytes are copied and a
// NUL follows, so "hello" with capacity 4 becomes "hel".
void copy_to(const std::string& text, char* out, int capacity) {
  if (capacity <= 0) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

FakePage& fake_page() {
  return *page_slot();
}

// A new object clears elements, calls and records and restores the defaults (1920x1080, ratio 1),
// so references taken from fake_page() earlier no longer point at the current page.
void reset_fake_page() {
  page_slot() = std::make_unique<FakePage>();
}

// Scans the elements in ascending id order and returns the first whose dom_id matches, or -1.
int FakePage::id_of(const std::string& dom_id) const {
  for (const auto& [id, e] : elements)
    if (e.dom_id == dom_id) return id;
  return -1;
}

void FakePage::surface_size(int id, int* width, int* height) const {
  const auto found = elements.find(id);
  if (found == elements.end()) {
    *width = *height = 0;
    return;
  }
  const FakeElement& e = found->second;
  // Only an element that has been arranged and then hidden reports no size; one hidden by ms_show
  // alone keeps its place.
  if (e.arranged && !e.visible) {
    *width = *height = 0;
    return;
  }
  const bool window = e.kind == kMsForm;
  // A window loses its 1-pixel borders and 24-pixel title bar, and any negative result is clamped
  // to 0; a 400x300 form at ratio 2 gives 796x548.
  const double w = window ? e.width - 2 : e.width, h = window ? e.height - 26 : e.height;
  *width = static_cast<int>(std::lround(std::max(w, 0.0) * ratio));
  *height = static_cast<int>(std::lround(std::max(h, 0.0) * ratio));
}

}  // namespace moonshade::test

using moonshade::test::copy_to;
using moonshade::test::fake_page;

extern "C" {

// Logs "make:<dom_id>" so tests can see the order in which elements were created.
void ms_make(int id, int kind, int parent, const char* dom_id, const char* text) {
  auto& e = fake_page().elements[id];
  e.kind = kind;
  e.parent = parent;
  e.dom_id = dom_id;
  e.text = text;
  fake_page().calls.push_back("make:" + std::string(dom_id));
}

void ms_place(int id, double left, double top, double width, double height) {
  auto& e = moonshade::test::fake_page().elements[id];
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
}

void ms_show(int id, int visible) {
  fake_page().elements[id].visible = visible != 0;
}

void ms_text(int id, const char* text) {
  fake_page().elements[id].text = text;
}

// These inputs are ignored, since no test reads them.
void ms_tooltip(int, const char*) {}
void ms_font(int, double, int, int) {}
void ms_background(int, int) {}

void ms_bar(int id, int, int, int, int, int value) {
  fake_page().elements[id].bar_value = value;
}

void ms_setting(int id, const char* title, const char* name, const char*, const char*, const char*,
                int, double, double, double, int) {
  fake_page().elements[id].text = title;
  fake_page().elements[id].name = name;
}

void ms_bar_words(int id, const char* name, const char* value_text) {
  fake_page().elements[id].name = name;
  fake_page().elements[id].value_text = value_text;
}

// The "usable:<dom_id>:0|1" entry lets a test check that the introduction was disabled before
// "message_box".
void ms_usable(int id, int usable) {
  fake_page().elements[id].usable = usable != 0;
  fake_page().calls.push_back("usable:" + fake_page().elements[id].dom_id + ":" +
                              (usable != 0 ? "1" : "0"));
}

void ms_value_text(int id, const char* text) {
  fake_page().elements[id].value_text = text;
}

void ms_enabled(int id, int enabled) {
  fake_page().elements[id].enabled = enabled != 0;
}

void ms_setting_value(int id, int position, double shown) {
  auto& e = fake_page().elements[id];
  e.setting_position = position;
  e.setting_shown = shown;
}

void ms_choice(int id, const char* title, const char*, int chosen) {
  fake_page().elements[id].chosen = chosen;
  fake_page().elements[id].name = title;
}

void ms_pressed(int id, int pressed) {
  fake_page().elements[id].pressed = pressed;
}

void ms_description(int id, const char* text) {
  fake_page().elements[id].description = text;
}

void ms_live(int id) {
  fake_page().elements[id].live = true;
}

// A hidden element reports an inside of 0x0, but the ratio is always given.
void ms_view_inside(int id, double* width, double* height, double* ratio) {
  const bool shown = fake_page().elements[id].visible;
  *width = shown ? fake_page().view_width() : 0;
  *height = shown ? fake_page().view_height() : 0;
  *ratio = fake_page().ratio;
}

void ms_view_area(int, double width, double height) {
  fake_page().area_width = width;
  fake_page().area_height = height;
  // Each arrangement logs "view_area", which tests count to tell whether the view was arranged
  // again.
  fake_page().calls.push_back("view_area");
}

void ms_arrange(int id, double left, double top, double width, double height, double font_px,
                int bold, int shown) {
  auto& e = fake_page().elements[id];
  e.arranged = true;
  e.visible = shown != 0;
  // When hidden, only arranged and visible change; the place and font keep their earlier values.
  if (!e.visible) return;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.font_px = font_px;
  e.bold = bold != 0;
}

void ms_arrange_part(int id, int part, double left, double top, double width, double height,
                     double font_px, int bold) {
  // Part indices outside 0..4 are dropped, matching the five entries of parts.
  if (part < 0 || part >= 5) return;
  fake_page().elements[id].parts[part] = {true, left, top, width, height, font_px, bold != 0};
}

void ms_view_colours(int, int window, int text, int highlight, int notice) {
  fake_page().view_colours = {window, text, highlight, notice};
}

// Text in the view's font: as the canvases', bold a tenth wider.
double ms_text_width(const char* text, double pixels, int bold) {
  // "abc" at 10 px measures 18 px, or 19.8 px bold.
  return (bold ? 0.66 : 0.6) * pixels * static_cast<double>(std::strlen(text));
}

void ms_surface_size(int id, int* width, int* height, double* ratio) {
  fake_page().surface_size(id, width, height);
  *ratio = fake_page().ratio;
}

// The 2x26 frame matches what surface_size takes off a window; with no visible form, the width,
// height and ratio are all 0.
void ms_window_frame(double* width, double* height, double* ratio) {
  const auto& elements = fake_page().elements;
  const bool shown = std::any_of(elements.begin(), elements.end(), [](const auto& e) {
    return e.second.kind == kMsForm && e.second.visible;
  });
  *width = shown ? 2.0 : 0.0;
  *height = shown ? 26.0 : 0.0;
  *ratio = shown ? fake_page().ratio : 0.0;
}

// The pixels are not read; only the size of the last picture and a "present:<dom_id>" entry are
// kept.
void ms_present(int id, const std::uint8_t*, int width, int height) {
  fake_page().presented[id] = {width, height};
  fake_page().calls.push_back("present:" + fake_page().elements[id].dom_id);
}

int ms_screen_width() {
  return fake_page().screen_width;
}

int ms_screen_height() {
  return fake_page().screen_height;
}

void ms_message_box(const char* text) {
  fake_page().message_boxes.push_back(text);
  fake_page().calls.push_back("message_box");
}

void ms_format_number(double value, int decimals, char* out, int capacity) {
  fake_page().calls.push_back("format_number");
  char text[64];
  // For example, 0.5 with 2 decimals becomes "0.50"; the result is then cut to the caller's
  // capacity.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  copy_to(text, out, capacity);
}

void ms_page_language(char* out, int capacity) {
  copy_to(fake_page().language, out, capacity);
}

void ms_close_label(const char* text) {
  fake_page().close_label = text;
}

void ms_page_texts(const char* title, const char* ok) {
  fake_page().page_title = title;
  fake_page().ok_label = ok;
}

int ms_page_query(char* out, int capacity) {
  copy_to(fake_page().query, out, capacity);
  // Returns the query's length plus its NUL whatever the capacity, so a result larger than
  // capacity shows that the copy was cut.
  return static_cast<int>(fake_page().query.size()) + 1;
}

void ms_copy_link(const char* query) {
  fake_page().copied_links.push_back(query);
}

void ms_close_program(const char*, const char*) {
  fake_page().calls.push_back("close_program");
}

// Text: every character 0.6 of the size wide, the mask fully covered.
double ms_text_advance(const char* text, double pixels) {
  return 0.6 * pixels * static_cast<double>(std::strlen(text));
}

// "ab" at 10 px: the advance is 12, so the width is 13, the height 12 and the ascent 9.
void ms_text_box(const char* text, double pixels, int* width, int* height, int* ascent) {
  *width = static_cast<int>(std::ceil(ms_text_advance(text, pixels))) + 1;
  *height = static_cast<int>(std::ceil(1.2 * pixels));
  *ascent = static_cast<int>(std::ceil(0.9 * pixels));
}

void ms_text_mask(const char*, double, std::uint8_t* out, int width, int height, int) {
  // Every byte of the width*height mask is set to 255, so each glyph covers its whole box.
  std::memset(out, 255, static_cast<std::size_t>(width) * height);
}

void ms_attach(void*) {}

}  // extern "C"
