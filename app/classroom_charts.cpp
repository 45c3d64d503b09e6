#include "app/classroom_charts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "app/blank_canvas.h"
#include "app/classroom_texts.h"
#include "app/glossiness_chart.h"
#include "platform/canvas_state.h"
#include "platform/forwarding_canvas.h"
#include "platform/windows.h"

namespace moonshade {

namespace {

using platform::Colour;
using platform::RGB;
namespace tc = texts::classroom;

// Every colour a label is printed in stands out from the white paper by at
// least 4.5 : 1; each curve keeps its legend's colour.
constexpr Colour kLabelColour = RGB(20, 20, 20);
constexpr Colour kRayColour = RGB(200, 0, 0);
constexpr Colour kColourA = RGB(200, 30, 30);
constexpr Colour kColourB = RGB(30, 70, 220);
constexpr Colour kColourMatte = RGB(20, 120, 40);
constexpr Colour kColourLunar = RGB(170, 85, 0);
constexpr Colour kSunlightColour = RGB(230, 150, 0);
constexpr Colour kSunlightLabel = RGB(160, 90, 0);
constexpr Colour kAxisColour = RGB(60, 60, 60);
constexpr Colour kGridColour = RGB(225, 225, 225);

// A rectangle in device pixels, y downwards.
struct Box {
  double left, top, right, bottom;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

Box box_at(double x, double y, double width, double height) {
  return {x, y, x + width, y + height};
}

// Boxes that only touch (to rounding) do not overlap.
bool overlap(const Box& a, const Box& b) {
  constexpr double e = 1e-6;
  return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e &&
         b.top < a.bottom - e;
}

Box grown(const Box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// Whether the segment from (x1, y1) to (x2, y2) meets the box.
bool meets(const Box& b, double x1, double y1, double x2, double y2) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Whether a disc of radius r around (x, y) meets the box.
bool meets_disc(const Box& b, double x, double y, double r) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return dx * dx + dy * dy < r * r;
}

// The number of characters (code points) in UTF-8 text.
double code_points(const std::string& text) {
  return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// One chart's picture: it draws on its target, notes every line and circle
// in device pixels, and prints the labels only where they stay inside the
// picture, off each other and off everything drawn.
class Sheet : public platform::ForwardingCanvas {
 public:
  // `measure` is the canvas that measures text (the target itself, or the
  // real one when the target is blank).
  Sheet(platform::Canvas& target, platform::Canvas& measure, int width, int height, double text_px)
      : ForwardingCanvas(target),
        measure_(measure),
        width_(std::max(width, 1)),
        height_(std::max(height, 1)),
        text_(text_px > 0.0 && std::isfinite(text_px) ? text_px : 14.0) {}

  int pixel_width() const { return width_; }
  int pixel_height() const { return height_; }
  // The text's size, the height of its line, and the small gap between
  // neighbours, in device pixels.
  double text() const { return text_; }
  double line() const { return 1.2 * text_; }
  double gap() const { return 0.3 * text_; }
  // The picture's own edge, kept free of text.
  double edge() const { return 2.0; }

  double px(double x) const { return (x - ScaleLeft()) / ScaleWidth() * width_; }
  double py(double y) const { return (y - ScaleTop()) / ScaleHeight() * height_; }
  double user_x(double px) const { return ScaleLeft() + px / width_ * ScaleWidth(); }
  double user_y(double py) const { return ScaleTop() + py / height_ * ScaleHeight(); }
  // Device pixels in one user unit across.
  double pixels_per_unit() const { return std::abs(width_ / ScaleWidth()); }

  // How wide `text` prints, in device pixels; estimated on a canvas that
  // does not measure.
  double text_width(const std::string& text) const {
    const double units = measure_.TextWidth(text);
    const double across = std::abs(measure_.ScaleWidth());
    if (units > 0.0 && across > 0.0 && std::isfinite(units)) return units / across * width_;
    return 0.6 * text_ * code_points(text);
  }

  // `text` broken at its spaces into lines no wider than `width` pixels (a
  // word wider than that stands alone).
  std::vector<std::string> wrapped(const std::string& text, double width) const {
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      const std::string word = text.substr(start, end - start);
      const std::string joined = current.empty() ? word : current + " " + word;
      if (current.empty() || text_width(joined) <= width) {
        current = joined;
      } else {
        lines.push_back(current);
        current = word;
      }
      start = end + 1;
    }
    if (!current.empty() || lines.empty()) lines.push_back(current);
    return lines;
  }
  // The width of the widest line.
  double widest(const std::vector<std::string>& lines) const {
    double w = 0.0;
    for (const std::string& l : lines) w = std::max(w, text_width(l));
    return w;
  }

  // A clean picture: nothing drawn or printed on it any more.
  void Cls() override {
    strokes_.clear();
    discs_.clear();
    labels_.clear();
    ForwardingCanvas::Cls();
  }
  void Line(float x1, float y1, float x2, float y2) override {
    note(x1, y1, x2, y2);
    ForwardingCanvas::Line(x1, y1, x2, y2);
  }
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    note(x1, y1, x2, y2);
    ForwardingCanvas::Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    discs_.push_back({px(x), py(y), std::abs(radius) * pixels_per_unit() + pen()});
    ForwardingCanvas::Circle(x, y, radius, colour);
  }

  // The boxes of the labels printed since the picture was cleared.
  const std::vector<Box>& labels() const { return labels_; }

