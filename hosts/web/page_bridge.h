// The page's side of the browser platform: the functions the program calls
// to make and change the page's elements (written in JavaScript, in
// page_library.js), and the entry points the page calls back.
//
// Elements are named by small numbers the program gives them. Lengths are in
// CSS pixels; a canvas's pixels are device pixels.
#pragma once

#include <cstdint>

// The kinds of elements, of inputs and of parts, and the DOM ids the page
// treats in a way of its own: made from the table the page's script is made
// from (page_names.json).
#include "hosts/web/page_names.h"

extern "C" {

// Makes element `id` of `kind` inside element `parent` (-1: the page), with
// the DOM id `dom_id` and its first text.
void ms_make(int id, int kind, int parent, const char* dom_id, const char* text);
// Places an element inside its parent.
void ms_place(int id, double left, double top, double width, double height);
void ms_show(int id, int visible);
void ms_text(int id, const char* text);
// A tooltip.
void ms_tooltip(int id, const char* text);
// The font of a label, a button or the busy notice, in points.
void ms_font(int id, double points, int bold, int italic);
// A window's or a surface's background colour, 0xRRGGBB.
void ms_background(int id, int rgb);
// A scroll bar's range, steps and value.
void ms_bar(int id, int min, int max, int small_change, int large_change, int value);
// What a screen reader calls a scroll bar, and its value in words.
void ms_bar_words(int id, const char* name, const char* value_text);
// Whether a window takes input: one that does not is out of the Tab order
// and the pointer's way, and hidden from screen readers.
void ms_usable(int id, int usable);
// A setting's words (`name` is what a screen reader calls its slider and
// box), slider positions and number box, and its value shown.
void ms_setting(int id, const char* title, const char* name, const char* unit, const char* low_end,
                const char* high_end, int positions, double box_min, double box_max,
                double box_step, int decimals);
void ms_setting_value(int id, int position, double shown);
// A setting's value in words, as a screen reader speaks it.
void ms_value_text(int id, const char* text);
// Whether a setting takes input: a disabled one is greyed, out of the Tab
// order and announced as unavailable.
void ms_enabled(int id, int enabled);
// A choice's options, separated by newlines, and the one chosen.
void ms_choice(int id, const char* title, const char* options, int chosen);
// Whether a switch is pressed.
void ms_pressed(int id, int pressed);
// A picture's description, for those who cannot see it.
void ms_description(int id, const char* text);
// A label whose changes screen readers announce once they have settled.
void ms_live(int id);

// The classroom view. Its inside (less its title bar) in CSS pixels, and
// the device pixel ratio.
void ms_view_inside(int id, double* width, double* height, double* ratio);
// The area its parts take: the view scrolls when it is larger than the inside.
void ms_view_area(int id, double width, double height);
// An element of the view at its place in the area, with its text's size in
// CSS pixels, or hidden (out of sight and of the keyboard's way).
void ms_arrange(int id, double left, double top, double width, double height, double font_px,
                int bold, int shown);
// A part of a setting or a choice (MsPart), placed inside the element.
void ms_arrange_part(int id, int part, double left, double top, double width, double height,
                     double font_px, int bold);
// The view's colours, each red + 256 green + 65536 blue as the program's
// colours are: its background, its text, the keyboard focus's outline and
// the notices.
void ms_view_colours(int id, int window, int text, int highlight, int notice);
// The width of `text` in CSS pixels at `pixels` of them in the view's font.
double ms_text_width(const char* text, double pixels, int bold);
// The device pixels a surface has now, and its device pixel ratio.
void ms_surface_size(int id, int* width, int* height, double* ratio);
// Puts `pixels` (R, G, B, A bytes, width x height) on the surface.
void ms_present(int id, const std::uint8_t* pixels, int width, int height);
// How much wider and higher a window shown now is than its canvas (its
// border and title bar), in CSS pixels, and the device pixel ratio; all
// zero when no window is shown.
void ms_window_frame(double* width, double* height, double* ratio);

// The browser window's size in CSS pixels.
int ms_screen_width();
int ms_screen_height();
// A modal dialog with OK; returns once the user has closed it.
void ms_message_box(const char* text);
// `value` with exactly `decimals` decimals, no grouping, in the page's
// language's number format, into `out` (NUL-terminated, at most `capacity`
// bytes).
void ms_format_number(double value, int decimals, char* out, int capacity);
// The page's language code ("en", "el-GR", ...).
void ms_page_language(char* out, int capacity);
// The name of the windows' close buttons, for the page's language.
void ms_close_label(const char* text);
// The page's title, which its message dialog also bears, and the name of
// the dialog's button, in the page's language.
void ms_page_texts(const char* title, const char* ok);
// The page's address's query (location.search, with its '?') into `out`,
// NUL-terminated, cut to `capacity` bytes; the bytes it needs, with its NUL,
// are returned.
int ms_page_query(char* out, int capacity);
// Puts the page's own address with `query` (no '?') on the clipboard.
void ms_copy_link(const char* query);
// The closing screen after END: its text and its link to start again.
void ms_close_program(const char* text, const char* start_again);

// Text: the advance of `text` at a font size of `pixels`, in device pixels,
// and its coverage: `ms_text_box` gives the mask's width, height and ascent,
// `ms_text_mask` writes width x height coverage bytes.
double ms_text_advance(const char* text, double pixels);
void ms_text_box(const char* text, double pixels, int* width, int* height, int* ascent);
void ms_text_mask(const char* text, double pixels, std::uint8_t* out, int width, int height,
                  int ascent);

// Hands the page the program it calls back with the functions below.
void ms_attach(void* program);

// Called by the page: the user's input on element `id` (a click, a bar's or
// a setting's new value, a choice, a number typed; see MsInput), with its
// value.
void ms_input(void* program, int id, int what, double value);
// Called by the page when the browser window or a surface has a new size:
// everything is arranged and drawn again, and shown at the next ms_show_pictures.
void ms_resized(void* program);
// Called by the page: every picture drawn since it was last shown, shown.
void ms_show_pictures(void* program);
// Called by the page while it has nothing else to do: START's pictures, the
// memory they need and the classroom view readied a step further before
// their first use; whether steps remain.
int ms_prepare(void* program);
}
