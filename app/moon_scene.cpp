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

void place_sun(Package& pkg, int angle) {
  const double a = std::numbers::pi * angle / 180.0;
  set_light_position(pkg, kSunDistance * std::cos(a), 0.0, kSunDistance * std::sin(a));
}

void set_up_view_and_light(Package& pkg, double k, double intensity, ViewPlane plane) {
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