  // Whether a label's box lies inside the picture, off every label and
  // off everything drawn.
  bool free(const Box& b) const {
    if (b.left < edge() || b.top < edge() || b.right > width_ - edge() ||
        b.bottom > height_ - edge())
      return false;
    for (const Box& l : labels_)
      if (overlap(b, l)) return false;
    for (const Stroke& s : strokes_)
      if (meets(grown(b, s.half + 1.0), s.x1, s.y1, s.x2, s.y2)) return false;
    for (const Disc& d : discs_)
      if (meets_disc(grown(b, 1.0), d.x, d.y, d.r)) return false;
    return true;
  }

  // A text's box with its top-left corner at (x, y) pixels.
  Box text_box(double x, double y, const std::string& text) const {
    return box_at(x, y, text_width(text), line());
  }

  // Prints `text` with its box's top-left corner at the box's; the box is
  // kept free from now on.
  void print(const Box& b, const std::string& text, Colour colour) {
    labels_.push_back(b);
    ForeColor(colour);
    CurrentX(static_cast<float>(user_x(b.left)));
    CurrentY(static_cast<float>(user_y(b.top)));
    Print(text);
  }
  // Prints `text` in its box when the box is free; whether it did.
  bool print_if_free(const Box& b, const std::string& text, Colour colour) {
    if (!free(b)) return false;
    print(b, text, colour);
    return true;
  }
  // Prints `text` at the first of the top-left corners where it is free.
  bool print_first(const std::vector<std::pair<double, double>>& corners, const std::string& text,
                   Colour colour) {
    for (const auto& [x, y] : corners)
      if (print_if_free(text_box(x, y, text), text, colour)) return true;
    return false;
  }
  // Prints `text` next to a point, clear of it by `clearance` pixels, in the
  // first free direction, trying `preferred` (radians, y down) and then
  // those nearest it, further out when none is free.
  bool print_near(double x, double y, double clearance, double preferred, const std::string& text,
                  Colour colour) {
    const std::optional<Box> b = place_near(x, y, clearance, preferred, text_width(text));
    if (b) print(*b, text, colour);
    return b.has_value();
  }
  // The first free box `w` pixels wide and a line high next to a point, as
  // print_near finds it.
  std::optional<Box> place_near(double x, double y, double clearance, double preferred,
                                double w) const {
    const double h = line();
    for (double extra : {0.0, 0.5, 1.0, 2.0}) {
      for (int k = 0; k < 16; ++k) {
        const int step = (k + 1) / 2 * (k % 2 == 0 ? 1 : -1);
        const double a = preferred + step * std::numbers::pi / 8;
        const double ux = std::cos(a), uy = std::sin(a);
        // The box's centre as far along the direction as its half-extent
        // that way, and the clearance, reach.
        const double reach =
            w / 2 * std::abs(ux) + h / 2 * std::abs(uy) + clearance + extra * line();
        const Box b = box_at(x + ux * reach - w / 2, y + uy * reach - h / 2, w, h);
        if (free(b)) return b;
      }
    }
    return std::nullopt;
  }

 private:
  struct Stroke {
    double x1, y1, x2, y2, half;
  };
  struct Disc {
    double x, y, r;
  };
  double pen() const { return DrawWidth() / 2.0; }
  void note(double x1, double y1, double x2, double y2) {
    strokes_.push_back({px(x1), py(y1), px(x2), py(y2), pen()});
  }

  platform::Canvas& measure_;
  int width_, height_;
  double text_;
  std::vector<Stroke> strokes_;
  std::vector<Disc> discs_;
  std::vector<Box> labels_;
};

void segment(platform::Canvas& canvas, double x1, double y1, double x2, double y2, Colour colour) {
  canvas.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), colour);
}

// An arrow from (x1, y1) to (x2, y2), its head `head` units long.
void arrow(platform::Canvas& canvas, double x1, double y1, double x2, double y2, double head,
           Colour colour) {
  segment(canvas, x1, y1, x2, y2, colour);
  const double a = std::atan2(y2 - y1, x2 - x1);
  for (double side : {-0.45, 0.45}) {
    segment(canvas, x2, y2, x2 - head * std::cos(a + side), y2 - head * std::sin(a + side), colour);
  }
}

// Lines of text one under the other from (x, y), each line's box given by
// `corner` (its top-left corner from the line's width and its row).
template <typename Corner>
void print_lines(Sheet& s, const std::vector<std::string>& lines, Colour colour, Corner corner) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto [x, y] = corner(s.text_width(lines[i]), static_cast<double>(i));
    s.print_if_free(s.text_box(x, y, lines[i]), lines[i], colour);
  }
}

// ---- the positions sketch

// What the diagram must show, in its units: the Sun's circle at every
// angle, the Earth, and room for the names.
// The diagram is a sketch: the Sun nearer than in the position window, so
// that the bodies are large enough to see in a low, wide picture.
constexpr double kDiagramLeft = -25.0, kDiagramRight = 44.0;
constexpr double kDiagramHalfHeight = 42.0;
constexpr double kSketchSunDistance = 31.0;
constexpr double kSunRadius = 6.0, kMoonRadius = 3.0, kEarthRadius = 3.5;
constexpr double kEarthY = -17.0;

// The diagram's rectangle with `room` times the units it needs, so that
// the names find room around a smaller sketch.
DiagramRect diagram_rect(int width, int height, double room) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const double need_w = kDiagramRight - kDiagramLeft;
  const double need_h = 2 * kDiagramHalfHeight;
  // Units per pixel, the same across and down, so that everything fits.
  const double unit = room * std::max(need_w / width, need_h / height);
  const double cx = (kDiagramLeft + kDiagramRight) / 2;
  const double half_w = unit * width / 2, half_h = unit * height / 2;
  return {cx - half_w, half_h, cx + half_w, -half_h};
}

