// One point light, one surface and the reflection model that gives every
// polygon passing through the pipeline an intensity and a grey value.
#pragma once

#include <array>

#include "viewing/threedimensional.h"

namespace moonshade {

struct Package;

constexpr int kLevelTableSize = 527;  // entries 0..527

struct LightRequest {
  double x = 0.0, y = 0.0, z = 1.0;
  double intensity = 1.0;
  double ambient = 0.0;
};

struct ShadingState {
  bool shading_on = false;

  double reflectivity = 1.0;
  double refraction_index = 10.0;
  double surface_glossiness = 10.0;

  LightRequest light_request;
  Vec3 light_position{0, 0, 1};
  double light_intensity = 1.0;
  double ambient_fraction = 0.0;

  // Polygon accumulator; shade_sides 0 means no polygon is being watched.
  int shade_sides = 0;
  int shade_seen = 0;
  Vec3 shade_normal;
  Vec3 shade_centroid;
  Vec3 shade_previous;

  int intensity_levels = 16;
  std::array<double, kLevelTableSize + 1> level_table{};
  double last_grey = 0.0;
  // Index in polygon_intensity_list of the grey recorded for the polygon
  // most recently watched, 0 when that polygon was not shaded.
  int last_record_index = 0;
};

void set_shading(Package& pkg, bool on);
void set_surface(Package& pkg, double reflectivity, double refraction_index,
                 double surface_glossiness);
void set_light(Package& pkg, double x, double y, double z, double intensity,
               double ambient);
void make_light(Package& pkg);
void shade_command(Package& pkg, int op, double x, double y, double z);
void shade_polygon(Package& pkg);
double intensity_to_level(Package& pkg, double intensity);
void normalize_vector(double& x, double& y, double& z, double& length);

}  // namespace moonshade
