// Layered initialisation of the package. Each level first runs the level
// below and then sets its own defaults, so a level's routine prepares
// everything up to itself and nothing above it.
#include "package/init.h"

#include "kernel/opcodes.h"

namespace moonshade {

// The display file is emptied, and with it every segment's run: a segment
// that kept its run would name entries the next commands overwrite.
void init_display_file(Package& pkg) {
  empty_display_file(pkg.segments, pkg.display);
  pkg.primitives.pen_x = 0.0;
  pkg.primitives.pen_y = 0.0;
}

void init_primitives(Package& pkg) {
  init_display_file(pkg);
}

void init_attributes(Package& pkg, Canvas& canvas) {
  init_primitives(pkg);
  // An empty colour command: the canvas's pen takes the current grey.
  apply_colour(pkg.primitives, canvas, 0);
  set_polygon_fill(pkg, false);
}

void init_transformation(Package& pkg, Canvas& canvas) {
  init_attributes(pkg, canvas);
  set_scale(pkg, 1.0, 1.0);
  set_rotation(pkg, 0.0);
  set_translation(pkg, 0.0, 0.0);
}

void init_segments(Package& pkg, Canvas& canvas) {
  init_transformation(pkg, canvas);
  delete_all_segments(pkg);
  pkg.segments.visible[0] = true;
  pkg.segments.open_segment = 0;
}

void init_windowing(Package& pkg, Canvas& canvas) {
  init_segments(pkg, canvas);
  set_viewport(pkg, 0.0, 1.0, 0.0, 1.0);
  set_window(pkg, 0.0, 1.0, 0.0, 1.0);
  make_window_viewport_mapping(pkg.clip);
  recheck_facet_geometry(pkg);
  reset_stages(pkg.clip);
  pkg.clip.closing_stage = 0;
  pkg.clip.polygon_clipping_active = false;
}

void init_viewing_3d(Package& pkg, Canvas& canvas) {
  init_windowing(pkg, canvas);
  set_view_reference_point(pkg, 0.0, 0.0, 0.0);
  set_view_plane_normal(pkg, 0.0, 0.0, -1.0);
  set_view_distance(pkg, 0.0);
  set_view_up(pkg, 0.0, 1.0, 0.0);
  set_parallel(pkg, 0.0, 0.0, 1.0);
  set_front_plane_clipping(pkg, false);
  set_back_plane_clipping(pkg, false);
  set_view_depth(pkg, 0.0, 0.0);
  new_view_3d(pkg);
  reset_stages(pkg.clip);
}

void init_hidden_switch(Package& pkg, Canvas& canvas) {
  init_viewing_3d(pkg, canvas);
  set_hidden_surface(pkg, false);
}

void init_hidden_surfaces(Package& pkg, Canvas& canvas) {
  init_hidden_switch(pkg, canvas);
  pkg.hidden.polygon_free_index = 1;
  pkg.hidden.current_style_code = opcode::kFirstStyle;
  pkg.hidden.current_colour_code = 0;
  pkg.hidden.vertex_free_index = 1;
}

void init_package(Package& pkg, Canvas& canvas) {
  // The light request comes first, so that the viewing level's new_view_3d
  // adopts it.
  pkg.shading.shade_sides = 0;
  set_light(pkg, 0.0, 0.0, 1.0, 1.0, 0.0);
  init_hidden_surfaces(pkg, canvas);
  set_surface(pkg, 1.0, 10.0, 10.0);
  set_shading(pkg, false);
}

}  // namespace moonshade
