// The command pipeline and the display file's interpreter: the one place
// where the modules meet.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
void shade_completed_polygon(Package& pkg, const std::optional<FacetView>& seen) {
  if (!seen) return;
  const std::optional<FacetLight> light =
      facet_light(pkg.shading, pkg.shading.shade_centroid, *seen);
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

// The same, with how the view sees the polygon worked out from its normal
// and centre.
void shade_completed_polygon(Package& pkg) {
  const ShadingState& s = pkg.shading;
  shade_completed_polygon(pkg, facet_view(s.shade_normal, s.shade_centroid, pkg.view));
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

// ------------------------------------------------------------ facet cache

// The values the geometry of a polygon follows from besides its vertices.
GeometryKey geometry_key(const Package& pkg) {
  const ClipState& c = pkg.clip;
  const ClippingKeyValues clipping{c.current_window.xmin,
                                   c.current_window.xmax,
                                   c.current_window.ymin,
                                   c.current_window.ymax,
                                   c.current_viewport.xmin,
                                   c.current_viewport.xmax,
                                   c.current_viewport.ymin,
                                   c.current_viewport.ymax,
                                   c.viewport_scale_x,
                                   c.viewport_scale_y,
                                   c.depth.front_on ? 1.0 : 0.0,
                                   c.depth.back_on ? 1.0 : 0.0,
                                   c.depth.front_z,
                                   c.depth.back_z};
  const ViewTransformValues view = view_transform_values(pkg.view);
  GeometryKey key{};
  std::copy(clipping.begin(), clipping.end(), std::copy(view.begin(), view.end(), key.begin()));
  return key;
}

// Bit for bit, so that a zero of the other sign or a NaN counts as a change.
bool same_bits(const void* a, const void* b, std::size_t bytes) {
  return std::memcmp(a, b, bytes) == 0;
}

// Whether every clipping stage awaits a polygon's first vertex and none is
// in the middle of one: what a kept polygon's clipping took for granted.
bool stages_await_polygon(const ClipState& cs) {
  if (cs.polygon_clipping_active || cs.closing_stage != 0) return false;
  for (int k = 1; k <= kStageCount; ++k)
    if (!cs.stages[k].awaiting_first) return false;
  return true;
}

// Compares the key the facets were kept under with the package's state,
// once after anything that may have changed it; they go when it differs.
void check_geometry_key(Package& pkg) {
  FacetCache& cache = pkg.facet_cache;
  if (cache.key_checked) return;
  const GeometryKey key = geometry_key(pkg);
  if (!same_bits(key.data(), cache.key.data(), sizeof key)) {
    cache.facets.clear();
    cache.next = 0;
    cache.key = key;
  }
  cache.key_checked = true;
}

// The facet the cache holds where the next one is looked for, when it is
// this polygon entered under the same conditions.
const CachedFacet* cached_facet(Package& pkg, const double* xs, const double* ys, const double* zs,
                                int n) {
  check_geometry_key(pkg);
  const FacetCache& cache = pkg.facet_cache;
  if (cache.next >= cache.facets.size() || n > kCachedPolygonVertices) return nullptr;
  const CachedFacet& f = cache.facets[cache.next];
  const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(n);
  if (f.n != n || f.shading_on != pkg.shading.shading_on || !stages_await_polygon(pkg.clip) ||
      !same_bits(&f.xs[1], xs + 1, bytes) || !same_bits(&f.ys[1], ys + 1, bytes) ||
      !same_bits(&f.zs[1], zs + 1, bytes))
    return nullptr;
  return &f;
}

// Puts back what the pipeline left after the polygon `f`, shades it and
// places its clipped polygon, as the pipeline does after its last vertex.
void replay_facet(Package& pkg, const CachedFacet& f) {
  const int n = f.n;
  pkg.primitives.pen_x = f.xs[static_cast<std::size_t>(n)];
  pkg.primitives.pen_y = f.ys[static_cast<std::size_t>(n)];
  pkg.primitives.pen_z = f.zs[static_cast<std::size_t>(n)];
  if (f.shading_on) {
    ShadingState& s = pkg.shading;
    s.shade_sides = 0;
    s.shade_seen = n;
    s.shade_normal = f.shade_normal;
    s.shade_centroid = f.shade_centroid;
    s.shade_previous = f.shade_previous;
    s.last_record_index = 0;
    shade_completed_polygon(pkg, f.seen);
  }
  ClipState& cs = pkg.clip;
  cs.stages = f.stages;
  cs.closing_stage = 0;
  cs.polygon_clipping_active = false;
  cs.vertices_remaining = 0;
  cs.clipped_overflow = false;
  cs.clipped_vertex_count = f.clipped_count;
  for (int i = 1; i <= f.clipped_count; ++i) cs.clipped[i] = f.clipped[static_cast<std::size_t>(i)];
  if (f.clipped_count >= 3) place_clipped_polygon(pkg, f.clipped_count);
}

// Keeps what the pipeline made of the polygon just entered, at the place
// where it was looked for, when it can be put back: a polygon of few
// vertices whose clipped polygon fits and reached the end of the chain.
void keep_facet(Package& pkg, const double* xs, const double* ys, const double* zs, int n,
                bool cacheable) {
  FacetCache& cache = pkg.facet_cache;
  const ClipState& cs = pkg.clip;
  if (!cacheable || cs.clipped_vertex_count < 0 ||
      cs.clipped_vertex_count > kCachedClippedVertices || cs.polygon_clipping_active) {
    // Whatever was kept here no longer follows this picture's order.
    cache.facets.resize(cache.next);
    return;
  }
  if (cache.next >= cache.facets.size()) cache.facets.resize(cache.next + 1);
  CachedFacet& f = cache.facets[cache.next++];
  f.n = n;
  f.shading_on = pkg.shading.shading_on;
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    f.xs[k] = xs[i];
    f.ys[k] = ys[i];
    f.zs[k] = zs[i];
  }
  f.shade_normal = pkg.shading.shade_normal;
  f.shade_centroid = pkg.shading.shade_centroid;
  f.shade_previous = pkg.shading.shade_previous;
  f.seen = facet_view(f.shade_normal, f.shade_centroid, pkg.view);
  f.stages = cs.stages;
  f.clipped_count = cs.clipped_vertex_count;
  for (int i = 1; i <= cs.clipped_vertex_count; ++i)
    f.clipped[static_cast<std::size_t>(i)] = cs.clipped[i];
}

}  // namespace

