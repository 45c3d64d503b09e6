// The command pipeline and the display file's interpreter: the one place
// where the modules meet.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel/opcodes.h"
#include "package/operations.h"

namespace moonshade {

namespace {

bool all_finite(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// The polygon just watched by the shading is complete: its intensity sets
// the level of a style and a colour command, routed back down the
// pipeline, and its grey is recorded at polygon_counter.
void shade_completed_polygon(Package& pkg) {
  const std::optional<FacetLight> light = facet_light(pkg.shading, pkg.view);
  if (!light) return;
  const std::optional<double> intensity = reflected_intensity(pkg.shading, *light);
  const int record = pkg.fill.polygon_counter;
  if (pkg.shading_log)
    pkg.shading_log->push_back(
        {record, *light, pkg.shading.shade_normal, pkg.shading.shade_centroid});
  double level = intensity_to_level(pkg.shading, pkg.fill, *intensity);
  set_line_style(pkg, level_number(level));
  level = intensity_to_level(pkg.shading, pkg.fill, *intensity);
  set_colour_index(pkg, level_number(level));

  pkg.shading.last_record_index = record >= 1 && record <= kIntensityListSize ? record : 0;
  // Records at indices outside the list are dropped; past its end the
  // counter stays there and says once that the list is full.
  advance_polygon_counter(pkg.fill, pkg.messages);
}

// A clipped polygon of n vertices goes to the hidden-surface removal while
// it is on, into the display file as it is otherwise.
void place_clipped_polygon(Package& pkg, int n) {
  if (pkg.hidden.hidden_surface_on) {
    const int grey_index = pkg.shading.shading_on ? pkg.shading.last_record_index : 0;
    enter_clipped_polygon(hidden_context(pkg), grey_index, pkg.clip.clipped, n);
    return;
  }
  enter_clipped_polygon_as_is(pkg.clip, display_output(pkg), pkg.clip.clipped, n);
}

}  // namespace

void PipelineSink::route_command(int op) {
  moonshade::route_command(pkg_, op);
}

void route_command(Package& pkg, int op) {
  // A character whose code its command cannot carry goes no further.
  if (opcode::is_character(op) && !fits_stored_opcode(op))
    return notify(pkg.messages, Notice::kInvalidCharacterCode);
  if (opcode::is_attribute(op)) {
    enter_command(pkg, op, 0.0, 0.0);
    return;
  }
  // The pen itself stays where it is.
  double x = pkg.primitives.pen_x;
  double y = pkg.primitives.pen_y;
  double z = pkg.primitives.pen_z;
  transform_point_3d(pkg.view, x, y, z);
  if (pkg.shading.shading_on && accumulate_shading_command(pkg.shading, op, x, y, z))
    shade_completed_polygon(pkg);
  if (pkg.view.perspective)
    project_perspective(pkg.view, x, y, z);
  else
    project_parallel(pkg.view, x, y, z);
  if (const int n = clip_command(clip_context(pkg), op, x, y, z); n > 0)
    place_clipped_polygon(pkg, n);
}

void shade_command(Package& pkg, int op, double x, double y, double z) {
  if (!all_finite(x, y, z)) return notify(pkg.messages, Notice::kInvalidPoint);
  if (accumulate_shading_command(pkg.shading, op, x, y, z)) shade_completed_polygon(pkg);
}

void await_new_polygon(Package& pkg) {
  await_new_polygon(pkg.clip);
}

void set_colour_index(Package& pkg, int n) {
  route_command(pkg, static_cast<int>(opcode::colour_code(n)));
}

void set_line_style(Package& pkg, int n) {
  route_command(pkg, static_cast<int>(opcode::style_code(pkg.primitives.line_style_base, n)));
}

void line_abs_3d(Package& pkg, double x, double y, double z) {
  if (!all_finite(x, y, z)) return notify(pkg.messages, Notice::kInvalidPoint);
  pkg.primitives.pen_x = x;
  pkg.primitives.pen_y = y;
  pkg.primitives.pen_z = z;
  route_command(pkg, opcode::kLine);
}

void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n) {
  if (n < opcode::kFirstPolygon) return notify(pkg.messages, Notice::kBadPolygon);
  for (int i = 1; i <= n; ++i) {
    if (!all_finite(xs[i], ys[i], zs[i])) return notify(pkg.messages, Notice::kNonFiniteVertex);
  }
  // The polygon command carries the vertex count and sits at the last
  // vertex; the vertices follow as lines.
  pkg.primitives.pen_x = xs[n];
  pkg.primitives.pen_y = ys[n];
  pkg.primitives.pen_z = zs[n];
  route_command(pkg, n);
  for (int i = 1; i <= n; ++i) line_abs_3d(pkg, xs[i], ys[i], zs[i]);
}

void enter_command(Package& pkg, int op, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return notify(pkg.messages, Notice::kInvalidPoint);
  display_output(pkg).enter(op, x, y);
}

Command fetch_command(const Package& pkg, int n) {
  return stored_command(pkg.display, n);
}

Command fetch_transformed(const Package& pkg, int n) {
  return transformed_command(pkg.display, pkg.transform.image_matrix, n);
}

int last_stored_entry(const Package& pkg) {
  return last_stored_entry(pkg.display);
}

void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count) {
  if (count <= 0) return;
  // Entries outside the table are skipped; widen before adding to avoid
  // overflow.
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  const std::int64_t last =
      std::min<std::int64_t>(static_cast<std::int64_t>(start) + count - 1, kDisplayFileCapacity);
  const FillContext fill = fill_context(pkg);
  for (int n = static_cast<int>(first); n <= last; ++n) {
    const Command c = transformed_command(pkg.display, pkg.transform.image_matrix, n);
    // Handlers never advance n: a polygon's vertices are drawn by this loop
    // as ordinary moves and lines after its command.
    if (opcode::is_character(c.op)) {
      draw_character(canvas, c.op, c.x, c.y);
    } else if (opcode::is_attribute(c.op)) {
      // Colours and styles alike; styles have no effect here.
      apply_colour(pkg.primitives, canvas, c.op);
    } else if (c.op == opcode::kMove) {
      device_move(pkg.display, canvas, c.x, c.y);
    } else if (c.op == opcode::kLine) {
      device_line(pkg.display, canvas, c.x, c.y);
    } else {
      draw_polygon_command(fill, canvas, c.x, c.y, n);
    }
  }
}

