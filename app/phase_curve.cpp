#include "app/phase_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "app/moon_scene.h"

namespace moonshade {

namespace {

// The model's curves kept besides the two references: both Moons' and the
// ones just left.
constexpr std::size_t kModelCurvesKept = 4;

// Grid steps a viewport unit for comparing facets' corners.
constexpr double kCornerGrid = 1e8;

int whole_phase(int phase) {
  return std::clamp(phase, 0, kLastPhase);
}

}  // namespace

double magnitude_of(double relative) {
  if (!(relative > 0.0)) return std::numeric_limits<double>::infinity();
  // Adding 0 turns full Moon's -0 into 0.
  return -2.5 * std::log10(relative) + 0.0;
}

const std::vector<std::pair<int, double>>& measured_table() {
  static const std::vector<std::pair<int, double>> table{
      {0, 0.00},   {5, 0.08},   {10, 0.23},  {20, 0.51},  {30, 0.79}, {40, 1.06},
      {50, 1.35},  {60, 1.62},  {70, 1.91},  {80, 2.24},  {90, 2.63}, {100, 3.04},
      {110, 3.48}, {120, 3.93}, {130, 4.44}, {140, 5.07}, {150, 5.9}, {160, 7.5}};
  return table;
}

std::optional<double> measured_magnitude(double phase) {
  const auto& table = measured_table();
  if (!(phase >= table.front().first && phase <= table.back().first)) return std::nullopt;
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const auto [p0, m0] = table[i];
    const auto [p1, m1] = table[i + 1];
    if (phase == p0) return m0;
    if (phase < p1) return m0 + (m1 - m0) * (phase - p0) / (p1 - p0);
  }
  return table.back().second;
}

PhaseCurve::PhaseCurve(platform::Messages& messages, const MoonDiscs& discs) : moon_(messages) {
  moon_.take_discs(discs);
  // Built once with the Sun behind the Earth: the facets drawn, their areas
  // and their normals and centres do not depend on the Sun.
  MoonSetting setting;
  setting.glossiness = 0;
  setting.intensity = 10;
  setting.angle = angle_for_phase(0);
  setting.seen_from = SeenFrom::kEarth;
  std::vector<ShadedPolygon> shaded;
  moon_.measure(setting, &shaded);
  const Package& pkg = moon_.package();
  surface_ = pkg.shading;

  // Each facet drawn and the polygon it took its grey from (a facet with no
  // record of its own is a piece of the one drawn before it).
  int last_record = 0;
  for (const ShadedPolygon& p : shaded) last_record = std::max(last_record, p.record);
  std::vector<const ShadedPolygon*> by_record(static_cast<std::size_t>(last_record) + 1, nullptr);
  for (const ShadedPolygon& p : shaded)
    if (p.record >= 1) by_record[static_cast<std::size_t>(p.record)] = &p;
  std::vector<const ShadedPolygon*> source;
  const ShadedPolygon* previous = nullptr;
  const HiddenState& h = pkg.hidden;
  for (int j = 1; j <= h.painted_count; ++j) {
    const int record = h.painted_indices[j];
    if (record >= 1 && record <= last_record)
      previous = by_record[static_cast<std::size_t>(record)];
    source.push_back(previous);
  }
  // The mesh's last sector lies on its first: a facet drawn on top of one
  // drawn before it (the same corners) is the same piece of the surface and
  // counts once.
  // The corners are compared on a grid far finer than a facet and far
  // coarser than the roundings that tell the two sectors' corners apart.
  std::set<std::vector<std::pair<long long, long long>>> corners_seen;
  std::vector<const ShadedPolygon*> counted;
  const std::vector<DrawnFacet>& facets = moon_.facets();
  for (std::size_t i = 0; i < facets.size() && i < source.size(); ++i) {
    const DrawnFacet& f = facets[i];
    std::vector<std::pair<long long, long long>> corners;
    for (std::size_t k = 0; k < f.xs.size(); ++k)
      corners.emplace_back(std::llround(f.xs[k] * kCornerGrid),
                           std::llround(f.ys[k] * kCornerGrid));
    std::sort(corners.begin(), corners.end());
    if (!corners_seen.insert(std::move(corners)).second) {
      ++repeated_;
      continue;
    }
    areas_.push_back(facet_area(f));
    counted.push_back(source[i]);
  }
  source = std::move(counted);

  // Each facet's normal and the direction to the observer, the same at
  // every phase; each phase's light is worked out when it is first needed.
  views_.resize(areas_.size());
  centres_.resize(areas_.size());
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    if (!source[i]) continue;
    views_[i] = facet_view(pkg, *source[i]);
    centres_[i] = source[i]->centre;
  }
  lights_.resize(kLastPhase + 1);
  lit_.resize(kLastPhase + 1);
  phase_ready_.assign(kLastPhase + 1, false);
}

