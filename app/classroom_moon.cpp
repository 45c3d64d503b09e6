#include "app/classroom_moon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/blank_canvas.h"
#include "app/moon_mesh.h"
#include "app/moon_scene.h"
#include "kernel/opcodes.h"
#include "package/init.h"
#include "platform/canvas_state.h"

namespace moonshade {

namespace {

// The view plane's rectangle searched for the disc.
constexpr DiscExtent kSearchWindow{-4.0, 4.0, -4.0, 4.0};

// Sky around the disc, as a share of its radius.
constexpr double kSkyMargin = 0.03;
// The ring just outside the disc, in device pixels beyond its edge.
constexpr double kRingGap = 2.0;

}  // namespace

double facet_area(const DrawnFacet& f) {
  double twice = 0.0;
  const std::size_t n = f.xs.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    twice += f.xs[i] * f.ys[j] - f.xs[j] * f.ys[i];
  }
  return std::abs(twice) / 2;
}

namespace {

// The view plane's rectangle around the disc with the picture's proportions,
// so that a unit is as many pixels across as down.
DiscExtent frame_disc(const DiscExtent& disc, int width, int height) {
  const double r = std::max(disc.xmax - disc.xmin, disc.ymax - disc.ymin) / 2 * (1.0 + kSkyMargin);
  const double aspect = static_cast<double>(width) / height;
  const double half_w = aspect >= 1.0 ? r * aspect : r;
  const double half_h = aspect >= 1.0 ? r : r / aspect;
  return {disc.centre_x() - half_w, disc.centre_x() + half_w, disc.centre_y() - half_h,
          disc.centre_y() + half_h};
}

}  // namespace

double painted_grey(double recorded) {
  if (std::isnan(recorded)) return 0.0;
  double grey = std::nearbyint(std::clamp(recorded, -2147483648.0, 2147483647.0));
  if (grey > 255) grey -= 255;
  return grey;
}

MoonReadout measure_facets(const std::vector<DrawnFacet>& facets, double maximum) {
  MoonReadout r;
  r.maximum = maximum;
  double area = 0.0, weighted = 0.0, lit = 0.0;
  for (const DrawnFacet& f : facets) {
    const double a = facet_area(f);
    area += a;
    weighted += a * f.grey;
    if (f.grey > 0) lit += a;
    if (f.grey >= kBrightestGrey) r.clipped = true;
  }
  if (area > 0.0) {
    r.mean_brightness = weighted / area / kBrightestGrey * 100.0;
    r.lit_share = lit / area * 100.0;
  }
  return r;
}

ClassroomMoon::ClassroomMoon(platform::Messages& messages, ViewPlane plane)
    : pkg_(messages), plane_(plane) {}

