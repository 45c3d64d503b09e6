// The classroom view's window as the application sees it: two Moons with
// their read-outs and lobe charts, one position diagram, two brightness
// charts, a slider with a number box for each value, presets, switches and a
// short guide. The application works out where every part goes (a
// `ViewLayout`) from the window's size and the host's measure of text; the
// host only puts its widgets there. The window is resizable; the
// application draws every picture at the size it has now.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace moonshade::platform {

// ---- layout: where the view puts each part, worked out by the application

// What an element of the view is.
enum class ElementKind { kText, kPicture, kControl, kChart };

// A rectangle in device-independent pixels of the view, from its top left.
struct ViewRect {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool operator==(const ViewRect&) const = default;
};

// One part of the view. Names are those of `kClassroomElements`; a part of
// a control is named after it, with a suffix (".title", ".slider", ".box",
// ".low", ".high" of a setting; ".title", ".box" of a choice).
struct ViewElement {
  std::string name;
  ElementKind kind = ElementKind::kText;
  ViewRect rect;
  // The size of its text in device-independent pixels (a chart's labels,
  // a control's caption); 0 for a picture.
  double font_px = 0;
  bool bold = false;
  // For text: the box its lines take as drawn (the layout's measure), inside
  // `rect`.
  ViewRect ink;
  // False when the window has no room for it: the host hides it.
  bool shown = true;
};

// The whole arrangement: the area it takes (larger than the window only
// below the smallest size the view is designed for: the host then scrolls)
// and every element, shown or not.
struct ViewLayout {
  double width = 0, height = 0;
  // One device-independent pixel in device pixels.
  double pixel_ratio = 1.0;
  std::vector<ViewElement> elements;
  // The element called `name`, or null.
  const ViewElement* find(std::string_view name) const;
};

// What the view shows: everything, the two Moons with their read-outs and
// the buttons that switch back, or (for a handout) only Moons and read-outs.
enum class Arrangement { kEverything, kMoonsOnly, kMoonsWithReadouts };
// The night sky, or the bright room's: no large black area.
enum class Scheme { kNightSky, kBrightRoom };

// The colours of a scheme, 0xRRGGBB as `RGB` makes them.
struct ViewColours {
  Colour window, text, sky, paper, highlight, notice;
};

// A picture of the view: its canvas and its size in device pixels.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual Canvas& canvas() = 0;
  virtual int pixel_width() const = 0;
  virtual int pixel_height() const = 0;
  // The size of the text its canvas prints, in device pixels.
  virtual void text_pixels(double pixels) = 0;
  // The colour Cls clears it to.
  virtual void background(Colour colour) = 0;
  // A one-line description for those who cannot see it (screen readers).
  virtual void description(const std::string& text) = 0;
};

// The words a setting shows: its title, the unit after the number, the
// words at the slider's two ends and a one-sentence tooltip; `name` is what a
// screen reader calls it ("Moon B surface").
struct SettingTexts {
  std::string title, unit, low_end, high_end, tooltip, name;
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
  // The value in words, as a screen reader speaks it ("glossiness 0.01,
  // smooth"); given after every change.
  virtual void value_text(const std::string& text) = 0;
  // Whether the user can change it: a disabled setting is greyed, out of the
  // keyboard's and the pointer's reach and announced as unavailable; its
  // value stays as it was.
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool enabled) = 0;
};

// A choice among a few named options, the first one 0.
class Choice {
 public:
  virtual ~Choice() = default;
  virtual int Value() const = 0;
  // Chooses programmatically; does not run the change handler.
  virtual void Value(int value) = 0;
  // `title` is also its name for screen readers ("Moon B surface law").
  virtual void describe(const std::string& title, const std::vector<std::string>& options,
                        const std::string& tooltip) = 0;
  // Runs after the user has chosen another option.
  virtual void on_change(std::function<void()> handler) = 0;
};

// A switch: a button that stays pressed while it is on.
class Toggle {
 public:
  virtual ~Toggle() = default;
  virtual bool On() const = 0;
  // Sets it programmatically; does not run the change handler.
  virtual void On(bool on) = 0;
  virtual void texts(const std::string& caption, const std::string& tooltip) = 0;
  // Runs after the user has switched it.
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
  // Runs when the window has a new size.
  virtual void on_resize(std::function<void()> handler) = 0;

  // Its inside in device-independent pixels, and one of those in device
  // pixels.
  virtual double view_width() const = 0;
  virtual double view_height() const = 0;
  virtual double pixel_ratio() const = 0;
  // The width of `text` in device-independent pixels at a size of `pixels`
  // of them, in the window's font.
  virtual double text_width(const std::string& text, double pixels, bool bold) const = 0;
  // Puts every part where `layout` says, hides those it does not show, and
  // lets the view scroll when the layout is larger than the window.
  virtual void arrange(const ViewLayout& layout) = 0;
  // The window's colours.
  virtual void colours(const ViewColours& colours) = 0;
  // Whether it can save a picture of itself (the "save" action shows), and
  // asking where and what to save.
  virtual bool saves_pictures() const = 0;
  virtual void save_picture() = 0;
  // Puts a link to what is on screen on the clipboard: the page's own
  // address with `query` (no '?'), or, where the program has no address,
  // `command_line`, which opens the same view.
  virtual void copy_link(const std::string& query, const std::string& command_line) = 0;
};

struct ClassroomForm;

// Draws the whole view with the current settings onto another form (a copy
// of the window at another size, for a saved picture), in `arrangement`.
using ClassroomPainter = std::function<void(ClassroomForm& copy, Arrangement arrangement)>;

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
  // The whole Moon's brightness against its phase, and the sentence under
  // it on half phase.
  Picture& phase;
  Label& phase_readout;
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
  // Where both Moons are seen from: the Earth, or close up.
  Choice& seen_from;
  Action& mirror;
  Action& polished;
  Action& rough;
  Action& low_light;
  Action& full_moon;
  // Saves a picture (shown when the window saves pictures).
  Action& save;
  // Copies a link that opens the view as it is now.
  Action& copy_link;
  // Shows the guide; the Moons alone, large; the bright room's scheme.
  Toggle& guide_switch;
  Toggle& moons_only;
  Toggle& bright_room;
  // What to look for, and the package's notices of the last pictures.
  Label& guide;
  Label& notices;
  // Where the window learns how to draw a copy of itself.
  std::function<void(ClassroomPainter)> set_painter;
};

}  // namespace moonshade::platform
