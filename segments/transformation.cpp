// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void set_translation(Package& pkg, double tx, double ty) {}
void set_scale(Package& pkg, double sx, double sy) {}
void set_rotation(Package& pkg, double angle) {}
void build_transformation(Package& pkg, int s) {}
Command fetch_transformed(const Package& pkg, int n) { return {}; }
void transform_point(double& x, double& y, const ImageMatrix& m) {}
void identity_matrix(ImageMatrix& m) {}
void scale_matrix(double sx, double sy, ImageMatrix& m) {}
void rotate_matrix(double a, ImageMatrix& m) {}
void translate_matrix(double tx, double ty, ImageMatrix& m) {}

}  // namespace moonshade