// Draws the sketch with `room` (see diagram_rect) on the sheet; whether
// every name found a place.
bool positions_sketch(Sheet& s, int angle, double room, const ChartLabels& labels) {
  const DiagramRect r = diagram_rect(s.pixel_width(), s.pixel_height(), room);
  s.Cls();
  s.Scale(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
          static_cast<float>(r.bottom));
  s.DrawWidth(2);
  s.DrawStyle(0);
  s.FillStyle(0);

  const double a = angle * std::numbers::pi / 180;
  const double sx = kSketchSunDistance * std::cos(a), sy = -kSketchSunDistance * std::sin(a);
  // The sunlight, from the Sun to the Moon, and the line of sight from the
  // Earth.
  const double d = std::hypot(sx, sy);
  const double from_x = sx * (1 - (kSunRadius + 2) / d), from_y = sy * (1 - (kSunRadius + 2) / d);
  const double to_x = sx * (kMoonRadius + 1.5) / d, to_y = sy * (kMoonRadius + 1.5) / d;
  arrow(s, from_x, from_y, to_x, to_y, 3.0, kSunlightColour);
  arrow(s, 0.0, kEarthY + kEarthRadius + 1, 0.0, -kMoonRadius - 1.5, 2.5, RGB(40, 90, 220));
  s.DrawWidth(1);

  s.FillColor(RGB(40, 90, 220));
  s.Circle(0.0f, static_cast<float>(kEarthY), static_cast<float>(kEarthRadius), RGB(20, 50, 150));
  s.FillColor(RGB(160, 160, 160));
  s.Circle(0.0f, 0.0f, static_cast<float>(kMoonRadius), RGB(90, 90, 90));
  s.FillColor(RGB(255, 200, 0));
  s.Circle(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(kSunRadius),
           RGB(210, 130, 0));

  // The names beside the bodies, first where the arrows are not: the Moon's
  // and the Earth's on the left, the Sun's below it or, low in the diagram,
  // above it; the light's across its arrow, on the side away from the Earth.
  const double unit = s.pixels_per_unit(), g = s.gap();
  constexpr double left = std::numbers::pi, down = std::numbers::pi / 2, up = -down;
  bool all =
      s.print_near(s.px(0), s.py(0), kMoonRadius * unit + g, left, labels.moon, kLabelColour);
  all &= s.print_near(s.px(0), s.py(kEarthY), kEarthRadius * unit + g, left, labels.earth,
                      kLabelColour);
  all &= s.print_near(s.px(sx), s.py(sy), kSunRadius * unit + g, sy > -20 ? down : up, labels.sun,
                      kLabelColour);
  const double mx = s.px((from_x + to_x) / 2), my = s.py((from_y + to_y) / 2);
  // The arrow's normal in pixels, turned up the picture, away from the
  // Earth below.
  double nx = -(s.py(to_y) - s.py(from_y)), ny = s.px(to_x) - s.px(from_x);
  if (ny > 0) nx = -nx, ny = -ny;
  all &= s.print_near(mx, my, 2 * unit + g, std::atan2(ny, nx), labels.sunlight, kSunlightLabel);
  return all;
}

// ---- the plots

// A plot's frame in pixels (the plots' user units are pixels), and its
// brightness scale 0..top percent.
struct Plot {
  double left, top, right, bottom;
  double top_percent = 100.0;
  double x(double t) const { return left + t * (right - left); }  // t in 0..1
  double y(double percent) const { return bottom - percent / top_percent * (bottom - top); }
};

// One entry of a plot's legend: a short piece of the line and its name.
struct LegendEntry {
  const std::string* name;
  Colour colour;
  int style;  // DrawStyle: solid 0, dashed 1
};

// The legend's entries in rows across the picture from `x`; the row each
// entry starts in, and the rows needed.
struct LegendFlow {
  std::vector<std::pair<double, int>> at;  // x and row of each entry
  int rows = 0;
};

double swatch(const Sheet& s) {
  return 1.2 * s.text();
}

double entry_width(const Sheet& s, const LegendEntry& e) {
  return swatch(s) + s.gap() + s.text_width(*e.name);
}

// One entry with its box's top-left corner at (x, y): the piece of line
// across the middle of the text's line, the name after it; whether the name
// found room.
bool legend_entry(Sheet& s, const LegendEntry& e, double x, double y) {
  const double mid = y + s.line() / 2;
  s.DrawWidth(2);
  s.DrawStyle(e.style);
  segment(s, x, mid, x + swatch(s), mid, e.colour);
  s.DrawWidth(1);
  s.DrawStyle(0);
  return s.print_if_free(s.text_box(x + swatch(s) + s.gap(), y, *e.name), *e.name, e.colour);
}

// The first row begins at `first_x`, after the title's last line; the
// others at x0.
LegendFlow legend_flow(const Sheet& s, const std::vector<LegendEntry>& entries, double x0,
                       double first_x) {
  LegendFlow f;
  const double right = s.pixel_width() - s.edge();
  double x = first_x;
  int row = 0;
  for (const LegendEntry& e : entries) {
    const double w = entry_width(s, e);
    if (x > x0 && x + w > right) {
      x = x0;
      ++row;
    }
    f.at.push_back({x, row});
    x += w + s.text();
  }
  f.rows = entries.empty() ? 0 : row + 1;
  return f;
}

// Clears the sheet and prints the title (wrapped to the width) and the
// legend under it; what is left below them starts at the returned y.
// A plot's title wrapped to the picture's width, and the legend flowed on
// from the end of its last line.
struct Heading {
  std::vector<std::string> title;
  LegendFlow legend;
};

Heading heading_of(const Sheet& s, const std::string& title,
                   const std::vector<LegendEntry>& legend) {
  Heading h;
  const double e = s.edge() + 1.0;
  h.title = s.wrapped(title, s.pixel_width() - 2 * e);
  h.legend = legend_flow(s, legend, e, e + s.text_width(h.title.back()) + 1.5 * s.text());
  return h;
}