void forget_facet_geometry(Package& pkg) {
  pkg.facet_cache.facets.clear();
  pkg.facet_cache.next = 0;
}

void recheck_facet_geometry(Package& pkg) {
  pkg.facet_cache.key_checked = false;
}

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
  if (const CachedFacet* kept = cached_facet(pkg, xs, ys, zs, n)) {
    replay_facet(pkg, *kept);
    ++pkg.facet_cache.next;
    return;
  }
  // Only a polygon entered while every clipping stage awaits a new one can
  // be put back on its own.
  const bool cacheable = n <= kCachedPolygonVertices && stages_await_polygon(pkg.clip);
  pkg.primitives.pen_x = xs[n];
  pkg.primitives.pen_y = ys[n];
  pkg.primitives.pen_z = zs[n];
  route_command(pkg, n);
  for (int i = 1; i <= n; ++i) line_abs_3d(pkg, xs[i], ys[i], zs[i]);
  keep_facet(pkg, xs, ys, zs, n, cacheable);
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
  // The polygons are filled again from the first: each is compared with the
  // one in its place when the picture was last drawn.
  next_fill_picture(pkg.fill.memo);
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
  // The polygons kept are looked for again from the first; under another
  // view they are forgotten.
  recheck_facet_geometry(pkg);
  pkg.facet_cache.next = 0;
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
