// The display file, its interpreter and the device-level move and line.
#include "kernel/display_file.h"

#include <algorithm>
#include <cstdint>

#include "kernel/package.h"

namespace moonshade {

namespace {

constexpr const char* kFileFull = "ΣΦΑΛΜΑ - ΓΕΜΑΤΟ ΤΟ ΑΡΧΕΙΟ";

}  // namespace

void enter_command(Package& pkg, int op, double x, double y) {
  DisplayFileState& df = pkg.display;
  if (df.free_index > kDisplayFileCapacity) {
    // Full: drop the command and change nothing, so what is stored stays drawable.
    pkg.messages.message_box(kFileFull);
    return;
  }
  const int n = df.free_index;
  df.op[n] = static_cast<std::int16_t>(op);
  df.x[n] = x;
  df.y[n] = y;
  df.free_index = n + 1;
  pkg.segments.segment_table[pkg.segments.open_segment].size += 1;
}

Command fetch_command(const Package& pkg, int n) {
  // Outside the stored range there is nothing to read: an empty command.
  return stored_command(pkg.display, n);
}

void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count) {
  if (count <= 0) return;
  // Entries outside the arrays are skipped; widen before adding to avoid overflow.
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  const std::int64_t last =
      std::min<std::int64_t>(static_cast<std::int64_t>(start) + count - 1, kDisplayFileCapacity);
  for (int n = static_cast<int>(first); n <= last; ++n) {
    const Command c = transformed_command(pkg.display, pkg.transform.image_matrix, n);
    // The order of the tests matters: characters, then attributes (colour
    // and style alike go to apply_colour, which ignores styles), then
    // moves, lines and polygons. Handlers never advance n: the polygon's
    // vertices are drawn by this loop as ordinary moves and lines.
    if (c.op < -31) {
      draw_character(pkg, canvas, c.op, c.x, c.y);
    } else if (c.op < 1) {
      apply_colour(pkg, canvas, c.op);
    } else if (c.op == 1) {
      device_move(pkg, canvas, c.x, c.y);
    } else if (c.op == 2) {
      device_line(pkg, canvas, c.x, c.y);
    } else {
      draw_polygon_command(pkg, canvas, c.op, c.x, c.y, n);
    }
  }
}

void to_canvas(const Canvas& canvas, double x, double y, double& cx, double& cy) {
  const double left = canvas.ScaleLeft();
  const double top = canvas.ScaleTop();
  const double width = canvas.ScaleWidth();
  const double height = canvas.ScaleHeight();
  // The clamp keeps every point on the canvas (width > 0, height < 0); its
  // argument order also sends a NaN to an edge rather than onto the canvas.
  cx = max_of(left, min_of(left + width, left + width * x));
  cy = max_of(top + height, min_of(top, top + height - height * y));
}

void device_move(Package& pkg, Canvas& canvas, double x, double y) {
  to_canvas(canvas, x, y, pkg.display.device_x, pkg.display.device_y);
}

void device_line(Package& pkg, Canvas& canvas, double x, double y) {
  DisplayFileState& df = pkg.display;
  canvas.DrawStyle(df.line_style);
  const double from_x = df.device_x;
  const double from_y = df.device_y;
  to_canvas(canvas, x, y, df.device_x, df.device_y);
  canvas.Line(static_cast<float>(from_x), static_cast<float>(from_y),
              static_cast<float>(df.device_x), static_cast<float>(df.device_y));
}

void refresh_picture(Package& pkg, Canvas& canvas) {
  if (pkg.display.new_frame_pending) {
    canvas.Cls();
    pkg.display.new_frame_pending = false;
  }
  const SegmentState& segs = pkg.segments;
  const int last = usable_segment_count(pkg);
  for (int s = 0; s <= last; ++s) {
    const SegmentRow& row = segs.segment_table[s];
    if (!segs.visible[s] || row.size == 0) continue;
    build_transformation(pkg, s);
    interpret_display_file(pkg, canvas, row.start, row.size);
  }
  // The unnamed segment's commands are drawn once only.
  delete_segment(pkg, 0);
}

void request_new_frame(Package& pkg) {
  pkg.display.new_frame_pending = true;
}

double max_of(double a, double b) {
  return a >= b ? a : b;
}

double min_of(double a, double b) {
  return a >= b ? b : a;
}

}  // namespace moonshade
