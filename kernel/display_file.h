// The display file: the package's only picture store, an ordered list of
// drawing commands (op, x, y) in normalised device coordinates, and the
// interpreter that draws it onto a canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace moonshade {

struct Package;
using platform::Canvas;

constexpr int kDisplayFileCapacity = 17300;

struct Command {
  int op = 0;
  double x = 0.0;
  double y = 0.0;

  bool operator==(const Command&) const = default;
};

struct DisplayFileState {
  // Entries 1..kDisplayFileCapacity; entry 0 is never used.
  std::vector<std::int16_t> op = std::vector<std::int16_t>(kDisplayFileCapacity + 1, 0);
  std::vector<double> x = std::vector<double>(kDisplayFileCapacity + 1, 0.0);
  std::vector<double> y = std::vector<double>(kDisplayFileCapacity + 1, 0.0);
  int free_index = 1;
  // The device pen in canvas user units.
  double device_x = 0.0;
  double device_y = 0.0;
  int line_style = 0;
  bool new_frame_pending = false;

  bool operator==(const DisplayFileState&) const = default;
};

// The command stored at entry n; outside entries 1..kDisplayFileCapacity an
// empty command. Inline, so that a caller gets it in registers.
inline Command stored_command(const DisplayFileState& df, int n) {
  if (n < 1 || n > kDisplayFileCapacity) return {};
  return {df.op[n], df.x[n], df.y[n]};
}

void enter_command(Package& pkg, int op, double x, double y);
Command fetch_command(const Package& pkg, int n);
void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count);
void device_move(Package& pkg, Canvas& canvas, double x, double y);
void device_line(Package& pkg, Canvas& canvas, double x, double y);
void refresh_picture(Package& pkg, Canvas& canvas);
void request_new_frame(Package& pkg);

// Normalised point to canvas user units, clamped onto the canvas.
void to_canvas(const Canvas& canvas, double x, double y, double& cx, double& cy);

double max_of(double a, double b);
double min_of(double a, double b);

}  // namespace moonshade
