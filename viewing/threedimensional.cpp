// The camera: view parameters and their checks, the 3D drawing operations,
// the viewing matrix, both projections and the depth clipping planes.
#include "viewing/threedimensional.h"

#include <cmath>

#include "kernel/notices.h"

namespace moonshade {

namespace {

bool all_finite(double x, double y, double z) {
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// A direction is usable when the sum of its absolute components reaches
// the tolerance (its components are finite, checked before).
bool usable_direction(const ViewState& v, double x, double y, double z) {
  return std::fabs(x) + std::fabs(y) + std::fabs(z) >= v.view_epsilon;
}

}  // namespace

// ---------------------------------------------------------------- parameters

void set_view_reference_point(ViewState& v, platform::Messages& messages, double x, double y,
                              double z) {
  if (!all_finite(x, y, z)) return notify(messages, Notice::kInvalidViewReferencePoint);
  v.view_reference_point = {x, y, z};
}

void set_view_plane_normal(ViewState& v, platform::Messages& messages, double a, double b,
                           double c) {
  if (!all_finite(a, b, c)) return notify(messages, Notice::kNonFiniteViewPlaneNormal);
  const double length = std::sqrt(a * a + b * b + c * c);
  if (!(length >= v.view_epsilon)) return notify(messages, Notice::kInvalidViewPlaneNormal);
  v.view_plane_normal = {a / length, b / length, c / length};
}

void set_view_distance(ViewState& v, platform::Messages& messages, double d) {
  if (!std::isfinite(d)) return notify(messages, Notice::kInvalidViewDistance);
  v.view_distance = d;
}

void set_view_up(ViewState& v, platform::Messages& messages, double x, double y, double z) {
  if (!all_finite(x, y, z)) return notify(messages, Notice::kNonFiniteViewUp);
  if (!usable_direction(v, x, y, z)) return notify(messages, Notice::kNoViewUp);
  v.view_up = {x, y, z};
}

void set_parallel(ViewState& v, platform::Messages& messages, double x, double y, double z) {
  if (!all_finite(x, y, z)) return notify(messages, Notice::kNonFiniteDirectionOfProjection);
  if (!usable_direction(v, x, y, z)) return notify(messages, Notice::kNoDirectionOfProjection);
  v.direction_of_projection = {x, y, z};
  v.perspective = false;
}

void set_perspective(ViewState& v, platform::Messages& messages, double x, double y, double z) {
  if (!all_finite(x, y, z)) return notify(messages, Notice::kInvalidCentreOfProjection);
  v.center_of_projection = {x, y, z};
  v.perspective = true;
}

void set_view_depth(ViewState& v, platform::Messages& messages, double front, double back) {
  if (!std::isfinite(front)) return notify(messages, Notice::kNonFiniteFrontDistance);
  if (!std::isfinite(back)) return notify(messages, Notice::kNonFiniteBackDistance);
  if (!(front <= back)) return notify(messages, Notice::kFrontBehindBack);
  v.front_distance = front;
  v.back_distance = back;
}

void set_front_plane_clipping(ViewState& v, bool on) {
  v.front_clipping_request = on;
}

void set_back_plane_clipping(ViewState& v, bool on) {
  v.back_clipping_request = on;
}

ViewParameters view_parameters(const ViewState& v) {
  return {v.view_reference_point.x,
          v.view_reference_point.y,
          v.view_reference_point.z,
          v.view_plane_normal.x,
          v.view_plane_normal.y,
          v.view_plane_normal.z,
          v.view_distance,
          v.view_up.x,
          v.view_up.y,
          v.view_up.z,
          v.direction_of_projection.x,
          v.direction_of_projection.y,
          v.direction_of_projection.z,
          v.center_of_projection.x,
          v.center_of_projection.y,
          v.center_of_projection.z,
          v.perspective ? 1.0 : 0.0,
          v.front_distance,
          v.back_distance,
          v.front_clipping_request ? 1.0 : 0.0,
          v.back_clipping_request ? 1.0 : 0.0};
}

ViewTransformValues view_transform_values(const ViewState& v) {
  const auto& m = v.view_matrix;
  return {m[1][1],
          m[1][2],
          m[1][3],
          m[2][1],
          m[2][2],
          m[2][3],
          m[3][1],
          m[3][2],
          m[3][3],
          m[4][1],
          m[4][2],
          m[4][3],
          v.perspective ? 1.0 : 0.0,
          v.view_center_of_projection.x,
          v.view_center_of_projection.y,
          v.view_center_of_projection.z,
          v.view_direction_of_projection.x,
          v.view_direction_of_projection.y,
          v.view_direction_of_projection.z,
          v.shear_x,
          v.shear_y,
          v.view_epsilon,
          v.view_huge};
}

// ---------------------------------------------------------------- matrix

void new_transformation_3d(ViewState& v) {
  auto& m = v.view_matrix;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) m[i][j] = (i == j) ? 1.0 : 0.0;
}

void translate_3d(ViewState& v, platform::Messages& messages, double tx, double ty, double tz) {
  if (!all_finite(tx, ty, tz)) return notify(messages, Notice::kInvalidViewTransformation);
  auto& m = v.view_matrix;
  m[4][1] += tx;
  m[4][2] += ty;
  m[4][3] += tz;
}

namespace {

// Multiplies the matrix on the right by a rotation in the plane of columns
// a and b: column a gets a·c − b·s, column b gets a·s + b·c.
void rotate_columns(ViewState& v, platform::Messages& messages, int a, int b, double s, double c) {
  if (!std::isfinite(s) || !std::isfinite(c))
    return notify(messages, Notice::kInvalidViewTransformation);
  auto& m = v.view_matrix;
  for (int i = 1; i <= 4; ++i) {
    const double ma = m[i][a];
    const double mb = m[i][b];
    m[i][a] = ma * c - mb * s;
    m[i][b] = ma * s + mb * c;
  }
}

}  // namespace

void rotate_x_3d(ViewState& v, platform::Messages& messages, double s, double c) {
  rotate_columns(v, messages, 2, 3, s, c);
}

// About y the sense is reversed: column 1 gets 1·c + 3·s, column 3 gets
// −1·s + 3·c.
void rotate_y_3d(ViewState& v, platform::Messages& messages, double s, double c) {
  rotate_columns(v, messages, 3, 1, s, c);
}

void rotate_z_3d(ViewState& v, platform::Messages& messages, double s, double c) {
  rotate_columns(v, messages, 1, 2, s, c);
}

// ---------------------------------------------------------------- view

void make_view_transformation(ViewState& v, platform::Messages& messages) {
  const Vec3 p = v.view_reference_point;
  const Vec3 n = v.view_plane_normal;
  const double d = v.view_distance;

  new_transformation_3d(v);
  // The view plane's reference point moves to the origin.
  translate_3d(v, messages, -(p.x + d * n.x), -(p.y + d * n.y), -(p.z + d * n.z));

  // Turn the normal into the x-z plane (skipped when it lies along x),
  // then onto −z.
  const double len_yz = std::sqrt(n.y * n.y + n.z * n.z);
  if (len_yz > v.view_epsilon) rotate_x_3d(v, messages, -n.y / len_yz, -n.z / len_yz);
  rotate_y_3d(v, messages, n.x, len_yz);

  // The up vector, projected onto the view plane, turns onto +y.
  const auto& m = v.view_matrix;
  const Vec3 u = v.view_up;
  const double ux = u.x * m[1][1] + u.y * m[2][1] + u.z * m[3][1];
  const double uy = u.x * m[1][2] + u.y * m[2][2] + u.z * m[3][2];
  const double r = std::sqrt(ux * ux + uy * uy);
  if (!(r >= v.view_epsilon)) return notify(messages, Notice::kViewUpAlongNormal);
  rotate_z_3d(v, messages, ux / r, uy / r);

  if (v.perspective)
    prepare_perspective(v, messages);
  else
    prepare_parallel(v, messages);
}

void prepare_perspective(ViewState& v, platform::Messages& messages) {
  Vec3 c = v.center_of_projection;
  transform_point_3d(v, c.x, c.y, c.z);
  v.view_center_of_projection = c;
  // Reported, but the centre is used all the same.
  if (c.z < 0.0) notify(messages, Notice::kCentreBehindViewPlane);
}

void prepare_parallel(ViewState& v, platform::Messages& messages) {
  const auto& m = v.view_matrix;
  const Vec3 d = v.direction_of_projection;
  const Vec3 t{d.x * m[1][1] + d.y * m[2][1] + d.z * m[3][1],
               d.x * m[1][2] + d.y * m[2][2] + d.z * m[3][2],
               d.x * m[1][3] + d.y * m[2][3] + d.z * m[3][3]};
  v.view_direction_of_projection = t;
  if (!(std::fabs(t.z) >= v.view_epsilon))
    return notify(messages, Notice::kProjectionParallelViewPlane);
  v.shear_x = t.x / t.z;
  v.shear_y = t.y / t.z;
}

DepthPlanes depth_clip_planes(const ViewState& v) {
  DepthPlanes planes;
  planes.front_on = v.front_clipping_request;
  planes.back_on = v.back_clipping_request;
  planes.front_z = v.view_distance - v.front_distance;
  planes.back_z = v.view_distance - v.back_distance;
  if (!v.perspective) return planes;

  // In perspective the planes get the depth map that the projection gives
  // every point, with the same centre and the same stand-in at its depth.
  const double zc = v.view_center_of_projection.z;
  auto perspective_depth = [&v, zc](double p) {
    const double gap = zc - p;
    return std::fabs(gap) < v.view_epsilon ? v.view_huge : p / gap;
  };
  planes.front_z = perspective_depth(planes.front_z);
  planes.back_z = perspective_depth(planes.back_z);
  return planes;
}

}  // namespace moonshade