double plot_heading(Sheet& s, const std::string& title, const std::vector<LegendEntry>& legend) {
  s.Cls();
  s.Scale(0.0f, 0.0f, static_cast<float>(s.pixel_width()), static_cast<float>(s.pixel_height()));
  s.DrawStyle(0);
  s.DrawWidth(1);
  const double e = s.edge() + 1.0, line = s.line();
  const Heading h = heading_of(s, title, legend);
  print_lines(s, h.title, kLabelColour, [&](double, double i) {
    return std::pair{e, e + i * line};
  });
  const double last = e + static_cast<double>(h.title.size() - 1) * line;
  if (legend.empty()) return last + line;
  for (std::size_t i = 0; i < legend.size(); ++i)
    legend_entry(s, legend[i], h.legend.at[i].first, last + h.legend.at[i].second * line);
  return last + h.legend.rows * line;
}

// The legend inside the plot where nothing is drawn, once everything else
// is: in one row or one entry under the other, as near the plot's top right
// as it finds room. Whether it found room.
bool legend_inside(Sheet& s, const Plot& p, const std::vector<LegendEntry>& legend) {
  const double line = s.line(), g = s.gap();
  std::vector<double> widths;
  for (const LegendEntry& e : legend) widths.push_back(entry_width(s, e));
  for (bool one_row : {true, false}) {
    // Each entry's place from the block's top-left corner.
    std::vector<std::pair<double, double>> at;
    double block_w = 0.0, x = 0.0;
    for (std::size_t i = 0; i < legend.size(); ++i) {
      at.push_back(one_row ? std::pair{x, 0.0} : std::pair{0.0, static_cast<double>(i) * line});
      x += widths[i] + s.text();
      block_w = std::max(block_w, at.back().first + widths[i]);
    }
    const double block_h = one_row ? line : static_cast<double>(legend.size()) * line;
    const double left = p.left + g + 1.0, right = p.right - g;
    if (block_w > right - left) continue;
    for (double top = p.top + g + 1.0; top + block_h <= p.bottom - g; top += line / 4) {
      for (double bx : {right - block_w, (left + right - block_w) / 2, left}) {
        bool free = true;
        for (std::size_t i = 0; i < legend.size() && free; ++i)
          free = s.free(box_at(bx + at[i].first, top + at[i].second, widths[i], line));
        if (!free) continue;
        bool all = true;
        for (std::size_t i = 0; i < legend.size(); ++i)
          all &= legend_entry(s, legend[i], bx + at[i].first, top + at[i].second);
        return all;
      }
    }
  }
  return false;
}

// The brightness scale's names, from the top.
constexpr std::pair<double, const char*> kPercentNames[] = {{100, "100 %"}, {0, "0"}, {50, "50"}};

double tick(const Sheet& s) {
  return 0.3 * s.text();
}

// Where the plot begins on the left: room for the brightness scale's names.
double plot_left(const Sheet& s) {
  double w = 0.0;
  for (const auto& [percent, name] : kPercentNames) w = std::max(w, s.text_width(name));
  return s.edge() + 1.0 + w + s.gap() + tick(s);
}

// The axes of the plot and the brightness scale's ticks.
void plot_axes(Sheet& s, const Plot& p) {
  segment(s, p.left, p.top, p.left, p.bottom, kAxisColour);
  segment(s, p.left, p.bottom, p.right, p.bottom, kAxisColour);
  for (const auto& [percent, name] : kPercentNames)
    segment(s, p.left - tick(s), p.y(percent), p.left, p.y(percent), kAxisColour);
}

// The grid's faint lines across the plot, drawn last and broken where a
// label stands, so that they take no label's place.
void plot_grid(Sheet& s, const Plot& p) {
  for (double percent : {50.0, 100.0}) {
    const double y = p.y(percent);
    std::vector<std::pair<double, double>> gaps;
    for (const Box& b : s.labels())
      if (b.top - 2.0 <= y && y <= b.bottom + 2.0) gaps.push_back({b.left - 2.0, b.right + 2.0});
    std::sort(gaps.begin(), gaps.end());
    double x = p.left;
    for (const auto& [from, to] : gaps) {
      if (from > x) segment(s, x, y, std::min(from, p.right), y, kGridColour);
      x = std::max(x, to);
      if (x >= p.right) break;
    }
    if (x < p.right) segment(s, x, y, p.right, y, kGridColour);
  }
}

// The brightness scale's names left of their ticks, each centred on its
// own, once everything is drawn; one that would run into another is left
// out.
void plot_scale(Sheet& s, const Plot& p) {
  for (const auto& [percent, name] : kPercentNames) {
    const double w = s.text_width(name);
    s.print_if_free(s.text_box(p.left - tick(s) - s.gap() - w, p.y(percent) - s.line() / 2, name),
                    name, kLabelColour);
  }
}

// A polyline through the finite values, each at its share of the width.
void polyline(Sheet& s, const Plot& p, const std::vector<double>& values, Colour colour) {
  const std::size_t n = values.size();
  for (std::size_t i = 1; i < n; ++i) {
    if (!std::isfinite(values[i - 1]) || !std::isfinite(values[i])) continue;
    const double t0 = static_cast<double>(i - 1) / static_cast<double>(n - 1);
    const double t1 = static_cast<double>(i) / static_cast<double>(n - 1);
    segment(s, p.x(t0), p.y(values[i - 1]), p.x(t1), p.y(values[i]), colour);
  }
}

