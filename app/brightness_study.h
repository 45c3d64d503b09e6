// The lesson measured: how bright the whole disc looks for every surface at
// one light and angle. The Moon is built once; the surfaces then only shade
// the same facets again, with the package's own shading, so that every
// figure equals what a classroom Moon with that surface reads.
#pragma once

#include <vector>

#include "app/classroom_moon.h"
#include "platform/messages.h"

namespace moonshade {

// One point of the curve: a glossiness bar value and what the disc reads.
struct SweepPoint {
  int glossiness = 0;
  MoonReadout readout;
};

class BrightnessStudy {
 public:
  explicit BrightnessStudy(platform::Messages& messages);

  // Builds the Moon for this intensity bar and angle (degrees), seen from
  // `from`.
  void prepare(int intensity, int angle, SeenFrom from = SeenFrom::kCloseUp);
  bool prepared_for(int intensity, int angle, SeenFrom from = SeenFrom::kCloseUp) const {
    return prepared_ && intensity == intensity_ && angle == angle_ && from == seen_from_;
  }

  // The greys of the picture's facets, in drawing order, for a surface.
  std::vector<double> greys(ReflectionLaw law, int glossiness) const;
  // What a classroom Moon with that surface reads.
  MoonReadout readout(ReflectionLaw law, int glossiness) const;
  // The model's curve, glossiness bar 0..200 in steps of `step`.
  std::vector<SweepPoint> sweep(int step = 1) const;
  // The brightness (percent of the brightest grey) at `samples` points,
  // evenly spaced along the disc's diameter that points towards the Sun,
  // from the edge away from the Sun to the edge towards it.
  std::vector<double> profile(ReflectionLaw law, int glossiness, int samples) const;

  const ClassroomMoon& moon() const { return moon_; }
  // Discs another Moon has found, which this one then need not look for.
  void take_discs(const MoonDiscs& discs) { moon_.take_discs(discs); }

 private:
  double maximum_of(const std::vector<double>& greys, const ShadingState& surface) const;
  // The grey of polygon `polygon` of shaded_ under `surface`.
  double grey_of(std::size_t polygon, const ShadingState& surface) const;
  ShadingState surface(ReflectionLaw law, int glossiness) const;
  // The greys of the facets drawn into `out`, with `by_record` as room for
  // the grey recorded at each index.
  void greys_into(const ShadingState& surface, std::vector<double>& by_record,
                  std::vector<double>& out) const;
  MoonReadout readout_of(const std::vector<double>& greys, double maximum) const;
  // Sorts the polygons and facets for the sweep: what a glossiness changes
  // and what it does not.
  void prepare_sweep();

  ClassroomMoon moon_;
  bool prepared_ = false;
  int intensity_ = 0, angle_ = 0;
  SeenFrom seen_from_ = SeenFrom::kCloseUp;
  // The polygons shaded (by the index their grey was recorded at) and, for
  // each facet drawn, the index it took its grey from (0: the facet drawn
  // before it).
  std::vector<ShadedPolygon> shaded_;
  // Each polygon's model_terms, which no glossiness changes.
  std::vector<ModelTerms> terms_;
  std::vector<int> record_of_facet_;
  int last_record_ = 0;
  // Each facet's area on the viewport.
  std::vector<double> areas_;
  // The index just past the last facet drawn, which the report also reads.
  int last_index_ = 0;
  // For the sweep, the greys a surface gives, one row each: row 0 the
  // records never shaded (grey 0), row 1 the polygons turned away from the
  // light (the ambient grey, the same for every glossiness), then one row
  // per lit polygon whose grey a record keeps, shaded_ index in
  // lit_polygons_. Each facet drawn reads the row in facet_rows_.
  std::vector<std::size_t> lit_polygons_;
  std::vector<std::size_t> facet_rows_;
  // A polygon shaded away from the light (none: shaded_.size()), and the
  // polygon whose grey the report reads past the facets drawn (none:
  // shaded_.size()).
  std::size_t unlit_polygon_ = 0, past_last_polygon_ = 0;
  // The facets' total area, as readout_of adds it up.
  double total_area_ = 0.0;
  ShadingState shading_;
  // The disc's centre and radius on the viewport, and the direction of the
  // Sun from the centre.
  double centre_x_ = 0.5, centre_y_ = 0.5, radius_ = 0.5, sun_x_ = 1.0, sun_y_ = 0.0;
  // The facet under each sample of the last profile (-1: none), kept while
  // the facets and the line stay the same: the observer never moves, so a
  // new light only moves the line.
  mutable std::vector<int> sample_facets_;
  mutable std::vector<DrawnFacet> sampled_facets_;
  mutable double sampled_sun_x_ = 0.0, sampled_sun_y_ = 0.0;
};

}  // namespace moonshade
