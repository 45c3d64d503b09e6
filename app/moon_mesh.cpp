#include "app/moon_mesh.h"

#include <cmath>
#include <numbers>

namespace moonshade {

namespace {

double radians(double degrees) {
  return std::numbers::pi * degrees / 180.0;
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

MoonAngles moon_angles() {
  MoonAngles a;
  for (int i = 0; i <= kMoonBands; ++i) {
    const double theta = radians(i * kBandStep);
    a.sin_theta[i] = std::sin(theta);
    a.cos_theta[i] = std::cos(theta);
  }
  for (int j = 0; j <= kMoonSectors; ++j) {
    const double phi = radians(j * kSectorStep);
    a.sin_phi[j] = std::sin(phi);
    a.cos_phi[j] = std::cos(phi);
  }
  return a;
}

namespace {

// moon_point at band edge i and sector edge j, with the same arithmetic;
// edges outside the tables are computed afresh.
Vec3 grid_point(const MoonAngles& a, int i, int j) {
  if (i < 0 || i > kMoonBands || j < 0 || j > kMoonSectors)
    return moon_point(i * kBandStep, j * kSectorStep);
  return {kMoonRadius * a.sin_theta[i] * a.sin_phi[j], kMoonRadius * a.cos_theta[i],
          kMoonRadius * a.sin_theta[i] * a.cos_phi[j]};
}

}  // namespace

MoonFacet moon_facet(int band, int sector) {
  return moon_facet(moon_angles(), band, sector);
}

MoonFacet moon_facet(const MoonAngles& angles, int band, int sector) {
  // Band edges are multiples of 7.5 and sector edges multiples of 8, all
  // exact, so edge i is the angle i * step exactly.
  MoonFacet facet;
  if (band == 0) {
    facet.n = 3;
    put(facet, 1, grid_point(angles, 1, sector));
    put(facet, 2, grid_point(angles, 1, sector + 1));
    put(facet, 3, {0.0, kMoonRadius, 0.0});
  } else if (band == kMoonBands - 1) {
    facet.n = 3;
    put(facet, 1, grid_point(angles, band, sector + 1));
    put(facet, 2, grid_point(angles, band, sector));
    put(facet, 3, {0.0, -kMoonRadius, 0.0});
  } else {
    facet.n = 4;
    put(facet, 1, grid_point(angles, band + 1, sector));
    put(facet, 2, grid_point(angles, band + 1, sector + 1));
    put(facet, 3, grid_point(angles, band, sector + 1));
    put(facet, 4, grid_point(angles, band, sector));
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
