// The Moon scene's fixed parts, shared by the MOON window and the classroom
// view: the package's settings, the observer, the surface, the light and
// the Sun's place, and the largest grey of a picture.
#pragma once

#include "package/operations.h"

namespace moonshade {

// The package as the scene uses it.
inline constexpr PackageSettings kSceneSettings{};

// The Sun's distance from the Moon's centre.
inline constexpr double kSunDistance = 50.0;

// Seen from the Earth: the distances of the centre of projection and of the
// Sun from the Moon's centre (Moon radii 0.7). The observer is far enough
// for the disc to be round to a hundredth of a percent and for every facet
// turned towards it to be drawn; the Sun is ten times further, so that its
// light falls in parallel to a few millionths.
inline constexpr double kEarthDistance = 1e4;
inline constexpr double kEarthSunDistance = 1e5;
// Seen from the Earth the light's strength is scaled so that the light an
// intensity bar gives reaches the Moon with intensity / kEarthLightDivisor
// in the panel's units: the classroom's light at the start, intensity 100,
// gives 0.4, where no facet of either Moon at the start (the rough model
// included, which sends back up to twice what a matte surface does) nor of a
// matte or real-Moon surface at any phase reaches the brightest grey.
inline constexpr double kEarthLightDivisor = 250.0;

// The surface glossiness for a glossiness bar value, in single precision,
// and the light's intensity for an intensity bar value.
double glossiness_from_bar(int value);
double intensity_from_bar(int value);

// Where the classroom's observer stands: close up, as the MOON window's
// observer does, or on the Earth, with the centre of projection and the Sun
// so far away that the disc is a true circle showing the whole hemisphere
// turned to the observer and the sunlight falls in parallel.
enum class SeenFrom { kCloseUp, kEarth };

// Moves the requested light to the Sun's position for `angle` degrees, in
// the x-z plane: kSunDistance away close up, kEarthSunDistance seen from
// the Earth.
void place_sun(Package& pkg, int angle, SeenFrom from = SeenFrom::kCloseUp);

// The phase angle in degrees (the angle at the Moon's centre between the
// directions to the Sun and to the observer) for the Sun at `angle`
// degrees: close up the observer is the MOON window's, seen from the Earth
// it is far along +z, where the phase angle is 90 - angle.
double phase_angle(SeenFrom from, int angle);
// The Sun's angle that gives the phase angle `phase` seen from the Earth,
// rounded to a whole degree.
int angle_for_phase(double phase);

// Where the view plane faces: as the MOON window has it, or square to the
// line from the observer to the Moon's centre. The observer is the same
// point either way, so the same facets face it and they take the same greys;
// only the second shows the disc round.
enum class ViewPlane { kScene, kFacingMoon };

// The observer looking at the Moon in perspective, the Moon's surface with
// glossiness k and the light at its requested position with `intensity`;
// hidden surfaces and shading on. Close up, the observer stands where the
// MOON window's does and `plane` chooses the view plane; seen from the
// Earth, the view plane faces the far observer on +z whatever `plane` says,
// and the light's strength is scaled for the Sun's distance (see
// kEarthLightDivisor).
void set_up_view_and_light(Package& pkg, double k, double intensity,
                           ViewPlane plane = ViewPlane::kScene, SeenFrom from = SeenFrom::kCloseUp);

// The largest grey of the last picture, up to polygon_counter inclusive.
double largest_grey(const Package& pkg);

}  // namespace moonshade