const DiscExtent& ClassroomMoon::disc(SeenFrom from) {
  std::optional<DiscExtent>& disc = disc_[from == SeenFrom::kEarth ? 1 : 0];
  if (!disc) {
    BlankCanvas blank;
    blank.Scale(0, 0, 1, 1);
    // A window wide enough to hold the whole disc.
    MoonSetting setting;
    setting.seen_from = from;
    build(blank, kSearchWindow, setting);
    collect_facets();
    DiscExtent d{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                 std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    // The facets' corners are on the viewport (0..1 across and down), which
    // shows the search window.
    const DiscExtent& w = kSearchWindow;
    for (const DrawnFacet& f : facets_) {
      for (double x : f.xs) {
        x = w.xmin + x * (w.xmax - w.xmin);
        d.xmin = std::min(d.xmin, x), d.xmax = std::max(d.xmax, x);
      }
      for (double y : f.ys) {
        y = w.ymin + y * (w.ymax - w.ymin);
        d.ymin = std::min(d.ymin, y), d.ymax = std::max(d.ymax, y);
      }
    }
    if (facets_.empty()) d = kSearchWindow;
    disc = d;
  }
  return *disc;
}

void ClassroomMoon::take_discs(const MoonDiscs& discs) {
  if (discs.plane != plane_) return;
  for (int i = 0; i < 2; ++i)
    if (!disc_[i]) disc_[i] = discs.found[i];
}

void ClassroomMoon::build(platform::Canvas& canvas, const DiscExtent& window,
                          const MoonSetting& setting) {
  apply_settings(pkg_, kSceneSettings);
  init_package(pkg_, canvas);
  set_polygon_fill(pkg_, true);
  await_new_polygon(pkg_);
  set_window(pkg_, window.xmin, window.xmax, window.ymin, window.ymax);
  place_sun(pkg_, setting.angle, setting.seen_from);
  set_up_view_and_light(pkg_, glossiness_from_bar(setting.glossiness),
                        intensity_from_bar(setting.intensity), plane_, setting.seen_from);
  set_reflection_law(pkg_, setting.law);
  create_segment(pkg_, 1);
  build_moon_mesh(pkg_);
  close_segment(pkg_);
  restart_polygon_greys(pkg_);
}

void ClassroomMoon::collect_facets() {
  facets_.clear();
  const SegmentRow& row = pkg_.segments.segment_table[1];
  int grey_index = 1;
  for (int n = row.start; n < row.start + row.size; ++n) {
    const Command head = fetch_command(pkg_, n);
    if (!opcode::is_polygon(head.op)) continue;
    DrawnFacet f;
    for (int k = 1; k <= head.op; ++k) {
      const Command vertex = fetch_command(pkg_, n + k);
      f.xs.push_back(vertex.x);
      f.ys.push_back(vertex.y);
    }
    f.grey = painted_grey(intensity_at(pkg_, grey_index++));
    facets_.push_back(std::move(f));
    n += head.op;
  }
}

void ClassroomMoon::measure(const MoonSetting& setting, std::vector<ShadedPolygon>* log) {
  const DiscExtent disc_on_plane = disc(setting.seen_from);
  shown_ = frame_disc(disc_on_plane, 1, 1);
  BlankCanvas blank;
  blank.Scale(0, 0, 1, 1);
  pkg_.shading_log = log;
  build(blank, shown_, setting);
  pkg_.shading_log = nullptr;
  collect_facets();
  // The fill runs as on a picture, one unit high: the report reads the
  // greys up to where it leaves the counter.
  request_new_frame(pkg_);
  refresh_picture(pkg_, blank);
  readout_ = measure_facets(facets_, largest_grey(pkg_));
}

void ClassroomMoon::draw(platform::Canvas& canvas, int width, int height,
                         const MoonSetting& setting) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const DiscExtent disc_on_plane = disc(setting.seen_from);
  shown_ = frame_disc(disc_on_plane, width, height);

  // One unit a pixel, y up as on the MOON window: the package keeps the
  // facets' outlines on a canvas whose y runs upwards.
  canvas.Scale(0.0f, static_cast<float>(height), static_cast<float>(width), 0.0f);
  build(canvas, shown_, setting);
  collect_facets();
  request_new_frame(pkg_);
  refresh_picture(pkg_, canvas);
  readout_ = measure_facets(facets_, largest_grey(pkg_));

  // The ring, in pixels: the view plane maps onto the picture with the same
  // scale across and down.
  const double px_per_unit = width / (shown_.xmax - shown_.xmin);
  const double cx = (disc_on_plane.centre_x() - shown_.xmin) * px_per_unit;
  const double cy = (disc_on_plane.centre_y() - shown_.ymin) * px_per_unit;
  const double radius =
      std::max(disc_on_plane.xmax - disc_on_plane.xmin, disc_on_plane.ymax - disc_on_plane.ymin) /
          2 * px_per_unit +
      kRingGap;
  canvas.DrawWidth(1);
  canvas.DrawStyle(0);
  canvas.FillStyle(1);
  canvas.Circle(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(radius),
                ring_colour_);
}

}  // namespace moonshade