// The highest percent the plot shows: 100, or more when a value is higher.
double top_percent(std::initializer_list<const std::vector<double>*> series) {
  double top = 100.0;
  for (const std::vector<double>* values : series)
    for (double v : *values)
      if (std::isfinite(v)) top = std::max(top, v);
  return top;
}

// Draws the curve with its legend inside the plot or above it; whether the
// legend found room.
bool draw_curve(Sheet& s, const CurveChart& chart, const ChartLabels& labels, bool legend_above) {
  const std::vector<LegendEntry> legend = {{&labels.matte, kColourMatte, 1},
                                           {&labels.lunar, kColourLunar, 1}};
  const double heading =
      plot_heading(s, labels.curve_title, legend_above ? legend : std::vector<LegendEntry>{});
  const double w = s.pixel_width(), h = s.pixel_height(), line = s.line(), g = s.gap();
  const double marker = std::max(3.0, 0.3 * s.text());
  const std::array<std::string, 3>& scale = labels.glossiness_scale;
  Plot p{};
  p.left = plot_left(s);
  // Room on the right for the last number centred under its tick, and for
  // a Moon's mark at the end of the scale.
  p.right = w - s.edge() - 1.0 - std::max(s.text_width(scale[2]) / 2, marker + 2.0);
  // Room above for the top name of the scale, centred on its tick, and for
  // a mark at the top.
  p.top = heading + std::max(line / 2, marker + 2.0) + g / 2;
  std::vector<double> means;
  for (const SweepPoint& point : chart.curve) means.push_back(point.readout.mean_brightness);
  const std::vector<double> marks = {chart.matte, chart.lunar, chart.a.mean, chart.b.mean};
  p.top_percent = top_percent({&means, &marks});

  // The glossiness scale's numbers under their ticks (the first from the
  // axis, clear of the brightness scale's 0); the axis's name on a row of
  // its own, or, when the plot would be too low for it, between two numbers
  // where it has room.
  const double ticks_y = tick(s) + g;  // below the plot
  const double xs[] = {p.left, (p.left + p.right) / 2 - s.text_width(scale[1]) / 2,
                       p.right - s.text_width(scale[2]) / 2};
  const double axis_w = s.text_width(labels.glossiness_axis);
  const double own_row_bottom = h - s.edge() - 1.0 - 2 * line - ticks_y;
  double axis_x = -1.0;
  bool own_row = own_row_bottom - p.top >= 4 * line;
  if (!own_row) {
    // The widest gap between neighbouring numbers, with a text's width
    // clear on either side.
    for (int i : {1, 0}) {
      const double from = xs[i] + s.text_width(scale[i]) + s.text(), to = xs[i + 1] - s.text();
      if (to - from >= axis_w) {
        axis_x = (from + to) / 2 - axis_w / 2;
        break;
      }
    }
    own_row = axis_x < 0.0;
  }
  p.bottom = own_row ? own_row_bottom : h - s.edge() - 1.0 - line - ticks_y;
  plot_axes(s, p);

  // The references, the model's curve, the Moons' marks.
  s.DrawWidth(2);
  s.DrawStyle(1);
  for (const auto& [mean, colour] :
       {std::pair{chart.matte, kColourMatte}, std::pair{chart.lunar, kColourLunar}})
    segment(s, p.left, p.y(mean), p.right, p.y(mean), colour);
  s.DrawStyle(0);
  polyline(s, p, means, RGB(20, 20, 20));
  s.DrawWidth(1);
  s.FillStyle(0);
  const auto mark_x = [&p](const CurveMark& m) {
    return p.x(std::clamp(m.glossiness, 0, 200) / 200.0);
  };
  for (const auto& [mark, colour] : {std::pair{chart.a, kColourA}, std::pair{chart.b, kColourB}}) {
    s.FillColor(colour);
    s.Circle(static_cast<float>(mark_x(mark)), static_cast<float>(p.y(mark.mean)),
             static_cast<float>(marker), colour);
  }

  // The scales, then the marks' letters where nothing else is.
  for (double t : {0.0, 0.5, 1.0})
    segment(s, p.x(t), p.bottom, p.x(t), p.bottom + tick(s), kAxisColour);
  plot_scale(s, p);
  for (int i : {0, 2, 1})
    s.print_if_free(s.text_box(xs[i], p.bottom + ticks_y, scale[static_cast<std::size_t>(i)]),
                    scale[static_cast<std::size_t>(i)], kLabelColour);
  if (own_row)
    s.print_if_free(s.text_box((p.left + p.right) / 2 - axis_w / 2, p.bottom + ticks_y + line,
                               labels.glossiness_axis),
                    labels.glossiness_axis, kLabelColour);
  else
    s.print_if_free(s.text_box(axis_x, p.bottom + ticks_y, labels.glossiness_axis),
                    labels.glossiness_axis, kLabelColour);
  constexpr double up_right = -std::numbers::pi / 4;
  const double ax = mark_x(chart.a), ay = p.y(chart.a.mean);
  const double bx = mark_x(chart.b), by = p.y(chart.b.mean);
  if (std::hypot(ax - bx, ay - by) > 2 * marker) {
    s.print_near(ax, ay, marker + g, up_right, labels.mark_a, kColourA);
    s.print_near(bx, by, marker + g, up_right, labels.mark_b, kColourB);
  } else {
    // Marks on one another share their letters, each in its colour.
    const double wa = s.text_width(labels.mark_a), space = s.text_width(" ");
    const double wb = s.text_width(labels.mark_b);
    if (const std::optional<Box> b =
            s.place_near((ax + bx) / 2, (ay + by) / 2, 2 * marker + g, up_right, wa + space + wb)) {
      s.print(s.text_box(b->left, b->top, labels.mark_a), labels.mark_a, kColourA);
      s.print(s.text_box(b->left + wa + space, b->top, labels.mark_b), labels.mark_b, kColourB);
    }
  }
  const bool placed = legend_above || legend_inside(s, p, legend);
  plot_grid(s, p);
  return placed;
}

