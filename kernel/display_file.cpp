// The display file's store and the device-level move and line.
#include "kernel/display_file.h"

#include "kernel/notices.h"
#include "kernel/opcodes.h"

namespace moonshade {

void report_display_file_full(platform::Messages& messages) {
  notify(messages, Notice::kDisplayFileFull);
}

void report_opcode_too_large(platform::Messages& messages, int op) {
  notify(messages, opcode::is_character(op) ? Notice::kInvalidCharacterCode : Notice::kBadPolygon);
}

double max_of(double a, double b) {
  return a >= b ? a : b;
}

double min_of(double a, double b) {
  return a >= b ? b : a;
}

void to_canvas(const Canvas& canvas, double x, double y, double& cx, double& cy) {
  const CanvasUnits u = CanvasUnits::of(canvas);
  // The clamp keeps every point on the canvas (width > 0, height < 0); its
  // argument order also sends a NaN to an edge rather than onto the canvas.
  cx = max_of(u.left, min_of(u.left + u.width, u.x(x)));
  cy = max_of(u.top + u.height, min_of(u.top, u.y(y)));
}

void device_move(DisplayFileState& df, const Canvas& canvas, double x, double y) {
  to_canvas(canvas, x, y, df.device_x, df.device_y);
}

void device_line(DisplayFileState& df, Canvas& canvas, double x, double y) {
  canvas.DrawStyle(df.line_style);
  const double from_x = df.device_x;
  const double from_y = df.device_y;
  to_canvas(canvas, x, y, df.device_x, df.device_y);
  canvas.Line(static_cast<float>(from_x), static_cast<float>(from_y),
              static_cast<float>(df.device_x), static_cast<float>(df.device_y));
}

}  // namespace moonshade
