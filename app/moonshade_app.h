// The demonstration's windows and their handlers: the introduction window
// with START, the layout of the four working windows, the controls panel and
// the scene run, on top of the graphics package.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "app/classroom_view.h"
#include "app/lesson_link.h"
#include "package/operations.h"
#include "platform/windows.h"

namespace moonshade {

class MoonshadeApp {
 public:
  // Wires START and END and gives the introduction window its texts.
  explicit MoonshadeApp(platform::Host& host);
  MoonshadeApp(const MoonshadeApp&) = delete;
  MoonshadeApp& operator=(const MoonshadeApp&) = delete;

  // The introduction window fills the screen and shows.
  void EISAGOGI_Form_Load();
  // START.
  void EISAGOGI_Command1_Click();
  // CLASSROOM VIEW: opens the classroom view. Closing it brings the
  // introduction window back, or ends the program when the view was opened
  // directly (`opened_directly`, from the command line).
  void EISAGOGI_Command2_Click();
  void open_classroom(bool opened_directly);
  // Opens what `pairs` (the page's address, the desktop's options; see
  // app/lesson_link.h) ask for: the classroom view on their lesson, opened
  // directly, saying what was wrong with them; or, when they ask for no
  // classroom view, the introduction window.
  void open(const KeyValues& pairs);
  // The classroom view once it has been made (opened, or prepared).
  ClassroomView* classroom() { return classroom_.get(); }
  // Readies the classroom view ahead of its first opening, one step a call:
  // makes it (hidden), then works out what opening it needs at any size.
  // Returns whether steps remain. A host whose first opening is slow (code
  // the page's browser has not yet compiled) calls it while it has nothing
  // else to do.
  bool prepare_classroom();
  // END: the program ends at once.
  void rithmisi_Command1_Click();

  // START: builds the whole scene from nothing, draws the shaded Moon and
  // reports the maximum reflected intensity.
  void run_scene();
  // Shows the largest grey of the last picture in a message box.
  void report_maximum_intensity();
  // The largest grey of the last picture, up to polygon_counter inclusive.
  double maximum_intensity() const;
  // Builds the next picture in segment 2 while segment 1 still shows the
  // old one, swaps them, redraws and reports.
  void redisplay_scene();

  // The panel's change handlers.
  void apostash_Change();
  void glossiness_Change();
  void zthesis_Change();
  // Places, sizes, scales and shows the four working windows so that they
  // tile the screen; each size is read back from its window. A screen side
  // outside 1..2^20 twips is taken as the nearer end of that range.
  void lay_out_windows();
  // The MOON window's size as lay_out_windows gives it, in twips: its height
  // on a screen `screen_height` twips high, and its width for the height the
  // window then has (read back from the window, in the host's whole pixels).
  // A host can size a picture of the window with them before START.
  static int moon_window_height(int screen_height);
  static int moon_window_width(int moon_height);
  // The sizes in twips, width and height, lay_out_windows gives the MOON
  // window, the position diagram under it and the chart beside that on a
  // screen of these sides, when the windows take the sizes they are given.
  static std::array<std::pair<int, int>, 3> start_window_sizes(int screen_width, int screen_height);

  // The surface glossiness for a glossiness bar value, in single precision.
  static double glossiness_from_bar(int value);
  // The light's intensity for an intensity bar value.
  static double intensity_from_bar(int value);

  // The panel; the first touch loads it (its Form_Load runs once).
  platform::ControlsForm rithmisi();

  Package pkg;

 private:
  // Opens the classroom view, made first when need be, with `open`.
  void open_classroom(bool opened_directly, const std::function<void(ClassroomView&)>& open);
  ClassroomView& make_classroom();
  // Fills the panel's read-outs.
  void rithmisi_Form_Load();

  // The steps of START: the package prepared for the scene on the Moon
  // window's canvas; the Moon drawn and reported.
  void prepare_package(platform::Canvas& moon);
  void draw_moon(platform::Canvas& moon);

  // The read-outs of the glossiness and the angle, as START and the bars'
  // handlers write them.
  void show_glossiness(const platform::ControlsForm& panel, double k);
  void show_angle(const platform::ControlsForm& panel, int angle, bool with_degree_sign);
  // Tells screen readers each bar's name, the words of the read-out beside
  // it, and its value in the units the read-out shows.
  void speak_bars(const platform::ControlsForm& panel);
  // The busy box around a redisplay.
  void redisplay_while_busy(const platform::ControlsForm& panel);

  platform::Host& host_;
  bool panel_loaded_ = false;
  std::unique_ptr<ClassroomView> classroom_;
  bool classroom_direct_ = false;
};

}  // namespace moonshade
