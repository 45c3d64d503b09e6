// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

void set_shading(Package& pkg, bool on) {}
void set_surface(Package& pkg, double reflectivity, double refraction_index, double surface_glossiness) {}
void set_light(Package& pkg, double x, double y, double z, double intensity, double ambient) {}
void make_light(Package& pkg) {}
void shade_command(Package& pkg, int op, double x, double y, double z) {}
void shade_polygon(Package& pkg) {}
double intensity_to_level(Package& pkg, double intensity) { return {}; }
void normalize_vector(double& x, double& y, double& z, double& length) {}

}  // namespace moonshade
