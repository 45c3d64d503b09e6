// The shading module: one point light, one surface, and the reflection
// model that turns each polygon of the pipeline into an intensity, a level
// for its style and colour commands and a grey value for the fill.
#include "shading/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "kernel/display_file.h"
#include "kernel/notices.h"
#include "kernel/opcodes.h"

namespace moonshade {

namespace {

// Weight of the diffuse term.
constexpr double kDiffuseWeight = 0.05;

// Intensities beyond this magnitude (only from absurd light or surface
// settings) are quantised as this magnitude, so that the level index and
// the grey stay finite.
constexpr double kIntensityBound = 1e6;

bool all_finite(std::initializer_list<double> values) {
  for (const double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The vector divided by its length, in registers: the shading of one
// polygon normalises four vectors, and inline their square roots and
// divisions can overlap.
inline void normalize_in_place(Vec3& v, double& length) {
  const double squares = v.x * v.x + v.y * v.y + v.z * v.z;
  if (squares >= std::numeric_limits<double>::min() &&
      squares <= std::numeric_limits<double>::max()) {
    length = std::sqrt(squares);
  } else {
    // Zero, or squares that under- or overflowed: measure without them.
    length = std::hypot(v.x, v.y, v.z);
  }
  if (length == 0.0) return;
  if (!std::isfinite(length)) {
    v = {};
    return;
  }
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

inline Vec3 normalized(Vec3 v, double& length) {
  normalize_in_place(v, length);
  return v;
}

}  // namespace

void set_surface(ShadingState& s, platform::Messages& messages, double reflectivity,
                 double refraction_index, double surface_glossiness) {
  if (!std::isfinite(reflectivity)) return notify(messages, Notice::kNonFiniteReflectivity);
  if (!std::isfinite(refraction_index)) return notify(messages, Notice::kNonFiniteRefractionIndex);
  if (!std::isfinite(surface_glossiness)) return notify(messages, Notice::kNonFiniteGlossiness);
  s.reflectivity = reflectivity;
  s.refraction_index = refraction_index;
  s.surface_glossiness = surface_glossiness;
}

void set_light(ShadingState& s, platform::Messages& messages, double x, double y, double z,
               double intensity, double ambient) {
  if (!all_finite({x, y, z})) return notify(messages, Notice::kNonFiniteLightPosition);
  if (!std::isfinite(intensity)) return notify(messages, Notice::kNonFiniteLightIntensity);
  if (!std::isfinite(ambient)) return notify(messages, Notice::kNonFiniteAmbient);
  LightRequest& request = s.light_request;
  request.x = x;
  request.y = y;
  request.z = z;
  request.intensity = intensity;
  request.ambient = max_of(0.0, min_of(1.0, ambient));
}

void set_surface_glossiness(ShadingState& s, platform::Messages& messages,
                            double surface_glossiness) {
  if (!std::isfinite(surface_glossiness)) return notify(messages, Notice::kNonFiniteGlossiness);
  s.surface_glossiness = surface_glossiness;
}

void set_light_position(ShadingState& s, platform::Messages& messages, double x, double y,
                        double z) {
  if (!all_finite({x, y, z})) return notify(messages, Notice::kNonFiniteLightPosition);
  s.light_request.x = x;
  s.light_request.y = y;
  s.light_request.z = z;
}

void set_light_intensity(ShadingState& s, platform::Messages& messages, double intensity) {
  if (!std::isfinite(intensity)) return notify(messages, Notice::kNonFiniteLightIntensity);
  s.light_request.intensity = intensity;
}

void make_light(ShadingState& s, const ViewState& v) {
  s.light_intensity = s.light_request.intensity;
  s.ambient_fraction = s.light_request.ambient;
  s.light_position = {s.light_request.x, s.light_request.y, s.light_request.z};
  transform_point_3d(v, s.light_position.x, s.light_position.y, s.light_position.z);
}

bool accumulate_shading_command(ShadingState& s, int op, double x, double y, double z) {
  if (opcode::is_polygon(op)) {
    // A polygon is announced; its point is the last vertex, where the first
    // edge starts.
    s.shade_sides = op;
    s.shade_normal = {};
    s.shade_centroid = {};
    s.shade_seen = 0;
    s.shade_previous = {x, y, z};
    s.last_record_index = 0;
    return false;
  }
  if (s.shade_sides <= 0) return false;

  const Vec3 p = s.shade_previous;
  s.shade_normal.x += (p.y - y) * (p.z + z);
  s.shade_normal.y += (p.z - z) * (p.x + x);
  s.shade_normal.z += (p.x - x) * (p.y + y);
  s.shade_centroid.x += x;
  s.shade_centroid.y += y;
  s.shade_centroid.z += z;
  s.shade_previous = {x, y, z};
  s.shade_seen += 1;
  if (s.shade_seen != s.shade_sides) return false;
  s.shade_centroid.x /= s.shade_sides;
  s.shade_centroid.y /= s.shade_sides;
  s.shade_centroid.z /= s.shade_sides;
  // The polygon is finished before it is shaded, so a command that the
  // shading itself routes back through the pipeline is not taken for one of
  // its vertices.
  s.shade_sides = 0;
  return true;
}

double facet_distribution(double k, double nh) {
  const double divisor = k + 1.0 - nh;
  if (divisor == 0.0) return 1.0;
  const double ratio = k / divisor;
  return ratio * ratio;
}

double fresnel(double n, double c) {
  const double under_root = n * n + c * c - 1.0;
  const double g = under_root > 0.0 ? std::sqrt(under_root) : 0.0;
  const double sum = g + c;
  const double a_divisor = c * (g - c) + 1.0;
  if (sum == 0.0 || a_divisor == 0.0) return 1.0;
  const double ratio = (g - c) / sum;
  const double a = (c * sum - 1.0) / a_divisor;
  const double f = 0.5 * ratio * ratio * (1.0 + a * a);
  return std::isfinite(f) ? f : 1.0;
}

double shadowing(double nh, double nv, double nl, double c) {
  const double m = nv < nl ? nv : nl;
  const double numerator = 2.0 * nh * m;
  if (c == 0.0) return numerator > 0.0 ? 1.0 : 0.0;
  const double g = numerator / c;
  return g > 1.0 ? 1.0 : g;
}

std::optional<FacetView> facet_view(const Vec3& normal, const Vec3& centre, const ViewState& view) {
  double length = 0.0;

  FacetView f;
  f.normal = normalized(normal, length);

  Vec3 v = view.view_direction_of_projection;
  if (view.perspective) {
    const Vec3& cop = view.view_center_of_projection;
    v = {cop.x - centre.x, cop.y - centre.y, cop.z - centre.z};
  }
  f.viewer = normalized(v, length);

  // Turned away from the viewer (or no direction at all): not shaded. Tested
  // before the light's directions are worked out, which such a polygon never
  // needs.
  f.nv = dot(f.normal, f.viewer);
  if (!(f.nv > 0.0)) return std::nullopt;
  return f;
}

FacetLight facet_light(const ShadingState& s, const Vec3& centre, const FacetView& view) {
  const Vec3& n = view.normal;
  const Vec3& v = view.viewer;
  FacetLight f;
  f.nv = view.nv;
  double length = 0.0;
  const Vec3 l = normalized(
      {s.light_position.x - centre.x, s.light_position.y - centre.y, s.light_position.z - centre.z},
      f.distance);
  const Vec3 h = normalized({l.x + v.x, l.y + v.y, l.z + v.z}, length);
  f.nl = dot(n, l);
  f.nh = dot(n, h);
  f.c = dot(v, h);
  return f;
}

std::optional<FacetLight> facet_light(const ShadingState& s, const ViewState& view) {
  const std::optional<FacetView> seen = facet_view(s.shade_normal, s.shade_centroid, view);
  if (!seen) return std::nullopt;
  return facet_light(s, s.shade_centroid, *seen);
}

ModelTerms model_terms(const ShadingState& s, const FacetLight& f) {
  return {fresnel(s.refraction_index, f.c), shadowing(f.nh, f.nv, f.nl, f.c)};
}

double reflected_radiance(const ShadingState& s, const FacetLight& f, const ModelTerms& terms) {
  if (!(f.nl > 0.0)) return 0.0;
  switch (s.law) {
    case ReflectionLaw::kModel: {
      const double d = facet_distribution(s.surface_glossiness, f.nh);
      return kDiffuseWeight * f.nl + d * terms.fresnel * terms.shadowing / f.nv;
    }
    case ReflectionLaw::kMatte:
      return f.nl;
    case ReflectionLaw::kLunar:
      return 2.0 * f.nl / (f.nl + f.nv);
  }
  return 0.0;
}

namespace {

// The model's terms where the law reads them: a lit facet of the model.
ModelTerms terms_needed(const ShadingState& s, const FacetLight& f) {
  return s.law == ReflectionLaw::kModel && f.nl > 0.0 ? model_terms(s, f) : ModelTerms{};
}

}  // namespace

double reflected_radiance(const ShadingState& s, const FacetLight& f) {
  return reflected_radiance(s, f, terms_needed(s, f));
}

double reflected_intensity(const ShadingState& s, const FacetLight& f, const ModelTerms& terms) {
  const double ambient = s.reflectivity * s.ambient_fraction;
  double intensity = 0.0;
  if (!(f.nl > 0.0)) {
    // Turned away from the light: ambient light only.
    intensity = ambient * s.light_intensity;
  } else {
    const double reflected = reflected_radiance(s, f, terms);
    intensity =
        s.light_intensity * (ambient + (1.0 - s.ambient_fraction) * reflected / (1.0 + f.distance));
  }
  return min_of(1.0, intensity);
}

double reflected_intensity(const ShadingState& s, const FacetLight& f) {
  return reflected_intensity(s, f, terms_needed(s, f));
}

void model_intensities(const ShadingState& s, const FacetLight& f, const ModelTerms& terms,
                       const double* glossiness, double* out, std::size_t count) {
  if (!(f.nl > 0.0)) {
    // Ambient light only, whatever the glossiness.
    std::fill(out, out + count, reflected_intensity(s, f, terms));
    return;
  }
  // reflected_intensity's operations for a lit facet under the model's law,
  // in its order, with what no glossiness changes taken out of the loop.
  const double ambient = s.reflectivity * s.ambient_fraction;
  const double diffuse = kDiffuseWeight * f.nl;
  const double share = 1.0 - s.ambient_fraction;
  const double falloff = 1.0 + f.distance;
  for (std::size_t i = 0; i < count; ++i) {
    const double d = facet_distribution(glossiness[i], f.nh);
    const double reflected = diffuse + d * terms.fresnel * terms.shadowing / f.nv;
    const double intensity = s.light_intensity * (ambient + share * reflected / falloff);
    // min_of(1.0, intensity)
    out[i] = 1.0 >= intensity ? intensity : 1.0;
  }
}

std::optional<double> shade_intensity(const ShadingState& s, const ViewState& view) {
  const std::optional<FacetLight> f = facet_light(s, view);
  if (!f) return std::nullopt;
  return reflected_intensity(s, *f);
}

namespace {

double bounded_intensity(double intensity) {
  return std::isnan(intensity) ? 0.0 : std::clamp(intensity, -kIntensityBound, kIntensityBound);
}

}  // namespace

double grey_for_intensity(const ShadingState& s, double intensity) {
  const double i = bounded_intensity(intensity);
  const double levels = s.intensity_levels;
  // Both roundings to the nearest, halves to even (the default rounding
  // mode); adding 0 turns a negative zero into zero.
  const double step = levels + 1.0 == 0.0 ? 0.0 : std::nearbyint(255.0 / (levels + 1.0));
  return step * std::nearbyint(levels * i) + 0.0;
}

void greys_for_intensities(const ShadingState& s, const double* intensities, double* greys,
                           std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) greys[i] = grey_for_intensity(s, intensities[i]);
}

double intensity_to_level(ShadingState& s, FillState& fill, double intensity) {
  const double i = bounded_intensity(intensity);
  const double levels = s.intensity_levels;

  // The level: floor, then absolute value, looked up in the table; an index
  // past the table's end takes its last entry.
  const double q = std::fabs(std::floor(1.0 + (levels - 1.0) * i));
  const int index = q > kLevelTableSize ? kLevelTableSize : static_cast<int>(q);

  const double grey = grey_for_intensity(s, intensity);
  s.last_grey = grey;
  record_intensity(fill, fill.polygon_counter, grey);
  return s.level_table[index];
}

void normalize_vector(double& x, double& y, double& z, double& length) {
  Vec3 v = {x, y, z};
  normalize_in_place(v, length);
  x = v.x;
  y = v.y;
  z = v.z;
}

}  // namespace moonshade
