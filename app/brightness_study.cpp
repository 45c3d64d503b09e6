#include "app/brightness_study.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/moon_scene.h"

namespace moonshade {

namespace {

bool inside(const DrawnFacet& f, double x, double y) {
  bool in = false;
  const std::size_t n = f.xs.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    if ((f.ys[i] > y) != (f.ys[j] > y) &&
        x < (f.xs[j] - f.xs[i]) * (y - f.ys[i]) / (f.ys[j] - f.ys[i]) + f.xs[i])
      in = !in;
  }
  return in;
}

}  // namespace

BrightnessStudy::BrightnessStudy(platform::Messages& messages) : moon_(messages) {}

void BrightnessStudy::prepare(int intensity, int angle, SeenFrom from) {
  shaded_.clear();
  moon_.measure({0, intensity, angle, ReflectionLaw::kModel, from}, &shaded_);
  const Package& pkg = moon_.package();
  shading_ = pkg.shading;
  intensity_ = intensity;
  angle_ = angle;
  seen_from_ = from;
  prepared_ = true;

  // Where each facet drawn took its grey from.
  const HiddenState& h = pkg.hidden;
  record_of_facet_.clear();
  for (int j = 1; j <= h.painted_count; ++j) record_of_facet_.push_back(h.painted_indices[j]);
  last_index_ = static_cast<int>(moon_.facets().size()) + 1;
  last_record_ = 0;
  for (const ShadedPolygon& p : shaded_) last_record_ = std::max(last_record_, p.record);
  // What every surface of the model shares at each polygon shaded.
  terms_.clear();
  for (const ShadedPolygon& p : shaded_) terms_.push_back(model_terms(shading_, p.light));
  areas_.clear();
  for (const DrawnFacet& f : moon_.facets()) areas_.push_back(facet_area(f));
  prepare_sweep();

  // The disc and the Sun's direction on the viewport.
  const DiscExtent& disc = moon_.disc(from);
  const DiscExtent& shown = moon_.shown();
  const auto vp_x = [&](double x) { return (x - shown.xmin) / (shown.xmax - shown.xmin); };
  const auto vp_y = [&](double y) { return (y - shown.ymin) / (shown.ymax - shown.ymin); };
  centre_x_ = vp_x(disc.centre_x());
  centre_y_ = vp_y(disc.centre_y());
  radius_ = (vp_x(disc.xmax) - vp_x(disc.xmin)) / 2;
  double mx = 0, my = 0, sx = 0, sy = 0;
  to_viewport(pkg, 0.0, 0.0, 0.0, mx, my);
  const Vec3 sun = pkg.shading.light_request.x == 0 && pkg.shading.light_request.z == 0
                       ? Vec3{1.0, 0.0, 0.0}
                       : Vec3{pkg.shading.light_request.x, 0.0, pkg.shading.light_request.z};
  // A point a little towards the Sun, which stays in front of the observer.
  const double step = 0.1 / (from == SeenFrom::kEarth ? kEarthSunDistance : kSunDistance);
  to_viewport(pkg, sun.x * step, sun.y * step, sun.z * step, sx, sy);
  const double len = std::hypot(sx - mx, sy - my);
  if (len > 0 && std::isfinite(len)) {
    sun_x_ = (sx - mx) / len;
    sun_y_ = (sy - my) / len;
  }
}

void BrightnessStudy::prepare_sweep() {
  const std::size_t none = shaded_.size();
  // The polygon whose grey each record keeps: the last one shaded there.
  std::vector<std::size_t> keeper(static_cast<std::size_t>(last_record_) + 1, none);
  unlit_polygon_ = none;
  for (std::size_t i = 0; i < shaded_.size(); ++i) {
    const ShadedPolygon& p = shaded_[i];
    if (p.record < 1) continue;
    keeper[static_cast<std::size_t>(p.record)] = i;
    if (!(p.light.nl > 0.0) && unlit_polygon_ == none) unlit_polygon_ = i;
  }
  // Only the records some facet reads get a row.
  std::vector<bool> read(keeper.size(), false);
  for (int record : record_of_facet_)
    if (record > 0 && record <= last_record_) read[static_cast<std::size_t>(record)] = true;
  std::vector<std::size_t> row_of_record(keeper.size(), 0);
  lit_polygons_.clear();
  for (std::size_t r = 1; r < keeper.size(); ++r) {
    const std::size_t i = keeper[r];
    if (i == none || !read[r]) continue;
    if (shaded_[i].light.nl > 0.0) {
      row_of_record[r] = 2 + lit_polygons_.size();
      lit_polygons_.push_back(i);
    } else {
      row_of_record[r] = 1;
    }
  }
  facet_rows_.clear();
  std::size_t previous = 0;
  for (int record : record_of_facet_) {
    const std::size_t row = record > 0 && record <= last_record_
                                ? row_of_record[static_cast<std::size_t>(record)]
                                : previous;
    facet_rows_.push_back(row);
    previous = row;
  }
  // The polygon maximum_of reads past the facets drawn.
  past_last_polygon_ = none;
  const ShadedPolygon* last = nullptr;
  std::size_t last_at = 0;
  for (std::size_t i = 0; i < shaded_.size() && past_last_polygon_ == none; ++i) {
    const ShadedPolygon& p = shaded_[i];
    if (p.record == last_index_) past_last_polygon_ = i;
    if (!last || p.record > last->record) last = &p, last_at = i;
  }
  if (past_last_polygon_ == none && last && last->record + 1 == last_index_)
    past_last_polygon_ = last_at;
  total_area_ = 0.0;
  for (std::size_t i = 0; i < record_of_facet_.size() && i < areas_.size(); ++i)
    total_area_ += areas_[i];
}

