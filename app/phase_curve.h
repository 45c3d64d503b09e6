// The Moon's brightness through its phases, seen from the Earth: the whole
// disc's reflected light for each surface as the Sun goes round, against
// the full Moon's, beside the real Moon's measured curve. The Moon is built
// once; each facet keeps its projected area and what it needs to be shaded
// again under the Sun at any phase, so that a new surface costs only the
// sums.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/classroom_moon.h"
#include "platform/messages.h"
#include "shading/shading.h"

namespace moonshade {

// The phases the curve runs through, in degrees.
inline constexpr int kLastPhase = 160;

// One phase of the curve: each surface's magnitude relative to the full
// Moon (0 at full, larger is fainter; +infinity where no light comes back)
// and, between the table's rows, the measured Moon's.
struct PhasePoint {
  int phase = 0;
  double a = 0.0, b = 0.0, matte = 0.0, lunar = 0.0;
  std::optional<double> measured;
};

// The magnitude of a brightness relative to full: -2.5 log10(relative).
double magnitude_of(double relative);

// The real Moon's magnitude relative to full at `phase` degrees, linear
// between the rows of the measured table (0..160 degrees); none outside it.
std::optional<double> measured_magnitude(double phase);
// The rows of the measured table: phase in degrees and magnitude.
const std::vector<std::pair<int, double>>& measured_table();

class PhaseCurve {
 public:
  // `discs`: what another Moon has found of the disc, which this one then
  // need not look for.
  explicit PhaseCurve(platform::Messages& messages, const MoonDiscs& discs = {});
  PhaseCurve(const PhaseCurve&) = delete;
  PhaseCurve& operator=(const PhaseCurve&) = delete;

  // Magnitudes relative to full Moon at phases 0, step, 2*step ... up to
  // 160 (and 160 itself), for each Moon's (law, glossiness bar) and both
  // references.
  std::vector<PhasePoint> points(ReflectionLaw law_a, int glossiness_a, ReflectionLaw law_b,
                                 int glossiness_b, int step) const;
  // The brightness at `phase` degrees (0..160) relative to full (linear),
  // for one surface, linear between whole degrees.
  double relative(ReflectionLaw law, int glossiness, double phase) const;
  // The disc's reflected light at a whole phase (0..160), the sum over the
  // facets drawn of projected area times the law's value, before any grey
  // or ceiling: in the viewport's units of area.
  double total(ReflectionLaw law, int glossiness, int phase) const;

  // The facets drawn seen from the Earth, and the areas on the viewport of
  // those counted (each piece of the surface once).
  const ClassroomMoon& moon() const { return moon_; }
  const std::vector<double>& areas() const { return areas_; }
  // How many facets drawn lay on one drawn before them and were left out.
  int repeated_facets() const { return repeated_; }
  // The light's geometry at each facet drawn for the Sun at `phase`.
  const std::vector<FacetLight>& lights(int phase) const;

 private:
  // The facets counted that the Sun lights at a whole phase, in the order
  // of areas_, with what every surface of the model shares: worked out when
  // the phase is first asked for, and kept.
  struct LitFacet {
    double area = 0.0;
    FacetLight light;
    ModelTerms terms;
  };
  const std::vector<LitFacet>& lit(int phase) const;
  // One surface's disc totals at the whole phases 0..160 worked out so far.
  struct Curve {
    ReflectionLaw law = ReflectionLaw::kModel;
    int glossiness = 0;
    std::vector<double> totals;
    std::vector<bool> done;
  };
  // The curve kept for a surface (an empty one when new).
  Curve& curve(ReflectionLaw law, int glossiness) const;
  // Its brightness relative to full at a whole phase, worked out on first
  // use.
  double relative_at(Curve& curve, int phase) const;

  ClassroomMoon moon_;
  ShadingState surface_;
  // The area on the viewport of each facet counted.
  std::vector<double> areas_;
  int repeated_ = 0;
  // Each facet counted as the observer sees it (none: the shading passed
  // over it) and its centre, in view coordinates.
  std::vector<std::optional<FacetView>> views_;
  std::vector<Vec3> centres_;
  // By whole phase, the light's geometry at each facet counted and the
  // facets lit, once the phase has been asked for.
  mutable std::vector<std::vector<FacetLight>> lights_;
  mutable std::vector<std::vector<LitFacet>> lit_;
  mutable std::vector<bool> phase_ready_;
  // The curves worked out: the two references' for good, the model's for
  // the last few glossiness values asked for (a drag recomputes one).
  mutable std::map<std::pair<ReflectionLaw, int>, Curve> curves_;
  mutable std::vector<int> model_order_;
};

}  // namespace moonshade
