// The Moon as a sphere of flat facets: triangles around the poles and
// quadrilaterals in between, entered one by one into the 3D pipeline.
#pragma once

#include <array>

#include "package/operations.h"

namespace moonshade {

constexpr double kMoonRadius = 0.7;
constexpr int kMoonBands = 24;    // polar angle 0..172.5 in steps of 7.5
constexpr int kMoonSectors = 46;  // azimuth 0..360 in steps of 8, both ends
constexpr double kBandStep = 180.0 / kMoonBands;
constexpr double kSectorStep = 360.0 / 45;

// One facet as handed to polygon_abs_3d: vertices at entries 1..n, entry 0
// repeats entry n.
struct MoonFacet {
  int n = 0;
  std::array<double, 5> xs{}, ys{}, zs{};
};

// The point of the sphere at polar angle theta (from +y) and azimuth phi
// (from +z towards +x), both in degrees.
Vec3 moon_point(double theta_deg, double phi_deg);

// Sines and cosines of every polar angle (band edge i at i * kBandStep,
// i = 0..kMoonBands) and every azimuth (sector edge j at j * kSectorStep,
// j = 0..kMoonSectors) of the mesh, each computed as moon_point computes it,
// so that a whole mesh needs them once rather than once per vertex.
struct MoonAngles {
  std::array<double, kMoonBands + 1> sin_theta{}, cos_theta{};
  std::array<double, kMoonSectors + 1> sin_phi{}, cos_phi{};
};
MoonAngles moon_angles();

// The facet of band 0..kMoonBands-1 and sector 0..kMoonSectors-1. Band 0 is
// the north cap, the last band the south cap; all facets are wound so that
// their normals point out of the sphere. Its vertices are exactly the
// points moon_point gives for their angles.
MoonFacet moon_facet(int band, int sector);
MoonFacet moon_facet(const MoonAngles& angles, int band, int sector);

// Enters every facet through `enter(pkg, xs, ys, zs, n)`, band by band:
// polygon_counter starts at 1, every clipping stage is told to await a new
// polygon before each facet, and after each facet the last grey is copied
// into the intensity list at the current counter, so that the entry just
// past the last shaded facet holds that facet's grey.
template <class EnterFacet>
void build_moon_mesh_with(Package& pkg, EnterFacet&& enter) {
  restart_polygon_greys(pkg);
  const MoonAngles angles = moon_angles();
  for (int band = 0; band < kMoonBands; ++band) {
    for (int sector = 0; sector < kMoonSectors; ++sector) {
      const MoonFacet facet = moon_facet(angles, band, sector);
      await_new_polygon(pkg);
      enter(pkg, facet.xs.data(), facet.ys.data(), facet.zs.data(), facet.n);
      record_last_grey(pkg);
    }
  }
}

// The Moon through polygon_abs_3d. The caller opens a segment before and
// closes it after.
void build_moon_mesh(Package& pkg);

}  // namespace moonshade
