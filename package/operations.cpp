// The package's operations on segments and settings: each hands the module
// that owns the setting its own state.
#include "package/operations.h"

#include <algorithm>

namespace moonshade {

// Each setting is copied into the state of the module that owns it; intensity_levels is stored as
// given, but the level table is filled only over 0..levels after clamping to 0..kLevelTableSize,
// so 16 maps entries 0..16 to 0..16, while a negative count writes just entry 0. The call at the
// end makes the next polygon compare the cached facet geometry with the package again.
void apply_settings(Package& pkg, const PackageSettings& settings) {
  pkg.hidden.max_polygons = settings.max_polygons;
  pkg.hidden.max_vertices = settings.max_vertices;
  pkg.view.view_epsilon = settings.view_epsilon;
  pkg.view.view_huge = settings.view_huge;
  pkg.segments.segment_count = settings.segment_count;
  pkg.shading.intensity_levels = settings.intensity_levels;
  const int levels = std::clamp(settings.intensity_levels, 0, kLevelTableSize);
  for (int i = 0; i <= levels; ++i) pkg.shading.level_table[i] = i;
  pkg.primitives.line_style_base = settings.line_style_base;
  pkg.fill.scan_spacing = settings.scan_spacing;
  pkg.display.line_style = settings.device_line_style;
  recheck_facet_geometry(pkg);
}

// ------------------------------------------------------------ segments

void create_segment(Package& pkg, int n) {
  // A refused name returns before anything changes; otherwise the view's derived values are remade
  // and the new segment's run starts at the display file's current free index.
  if (!may_create_segment(pkg.segments, pkg.messages, n)) return;
  // Everything derived from the view is recomputed before the segment's
  // commands are made.
  new_view_3d(pkg);
  open_new_segment(pkg.segments, pkg.messages, pkg.display.free_index, n);
}

void close_segment(Package& pkg) {
  // With no segment open only the notice is shown and nothing else changes.
  if (pkg.segments.open_segment == 0) return notify(pkg.messages, Notice::kNoSegmentOpen);
  // Commands made before the segment was opened and not yet drawn go.
  delete_segment(pkg, 0);
  // The collected polygons are painted now and still belong to this segment.
  if (pkg.hidden.hidden_surface_on) flush_polygon_table(hidden_context(pkg));
  // Run after the flush, so the free index read here already counts the painted polygons' commands
  // and they fall inside the closing segment's run.
  finish_closing_segment(pkg.segments, pkg.display.free_index);
}

// The segment operations from here down only hand the segments module its own state, plus the
// display file and messages where it needs them; they add no checks of their own.
void delete_segment(Package& pkg, int n) {
  delete_segment(pkg.segments, pkg.display, pkg.messages, n);
}

void delete_all_segments(Package& pkg) {
  delete_all_segments(pkg.segments, pkg.display);
}

void rename_segment(Package& pkg, int old_name, int new_name) {
  rename_segment(pkg.segments, pkg.messages, old_name, new_name);
}

void set_visibility(Package& pkg, int n, bool on) {
  set_visibility(pkg.segments, pkg.display, pkg.messages, n, on);
}

void set_translation(Package& pkg, double tx, double ty) {
  set_translation(pkg.segments, pkg.display, pkg.messages, tx, ty);
}

void set_scale(Package& pkg, double sx, double sy) {
  set_scale(pkg.segments, pkg.display, pkg.messages, sx, sy);
}

void set_rotation(Package& pkg, double angle) {
  set_rotation(pkg.segments, pkg.display, pkg.messages, angle);
}

void build_transformation(Package& pkg, int s) {
  // Without an argument s is 0, as the header's default gives.
  build_transformation(pkg.transform, pkg.segments, pkg.messages, s);
}

// ------------------------------------------------------------ settings

void set_polygon_fill(Package& pkg, bool on) {
  // Stored as given, with no notice and no effect on commands already entered.
  pkg.fill.polygon_fill_on = on;
}

void set_window(Package& pkg, double xmin, double xmax, double ymin, double ymax) {
  // init_windowing calls make_window_viewport_mapping after setting window and viewport, and
  // new_view_3d remakes that mapping too.
  set_window(pkg.clip, pkg.messages, xmin, xmax, ymin, ymax);
}

void set_viewport(Package& pkg, double xmin, double xmax, double ymin, double ymax) {
  set_viewport(pkg.clip, pkg.messages, xmin, xmax, ymin, ymax);
}

void set_view_reference_point(Package& pkg, double x, double y, double z) {
  // The view setters change only pkg.view; the viewing matrix that commands go through is derived
  // from it by new_view_3d, which create_segment and init_viewing_3d call.
  set_view_reference_point(pkg.view, pkg.messages, x, y, z);
}

void set_view_plane_normal(Package& pkg, double a, double b, double c) {
  set_view_plane_normal(pkg.view, pkg.messages, a, b, c);
}

void set_view_distance(Package& pkg, double d) {
  set_view_distance(pkg.view, pkg.messages, d);
}

void set_view_up(Package& pkg, double x, double y, double z) {
  set_view_up(pkg.view, pkg.messages, x, y, z);
}

void set_parallel(Package& pkg, double x, double y, double z) {
  set_parallel(pkg.view, pkg.messages, x, y, z);
}

void set_perspective(Package& pkg, double x, double y, double z) {
  set_perspective(pkg.view, pkg.messages, x, y, z);
}

void set_view_depth(Package& pkg, double front, double back) {
  set_view_depth(pkg.view, pkg.messages, front, back);
}

void set_front_plane_clipping(Package& pkg, bool on) {
  set_front_plane_clipping(pkg.view, on);
}

void set_back_plane_clipping(Package& pkg, bool on) {
  set_back_plane_clipping(pkg.view, on);
}

void set_hidden_surface(Package& pkg, bool on) {
  // The switch is stored as given; polygons already collected stay in the table until
  // close_segment flushes it.
  pkg.hidden.hidden_surface_on = on;
}

void set_shading(Package& pkg, bool on) {
  pkg.shading.shading_on = on;
}

void set_surface(Package& pkg, double reflectivity, double refraction_index,
                 double surface_glossiness) {
  set_surface(pkg.shading, pkg.messages, reflectivity, refraction_index, surface_glossiness);
}

void set_light(Package& pkg, double x, double y, double z, double intensity, double ambient) {
  set_light(pkg.shading, pkg.messages, x, y, z, intensity, ambient);
}

double intensity_at(const Package& pkg, int index) {
  return intensity_at(pkg.fill, index);
}

void restart_polygon_greys(Package& pkg) {
  // The greys are numbered from 1, so restarting puts the counter back at the first entry.
  pkg.fill.polygon_counter = 1;
}

void record_last_grey(Package& pkg) {
  // The last grey is written at the current counter, and the counter is left as it is.
  record_intensity(pkg.fill, pkg.fill.polygon_counter, pkg.shading.last_grey);
}

void set_surface_glossiness(Package& pkg, double surface_glossiness) {
  set_surface_glossiness(pkg.shading, pkg.messages, surface_glossiness);
}

void set_light_position(Package& pkg, double x, double y, double z) {
  set_light_position(pkg.shading, pkg.messages, x, y, z);
}

void set_light_intensity(Package& pkg, double intensity) {
  set_light_intensity(pkg.shading, pkg.messages, intensity);
}

void set_reflection_law(Package& pkg, ReflectionLaw law) {
  // The law is stored as given, with no notice.
  pkg.shading.law = law;
}

}  // namespace moonshade