void refresh_picture(Package& pkg, Canvas& canvas) {
  if (pkg.display.new_frame_pending) {
    canvas.Cls();
    pkg.display.new_frame_pending = false;
  }
  const SegmentState& segs = pkg.segments;
  const int last = usable_segment_count(segs);
  for (int s = 0; s <= last; ++s) {
    const SegmentRow& row = segs.segment_table[s];
    if (!segs.visible[s] || row.size == 0) continue;
    build_transformation(pkg, s);
    interpret_display_file(pkg, canvas, row.start, row.size);
  }
  // The unnamed segment's commands are drawn once only.
  delete_segment(pkg, 0);
  // The picture is drawn: the next one says again if it finds the intensity
  // list full.
  pkg.fill.list_full_said = false;
}

void request_new_frame(Package& pkg) {
  request_new_frame(pkg.display);
}

void new_view_3d(Package& pkg) {
  // Each step runs even when an earlier one reported a problem.
  make_view_transformation(pkg.view, pkg.messages);
  pkg.clip.depth = depth_clip_planes(pkg.view);
  make_window_viewport_mapping(pkg.clip);
  make_light(pkg.shading, pkg.view);
}

void to_view_coordinates(const Package& pkg, double& x, double& y, double& z) {
  transform_point_3d(pkg.view, x, y, z);
}

void to_projected(const Package& pkg, double& x, double& y, double& z) {
  transform_point_3d(pkg.view, x, y, z);
  if (pkg.view.perspective)
    project_perspective(pkg.view, x, y, z);
  else
    project_parallel(pkg.view, x, y, z);
}

std::optional<FacetView> facet_view(const Package& pkg, const ShadedPolygon& polygon) {
  return facet_view(polygon.normal, polygon.centre, pkg.view);
}

void to_viewport(const Package& pkg, double x, double y, double z, double& vx, double& vy) {
  to_projected(pkg, x, y, z);
  const ClipState& c = pkg.clip;
  vx = (x - c.current_window.xmin) * c.viewport_scale_x + c.current_viewport.xmin;
  vy = (y - c.current_window.ymin) * c.viewport_scale_y + c.current_viewport.ymin;
}

}  // namespace moonshade
