// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void set_view_reference_point(Package& pkg, double x, double y, double z) {}
void set_view_plane_normal(Package& pkg, double a, double b, double c) {}
void set_view_distance(Package& pkg, double d) {}
void set_view_up(Package& pkg, double x, double y, double z) {}
void set_parallel(Package& pkg, double x, double y, double z) {}
void set_perspective(Package& pkg, double x, double y, double z) {}
void set_view_depth(Package& pkg, double front, double back) {}
void set_front_plane_clipping(Package& pkg, bool on) {}
void set_back_plane_clipping(Package& pkg, bool on) {}
void line_abs_3d(Package& pkg, double x, double y, double z) {}
void polygon_abs_3d(Package& pkg, const double* xs, const double* ys, const double* zs, int n) {}
void new_transformation_3d(Package& pkg) {}
void translate_3d(Package& pkg, double tx, double ty, double tz) {}
void rotate_x_3d(Package& pkg, double s, double c) {}
void rotate_y_3d(Package& pkg, double s, double c) {}
void rotate_z_3d(Package& pkg, double s, double c) {}
void transform_point_3d(const Package& pkg, double& x, double& y, double& z) {}
void new_view_3d(Package& pkg) {}
void make_view_transformation(Package& pkg) {}
void prepare_perspective(Package& pkg) {}
void prepare_parallel(Package& pkg) {}
void project_parallel(const Package& pkg, double& x, double& y, double& z) {}
void project_perspective(const Package& pkg, double& x, double& y, double& z) {}
void make_depth_clip_planes(Package& pkg) {}

}  // namespace moonshade
