// One Moon of the classroom view: the MOON window's scene (mesh, observer,
// light, shading, hidden surfaces, fill) on a package of its own, framed so
// that the disc is round, centred and as large as its picture allows, and
// measured from the facets as they are drawn.
#pragma once

#include <optional>
#include <vector>

#include "app/moon_scene.h"
#include "package/operations.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace moonshade {

// What a Moon is drawn with, in the controls panel's bar units: the
// glossiness bar (value / 100), the intensity bar (value * 10) and the
// angle of the Sun - Moon line in degrees.
struct MoonSetting {
  int glossiness = 5;
  int intensity = 50;
  int angle = 2;
  // How the surface reflects: the model, or a reference law.
  ReflectionLaw law = ReflectionLaw::kModel;
  // Where the Moon is seen from.
  SeenFrom seen_from = SeenFrom::kCloseUp;

  bool operator==(const MoonSetting&) const = default;
};

// A facet as the picture shows it: its corners on the view plane (the
// package's normalised coordinates) and its grey.
struct DrawnFacet {
  std::vector<double> xs, ys;
  double grey = 0.0;
};

// What a picture of the Moon measures, worked out from the facets' projected
// areas and greys.
struct MoonReadout {
  // The largest grey, as the MOON window's report gives it.
  double maximum = 0.0;
  // The mean grey over the disc's area, in percent of the brightest grey.
  double mean_brightness = 0.0;
  // The share of the disc's area with a grey above 0, in percent.
  double lit_share = 0.0;
  // Whether some facet drawn is at the brightest grey (kBrightestGrey): the
  // light it reflects may be more than the picture can show.
  bool clipped = false;
};

// The brightest grey the shading gives (its top level).
inline constexpr double kBrightestGrey = 240.0;

// The disc's extent on the view plane.
struct DiscExtent {
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  double centre_x() const { return (xmin + xmax) / 2; }
  double centre_y() const { return (ymin + ymax) / 2; }
};

// The grey the fill paints for a recorded grey.
double painted_grey(double recorded);

// A facet's area on the viewport.
double facet_area(const DrawnFacet& facet);

// The read-outs of a list of facets.
MoonReadout measure_facets(const std::vector<DrawnFacet>& facets, double maximum);

// The discs a Moon has found on its view plane, close up and from the
// Earth: the same for every Moon on that plane, so that one can hand them to
// another, which then need not look for them again.
struct MoonDiscs {
  ViewPlane plane = ViewPlane::kFacingMoon;
  std::optional<DiscExtent> found[2];
};

class ClassroomMoon {
 public:
  // `plane`: the classroom's view plane faces the Moon, so that its disc is
  // round; the MOON window's plane gives the same greys (for comparisons).
  explicit ClassroomMoon(platform::Messages& messages, ViewPlane plane = ViewPlane::kFacingMoon);
  ClassroomMoon(const ClassroomMoon&) = delete;
  ClassroomMoon& operator=(const ClassroomMoon&) = delete;

  // Builds the scene for `setting` and draws it onto `canvas`, a picture of
  // width x height device pixels: the night sky, the Moon, and a faint ring
  // just outside the disc where an unlit Moon would be.
  void draw(platform::Canvas& canvas, int width, int height, const MoonSetting& setting);
  // The colour of the ring where an unlit Moon would be.
  void ring_colour(platform::Colour colour) { ring_colour_ = colour; }

  // Builds the scene for `setting` without drawing it, framed square, and
  // measures it; every polygon shaded goes into `log` when one is given.
  void measure(const MoonSetting& setting, std::vector<ShadedPolygon>* log = nullptr);

  // The read-outs and the facets of the last picture (the facets in the
  // order they are drawn, on the viewport: 0..1 across and down).
  const MoonReadout& readout() const { return readout_; }
  const std::vector<DrawnFacet>& facets() const { return facets_; }
  // The disc's extent on the view plane as seen from `from` (found once for
  // each place, the observer never moves), and the rectangle of the view
  // plane the last picture shows.
  const DiscExtent& disc(SeenFrom from = SeenFrom::kCloseUp);
  const DiscExtent& shown() const { return shown_; }
  // The discs found so far; those of `discs` this Moon has not found yet,
  // when they lie on its view plane.
  MoonDiscs discs() const { return {plane_, {disc_[0], disc_[1]}}; }
  void take_discs(const MoonDiscs& discs);

  Package& package() { return pkg_; }
  const Package& package() const { return pkg_; }

 private:
  // The scene built into segment 1 with the view plane's window `window`.
  void build(platform::Canvas& canvas, const DiscExtent& window, const MoonSetting& setting);
  // The facets of segment 1 with the greys the fill gives them.
  void collect_facets();

  Package pkg_;
  ViewPlane plane_;
  // The disc close up and seen from the Earth.
  std::optional<DiscExtent> disc_[2];
  DiscExtent shown_{0.0, 1.0, 0.0, 1.0};
  std::vector<DrawnFacet> facets_;
  MoonReadout readout_;
  platform::Colour ring_colour_ = platform::RGB(72, 82, 112);
};

}  // namespace moonshade
