// The glossiness chart: a polar plot of the reflection model's facet
// distribution for the current glossiness, with the light's incident and
// mirrored rays.
#pragma once

#include <array>

#include "platform/canvas.h"
#include "shading/shading.h"

namespace moonshade {

// The lobe radius for each whole degree 0..180 and the largest of them.
struct GlossinessLobe {
  std::array<double, 181> r{};
  double max = 1.0;
};

// N.H for the surface normal (0, 1), light from 45 degrees and an observer
// at theta degrees.
double lobe_nh(double theta_deg);

// (k / (k + 1 - NH(theta)))^2, the facet distribution at theta.
double lobe_radius(double k, double theta_deg);

// The lobe for glossiness k. With no glossiness (k = 0, and likewise a
// negative or non-finite k) every radius is zero and max is 1; max is also
// 1 if every radius underflows to zero, so the chart's extent is never empty.
GlossinessLobe glossiness_lobe(double k);

// The same chart for a reflection law, light from 45 degrees: for the model
// its lobe for glossiness k; for a matte surface cos i, the same towards
// every observer (a half-circle); for the real Moon 2 cos i / (cos i +
// cos e), which grows towards grazing views up to twice cos i / cos i = 2
// at the surface itself. Its max is 1 or the largest radius if greater.
GlossinessLobe law_lobe(ReflectionLaw law, double k);

// Clears `canvas` and draws the chart for glossiness k.
void draw_glossiness_chart(platform::Canvas& canvas, double surface_glossiness);

// The chart's lines for glossiness k on a canvas whose scale is already set:
// what draw_glossiness_chart draws after clearing and scaling. Its lines lie
// within -1.1 max..1.1 max across and -0.05 max..1.05 max up, where max is
// glossiness_lobe(k).max or 1 if greater (the rays are of fixed length), but
// for the two axes, which run on through x = 0 and y = 0.
void draw_glossiness_lines(platform::Canvas& canvas, double surface_glossiness);
// The same lines for any lobe, scaled by its max.
void draw_lobe_lines(platform::Canvas& canvas, const GlossinessLobe& lobe);

}  // namespace moonshade
