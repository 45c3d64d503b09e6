// The windows and controls of the program, as the application sees them.
//
// Positions and sizes are in twips and describe the whole window, frame
// included. A real toolkit and the recording test double both implement
// these interfaces; the application code never sees which.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace moonshade::platform {

class Form {
 public:
  virtual ~Form() = default;

  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Left(int twips) = 0;
  virtual void Top(int twips) = 0;
  virtual void Width(int twips) = 0;
  virtual void Height(int twips) = 0;

  // Shows the window, modeless.
  virtual void Show() = 0;
  virtual bool Visible() const = 0;

  virtual std::string Caption() const = 0;

  // The drawing surface of the window's client area.
  virtual Canvas& canvas() = 0;
};

class Label {
 public:
  virtual ~Label() = default;
  virtual void Caption(const std::string& text) = 0;
  virtual std::string Caption() const = 0;
};

class TextBox {
 public:
  virtual ~TextBox() = default;
  // Showing the box puts it on screen at once, even if the caller then
  // computes for a while without returning to the event loop.
  virtual void Visible(bool on) = 0;
  virtual bool Visible() const = 0;
  virtual void Text(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

class ScrollBar {
 public:
  virtual ~ScrollBar() = default;
  virtual int Value() const = 0;
  // Sets the value programmatically; does not run the change handler.
  virtual void Value(int value) = 0;
  virtual int Min() const = 0;
  virtual int Max() const = 0;
  // Runs when the user has changed the value: an arrow, the track, a key,
  // or the end of a drag of the thumb.
  virtual void on_change(std::function<void()> handler) = 0;
  // What a screen reader calls the bar, and its value in words, in the units
  // the window shows it in. A platform that has no screen readers to tell
  // keeps nothing.
  virtual void spoken(const std::string& name, const std::string& value) {
    static_cast<void>(name);
    static_cast<void>(value);
  }
};

class Button {
 public:
  virtual ~Button() = default;
  virtual std::string Caption() const = 0;
  virtual void on_click(std::function<void()> handler) = 0;
};

// The introduction window: START, and beside it the classroom view's
// button.
struct IntroductionForm {
  Form& form;
  Label& Label1;
  Label& Label2;
  Button& Command1;
  Button& Command2;
};

// The controls panel's design, which every platform builds: each bar's
// range, its steps for a click on the track and on an arrow, and its value
// when the panel opens; and the text of the box shown while a picture is
// being computed.
inline constexpr BarDesign kIntensityBar{10, 100, 10, 1, 50};
inline constexpr BarDesign kGlossinessBar{0, 200, 20, 1, 5};
inline constexpr BarDesign kAngleBar{-70, 70, 1, 1, 2};
inline constexpr Text kBusyText = MOONSHADE_TEXT("Controls", "Wait for calculations");

// The captions of the windows and of their buttons, which every platform
// gives them (translated, see Host::translate).
inline constexpr Text kIntroductionCaption = MOONSHADE_TEXT("Introduction", "INTRODUCTION");
inline constexpr Text kStartCaption = MOONSHADE_TEXT("Introduction", "START");
inline constexpr Text kClassroomCaption = MOONSHADE_TEXT("Introduction", "CLASSROOM VIEW");
inline constexpr Text kMoonCaption = MOONSHADE_TEXT("Moon", "MOON");
inline constexpr Text kControlsCaption = MOONSHADE_TEXT("Controls", "CONTROLS");
inline constexpr Text kEndCaption = MOONSHADE_TEXT("Controls", "END");
inline constexpr Text kPositionCaption =
    MOONSHADE_TEXT("Position", "Position of Sun, Moon and Earth");
inline constexpr Text kGlossinessCaption = MOONSHADE_TEXT("Glossiness", "Glossiness");

// The controls panel.
struct ControlsForm {
  Form& form;
  ScrollBar& apostash;
  ScrollBar& glossiness;
  ScrollBar& zthesis;
  Label& Label1;
  Label& Label2;
  Label& Label5;
  TextBox& Text1;
  Button& Command1;
};

// The classroom view's window (platform/classroom.h).
struct ClassroomForm;

// Everything the application needs from the platform.
class Host : public Messages {
 public:
  virtual int screen_width_twips() const = 0;
  virtual int screen_height_twips() const = 0;
  // Ends the program at once.
  virtual void end_program() = 0;
  // `text` in the language the windows speak; its English source when that
  // language has no translation of it.
  virtual std::string translate(const Text& text) const = 0;

  virtual IntroductionForm EISAGOGI() = 0;
  virtual Form& polygoniki() = 0;
  virtual ControlsForm rithmisi() = 0;
  virtual Form& positioning() = 0;
  virtual Form& glossichart() = 0;
  // The classroom view's window, made on first use.
  virtual ClassroomForm classroom() = 0;
};

}  // namespace moonshade::platform
