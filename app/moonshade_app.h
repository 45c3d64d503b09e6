// The demonstration's windows and their handlers: the introduction window
// with START, the layout of the four working windows, the controls panel and
// the scene run, on top of the graphics package.
#pragma once

#include "kernel/package.h"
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
  // END: the program ends at once.
  void rithmisi_Command1_Click();

  // Builds the picture from nothing: lays out the windows and draws the
  // position diagram for the angle on the panel.
  void run_scene();
  // Places, sizes, scales and shows the four working windows so that they
  // tile the screen; each size is read back from its window.
  void lay_out_windows();

  // The panel; the first touch loads it (its Form_Load runs once).
  platform::ControlsForm rithmisi();

  Package pkg;
  double pi = 0.0;

 private:
  // Fills the panel's read-outs.
  void rithmisi_Form_Load();

  platform::Host& host_;
  bool panel_loaded_ = false;
};

}  // namespace moonshade
