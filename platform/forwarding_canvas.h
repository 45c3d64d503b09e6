// A surface that hands every call on to another one and keeps nothing of
// its own: the settings read back are the target's. A surface that watches
// what is drawn derives from it and overrides only the calls it notes,
// passing them on through this class.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace moonshade::platform {

class ForwardingCanvas : public Canvas {
 public:
  explicit ForwardingCanvas(Canvas& target) : target_(target) {}

  Canvas& target() const { return target_; }

  void Scale(float x1, float y1, float x2, float y2) override { target_.Scale(x1, y1, x2, y2); }
  float ScaleLeft() const override { return target_.ScaleLeft(); }
  float ScaleTop() const override { return target_.ScaleTop(); }
  float ScaleWidth() const override { return target_.ScaleWidth(); }
  float ScaleHeight() const override { return target_.ScaleHeight(); }
  void Cls() override { target_.Cls(); }
  void Line(float x1, float y1, float x2, float y2) override { target_.Line(x1, y1, x2, y2); }
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    target_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    target_.Circle(x, y, radius, colour);
  }
  void CurrentX(float x) override { target_.CurrentX(x); }
  void CurrentY(float y) override { target_.CurrentY(y); }
  float CurrentX() const override { return target_.CurrentX(); }
  float CurrentY() const override { return target_.CurrentY(); }
  void Print(const std::string& text) override { target_.Print(text); }
  void ForeColor(Colour colour) override { target_.ForeColor(colour); }
  Colour ForeColor() const override { return target_.ForeColor(); }
  void FillColor(Colour colour) override { target_.FillColor(colour); }
  void FillStyle(int style) override { target_.FillStyle(style); }
  void DrawStyle(int style) override { target_.DrawStyle(style); }
  void DrawWidth(int width) override { target_.DrawWidth(width); }
  int DrawWidth() const override { return target_.DrawWidth(); }
  void AutoRedraw(bool on) override { target_.AutoRedraw(on); }
  ShownRows shown_rows() override { return target_.shown_rows(); }

 private:
  Canvas& target_;
};

}  // namespace moonshade::platform