double BrightnessStudy::grey_of(std::size_t polygon, const ShadingState& surface) const {
  return painted_grey(grey_for_intensity(
      surface, reflected_intensity(surface, shaded_[polygon].light, terms_[polygon])));
}

ShadingState BrightnessStudy::surface(ReflectionLaw law, int glossiness) const {
  ShadingState surface = shading_;
  surface.law = law;
  surface.surface_glossiness = glossiness_from_bar(glossiness);
  return surface;
}

void BrightnessStudy::greys_into(const ShadingState& surface, std::vector<double>& by_record,
                                 std::vector<double>& out) const {
  by_record.assign(static_cast<std::size_t>(last_record_) + 1, 0.0);
  // Every polygon turned away from the light gets the ambient light alone:
  // one grey for all of them.
  std::optional<double> unlit;
  for (std::size_t i = 0; i < shaded_.size(); ++i) {
    const ShadedPolygon& p = shaded_[i];
    if (p.record < 1) continue;
    double& grey = by_record[static_cast<std::size_t>(p.record)];
    if (p.light.nl > 0.0) {
      grey = grey_of(i, surface);
    } else {
      if (!unlit) unlit = grey_of(i, surface);
      grey = *unlit;
    }
  }
  out.clear();
  double previous = 0.0;
  for (int record : record_of_facet_) {
    const double grey = record > 0 && record <= last_record_
                            ? by_record[static_cast<std::size_t>(record)]
                            : previous;
    out.push_back(grey);
    previous = grey;
  }
}

std::vector<double> BrightnessStudy::greys(ReflectionLaw law, int glossiness) const {
  std::vector<double> by_record, out;
  greys_into(surface(law, glossiness), by_record, out);
  return out;
}

double BrightnessStudy::maximum_of(const std::vector<double>& greys,
                                   const ShadingState& surface) const {
  double m = 0.0;
  for (double g : greys) m = std::max(m, g);
  // The report reads one entry past the facets drawn too: the grey of the
  // polygon shaded at that index, or after the last one shaded, that one's
  // grey again.
  const ShadedPolygon* last = nullptr;
  std::size_t last_at = 0;
  for (std::size_t i = 0; i < shaded_.size(); ++i) {
    const ShadedPolygon& p = shaded_[i];
    if (p.record == last_index_) return std::max(m, grey_of(i, surface));
    if (!last || p.record > last->record) last = &p, last_at = i;
  }
  if (last && last->record + 1 == last_index_) m = std::max(m, grey_of(last_at, surface));
  return m;
}

MoonReadout BrightnessStudy::readout_of(const std::vector<double>& greys, double maximum) const {
  MoonReadout r;
  r.maximum = maximum;
  double area = 0.0, weighted = 0.0, lit = 0.0;
  for (std::size_t i = 0; i < greys.size() && i < areas_.size(); ++i) {
    area += areas_[i];
    weighted += areas_[i] * greys[i];
    if (greys[i] > 0) lit += areas_[i];
    if (greys[i] >= kBrightestGrey) r.clipped = true;
  }
  if (area > 0.0) {
    r.mean_brightness = weighted / area / kBrightestGrey * 100.0;
    r.lit_share = lit / area * 100.0;
  }
  return r;
}

MoonReadout BrightnessStudy::readout(ReflectionLaw law, int glossiness) const {
  const ShadingState s = surface(law, glossiness);
  std::vector<double> by_record, g;
  greys_into(s, by_record, g);
  return readout_of(g, maximum_of(g, s));
}

