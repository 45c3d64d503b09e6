// The graphics package: one context object holding the state of every
// module, and the operations a program calls on it. A fresh package is one
// line: `moonshade::Package pkg{messages};`.
//
// The modules below know only their own state and what they are handed;
// this layer composes them: it routes every command down the pipeline,
// interprets the display file, and gives each module the narrow context
// it works with.
#pragma once

#include <vector>

#include "clipping/window_clipping.h"
#include "hidden/hidingsurfaces.h"
#include "kernel/command_sink.h"
#include "kernel/display_file.h"
#include "kernel/opcodes.h"
#include "kernel/primitives.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "polygons/polygon_fill.h"
#include "segments/segmentization.h"
#include "segments/transformation.h"
#include "shading/shading.h"
#include "viewing/threedimensional.h"

namespace moonshade {

struct Package;

// The way back into the pipeline for the modules below: a command routed
// again from the top.
class PipelineSink final : public CommandSink {
 public:
  explicit PipelineSink(Package& pkg) : pkg_(pkg) {}
  void route_command(int op) override;

 private:
  Package& pkg_;
};

// A polygon as the shading saw it: where its grey was recorded, the light's
// geometry at it, and its normal (not of unit length) and centre in view
// coordinates, from which its geometry under another light follows.
struct ShadedPolygon {
  int record = 0;
  FacetLight light;
  Vec3 normal;
  Vec3 centre;
};

struct Package {
  explicit Package(platform::Messages& messages_) : messages(messages_) {}
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  platform::Messages& messages;

  DisplayFileState display;
  PrimitivesState primitives;
  FillState fill;
  TransformState transform;
  SegmentState segments;
  ClipState clip;
  ViewState view;
  HiddenState hidden;
  ShadingState shading;

  PipelineSink sink{*this};
  // When set, every polygon shaded is added to it (for studies that shade
  // the same picture again with other surfaces).
  std::vector<ShadedPolygon>* shading_log = nullptr;
  // The contexts the pipeline hands down on every command, made once.
  DisplayOutput output{display, segments, messages};
  ClipContext clipper{clip, output, messages};
};

// The narrow contexts the modules work with, on this package.
inline const DisplayOutput& display_output(Package& pkg) {
  return pkg.output;
}
inline const ClipContext& clip_context(Package& pkg) {
  return pkg.clipper;
}
inline HiddenContext hidden_context(Package& pkg) {
  return {pkg.hidden,           pkg.clip, pkg.fill, display_output(pkg), pkg.sink, pkg.messages,
          pkg.view.view_epsilon};
}
inline FillContext fill_context(Package& pkg) {
  return {pkg.fill, pkg.primitives, pkg.display, pkg.transform.image_matrix, pkg.messages};
}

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
// The 3D drawing primitives. A polygon's vertices are elements 1..n of the
// three arrays (element 0 is not read). A point or a vertex with a NaN or
// infinite coordinate is refused with a notice, and nothing is drawn.
void line_abs_3d(Package& pkg, double x, double y, double z);
void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n);

// The pipeline's shading step: watches the commands of a polygon and, when
// its last vertex has come, shades it (see route_command).
void shade_command(Package& pkg, int op, double x, double y, double z);

// Enters a command into the display file, counted in the open segment.
void enter_command(Package& pkg, int op, double x, double y);
// Entry n of the display file, as stored and through the image
// transformation; outside the stored range an empty command.
Command fetch_command(const Package& pkg, int n);
Command fetch_transformed(const Package& pkg, int n);
// Draws entries start..start+count-1 onto the canvas.
void interpret_display_file(Package& pkg, Canvas& canvas, int start, int count);
// Draws every visible segment (erasing first when a new frame was asked
// for), then drops the unnamed segment's commands.
void refresh_picture(Package& pkg, Canvas& canvas);
void request_new_frame(Package& pkg);

// Everything derived from the view: the viewing matrix, the depth planes,
// the window-to-viewport mapping and the light.
void new_view_3d(Package& pkg);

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