const std::vector<PhaseCurve::LitFacet>& PhaseCurve::lit(int phase) const {
  const auto at = static_cast<std::size_t>(whole_phase(phase));
  if (phase_ready_[at]) return lit_[at];
  phase_ready_[at] = true;
  // Every facet shaded again under the Sun at this phase, in the view
  // coordinates the package shaded it in.
  ShadingState s = surface_;
  const double a = std::numbers::pi * (90.0 - static_cast<double>(at)) / 180.0;
  double x = kEarthSunDistance * std::cos(a), y = 0.0, z = kEarthSunDistance * std::sin(a);
  to_view_coordinates(moon_.package(), x, y, z);
  s.light_position = {x, y, z};
  std::vector<FacetLight>& lights = lights_[at];
  std::vector<LitFacet>& lit = lit_[at];
  lights.reserve(areas_.size());
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    // A facet the shading passed over reflects nothing.
    FacetLight light;
    if (views_[i]) light = facet_light(s, centres_[i], *views_[i]);
    lights.push_back(light);
    if (light.nl > 0.0) lit.push_back({areas_[i], light, model_terms(s, light)});
  }
  return lit;
}

const std::vector<FacetLight>& PhaseCurve::lights(int phase) const {
  lit(phase);
  return lights_[static_cast<std::size_t>(whole_phase(phase))];
}

double PhaseCurve::total(ReflectionLaw law, int glossiness, int phase) const {
  ShadingState s = surface_;
  s.law = law;
  s.surface_glossiness = glossiness_from_bar(glossiness);
  // A facet turned away from the Sun adds nothing.
  double sum = 0.0;
  for (const LitFacet& f : lit(phase)) sum += f.area * reflected_radiance(s, f.light, f.terms);
  return sum;
}

PhaseCurve::Curve& PhaseCurve::curve(ReflectionLaw law, int glossiness) const {
  // The references do not depend on the glossiness.
  if (law != ReflectionLaw::kModel) glossiness = 0;
  const std::pair key{law, glossiness};
  if (law == ReflectionLaw::kModel) {
    // Most recently asked for last; the oldest beyond the few kept goes.
    std::erase(model_order_, glossiness);
    model_order_.push_back(glossiness);
    if (model_order_.size() > kModelCurvesKept) {
      curves_.erase({ReflectionLaw::kModel, model_order_.front()});
      model_order_.erase(model_order_.begin());
    }
  }
  Curve& c = curves_[key];
  c.law = law;
  c.glossiness = glossiness;
  return c;
}

double PhaseCurve::relative_at(Curve& c, int phase) const {
  const auto at = static_cast<std::size_t>(phase);
  if (c.done.empty()) {
    c.totals.assign(kLastPhase + 1, 0.0);
    c.done.assign(kLastPhase + 1, false);
  }
  for (const std::size_t p : {std::size_t{0}, at}) {
    if (c.done[p]) continue;
    c.totals[p] = total(c.law, c.glossiness, static_cast<int>(p));
    c.done[p] = true;
  }
  const double full = c.totals[0];
  return full > 0.0 ? c.totals[at] / full : 0.0;
}

double PhaseCurve::relative(ReflectionLaw law, int glossiness, double phase) const {
  Curve& c = curve(law, glossiness);
  if (std::isnan(phase)) return std::nan("");
  phase = std::clamp(phase, 0.0, static_cast<double>(kLastPhase));
  const int below = std::min(static_cast<int>(std::floor(phase)), kLastPhase - 1);
  const double t = phase - below;
  const double lo = relative_at(c, below);
  // At a whole phase the next one adds nothing (every share is finite).
  if (t == 0.0) return lo;
  const double hi = relative_at(c, below + 1);
  return lo + (hi - lo) * t;
}

std::vector<PhasePoint> PhaseCurve::points(ReflectionLaw law_a, int glossiness_a,
                                           ReflectionLaw law_b, int glossiness_b, int step) const {
  step = std::max(step, 1);
  Curve& a = curve(law_a, glossiness_a);
  Curve& b = curve(law_b, glossiness_b);
  Curve& matte = curve(ReflectionLaw::kMatte, 0);
  Curve& lunar = curve(ReflectionLaw::kLunar, 0);
  std::vector<PhasePoint> out;
  for (int phase = 0;; phase = std::min(phase + step, kLastPhase)) {
    out.push_back({phase, magnitude_of(relative_at(a, phase)), magnitude_of(relative_at(b, phase)),
                   magnitude_of(relative_at(matte, phase)), magnitude_of(relative_at(lunar, phase)),
                   measured_magnitude(phase)});
    if (phase == kLastPhase) break;
  }
  return out;
}

}  // namespace moonshade
