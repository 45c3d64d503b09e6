#include "app/moon_mesh.h"

#include <cmath>

namespace moonshade {

namespace {

double radians(double degrees) {
  const double pi = 4.0 * std::atan(1.0);
  return pi * degrees / 180.0;
}

void put(MoonFacet& facet, int i, const Vec3& p) {
  facet.xs[i] = p.x;
  facet.ys[i] = p.y;
  facet.zs[i] = p.z;
}

}  // namespace

Vec3 moon_point(double theta_deg, double phi_deg) {
  const double theta = radians(theta_deg);
  const double phi = radians(phi_deg);
  return {kMoonRadius * std::sin(theta) * std::sin(phi), kMoonRadius * std::cos(theta),
          kMoonRadius * std::sin(theta) * std::cos(phi)};
}

MoonFacet moon_facet(int band, int sector) {
  // Multiples of 7.5 and 8 are exact, so the caps are picked out exactly.
  const double theta = band * kBandStep;
  const double phi = sector * kSectorStep;
  MoonFacet facet;
  if (band == 0) {
    facet.n = 3;
    put(facet, 1, moon_point(kBandStep, phi));
    put(facet, 2, moon_point(kBandStep, phi + kSectorStep));
    put(facet, 3, {0.0, kMoonRadius, 0.0});
  } else if (band == kMoonBands - 1) {
    facet.n = 3;
    put(facet, 1, moon_point(theta, phi + kSectorStep));
    put(facet, 2, moon_point(theta, phi));
    put(facet, 3, {0.0, -kMoonRadius, 0.0});
  } else {
    facet.n = 4;
    put(facet, 1, moon_point(theta + kBandStep, phi));
    put(facet, 2, moon_point(theta + kBandStep, phi + kSectorStep));
    put(facet, 3, moon_point(theta, phi + kSectorStep));
    put(facet, 4, moon_point(theta, phi));
  }
  facet.xs[0] = facet.xs[facet.n];
  facet.ys[0] = facet.ys[facet.n];
  facet.zs[0] = facet.zs[facet.n];
  return facet;
}

void build_moon_mesh(Package& pkg) {
  build_moon_mesh_with(pkg, polygon_abs_3d);
}

}  // namespace moonshade
