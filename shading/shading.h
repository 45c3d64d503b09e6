// One point light, one surface and the reflection model that gives every
// polygon passing through the pipeline an intensity and a grey value.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "polygons/polygon_fill.h"
#include "viewing/threedimensional.h"

namespace moonshade {

constexpr int kLevelTableSize = 527;  // entries 0..527

// How a surface sends the light back: the reflection model (rough facets
// with the glossiness as their spread), or one of two references for
// comparison, each 1 at normal incidence and emergence: a matte surface
// (Lambert: cos i) and the real Moon's (Lommel-Seeliger:
// 2 cos i / (cos i + cos e)).
enum class ReflectionLaw { kModel, kMatte, kLunar };

// What the shading of one polygon needs besides its surface: the cosines
// of the angles between its normal, the directions to the viewer and to the
// light and the halfway vector, and the light's distance.
struct FacetLight {
  double nl = 0.0;  // normal . light (cos i)
  double nv = 0.0;  // normal . viewer (cos e)
  double nh = 0.0;  // normal . halfway
  double c = 0.0;   // viewer . halfway
  double distance = 0.0;
};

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
  ReflectionLaw law = ReflectionLaw::kModel;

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

// The surface and the light asked for (new_view_3d brings the light into
// view coordinates), whole or one part at a time: the surface's glossiness,
// the light's position, the light's intensity. A NaN or infinite value is
// refused with the notice that names it (checked in argument order) and
// changes nothing.
void set_surface(ShadingState& s, platform::Messages& messages, double reflectivity,
                 double refraction_index, double surface_glossiness);
void set_light(ShadingState& s, platform::Messages& messages, double x, double y, double z,
               double intensity, double ambient);
void set_surface_glossiness(ShadingState& s, platform::Messages& messages,
                            double surface_glossiness);
void set_light_position(ShadingState& s, platform::Messages& messages, double x, double y,
                        double z);
void set_light_intensity(ShadingState& s, platform::Messages& messages, double intensity);
void make_light(ShadingState& s, const ViewState& v);

// Watches the commands of a polygon on their way down the pipeline (in view
// coordinates, before the projection): a polygon command starts a polygon,
// its vertices add to its normal and centre. Only accumulates: true when
// the command just watched completed a polygon, which the caller then
// shades (nothing is emitted here).
bool accumulate_shading_command(ShadingState& s, int op, double x, double y, double z);

// The reflected intensity of the polygon just completed, at most 1; none
// when the polygon is turned away from the viewer (it is then not shaded).
// It is reflected_intensity of facet_light.
std::optional<double> shade_intensity(const ShadingState& s, const ViewState& v);
// The light's geometry at the polygon just completed; none when the polygon
// is turned away from the viewer.
std::optional<FacetLight> facet_light(const ShadingState& s, const ViewState& v);

// What facet_light needs of a polygon with this normal (of any length) and
// centre and of the viewer alone: the unit normal, the unit direction to the
// viewer and cos e. A polygon shaded under many lights works it out once;
// none when the polygon is turned away from the viewer.
struct FacetView {
  Vec3 normal, viewer;
  double nv = 0.0;
};
std::optional<FacetView> facet_view(const Vec3& normal, const Vec3& centre, const ViewState& v);
// The light's geometry at a polygon with centre `centre`, seen as `view`,
// for the light at s.light_position: what facet_light gives.
FacetLight facet_light(const ShadingState& s, const Vec3& centre, const FacetView& view);

// The parts of the model's reflection that do not depend on the surface's
// glossiness (the Fresnel factor and the shadowing), worked out once for a
// facet shaded under many surfaces of the same refraction index.
struct ModelTerms {
  double fresnel = 1.0;
  double shadowing = 0.0;
};
ModelTerms model_terms(const ShadingState& s, const FacetLight& f);

// The intensity the surface's law reflects for that geometry, at most 1.
double reflected_intensity(const ShadingState& s, const FacetLight& f);
// What the surface's law alone sends back for that geometry, per unit of
// light arriving: no ambient term, no fall-off with distance, no ceiling; 0
// for a facet turned away from the light. reflected_intensity is built on
// it.
double reflected_radiance(const ShadingState& s, const FacetLight& f);
// The same, with the facet's model_terms already worked out (the model's
// law reads them, the references do not).
double reflected_intensity(const ShadingState& s, const FacetLight& f, const ModelTerms& terms);
double reflected_radiance(const ShadingState& s, const FacetLight& f, const ModelTerms& terms);
// reflected_intensity under the model's law (whatever s.law is) at each of
// `count` glossiness values, into `out`: bit for bit what it gives with
// s.surface_glossiness set to each, what no glossiness changes worked out
// once.
void model_intensities(const ShadingState& s, const FacetLight& f, const ModelTerms& terms,
                       const double* glossiness, double* out, std::size_t count);
// The grey intensity_to_level records for `intensity`.
double grey_for_intensity(const ShadingState& s, double intensity);
// The same for `count` intensities (`greys` may be `intensities`).
void greys_for_intensities(const ShadingState& s, const double* intensities, double* greys,
                           std::size_t count);

// The level handed to the style and colour commands for `intensity`; the
// grey the fill will use is recorded at polygon_counter and kept as
// last_grey.
double intensity_to_level(ShadingState& s, FillState& fill, double intensity);

// A level as a whole number in the range of a 16-bit opcode, so that the
// opcode arithmetic cannot overflow; NaN gives 0.
inline int level_number(double level) {
  if (std::isnan(level)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(level, -32768.0, 32767.0)));
}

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
