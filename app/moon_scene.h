// The Moon scene's fixed parts, shared by the MOON window and the classroom
// view: the package's settings, the observer, the surface, the light and
// the Sun's place, and the largest grey of a picture.
#pragma once

#include "package/package.h"

namespace moonshade {

// The package as the scene uses it.
inline constexpr PackageSettings kSceneSettings{};

// The Sun's distance from the Moon's centre.
inline constexpr double kSunDistance = 50.0;

// The surface glossiness for a glossiness bar value, in single precision,
// and the light's intensity for an intensity bar value.
double glossiness_from_bar(int value);
double intensity_from_bar(int value);

// Moves the requested light to the Sun's position for `angle` degrees.
void place_sun(Package& pkg, int angle);

// Where the view plane faces: as the MOON window has it, or square to the
// line from the observer to the Moon's centre. The observer is the same
// point either way, so the same facets face it and they take the same greys;
// only the second shows the disc round.
enum class ViewPlane { kScene, kFacingMoon };

// Where the classroom's observer stands: close up, as the MOON window's
// observer does, or on the Earth, with the centre of projection and the Sun
// so far away that the disc is a true circle showing the whole hemisphere
// turned to the observer and the sunlight falls in parallel.
enum class SeenFrom { kCloseUp, kEarth };

// The observer on the Earth looking at the Moon in perspective, the Moon's
// surface with glossiness k and the light at its requested position with
// `intensity`; hidden surfaces and shading on.
void set_up_view_and_light(Package& pkg, double k, double intensity,
                           ViewPlane plane = ViewPlane::kScene);

// The largest grey of the last picture, up to polygon_counter inclusive.
double largest_grey(const Package& pkg);

}  // namespace moonshade
