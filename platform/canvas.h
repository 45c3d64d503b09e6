// The drawing surface the graphics package and the charts draw on.
//
// Coordinates are the surface's user units (set by Scale), single precision.
// Colours are RGB values r + 256*g + 65536*b; the fill may pass components
// above 255, so the type is wider than 32 bits.
#pragma once

#include <cstdint>
#include <string>

namespace moonshade::platform {

using Colour = std::int64_t;

// r + 256*g + 256^2*b, computed without overflow for any 16-bit component.
constexpr Colour RGB(std::int64_t r, std::int64_t g, std::int64_t b) {
  return r + 256 * g + 65536 * b;
}

// The part of a surface's user y range that its picture shows, and how high
// one of its device rows is: what a polygon fill needs to leave out the scan
// lines nobody would see and to walk no more of them than the rows can show.
struct ShownRows {
  // A horizontal line drawn at DrawWidth 1 can put pixels on the picture only
  // where low <= y <= high; nothing shows when low > high (no picture, or a
  // scale of no width or height).
  double low = 1.0, high = 0.0;
  // The height of one device row in user units, above 0 when anything shows.
  double row = 0.0;

  bool shows_nothing() const { return !(low <= high); }
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the
  // bottom-right. ScaleWidth = x2 - x1, ScaleHeight = y2 - y1.
  virtual void Scale(float x1, float y1, float x2, float y2) = 0;
  virtual float ScaleLeft() const = 0;
  virtual float ScaleTop() const = 0;
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;

  // Erases the surface to its background colour.
  virtual void Cls() = 0;

  // A segment DrawWidth pixels wide, in ForeColor or in the given colour.
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;

  // A circle outlined in `colour`, filled with FillColor while FillStyle is 0.
  virtual void Circle(float x, float y, float radius, Colour colour) = 0;

  // Text printed at (CurrentX, CurrentY) in ForeColor.
  virtual void CurrentX(float x) = 0;
  virtual void CurrentY(float y) = 0;
  virtual float CurrentX() const = 0;
  virtual float CurrentY() const = 0;
  virtual void Print(const std::string& text) = 0;

  virtual void ForeColor(Colour colour) = 0;
  virtual Colour ForeColor() const = 0;
  virtual void FillColor(Colour colour) = 0;
  virtual void FillStyle(int style) = 0;
  virtual void DrawStyle(int style) = 0;
  virtual void DrawWidth(int width) = 0;
  virtual int DrawWidth() const = 0;
  virtual void AutoRedraw(bool on) = 0;

  // What the surface's picture shows of its user y (see ShownRows), brought
  // up to date with the surface's size and scale.
  virtual ShownRows shown_rows() = 0;
};

}  // namespace moonshade::platform
