#include "app/moon_scene.h"

#include <cmath>
#include <numbers>

namespace moonshade {

namespace {

// The Moon's surface: how much of the light it reflects and its index of
// refraction.
constexpr double kReflectivity = 0.5;
constexpr double kRefractionIndex = 555;

// The observer (the centre of projection), in the Moon's coordinates.
constexpr Vec3 kObserver{0.3, 0.9, 1.5};

}  // namespace

double glossiness_from_bar(int value) {
  return static_cast<float>(value) / 100.0f;
}

double intensity_from_bar(int value) {
  return 10.0 * value;
}

void place_sun(Package& pkg, int angle, SeenFrom from) {
  const double a = std::numbers::pi * angle / 180.0;
  const double d = from == SeenFrom::kEarth ? kEarthSunDistance : kSunDistance;
  set_light_position(pkg, d * std::cos(a), 0.0, d * std::sin(a));
}

double phase_angle(SeenFrom from, int angle) {
  const double a = std::numbers::pi * angle / 180.0;
  const Vec3 sun{std::cos(a), 0.0, std::sin(a)};
  const Vec3 observer = from == SeenFrom::kEarth ? Vec3{0.0, 0.0, 1.0} : kObserver;
  const double along = sun.x * observer.x + sun.y * observer.y + sun.z * observer.z;
  const double across =
      std::hypot(sun.y * observer.z - sun.z * observer.y, sun.z * observer.x - sun.x * observer.z,
                 sun.x * observer.y - sun.y * observer.x);
  return std::atan2(across, along) * 180.0 / std::numbers::pi;
}

int angle_for_phase(double phase) {
  return static_cast<int>(std::lround(90.0 - phase));
}

void set_up_view_and_light(Package& pkg, double k, double intensity, ViewPlane plane,
                           SeenFrom from) {
  if (from == SeenFrom::kEarth) {
    // The view plane one unit from the Moon's centre towards the Earth,
    // square to the line of sight; the centre of projection far beyond it.
    set_view_reference_point(pkg, 0, 0, 0);
    set_view_plane_normal(pkg, 0, 0, -1);
    set_view_distance(pkg, -1);
    set_shading(pkg, true);
    set_surface(pkg, kReflectivity, kRefractionIndex, k);
    // The light falls off as 1 / (1 + distance): scaled by the Sun's
    // distance it reaches the Moon with intensity / kEarthLightDivisor.
    set_light(pkg, pkg.shading.light_request.x, 0.0, pkg.shading.light_request.z,
              intensity / kEarthLightDivisor * (1.0 + kEarthSunDistance), 0);
    set_hidden_surface(pkg, true);
    set_perspective(pkg, 0, 0, kEarthDistance);
    return;
  }
  if (plane == ViewPlane::kScene) {
    set_view_reference_point(pkg, -0.525, 0, 0);
  } else {
    // The view plane one unit from the Moon's centre towards the observer,
    // square to the line between them.
    const double e = std::sqrt(kObserver.x * kObserver.x + kObserver.y * kObserver.y +
                               kObserver.z * kObserver.z);
    set_view_reference_point(pkg, 0, 0, 0);
    set_view_plane_normal(pkg, -kObserver.x / e, -kObserver.y / e, -kObserver.z / e);
  }
  set_view_distance(pkg, -1);
  set_shading(pkg, true);
  set_surface(pkg, kReflectivity, kRefractionIndex, k);
  set_light(pkg, pkg.shading.light_request.x, 0.0, pkg.shading.light_request.z, intensity, 0);
  set_hidden_surface(pkg, true);
  set_perspective(pkg, kObserver.x, kObserver.y, kObserver.z);
}

double largest_grey(const Package& pkg) {
  double m = 0;
  for (int i = 1; i <= pkg.fill.polygon_counter; ++i) {
    const double grey = intensity_at(pkg, i);
    if (grey > m) m = grey;
  }
  return m;
}

}  // namespace moonshade