// Draws the profile with its legend inside the plot or above it; whether
// the legend found room.
bool draw_profile(Sheet& s, const ProfileChart& chart, const ChartLabels& labels,
                  bool legend_above) {
  // The Moons by their letters, as on the curve, when their names would
  // take the legend another row.
  std::vector<LegendEntry> legend = {{&labels.moon_a, kColourA, 0},
                                     {&labels.moon_b, kColourB, 0},
                                     {&labels.matte, kColourMatte, 1},
                                     {&labels.lunar, kColourLunar, 1}};
  const double e = s.edge() + 1.0;
  std::vector<LegendEntry> lettered = legend;
  lettered[0].name = &labels.mark_a;
  lettered[1].name = &labels.mark_b;
  if (heading_of(s, labels.profile_title, lettered).legend.rows <
      heading_of(s, labels.profile_title, legend).legend.rows)
    legend = lettered;
  const double heading =
      plot_heading(s, labels.profile_title, legend_above ? legend : std::vector<LegendEntry>{});
  const double w = s.pixel_width(), h = s.pixel_height(), line = s.line();
  Plot p{};
  p.left = plot_left(s);
  p.right = w - e;
  p.top = heading + line / 2 + s.gap() / 2;
  p.top_percent = top_percent({&chart.a, &chart.b, &chart.matte, &chart.lunar});

  // The ends of the diameter named under the axis, at either end on one
  // row, or each wrapped in its half when they would meet.
  const double below = tick(s) + s.gap();
  const double span = p.right - p.left;
  std::vector<std::string> away{labels.away_from_sun}, towards{labels.towards_sun};
  if (s.text_width(labels.away_from_sun) + s.text_width(labels.towards_sun) + s.text() > span) {
    const double half = (span - s.text()) / 2;
    away = s.wrapped(labels.away_from_sun, half);
    towards = s.wrapped(labels.towards_sun, half);
  }
  const double rows = static_cast<double>(std::max(away.size(), towards.size()));
  p.bottom = h - e - rows * line - below;
  plot_axes(s, p);

  s.DrawWidth(2);
  s.DrawStyle(1);
  polyline(s, p, chart.matte, kColourMatte);
  polyline(s, p, chart.lunar, kColourLunar);
  s.DrawStyle(0);
  polyline(s, p, chart.a, kColourA);
  polyline(s, p, chart.b, kColourB);
  s.DrawWidth(1);
  plot_scale(s, p);
  const double y = p.bottom + below;
  print_lines(s, away, kLabelColour, [&](double, double i) {
    return std::pair{p.left, y + i * line};
  });
  print_lines(s, towards, kLabelColour, [&](double lw, double i) {
    return std::pair{p.right - lw, y + i * line};
  });
  const bool placed = legend_above || legend_inside(s, p, legend);
  plot_grid(s, p);
  return placed;
}

// ---- the lobe

void draw_lobe(Sheet& s, ReflectionLaw law, double k, const ChartLabels& labels) {
  const GlossinessLobe shape = law_lobe(law, k);
  const double max = std::max(1.0, shape.max);
  const double w = s.pixel_width(), h = s.pixel_height(), line = s.line(), g = s.gap();
  const double e = s.edge() + 1.0;
  // The names in the picture's corners, each in its half, clear of the
  // upright axis through the middle: the rays' names above the chart, the
  // surface's and the lobe's under its axis.
  const double half = w / 2 - g - 1.0 - e;
  const auto lines = [&s, half](const std::string& text) { return s.wrapped(text, half); };
  const std::vector<std::string> mirror = lines(labels.mirror_direction),
                                 incoming = lines(labels.incoming),
                                 lobe = lines(law == ReflectionLaw::kMatte   ? labels.matte_lobe
                                              : law == ReflectionLaw::kLunar ? labels.lunar_lobe
                                                                             : labels.lobe),
                                 surface = lines(labels.surface);
  const double above = e + static_cast<double>(std::max(mirror.size(), incoming.size())) * line + g;
  const double below =
      2 * g + static_cast<double>(std::max(lobe.size(), surface.size())) * line + e;
  // The chart's lines lie between -0.05 max and 1.05 max up, and the chart
  // takes what the names leave.
  const double low = -0.05 * max, high = 1.05 * max;
  const double units_per_pixel = (high - low) / std::max(h - above - below, 1.0);
  s.Cls();
  s.AutoRedraw(true);
  s.Scale(static_cast<float>(-1.1 * max), static_cast<float>(high + above * units_per_pixel),
          static_cast<float>(1.1 * max), static_cast<float>(low - below * units_per_pixel));
  s.DrawStyle(0);
  s.DrawWidth(1);
  draw_lobe_lines(s, shape);
  s.DrawWidth(1);
  const double under = s.py(low) + g;
  print_lines(s, mirror, kRayColour, [&](double, double i) { return std::pair{e, e + i * line}; });
  print_lines(s, incoming, kRayColour, [&](double lw, double i) {
    return std::pair{w - e - lw, e + i * line};
  });
  print_lines(s, lobe, kLabelColour, [&](double, double i) {
    return std::pair{e, under + i * line};
  });
  print_lines(s, surface, kLabelColour, [&](double lw, double i) {
    return std::pair{w - e - lw, under + i * line};
  });
}

}  // namespace

