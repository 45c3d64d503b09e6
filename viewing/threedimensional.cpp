// The camera: view parameters and their checks, the 3D drawing operations,
// the viewing matrix, both projections and the depth clipping planes.
#include "viewing/threedimensional.h"

#include <cmath>

#include "clipping/window_clipping.h"
#include "kernel/package.h"
#include "kernel/primitives.h"
#include "shading/shading.h"

namespace moonshade {

namespace {

bool all_finite(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// A direction is usable when the sum of its absolute components reaches
// the tolerance; non-finite components never are (they would poison the
// matrix).
bool usable_direction(const ViewState& v, double x, double y, double z) {
  return all_finite(x, y, z) && std::fabs(x) + std::fabs(y) + std::fabs(z) >= v.view_epsilon;
}

}  // namespace

// ---------------------------------------------------------------- parameters

void set_view_reference_point(Package& pkg, double x, double y, double z) {
  pkg.view.view_reference_point = {x, y, z};
}

void set_view_plane_normal(Package& pkg, double a, double b, double c) {
  const double length = std::sqrt(a * a + b * b + c * c);
  if (!all_finite(a, b, c) || !(length >= pkg.view.view_epsilon)) {
    pkg.messages.message_box("invalid view plane normal");
    return;
  }
  pkg.view.view_plane_normal = {a / length, b / length, c / length};
}

void set_view_distance(Package& pkg, double d) {
  pkg.view.view_distance = d;
}

void set_view_up(Package& pkg, double x, double y, double z) {
  if (!usable_direction(pkg.view, x, y, z)) {
    pkg.messages.message_box("NO VIEW UP DIRECTION");
    return;
  }
  pkg.view.view_up = {x, y, z};
}

void set_parallel(Package& pkg, double x, double y, double z) {
  if (!usable_direction(pkg.view, x, y, z)) {
    pkg.messages.message_box("NO DIRECTION OF PROJECTION");
    return;
  }
  pkg.view.direction_of_projection = {x, y, z};
  pkg.view.perspective = false;
}

void set_perspective(Package& pkg, double x, double y, double z) {
  pkg.view.center_of_projection = {x, y, z};
  pkg.view.perspective = true;
}

void set_view_depth(Package& pkg, double front, double back) {
  // Written so that a NaN or infinite depth is refused as well.
  if (!std::isfinite(front) || !std::isfinite(back) || !(front <= back)) {
    pkg.messages.message_box("front plane behind back plane");
    return;
  }
  pkg.view.front_distance = front;
  pkg.view.back_distance = back;
}

void set_front_plane_clipping(Package& pkg, bool on) {
  pkg.view.front_clipping_request = on;
}

void set_back_plane_clipping(Package& pkg, bool on) {
  pkg.view.back_clipping_request = on;
}

// ---------------------------------------------------------------- drawing

void line_abs_3d(Package& pkg, double x, double y, double z) {
  pkg.primitives.pen_x = x;
  pkg.primitives.pen_y = y;
  pkg.primitives.pen_z = z;
  route_command(pkg, 2);
}

void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n) {
  if (n < 3) {
    pkg.messages.message_box("ΛΑΝΘΑΣΜΕΝΟ ΠΟΛΥΓΩΝΟ");
    return;
  }
  // The polygon command carries the vertex count and sits at the last
  // vertex; the vertices follow as lines.
  pkg.primitives.pen_x = xs[n];
  pkg.primitives.pen_y = ys[n];
  pkg.primitives.pen_z = zs[n];
  route_command(pkg, n);
  for (int i = 1; i <= n; ++i) line_abs_3d(pkg, xs[i], ys[i], zs[i]);
}

// ---------------------------------------------------------------- matrix

void new_transformation_3d(Package& pkg) {
  auto& m = pkg.view.view_matrix;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) m[i][j] = (i == j) ? 1.0 : 0.0;
}

void translate_3d(Package& pkg, double tx, double ty, double tz) {
  auto& m = pkg.view.view_matrix;
  m[4][1] += tx;
  m[4][2] += ty;
  m[4][3] += tz;
}

namespace {

// Multiplies the matrix on the right by a rotation in the plane of columns
// a and b: column a gets a·c − b·s, column b gets a·s + b·c.
void rotate_columns(Package& pkg, int a, int b, double s, double c) {
  auto& m = pkg.view.view_matrix;
  for (int i = 1; i <= 4; ++i) {
    const double ma = m[i][a];
    const double mb = m[i][b];
    m[i][a] = ma * c - mb * s;
    m[i][b] = ma * s + mb * c;
  }
}

}  // namespace

