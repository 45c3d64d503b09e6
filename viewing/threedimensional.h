// The camera: view parameters and their checks, the 3D drawing operations,
// the viewing matrix, both projections and the depth clipping planes.
#pragma once

#include <array>
#include <cmath>

#include "platform/messages.h"

namespace moonshade {

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct ViewState {
  // Package constants, assigned by the scene.
  double view_epsilon = 1e-10;
  double view_huge = 1e32;

  // Requested parameters (world coordinates).
  Vec3 view_reference_point{0, 0, 0};
  Vec3 view_plane_normal{0, 0, -1};
  double view_distance = 0.0;
  Vec3 view_up{0, 1, 0};
  Vec3 direction_of_projection{0, 0, 1};
  Vec3 center_of_projection{0, 0, 0};
  bool perspective = false;
  double front_distance = 0.0;
  double back_distance = 0.0;
  bool front_clipping_request = false;
  bool back_clipping_request = false;

  // Derived by new_view_3d. view_matrix rows 1..4, columns 1..3 (index 0
  // unused); points are row vectors, row 4 is the translation.
  double view_matrix[5][4] = {};
  Vec3 view_center_of_projection{0, 0, 0};
  Vec3 view_direction_of_projection{0, 0, 0};
  double shear_x = 0.0;
  double shear_y = 0.0;
};

// A view's numbers in two lists (switches as 0 or 1), for whatever keeps
// or compares them whole: the parameters a program asks for, and what the
// transform and the projections are worked with (the package constants,
// the kind of projection and the values new_view_3d derives). Every field
// of ViewState is in one list or both.
using ViewParameters = std::array<double, 21>;
using ViewTransformValues = std::array<double, 23>;
ViewParameters view_parameters(const ViewState& v);
ViewTransformValues view_transform_values(const ViewState& v);

// The depth clipping planes as the clipper applies them: on or off, and
// their depths after the projection.
struct DepthPlanes {
  bool front_on = false;
  bool back_on = false;
  double front_z = 0.0;
  double back_z = 0.0;
};

// The view parameters. Each refuses a bad value with a notice and keeps the
// old one; a NaN or infinite value is always a bad one, and its notice names
// the parameter (the front and back distances each their own).
void set_view_reference_point(ViewState& v, platform::Messages& messages, double x, double y,
                              double z);
void set_view_plane_normal(ViewState& v, platform::Messages& messages, double a, double b,
                           double c);
void set_view_distance(ViewState& v, platform::Messages& messages, double d);
void set_view_up(ViewState& v, platform::Messages& messages, double x, double y, double z);
void set_parallel(ViewState& v, platform::Messages& messages, double x, double y, double z);
void set_perspective(ViewState& v, platform::Messages& messages, double x, double y, double z);
void set_view_depth(ViewState& v, platform::Messages& messages, double front, double back);
void set_front_plane_clipping(ViewState& v, bool on);
void set_back_plane_clipping(ViewState& v, bool on);

// The viewing matrix. A translation or a rotation (by its sine and cosine)
// with a NaN or infinite value is refused with a notice and leaves the
// matrix as it was.
void new_transformation_3d(ViewState& v);
void translate_3d(ViewState& v, platform::Messages& messages, double tx, double ty, double tz);
void rotate_x_3d(ViewState& v, platform::Messages& messages, double s, double c);
void rotate_y_3d(ViewState& v, platform::Messages& messages, double s, double c);
void rotate_z_3d(ViewState& v, platform::Messages& messages, double s, double c);

// The viewing matrix, the projection's derived values and the depth
// clipping planes from the parameters; each step runs even when an earlier
// one reported a problem.
void make_view_transformation(ViewState& v, platform::Messages& messages);
void prepare_perspective(ViewState& v, platform::Messages& messages);
void prepare_parallel(ViewState& v, platform::Messages& messages);
DepthPlanes depth_clip_planes(const ViewState& v);

// The viewing transform and the two projections, inline, so that the
// command pipeline keeps its point in registers.
inline void transform_point_3d(const ViewState& v, double& x, double& y, double& z) {
  const auto& m = v.view_matrix;
  const double px = x, py = y, pz = z;
  x = px * m[1][1] + py * m[2][1] + pz * m[3][1] + m[4][1];
  y = px * m[1][2] + py * m[2][2] + pz * m[3][2] + m[4][2];
  z = px * m[1][3] + py * m[2][3] + pz * m[3][3] + m[4][3];
}

inline void project_parallel(const ViewState& v, double& x, double& y, double& z) {
  x -= z * v.shear_x;
  y -= z * v.shear_y;
}

inline void project_perspective(const ViewState& v, double& x, double& y, double& z) {
  const Vec3 c = v.view_center_of_projection;
  // Read once, so that the three divisions need not wait for one another.
  const double px = x, py = y, pz = z;
  const double depth_gap = c.z - pz;
  if (std::fabs(depth_gap) < v.view_epsilon) {
    // At the centre's depth: a finite stand-in for infinity.
    x = (px - c.x) * v.view_huge;
    y = (py - c.y) * v.view_huge;
    z = v.view_huge;
    return;
  }
  x = (px * c.z - c.x * pz) / depth_gap;
  y = (py * c.z - c.y * pz) / depth_gap;
  z = pz / depth_gap;
}

}  // namespace moonshade
