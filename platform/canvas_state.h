// What every drawing surface remembers between calls: its scale, the
// current position, the pen and fill settings. The settings are kept here
// once, with one rule each, for the Qt surface and the recording one alike.
#pragma once

#include <cmath>

#include "platform/canvas.h"

namespace moonshade::platform {

// The pen width a surface draws with when `requested` is asked for: at
// least one pixel, so that a line is never invisible.
constexpr int pen_width(int requested) {
  return requested < 1 ? 1 : requested;
}

struct CanvasState {
  // A fresh surface has the scale of a 0..1 square with y up.
  float left = 0.0f, top = 1.0f, width = 1.0f, height = -1.0f;
  float current_x = 0.0f, current_y = 0.0f;
  Colour fore = 0;
  Colour fill = 0;
  int fill_style = 1;  // transparent until set to 0
  int draw_style = 0;
  int draw_width = 1;  // always pen_width of what was asked for
  // Only remembered: a surface keeps its picture either way.
  bool auto_redraw = false;
};

// What a surface with the scale in `state` shows on a picture `rows` device
// rows high, where a horizontal line reaches `reach` rows beyond the row its
// y falls in: the scale's y range widened by `reach` rows at either end.
// Nothing shows without rows, or with a scale of no width or height or one
// that is not finite.
inline ShownRows rows_shown(const CanvasState& state, int rows, double reach) {
  const double left = state.left, top = state.top, width = state.width, height = state.height;
  if (rows <= 0 || width == 0.0 || height == 0.0 || !std::isfinite(left) || !std::isfinite(top) ||
      !std::isfinite(width) || !std::isfinite(height) || !(reach >= 0.0))
    return {};
  // One row in user units, signed as the scale's height.
  const double unit = height / rows;
  const double first = top - unit * reach, last = top + height + unit * reach;
  return {std::fmin(first, last), std::fmax(first, last), std::fabs(unit)};
}

// A surface whose settings are a CanvasState. It answers every setting of
// the Canvas interface itself; a surface that draws adds the drawing, and
// one that must do something when the scale changes overrides
// scale_changed.
class StatefulCanvas : public Canvas {
 public:
  const CanvasState& state() const { return state_; }

  void Scale(float x1, float y1, float x2, float y2) override {
    state_.left = x1;
    state_.top = y1;
    state_.width = x2 - x1;
    state_.height = y2 - y1;
    scale_changed();
  }
  float ScaleLeft() const override { return state_.left; }
  float ScaleTop() const override { return state_.top; }
  float ScaleWidth() const override { return state_.width; }
  float ScaleHeight() const override { return state_.height; }

  void CurrentX(float x) override { state_.current_x = x; }
  void CurrentY(float y) override { state_.current_y = y; }
  float CurrentX() const override { return state_.current_x; }
  float CurrentY() const override { return state_.current_y; }

  void ForeColor(Colour colour) override { state_.fore = colour; }
  Colour ForeColor() const override { return state_.fore; }
  void FillColor(Colour colour) override { state_.fill = colour; }
  void FillStyle(int style) override { state_.fill_style = style; }
  void DrawStyle(int style) override { state_.draw_style = style; }
  void DrawWidth(int width) override { state_.draw_width = pen_width(width); }
  int DrawWidth() const override { return state_.draw_width; }
  void AutoRedraw(bool on) override { state_.auto_redraw = on; }

 protected:
  // Runs after Scale has stored the new scale.
  virtual void scale_changed() {}

 private:
  CanvasState state_;
};

}  // namespace moonshade::platform
