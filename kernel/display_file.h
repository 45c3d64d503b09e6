// The display file: the package's only picture store, an ordered list of
// drawing commands (op, x, y) in normalised device coordinates, and the
// device-level move and line that draw its points onto a canvas.
#pragma once

#include <cstdint>
#include <limits>

#include "kernel/check.h"
#include "kernel/one_based.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace moonshade {

using platform::Canvas;

constexpr int kDisplayFileCapacity = 17300;

// A command as read back: the opcode widened to an int.
struct Command {
  int op = 0;
  double x = 0.0;
  double y = 0.0;

  bool operator==(const Command&) const = default;
};

// A command as stored: opcodes are kept in 16 bits.
struct StoredCommand {
  std::int16_t op = 0;
  double x = 0.0;
  double y = 0.0;

  bool operator==(const StoredCommand&) const = default;
};

struct DisplayFileState {
  OneBased<StoredCommand, kDisplayFileCapacity> commands;
  // The next entry to fill; entries 1..free_index-1 hold commands.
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
  const StoredCommand& c = df.commands[n];
  return {c.op, c.x, c.y};
}

// Whether an opcode is kept whole in its 16 bits: characters up to code
// 32768, polygons of up to 32767 vertices. Any other would be read back as
// another command.
constexpr bool fits_stored_opcode(int op) {
  return op >= std::numeric_limits<std::int16_t>::min() &&
         op <= std::numeric_limits<std::int16_t>::max();
}

// The last entry that holds a command.
inline int last_stored_entry(const DisplayFileState& df) {
  return df.free_index - 1 < kDisplayFileCapacity ? df.free_index - 1 : kDisplayFileCapacity;
}

// A full display file: says so.
void report_display_file_full(platform::Messages& messages);
// An opcode that does not fit its 16 bits: the notice of a character code
// too large, or of a polygon of too many vertices.
void report_opcode_too_large(platform::Messages& messages, int op);

// Appends a command (its opcode narrowed to 16 bits). A full file, or an
// opcode that would not fit, drops it, says so and changes nothing, so that
// what is stored stays drawable; returns whether the command was stored.
inline bool store_command(DisplayFileState& df, platform::Messages& messages, int op, double x,
                          double y) {
  if (!fits_stored_opcode(op)) {
    report_opcode_too_large(messages, op);
    return false;
  }
  if (df.free_index > kDisplayFileCapacity) {
    report_display_file_full(messages);
    return false;
  }
  if (!MOONSHADE_DCHECKED(df.free_index >= 1)) return false;
  df.commands[df.free_index] = {static_cast<std::int16_t>(op), x, y};
  df.free_index += 1;
  return true;
}

// The next refresh erases the canvas first.
inline void request_new_frame(DisplayFileState& df) {
  df.new_frame_pending = true;
}

// Normalised coordinates to canvas user units, read from a canvas's scale
// once: (0, 0) is the canvas's bottom-left corner, (1, 1) its top-right.
struct CanvasUnits {
  double left, top, width, height;

  static CanvasUnits of(const Canvas& canvas) {
    return {canvas.ScaleLeft(), canvas.ScaleTop(), canvas.ScaleWidth(), canvas.ScaleHeight()};
  }
  double x(double nx) const { return left + width * nx; }
  double y(double ny) const { return top + height - height * ny; }
};

double max_of(double a, double b);
double min_of(double a, double b);

// Normalised point to canvas user units, clamped onto the canvas.
void to_canvas(const Canvas& canvas, double x, double y, double& cx, double& cy);

void device_move(DisplayFileState& df, const Canvas& canvas, double x, double y);
void device_line(DisplayFileState& df, Canvas& canvas, double x, double y);

}  // namespace moonshade
