// The operations a program calls on the package. Every one takes the
// Package and the values it works with as its arguments; none reads an
// argument from the package's state. A program (the windows, the tools, the
// fuzzing harnesses) calls only these and the initialisation (init.h); the
// modules' own functions are for the modules and their tests.
//
// An operation that takes a coordinate or any other real number refuses a
// NaN or infinite one with a notice that names it, and changes nothing.
#pragma once

#include <optional>

#include "package/package.h"

namespace moonshade {

// The package's capacities and constants, as a program chooses them before
// it initialises the package (initialisation keeps them).
struct PackageSettings {
  int max_polygons = kPolygonTableSize;
  int max_vertices = kVertexBufferSize;
  double view_epsilon = 1e-10;
  double view_huge = 1e32;
  int segment_count = 10;
  // Levels of the shading's quantisation; level i maps to i.
  int intensity_levels = 16;
  int line_style_base = opcode::kFirstStyle;
  double scan_spacing = 1.0;
  // The style of the device's lines.
  int device_line_style = 0;
};
void apply_settings(Package& pkg, const PackageSettings& settings);

// ------------------------------------------------------------ pipeline

// A command at a copy of the pen point: colours and line styles go straight
// into the display file; moves, lines, polygons and characters go down the
// whole pipeline (viewing, shading, projection, clipping, hidden surfaces).
void route_command(Package& pkg, int op);
void set_colour_index(Package& pkg, int n);
void set_line_style(Package& pkg, int n);
// Every clipping stage waits for the first vertex of a new polygon; a
// program does this before each polygon it sends.
void await_new_polygon(Package& pkg);
// The 3D drawing primitives. A polygon's vertices are elements 1..n of the
// three arrays (element 0 is not read). A point with a NaN or infinite
// coordinate is refused ("invalid point"), a polygon with such a vertex too
// ("polygon vertex not finite"), and nothing is drawn.
void line_abs_3d(Package& pkg, double x, double y, double z);
void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n);

// The pipeline's shading step on one command at (x, y, z) in view
// coordinates: the polygon's vertices are watched, and when its last one
// has come the polygon is shaded and its style and colour commands are
// routed down the pipeline (see route_command). A point with a NaN or
// infinite coordinate is refused ("invalid point").
void shade_command(Package& pkg, int op, double x, double y, double z);

// Enters a command into the display file, counted in the open segment; a
// point with a NaN or infinite coordinate is refused ("invalid point").
void enter_command(Package& pkg, int op, double x, double y);
// Entry n of the display file, as stored and through the image
// transformation; outside the stored range an empty command.
Command fetch_command(const Package& pkg, int n);
Command fetch_transformed(const Package& pkg, int n);
// The last entry of the display file that holds a command.
int last_stored_entry(const Package& pkg);
// Draws entries start..start+count-1 onto the canvas.
void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count);
// Draws every visible segment (erasing first when a new frame was asked
// for), then drops the unnamed segment's commands.
void refresh_picture(Package& pkg, Canvas& canvas);
void request_new_frame(Package& pkg);

// Everything derived from the view: the viewing matrix, the depth planes,
// the window-to-viewport mapping and the light.
void new_view_3d(Package& pkg);
// The geometry kept of the last picture's polygons (package/facet_cache.h):
// forgotten altogether, or compared with the view again at the next polygon
// and forgotten if the view has changed since it was kept (new_view_3d,
// initialisation and new settings ask for that).
void forget_facet_geometry(Package& pkg);
void recheck_facet_geometry(Package& pkg);

// Where the pipeline takes a point of the world, as of the last new_view_3d:
// into view coordinates; further, projected onto the view plane (the depth
// kept); and further, mapped from the window onto the viewport.
void to_view_coordinates(const Package& pkg, double& x, double& y, double& z);
void to_projected(const Package& pkg, double& x, double& y, double& z);
void to_viewport(const Package& pkg, double x, double y, double z, double& vx, double& vy);
// A polygon the shading saw, as the package's view sees it (none when it is
// turned away from the viewer), for shading it again under another light.
std::optional<FacetView> facet_view(const Package& pkg, const ShadedPolygon& polygon);

// ------------------------------------------------------------ segments

void create_segment(Package& pkg, int n);
void close_segment(Package& pkg);
void delete_segment(Package& pkg, int n);
void delete_all_segments(Package& pkg);
void rename_segment(Package& pkg, int old_name, int new_name);
void set_visibility(Package& pkg, int n, bool on);
void set_translation(Package& pkg, double tx, double ty);
void set_scale(Package& pkg, double sx, double sy);
void set_rotation(Package& pkg, double angle);
void build_transformation(Package& pkg, int s = 0);

// ------------------------------------------------------------ settings

void set_polygon_fill(Package& pkg, bool on);
void set_window(Package& pkg, double xmin, double xmax, double ymin, double ymax);
void set_viewport(Package& pkg, double xmin, double xmax, double ymin, double ymax);
void set_view_reference_point(Package& pkg, double x, double y, double z);
void set_view_plane_normal(Package& pkg, double a, double b, double c);
void set_view_distance(Package& pkg, double d);
void set_view_up(Package& pkg, double x, double y, double z);
void set_parallel(Package& pkg, double x, double y, double z);
void set_perspective(Package& pkg, double x, double y, double z);
void set_view_depth(Package& pkg, double front, double back);
void set_front_plane_clipping(Package& pkg, bool on);
void set_back_plane_clipping(Package& pkg, bool on);
void set_hidden_surface(Package& pkg, bool on);
void set_shading(Package& pkg, bool on);
void set_surface(Package& pkg, double reflectivity, double refraction_index,
                 double surface_glossiness);
void set_light(Package& pkg, double x, double y, double z, double intensity, double ambient);
void set_surface_glossiness(Package& pkg, double surface_glossiness);
void set_light_position(Package& pkg, double x, double y, double z);
void set_light_intensity(Package& pkg, double intensity);
void set_reflection_law(Package& pkg, ReflectionLaw law);

// The grey recorded for polygon `index` (0 outside the list).
double intensity_at(const Package& pkg, int index);
// The next polygon shaded or filled takes the grey at index 1.
void restart_polygon_greys(Package& pkg);
// The grey of the polygon shaded last, recorded again at the current index.
void record_last_grey(Package& pkg);

}  // namespace moonshade
