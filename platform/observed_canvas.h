// Every drawing call a surface takes, told to an observer under one name and
// with one encoding of its arguments. Recording and hashing both hear calls
// this way, so what the one logs is what the other hashes.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas.h"

namespace moonshade::platform {

class CallObserver {
 public:
  // A call by its name, with its arguments as doubles (floats widened,
  // colours and integer settings converted, a switch as 1 or 0) and, for
  // Print, its text (its arguments: the position it prints at).
  virtual void heard(std::string_view name, std::span<const double> args,
                     std::string_view text) = 0;

 protected:
  ~CallObserver() = default;
};

// `Surface` with each drawing call told to an observer before the surface
// takes it. The getters, TextWidth and shown_rows draw nothing and are not
// told.
template <class Surface>
class Observed : public Surface {
 public:
  template <class... Args>
  explicit Observed(CallObserver& observer, Args&&... args)
      : Surface(std::forward<Args>(args)...), observer_(observer) {}

  using Surface::CurrentX;
  using Surface::CurrentY;
  using Surface::DrawWidth;
  using Surface::ForeColor;

  void Scale(float x1, float y1, float x2, float y2) override {
    tell("Scale", {x1, y1, x2, y2});
    Surface::Scale(x1, y1, x2, y2);
  }
  void Cls() override {
    tell("Cls", {});
    Surface::Cls();
  }
  void Line(float x1, float y1, float x2, float y2) override {
    tell("Line", {x1, y1, x2, y2});
    Surface::Line(x1, y1, x2, y2);
  }
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    tell("Line", {x1, y1, x2, y2, static_cast<double>(colour)});
    Surface::Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    tell("Circle", {x, y, radius, static_cast<double>(colour)});
    Surface::Circle(x, y, radius, colour);
  }
  void CurrentX(float x) override {
    tell("CurrentX", {x});
    Surface::CurrentX(x);
  }
  void CurrentY(float y) override {
    tell("CurrentY", {y});
    Surface::CurrentY(y);
  }
  // With the position it prints at, read before the surface prints.
  void Print(const std::string& text) override {
    tell("Print", {this->CurrentX(), this->CurrentY()}, text);
    Surface::Print(text);
  }
  void ForeColor(Colour colour) override {
    tell("ForeColor", {static_cast<double>(colour)});
    Surface::ForeColor(colour);
  }
  void FillColor(Colour colour) override {
    tell("FillColor", {static_cast<double>(colour)});
    Surface::FillColor(colour);
  }
  void FillStyle(int style) override {
    tell("FillStyle", {static_cast<double>(style)});
    Surface::FillStyle(style);
  }
  void DrawStyle(int style) override {
    tell("DrawStyle", {static_cast<double>(style)});
    Surface::DrawStyle(style);
  }
  // The width asked for, whatever the surface keeps.
  void DrawWidth(int width) override {
    tell("DrawWidth", {static_cast<double>(width)});
    Surface::DrawWidth(width);
  }
  void AutoRedraw(bool on) override {
    tell("AutoRedraw", {on ? 1.0 : 0.0});
    Surface::AutoRedraw(on);
  }

 private:
  void tell(std::string_view name, std::initializer_list<double> args, std::string_view text = {}) {
    observer_.heard(name, std::span<const double>(args.begin(), args.size()), text);
  }

  CallObserver& observer_;
};

}  // namespace moonshade::platform