ChartLabels chart_labels(const std::function<std::string(const platform::Text&)>& translate) {
  ChartLabels l;
  l.sun = translate(tc::kSun);
  l.moon = translate(tc::kMoon);
  l.earth = translate(tc::kEarth);
  l.sunlight = translate(tc::kSunlight);
  l.incoming = translate(tc::kIncoming);
  l.mirror_direction = translate(tc::kMirrorDirection);
  l.surface = translate(tc::kSurface);
  l.lobe = translate(tc::kLobe);
  l.matte_lobe = translate(tc::kMatteLobe);
  l.lunar_lobe = translate(tc::kLunarLobe);
  l.moon_a = translate(tc::kMoonA);
  l.moon_b = translate(tc::kMoonB);
  l.mark_a = translate(tc::kMarkA);
  l.mark_b = translate(tc::kMarkB);
  l.matte = translate(tc::kLawMatte);
  l.lunar = translate(tc::kLawLunar);
  l.curve_title = translate(tc::kCurveTitle);
  l.profile_title = translate(tc::kProfileTitle);
  l.away_from_sun = translate(tc::kAwayFromSun);
  l.towards_sun = translate(tc::kTowardsSun);
  l.glossiness_axis = translate(tc::kGlossinessAxis);
  l.phase_title = translate(tc::kPhaseTitle);
  l.phase_axis = translate(tc::kPhaseAxis);
  l.measured = translate(tc::kMeasuredMoon);
  return l;
}

void draw_brightness_curve(platform::Canvas& canvas, int width, int height, const CurveChart& chart,
                           const ChartLabels& labels) {
  // The legend inside the plot when it finds room there, tried on a blank
  // canvas first; above the plot otherwise.
  BlankCanvas blank;
  Sheet trial(blank, canvas, width, height, labels.text_px);
  const bool inside = draw_curve(trial, chart, labels, false);
  Sheet s(canvas, canvas, width, height, labels.text_px);
  draw_curve(s, chart, labels, !inside);
}

void draw_brightness_profile(platform::Canvas& canvas, int width, int height,
                             const ProfileChart& chart, const ChartLabels& labels) {
  BlankCanvas blank;
  Sheet trial(blank, canvas, width, height, labels.text_px);
  const bool inside = draw_profile(trial, chart, labels, false);
  Sheet s(canvas, canvas, width, height, labels.text_px);
  draw_profile(s, chart, labels, !inside);
}

void draw_labelled_lobe(platform::Canvas& canvas, double k, int width, int height,
                        const ChartLabels& labels) {
  draw_labelled_lobe(canvas, ReflectionLaw::kModel, k, width, height, labels);
}

void draw_labelled_lobe(platform::Canvas& canvas, ReflectionLaw law, double k, int width,
                        int height, const ChartLabels& labels) {
  Sheet s(canvas, canvas, width, height, labels.text_px);
  draw_lobe(s, law, k, labels);
}

DiagramRect positions_rect(int width, int height) {
  return diagram_rect(width, height, 1.0);
}

void draw_labelled_positions(platform::Canvas& canvas, int angle, int width, int height,
                             const ChartLabels& labels) {
  // The sketch as large as leaves every name room at every angle (so that
  // it keeps its size while the angle changes), tried on a blank canvas
  // first.
  const auto fits = [&](double room) {
    BlankCanvas blank;
    Sheet trial(blank, canvas, width, height, labels.text_px);
    if (!positions_sketch(trial, angle, room, labels)) return false;
    for (int a = -kSketchAngleLimit; a <= kSketchAngleLimit; a += 10)
      if (!positions_sketch(trial, a, room, labels)) return false;
    return true;
  };
  double room = 1.0;
  for (int attempt = 0; attempt < 12 && !fits(room); ++attempt) room *= 1.12;
  Sheet s(canvas, canvas, width, height, labels.text_px);
  positions_sketch(s, angle, room, labels);
}

