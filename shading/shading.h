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
  // Level for each quantised intensity; the identity until the scene sets
  // it, so that a level never turns into a move or a colour by accident.
  std::array<double, kLevelTableSize + 1> level_table = [] {
    std::array<double, kLevelTableSize + 1> identity{};
    for (int i = 0; i <= kLevelTableSize; ++i) identity[i] = i;
    return identity;
  }();
  double last_grey = 0.0;
  // Index in polygon_intensity_list of the grey recorded for the polygon
  // most recently watched, 0 when that polygon was not shaded.
  int last_record_index = 0;
};

void set_shading(Package& pkg, bool on);
void set_surface(Package& pkg, double reflectivity, double refraction_index,
                 double surface_glossiness);
void set_light(Package& pkg, double x, double y, double z, double intensity, double ambient);
void make_light(Package& pkg);
void shade_command(Package& pkg, int op, double x, double y, double z);
void shade_polygon(Package& pkg);
double intensity_to_level(Package& pkg, double intensity);
// Divides the vector by its length in place. A zero vector stays zero (its
// dot products are then 0); a vector whose length is not a finite number
// becomes zero as well.
void normalize_vector(double& x, double& y, double& z, double& length);

// The pieces of the reflection model, pure so they can be checked alone.
// Facet distribution D = (k / (k + 1 - NH))^2; 1 where the divisor is 0
// (k = 0 with NH exactly 1: the value D has at NH = 1 for every k).
double facet_distribution(double k, double nh);
// Fresnel factor for refraction index n and cos c = V.H. A negative
// n^2 + c^2 - 1 counts as 0 under the root; where a divisor is 0 or the
// result is not finite, F = 1 (full reflection, its grazing value).
double fresnel(double n, double c);
// Shadowing and masking G = 2 NH min(NV, NL) / c, at most 1. With c = 0,
// G = 1 for a positive numerator (the clamp of +infinity), else 0.
double shadowing(double nh, double nv, double nl, double c);

}  // namespace moonshade