void rotate_x_3d(Package& pkg, double s, double c) {
  rotate_columns(pkg, 2, 3, s, c);
}

// About y the sense is reversed: column 1 gets 1·c + 3·s, column 3 gets
// −1·s + 3·c.
void rotate_y_3d(Package& pkg, double s, double c) {
  rotate_columns(pkg, 3, 1, s, c);
}

void rotate_z_3d(Package& pkg, double s, double c) {
  rotate_columns(pkg, 1, 2, s, c);
}

void transform_point_3d(const Package& pkg, double& x, double& y, double& z) {
  transform_point_3d(pkg.view, x, y, z);
}

// ---------------------------------------------------------------- view

void new_view_3d(Package& pkg) {
  // Each step runs even when an earlier one reported a problem.
  make_view_transformation(pkg);
  make_depth_clip_planes(pkg);
  make_window_viewport_mapping(pkg);
  make_light(pkg);
}

void make_view_transformation(Package& pkg) {
  const ViewState& v = pkg.view;
  const Vec3 p = v.view_reference_point;
  const Vec3 n = v.view_plane_normal;
  const double d = v.view_distance;

  new_transformation_3d(pkg);
  // The view plane's reference point moves to the origin.
  translate_3d(pkg, -(p.x + d * n.x), -(p.y + d * n.y), -(p.z + d * n.z));

  // Turn the normal into the x-z plane (skipped when it lies along x),
  // then onto −z.
  const double len_yz = std::sqrt(n.y * n.y + n.z * n.z);
  if (len_yz > v.view_epsilon) rotate_x_3d(pkg, -n.y / len_yz, -n.z / len_yz);
  rotate_y_3d(pkg, n.x, len_yz);

  // The up vector, projected onto the view plane, turns onto +y.
  const auto& m = v.view_matrix;
  const Vec3 u = v.view_up;
  const double ux = u.x * m[1][1] + u.y * m[2][1] + u.z * m[3][1];
  const double uy = u.x * m[1][2] + u.y * m[2][2] + u.z * m[3][2];
  const double r = std::sqrt(ux * ux + uy * uy);
  if (!(r >= v.view_epsilon)) {
    pkg.messages.message_box("SET_VIEW_UP ALONG VIEW PLANE NORMAL");
    return;
  }
  rotate_z_3d(pkg, ux / r, uy / r);

  if (v.perspective)
    prepare_perspective(pkg);
  else
    prepare_parallel(pkg);
}

void prepare_perspective(Package& pkg) {
  ViewState& v = pkg.view;
  Vec3 c = v.center_of_projection;
  transform_point_3d(pkg, c.x, c.y, c.z);
  v.view_center_of_projection = c;
  // Reported, but the centre is used all the same.
  if (c.z < 0.0) pkg.messages.message_box("CENTER OF PROJECTION BEHIND VIEW PLANE");
}

void prepare_parallel(Package& pkg) {
  ViewState& v = pkg.view;
  const auto& m = v.view_matrix;
  const Vec3 d = v.direction_of_projection;
  const Vec3 t{d.x * m[1][1] + d.y * m[2][1] + d.z * m[3][1],
               d.x * m[1][2] + d.y * m[2][2] + d.z * m[3][2],
               d.x * m[1][3] + d.y * m[2][3] + d.z * m[3][3]};
  v.view_direction_of_projection = t;
  if (!(std::fabs(t.z) >= v.view_epsilon)) {
    pkg.messages.message_box("projection parallel view plane");
    return;
  }
  v.shear_x = t.x / t.z;
  v.shear_y = t.y / t.z;
}

void project_parallel(const Package& pkg, double& x, double& y, double& z) {
  project_parallel(pkg.view, x, y, z);
}

void project_perspective(const Package& pkg, double& x, double& y, double& z) {
  project_perspective(pkg.view, x, y, z);
}

void make_depth_clip_planes(Package& pkg) {
  ViewState& v = pkg.view;
  v.front_clipping_on = v.front_clipping_request;
  v.back_clipping_on = v.back_clipping_request;
  v.front_z = v.view_distance - v.front_distance;
  v.back_z = v.view_distance - v.back_distance;
  if (!v.perspective) return;

  // In perspective the planes get the depth map that the projection gives
  // every point, with the same centre and the same stand-in at its depth.
  const double zc = v.view_center_of_projection.z;
  auto perspective_depth = [&v, zc](double p) {
    const double gap = zc - p;
    return std::fabs(gap) < v.view_epsilon ? v.view_huge : p / gap;
  };
  v.front_z = perspective_depth(v.front_z);
  v.back_z = perspective_depth(v.back_z);
}

}  // namespace moonshade