namespace {

// ---- the phase curve

// The phase curve's extent: 0° to 160° across, and three powers of ten down
// from full Moon.
constexpr double kLastPhase = 160.0;
constexpr double kDecades = 3.0;
constexpr Colour kColourMeasured = RGB(20, 20, 20);

// The height on the plot of a brightness relative to full Moon: decades
// above the bottom of the scale (the plot's "percent" runs 0..kDecades).
double decades_up(double relative) {
  if (!(relative > 0.0) || !std::isfinite(relative)) return std::nan("");
  return std::clamp(kDecades + std::log10(relative), 0.0, kDecades);
}

// What a drawing of the phase curve found room for.
struct PhaseDrawn {
  bool plot = false, legend = false;
};

PhaseDrawn draw_phase(Sheet& s, const PhaseChart& chart, const ChartLabels& labels,
                      bool legend_above) {
  std::vector<LegendEntry> legend = {{&labels.measured, kColourMeasured, 0},
                                     {&labels.mark_a, kColourA, 0},
                                     {&labels.mark_b, kColourB, 0},
                                     {&labels.matte, kColourMatte, 1},
                                     {&labels.lunar, kColourLunar, 1}};
  const double heading =
      plot_heading(s, labels.phase_title, legend_above ? legend : std::vector<LegendEntry>{});
  const double w = s.pixel_width(), h = s.pixel_height(), line = s.line(), g = s.gap();
  const double e = s.edge() + 1.0;
  const std::array<std::string, 3> phase_names = {"0\u00B0", "90\u00B0", "160\u00B0"};
  Plot p{};
  double scale_w = 0.0;
  for (const std::string& name : labels.phase_scale)
    scale_w = std::max(scale_w, s.text_width(name));
  p.left = e + scale_w + g + tick(s);
  p.right = w - e - s.text_width(phase_names[2]) / 2;
  p.top = heading + line / 2 + g / 2;
  p.top_percent = kDecades;
  const double below = tick(s) + g;
  // The axis's name between two of the numbers when it has room there, on
  // a row of its own otherwise. Without room for a plot two lines high,
  // only the heading is drawn.
  const double axis_w = s.text_width(labels.phase_axis);
  // The widest gap between neighbouring numbers: 0° to 90°, or 90° to 160°.
  const double at_90 = p.left + (p.right - p.left) * 90.0 / kLastPhase;
  const double low_from = p.left + s.text_width(phase_names[0]) + g;
  const double low_to = at_90 - s.text_width(phase_names[1]) / 2 - g;
  const double high_from = at_90 + s.text_width(phase_names[1]) / 2 + g;
  const double high_to = p.right - s.text_width(phase_names[2]) / 2 - g;
  const bool low_gap = low_to - low_from >= high_to - high_from;
  const double axis_gap = low_gap ? low_to - low_from : high_to - high_from;
  const bool axis_between = axis_gap >= axis_w;
  const double axis_rows = axis_between ? 1.0 : 2.0;
  p.bottom = h - e - axis_rows * line - below;
  if (p.bottom - p.top < 2 * line) return {};
  const auto x_of = [&p](double phase) {
    return p.x(std::clamp(phase, 0.0, kLastPhase) / kLastPhase);
  };

  // Axes, and the scale's ticks at each power of ten.
  segment(s, p.left, p.top, p.left, p.bottom, kAxisColour);
  segment(s, p.left, p.bottom, p.right, p.bottom, kAxisColour);
  for (int d = 0; d <= 3; ++d)
    segment(s, p.left - tick(s), p.y(kDecades - d), p.left, p.y(kDecades - d), kAxisColour);
  for (double phase : {0.0, 90.0, kLastPhase})
    segment(s, x_of(phase), p.bottom, x_of(phase), p.bottom + tick(s), kAxisColour);

  // The current phase, a dotted upright line.
  const bool marked =
      std::isfinite(chart.current) && chart.current >= 0.0 && chart.current <= kLastPhase;
  if (marked) {
    s.DrawStyle(2);
    segment(s, x_of(chart.current), p.top, x_of(chart.current), p.bottom, kAxisColour);
    s.DrawStyle(0);
  }

  const auto series = [&](const std::vector<double>& values, Colour colour) {
    for (std::size_t i = 1; i < values.size() && i < chart.phases.size(); ++i) {
      const double y0 = decades_up(values[i - 1]), y1 = decades_up(values[i]);
      if (!std::isfinite(y0) || !std::isfinite(y1)) continue;
      segment(s, x_of(chart.phases[i - 1]), p.y(y0), x_of(chart.phases[i]), p.y(y1), colour);
    }
  };
  s.DrawWidth(2);
  s.DrawStyle(1);
  series(chart.matte, kColourMatte);
  series(chart.lunar, kColourLunar);
  s.DrawStyle(0);
  s.DrawWidth(4);
  series(chart.measured, kColourMeasured);
  s.DrawWidth(2);
  series(chart.a, kColourA);
  series(chart.b, kColourB);
  s.DrawWidth(1);

  // The scales' names, then the axis's.
  for (int d = 0; d <= 3; ++d) {
    const std::string& name = labels.phase_scale[static_cast<std::size_t>(d)];
    s.print_if_free(
        s.text_box(p.left - tick(s) - g - s.text_width(name), p.y(kDecades - d) - line / 2, name),
        name, kLabelColour);
  }
  const double ticks_y = p.bottom + below;
  s.print_if_free(s.text_box(x_of(0.0), ticks_y, phase_names[0]), phase_names[0], kLabelColour);
  for (int i : {2, 1}) {
    const std::string& name = phase_names[static_cast<std::size_t>(i)];
    const double x = x_of(i == 1 ? 90.0 : kLastPhase) - s.text_width(name) / 2;
    s.print_if_free(s.text_box(x, ticks_y, name), name, kLabelColour);
  }
  if (marked) {
    // The phase's number at the top of its line, on the side with room.
    const std::string number = std::to_string(std::lround(chart.current)) + "\u00B0";
    const double nx = x_of(chart.current), nw = s.text_width(number);
    s.print_first({{nx + g, p.top}, {nx - g - nw, p.top}, {nx + g, p.top + line}}, number,
                  kAxisColour);
  }
  if (axis_between) {
    const double from = low_gap ? low_from : high_from;
    const double to = low_gap ? low_to : high_to;
    s.print_if_free(s.text_box((from + to) / 2 - axis_w / 2, ticks_y, labels.phase_axis),
                    labels.phase_axis, kLabelColour);
  } else {
    s.print_if_free(
        s.text_box((p.left + p.right) / 2 - axis_w / 2, ticks_y + line, labels.phase_axis),
        labels.phase_axis, kLabelColour);
  }
  return {true, legend_above || legend_inside(s, p, legend)};
}

}  // namespace

void draw_phase_curve(platform::Canvas& canvas, int width, int height, const PhaseChart& chart,
                      const ChartLabels& labels) {
  // The legend inside the plot when it finds room there, above it when the
  // plot still has room below it, and left out (the picture's description
  // names the curves) rather than the plot.
  BlankCanvas blank;
  Sheet trial(blank, canvas, width, height, labels.text_px);
  const PhaseDrawn inside = draw_phase(trial, chart, labels, false);
  bool above = !inside.legend;
  if (above) {
    BlankCanvas other;
    Sheet second(other, canvas, width, height, labels.text_px);
    above = draw_phase(second, chart, labels, true).plot || !inside.plot;
  }
  Sheet s(canvas, canvas, width, height, labels.text_px);
  draw_phase(s, chart, labels, above);
}

}  // namespace moonshade
