// The camera: view parameters and their checks, the 3D drawing operations,
// the viewing matrix, both projections and the depth clipping planes.
#pragma once

#include <cmath>

namespace moonshade {

struct Package;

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

  // Depth clipping planes in force.
  bool front_clipping_on = false;
  bool back_clipping_on = false;
  double front_z = 0.0;
  double back_z = 0.0;
};

void set_view_reference_point(Package& pkg, double x, double y, double z);
void set_view_plane_normal(Package& pkg, double a, double b, double c);
void set_view_distance(Package& pkg, double d);
void set_view_up(Package& pkg, double x, double y, double z);
void set_parallel(Package& pkg, double x, double y, double z);
void set_perspective(Package& pkg, double x, double y, double z);
void set_view_depth(Package& pkg, double front, double back);
void set_front_plane_clipping(Package& pkg, bool on);
void set_back_plane_clipping(Package& pkg, bool on);

void line_abs_3d(Package& pkg, double x, double y, double z);
// Vertices are elements 1..n of the three arrays (element 0 is not read).
void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n);

void new_transformation_3d(Package& pkg);
void translate_3d(Package& pkg, double tx, double ty, double tz);
void rotate_x_3d(Package& pkg, double s, double c);
void rotate_y_3d(Package& pkg, double s, double c);
void rotate_z_3d(Package& pkg, double s, double c);
void transform_point_3d(const Package& pkg, double& x, double& y, double& z);

void new_view_3d(Package& pkg);
void make_view_transformation(Package& pkg);
void prepare_perspective(Package& pkg);
void prepare_parallel(Package& pkg);
void project_parallel(const Package& pkg, double& x, double& y, double& z);
void project_perspective(const Package& pkg, double& x, double& y, double& z);
void make_depth_clip_planes(Package& pkg);

// transform_point_3d, project_parallel and project_perspective on the view
// state alone, inline, so that the command pipeline keeps its point in
// registers; the three operations above are these.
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
