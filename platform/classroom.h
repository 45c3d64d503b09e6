// The classroom view's window as the application sees it: two Moons side by
// side with their read-outs and lobe charts, one position diagram, a slider
// with a number box for each value, presets and a short guide. The window
// is resizable; the application draws every picture at the size it has now.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/windows.h"

namespace moonshade::platform {

// A picture of the view: its canvas and its size in device pixels.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual Canvas& canvas() = 0;
  virtual int pixel_width() const = 0;
  virtual int pixel_height() const = 0;
};

// How a value runs on its slider: one slider position per step from `min`
// up to `fine_until`, then one per `coarse_step` steps up to `max` (which
// always has a position of its own). The number box shows value * `shown`
// with `decimals` decimals and takes any step.
struct SettingDesign {
  int min, max, fine_until, coarse_step;
  double shown;
  int decimals;
};

// The number of slider positions, the position a value takes (the nearest
// one below it between two coarse positions) and the value at a position.
int slider_positions(const SettingDesign& d);
int slider_position(const SettingDesign& d, int value);
int value_at_position(const SettingDesign& d, int position);

// The words a setting shows: its title, the unit after the number, the
// words at the slider's two ends and a one-sentence tooltip.
struct SettingTexts {
  std::string title, unit, low_end, high_end, tooltip;
};

// A value set with a slider and a number box, both showing it.
class Setting {
 public:
  virtual ~Setting() = default;
  // The value in steps (the number box shows it times `shown`).
  virtual int Value() const = 0;
  // Sets the value programmatically; does not run the change handler.
  virtual void Value(int value) = 0;
  // The value's range and slider, and its words.
  virtual void describe(const SettingDesign& design, const SettingTexts& texts) = 0;
  // Runs after every change by the user, each step of a drag included.
  virtual void on_change(std::function<void()> handler) = 0;
};

// A choice among a few named options, the first one 0.
class Choice {
 public:
  virtual ~Choice() = default;
  virtual int Value() const = 0;
  // Chooses programmatically; does not run the change handler.
  virtual void Value(int value) = 0;
  virtual void describe(const std::string& title, const std::vector<std::string>& options,
                        const std::string& tooltip) = 0;
  // Runs after the user has chosen another option.
  virtual void on_change(std::function<void()> handler) = 0;
};

// A push button whose caption and tooltip the application gives.
class Action {
 public:
  virtual ~Action() = default;
  virtual void texts(const std::string& caption, const std::string& tooltip) = 0;
  virtual void on_click(std::function<void()> handler) = 0;
};

// The window itself: shown or brought to the front, its title, and what
// runs once the user has closed it.
class ClassroomWindow {
 public:
  virtual ~ClassroomWindow() = default;
  virtual void Show() = 0;
  virtual bool Visible() const = 0;
  virtual void Caption(const std::string& text) = 0;
  virtual void on_close(std::function<void()> handler) = 0;
  // Runs when the window's pictures have a new size.
  virtual void on_resize(std::function<void()> handler) = 0;
};

struct ClassroomForm;

// Draws the whole view with the current settings onto another form (a copy
// of the window at another size, for a saved picture).
using ClassroomPainter = std::function<void(ClassroomForm& copy)>;

struct ClassroomForm {
  ClassroomWindow& window;
  Picture& moon_a;
  Picture& moon_b;
  Picture& lobe_a;
  Picture& lobe_b;
  Picture& positions;
  // The disc's mean brightness against the glossiness, and the brightness
  // along the disc's diameter towards the Sun.
  Picture& curve;
  Picture& profile;
  Label& title_a;
  Label& title_b;
  Label& readout_a;
  Label& readout_b;
  Setting& glossiness_a;
  Setting& glossiness_b;
  Setting& intensity;
  Setting& angle;
  // Each Moon's reflection law: the model, matte or the real Moon's.
  Choice& law_a;
  Choice& law_b;
  Action& mirror;
  Action& polished;
  Action& rough;
  Action& low_light;
  // What to look for, and the package's notices of the last pictures.
  Label& guide;
  Label& notices;
  // Where the window learns how to draw a copy of itself.
  std::function<void(ClassroomPainter)> set_painter;
};

}  // namespace moonshade::platform