// Each point as readout(kModel, glossiness) reads it, the same operations
// in the same order for each value, with what no glossiness changes sorted
// out once by prepare_sweep: every value's greys first, a row per grey
// kept, then the facets added up for all values side by side.
std::vector<SweepPoint> BrightnessStudy::sweep(int step) const {
  step = std::max(step, 1);
  std::vector<int> values;
  for (int k = 0; k <= 200; k += step) values.push_back(k);
  const std::size_t n = values.size();
  const std::size_t none = shaded_.size();
  std::vector<double> rows((2 + lit_polygons_.size()) * n, 0.0), past(n, 0.0);
  std::vector<double> glossiness(n);
  for (std::size_t v = 0; v < n; ++v) {
    const ShadingState s = surface(ReflectionLaw::kModel, values[v]);
    glossiness[v] = s.surface_glossiness;
    if (unlit_polygon_ != none) rows[n + v] = grey_of(unlit_polygon_, s);
    if (past_last_polygon_ != none) past[v] = grey_of(past_last_polygon_, s);
  }
  // grey_of for every value at once, a lit polygon at a time.
  for (std::size_t j = 0; j < lit_polygons_.size(); ++j) {
    const std::size_t i = lit_polygons_[j];
    double* row = rows.data() + (2 + j) * n;
    model_intensities(shading_, shaded_[i].light, terms_[i], glossiness.data(), row, n);
    greys_for_intensities(shading_, row, row, n);
    for (std::size_t v = 0; v < n; ++v) row[v] = painted_grey(row[v]);
  }

  std::vector<double> weighted(n, 0.0), lit(n, 0.0), maximum(n, 0.0);
  const std::size_t summed = std::min(facet_rows_.size(), areas_.size());
  for (std::size_t f = 0; f < summed; ++f) {
    const double* g = rows.data() + facet_rows_[f] * n;
    const double a = areas_[f];
    // Adding 0 leaves `lit` as it is: a sum from +0 is never -0.
    for (std::size_t v = 0; v < n; ++v) {
      weighted[v] += a * g[v];
      lit[v] += g[v] > 0 ? a : 0.0;
      maximum[v] = std::max(maximum[v], g[v]);
    }
  }
  // No grey is NaN (painted_grey sees to it): some grey of the facets summed
  // is at the brightest grey when their largest is.
  std::vector<bool> clipped(n);
  for (std::size_t v = 0; v < n; ++v) clipped[v] = maximum[v] >= kBrightestGrey;
  for (std::size_t f = summed; f < facet_rows_.size(); ++f) {
    const double* g = rows.data() + facet_rows_[f] * n;
    for (std::size_t v = 0; v < n; ++v) maximum[v] = std::max(maximum[v], g[v]);
  }

  std::vector<SweepPoint> points;
  points.reserve(n);
  for (std::size_t v = 0; v < n; ++v) {
    MoonReadout r;
    r.maximum = past_last_polygon_ != none ? std::max(maximum[v], past[v]) : maximum[v];
    r.clipped = clipped[v];
    if (total_area_ > 0.0) {
      r.mean_brightness = weighted[v] / total_area_ / kBrightestGrey * 100.0;
      r.lit_share = lit[v] / total_area_ * 100.0;
    }
    points.push_back({values[v], r});
  }
  return points;
}

std::vector<double> BrightnessStudy::profile(ReflectionLaw law, int glossiness, int samples) const {
  const std::vector<DrawnFacet>& facets = moon_.facets();
  const bool same =
      static_cast<int>(sample_facets_.size()) == samples && sampled_sun_x_ == sun_x_ &&
      sampled_sun_y_ == sun_y_ && sampled_facets_.size() == facets.size() &&
      std::equal(
          facets.begin(), facets.end(), sampled_facets_.begin(),
          [](const DrawnFacet& a, const DrawnFacet& b) { return a.xs == b.xs && a.ys == b.ys; });
  if (!same) {
    sample_facets_.assign(static_cast<std::size_t>(std::max(samples, 0)), -1);
    for (int i = 0; i < samples; ++i) {
      // Just inside the edges, so that every sample falls on the disc.
      const double t = samples > 1 ? -0.995 + 1.99 * i / (samples - 1) : 0.0;
      const double x = centre_x_ + t * radius_ * sun_x_;
      const double y = centre_y_ + t * radius_ * sun_y_;
      for (std::size_t f = 0; f < facets.size(); ++f) {
        if (inside(facets[f], x, y)) {
          sample_facets_[static_cast<std::size_t>(i)] = static_cast<int>(f);
          break;
        }
      }
    }
    sampled_facets_ = facets;
    sampled_sun_x_ = sun_x_;
    sampled_sun_y_ = sun_y_;
  }
  const std::vector<double> g = greys(law, glossiness);
  std::vector<double> out;
  out.reserve(sample_facets_.size());
  for (int f : sample_facets_)
    out.push_back(f >= 0 && static_cast<std::size_t>(f) < g.size()
                      ? g[static_cast<std::size_t>(f)] / kBrightestGrey * 100.0
                      : std::nan(""));
  return out;
}

}  // namespace moonshade
