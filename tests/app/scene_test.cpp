// The Moon scene end to end on the recording platform: START, the panel's
// three handlers, the picture in the Moon window and the maximum report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/moon_mesh.h"
#include "app/moon_scene.h"
#include "app/moonshade_app.h"
#include "app/texts.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::CanvasCall;
using platform::RecordingHost;
using platform::RecordingLabel;
using platform::RecordingScrollBar;

const std::string kMaximum = texts::kMaximumReport.source;
const std::string kAngle = "Angle of the Sun - Moon line with the X-Axis=";
constexpr double kGreyUnit = 1 + 256 + 65536;  // RGB(1, 1, 1)

// Notes whether the busy notice is on screen when each message box shows.
struct WatchingHost : RecordingHost {
  std::vector<bool> busy_at_box;
  void message_box(const std::string& text) override {
    busy_at_box.push_back(text1.Visible());
    RecordingHost::message_box(text);
  }
};

// The Line calls of the Moon window's last frame (since its last Cls).
std::vector<CanvasCall> frame_lines(RecordingHost& host) {
  const auto& calls = host.moon.recording().calls;
  std::size_t from = 0;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].name == "Cls") from = i + 1;
  std::vector<CanvasCall> lines;
  for (std::size_t i = from; i < calls.size(); ++i)
    if (calls[i].name == "Line") lines.push_back(calls[i]);
  return lines;
}

std::vector<std::vector<double>> frame_picture(RecordingHost& host) {
  std::vector<std::vector<double>> out;
  for (const CanvasCall& c : frame_lines(host)) out.push_back(c.args);
  return out;
}

// The picture a fresh START draws with the panel's bars at these values.
std::vector<std::vector<double>> fresh_start_picture(int apostash, int glossiness, int angle) {
  RecordingHost host;
  host.apostash.Value(apostash);
  host.glossiness.Value(glossiness);
  host.zthesis.Value(angle);
  MoonshadeApp app{host};
  host.start.click();
  return frame_picture(host);
}

// A polygon of the display file: its command and vertex commands flattened
// as (op, x, y) triples, and the number of its edges that are drawn.
struct DrawnPolygon {
  std::vector<double> key;
  int drawn_edges = 0;
};

std::vector<DrawnPolygon> polygons_in(const Package& pkg, int first, int last) {
  std::vector<DrawnPolygon> out;
  for (int i = first; i <= last;) {
    const Command c = fetch_command(pkg, i);
    if (c.op < 3) {
      EXPECT_LE(c.op, 0) << "a move or line outside a polygon at " << i;
      ++i;
      continue;
    }
    DrawnPolygon p;
    for (int v = 0; v <= c.op; ++v) {
      const Command vc = fetch_command(pkg, i + v);
      p.key.insert(p.key.end(), {double(vc.op), vc.x, vc.y});
      if (v > 0 && vc.op == 2) ++p.drawn_edges;
    }
    out.push_back(p);
    i += c.op + 1;
  }
  return out;
}

std::vector<DrawnPolygon> segment_polygons(const Package& pkg, int segment) {
  const SegmentRow& row = pkg.segments.segment_table[segment];
  return polygons_in(pkg, row.start, row.start + row.size - 1);
}

// The grey of every span of each polygon's fill, polygon by polygon in
// display order: each fill's spans (horizontal lines with a colour) come
// before the polygon's drawn edges (lines without one).
std::vector<std::vector<double>> fill_greys(RecordingHost& host,
                                            const std::vector<DrawnPolygon>& polygons) {
  const std::vector<CanvasCall> lines = frame_lines(host);
  std::vector<std::vector<double>> out;
  std::size_t at = 0;
  for (const DrawnPolygon& p : polygons) {
    std::vector<double> greys;
    for (; at < lines.size() && lines[at].args.size() == 5; ++at) {
      const std::vector<double>& a = lines[at].args;
      EXPECT_EQ(a[1], a[3]) << "span " << at << " is not horizontal";
      EXPECT_EQ(std::fmod(a[4], kGreyUnit), 0.0) << "span " << at << " is not grey";
      greys.push_back(a[4] / kGreyUnit);
    }
    for (int e = 0; e < p.drawn_edges; ++e, ++at) {
      if (at >= lines.size() || lines[at].args.size() != 4) {
        ADD_FAILURE() << "edge " << e << " of polygon " << out.size() << " missing";
        return out;
      }
    }
    out.push_back(greys);
  }
  EXPECT_EQ(at, lines.size()) << "lines after the last polygon";
  return out;
}

Vec3 newell_normal(const MoonFacet& f) {
  Vec3 n;
  for (int i = 1; i <= f.n; ++i) {
    const int j = i == f.n ? 1 : i + 1;
    n.x += (f.ys[i] - f.ys[j]) * (f.zs[i] + f.zs[j]);
    n.y += (f.zs[i] - f.zs[j]) * (f.xs[i] + f.xs[j]);
    n.z += (f.xs[i] - f.xs[j]) * (f.ys[i] + f.ys[j]);
  }
  return n;
}

// Facets of the Moon whose outward side faces the centre of projection,
// from the world geometry alone.
int facets_facing(const Vec3& eye) {
  int facing = 0;
  for (int band = 0; band < kMoonBands; ++band) {
    for (int sector = 0; sector < kMoonSectors; ++sector) {
      const MoonFacet f = moon_facet(band, sector);
      Vec3 c;
      for (int i = 1; i <= f.n; ++i) {
        c.x += f.xs[i] / f.n;
        c.y += f.ys[i] / f.n;
        c.z += f.zs[i] / f.n;
      }
      const Vec3 n = newell_normal(f);
      const double towards = n.x * (eye.x - c.x) + n.y * (eye.y - c.y) + n.z * (eye.z - c.z);
      EXPECT_GT(std::abs(towards), 1e-9) << "facet " << band << "," << sector << " is edge-on";
      if (towards > 0) ++facing;
    }
  }
  return facing;
}

// The grey the shading gives each facet on its own, keyed by the polygon it
// puts in the display file: the scene as START leaves it, every facet
// entered in turn with hidden-surface removal off, so that each polygon
// lands in the display file right after its own shading.
std::map<std::vector<double>, double> greys_by_facet(int apostash, int glossiness, int angle) {
  RecordingHost host;
  host.apostash.Value(apostash);
  host.glossiness.Value(glossiness);
  host.zthesis.Value(angle);
  MoonshadeApp app{host};
  host.start.click();
  Package& pkg = app.pkg;
  set_hidden_surface(pkg, false);
  create_segment(pkg, 2);
  std::map<std::vector<double>, double> greys;
  build_moon_mesh_with(
      pkg, [&](Package& p, const double* xs, const double* ys, const double* zs, int n) {
        const int before = p.display.free_index;
        polygon_abs_3d(p, xs, ys, zs, n);
        const std::vector<DrawnPolygon> entered = polygons_in(p, before, p.display.free_index - 1);
        ASSERT_EQ(entered.size(), 1u);
        if (p.shading.last_record_index == 0) return;  // not shaded: faces away
        const double grey = intensity_at(p, p.shading.last_record_index);
        const auto [it, fresh] = greys.emplace(entered[0].key, grey);
        // A facet repeated at the end of its band has the same grey.
        if (!fresh) {
          EXPECT_EQ(it->second, grey);
        }
      });
  close_segment(pkg);
  return greys;
}

class Scene : public testing::Test {
 protected:
  WatchingHost host;  // 800 x 600 pixels at 15 twips per pixel
  MoonshadeApp app{host};
  Package& pkg = app.pkg;

  void start() { host.start.click(); }

  // Exactly one message box since `from`, the maximum of the filled greys.
  void expect_one_maximum_report(std::size_t from) {
    ASSERT_EQ(host.texts.size(), from + 1) << host.texts.back();
    double brightest = 0;
    for (const CanvasCall& c : frame_lines(host))
      if (c.args.size() == 5) brightest = std::max(brightest, c.args[4] / kGreyUnit);
    EXPECT_GT(brightest, 0);
    EXPECT_EQ(host.texts.back(), kMaximum + platform::format_number_c(brightest, "0.00"));
  }

  // Segment 1 visible with the one picture, segment 2 free.
  void expect_one_picture_in_segment_one() {
    const SegmentState& s = pkg.segments;
    EXPECT_TRUE(s.visible[1]);
    EXPECT_EQ(s.segment_table[2].size, 0);
    EXPECT_EQ(s.segment_table[0].size, 0);
    EXPECT_EQ(s.segment_table[1].start, 1);
    EXPECT_EQ(s.segment_table[1].size, pkg.display.free_index - 1);
    EXPECT_EQ(segment_polygons(pkg, 1).size(),
              std::size_t(facets_facing(pkg.view.center_of_projection)));
  }
};

TEST_F(Scene, StartRequestsTheSunAtTwoDegreesWithIntensity500AndAdoptsIt) {
  start();
  const LightRequest& r = pkg.shading.light_request;
  EXPECT_NEAR(r.x, 49.97, 0.005);
  EXPECT_EQ(r.y, 0.0);
  EXPECT_NEAR(r.z, 1.745, 0.0005);
  EXPECT_EQ(r.intensity, 500.0);
  EXPECT_EQ(r.ambient, 0.0);
  EXPECT_EQ(pkg.shading.surface_glossiness, static_cast<double>(0.05f));

  // The light in force is the request, moved into viewing coordinates: 50
  // from the Moon's centre there as well.
  EXPECT_EQ(pkg.shading.light_intensity, 500.0);
  EXPECT_EQ(pkg.shading.ambient_fraction, 0.0);
  double x = r.x, y = r.y, z = r.z;
  to_view_coordinates(pkg, x, y, z);
  EXPECT_EQ(pkg.shading.light_position.x, x);
  EXPECT_EQ(pkg.shading.light_position.y, y);
  EXPECT_EQ(pkg.shading.light_position.z, z);
  double cx = 0, cy = 0, cz = 0;
  to_view_coordinates(pkg, cx, cy, cz);
  EXPECT_NEAR(std::hypot(x - cx, y - cy, z - cz), kSunDistance, 1e-12);
}

TEST_F(Scene, StartWritesTheReadOutsTheAngleWithoutItsDegreeSign) {
  start();
  EXPECT_EQ(host.label1.Caption(), "Intensity = 500.0");
  EXPECT_EQ(host.label2.Caption(), "Glossiness=0.05");
  EXPECT_EQ(host.label5.caption_log,
            (std::vector<std::string>{kAngle + "2.00\u00B0", kAngle + "2.00"}));
  EXPECT_FALSE(host.text1.Visible());
  EXPECT_TRUE(host.text1.visibility_log.empty());
}

TEST_F(Scene, StartShadesEveryFacetFacingTheObserverAndFillsItInItsOwnGrey) {
  start();
  expect_one_maximum_report(0);
  expect_one_picture_in_segment_one();

  const std::vector<DrawnPolygon> polygons = segment_polygons(pkg, 1);
  const int facing = facets_facing(pkg.view.center_of_projection);
  EXPECT_EQ(pkg.fill.polygon_counter - 1, facing);
  ASSERT_EQ(polygons.size(), std::size_t(facing));

  const auto reference = greys_by_facet(50, 5, 2);
  const std::vector<std::vector<double>> greys = fill_greys(host, polygons);
  ASSERT_EQ(greys.size(), polygons.size());
  int lit = 0;
  for (std::size_t k = 0; k < polygons.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "polygon " << k);
    const auto facet = reference.find(polygons[k].key);
    ASSERT_NE(facet, reference.end()) << "not a facet facing the observer";
    const double grey = facet->second;
    EXPECT_TRUE(grey >= 0 && grey <= 240 && std::fmod(grey, 15) == 0) << grey;
    for (double g : greys[k]) EXPECT_EQ(g, grey);
    if (grey > 0 && !greys[k].empty()) ++lit;
  }
  EXPECT_GT(lit, 0);
}

TEST_F(Scene, TheMaximumReportReadsTheGreysUpToTheCounter) {
  start();
  double largest = 0;
  for (int i = 1; i <= pkg.fill.polygon_counter; ++i)
    largest = std::max(largest, intensity_at(pkg, i));
  EXPECT_EQ(host.texts.back(), kMaximum + platform::format_number_c(largest, "0.00"));
}

TEST_F(Scene, ASecondStartRebuildsTheSamePictureWithOnlyTheMaximumReport) {
  start();
  const auto first = frame_picture(host);
  host.texts.clear();
  start();
  ASSERT_EQ(host.texts.size(), 1u);
  EXPECT_EQ(host.texts[0].rfind(kMaximum, 0), 0u) << host.texts[0];
  EXPECT_EQ(frame_picture(host), first);
  expect_one_picture_in_segment_one();
}

struct PanelChange {
  const char* name;
  RecordingScrollBar RecordingHost::*bar;
  int value;
  RecordingLabel RecordingHost::*label;
  std::string caption;
};

std::ostream& operator<<(std::ostream& out, const PanelChange& c) {
  return out << c.name << " " << c.value;
}

// A bar's value as part of a test name: 70, Minus70.
std::string value_name(int value) {
  return (value < 0 ? "Minus" : "") + std::to_string(std::abs(value));
}

class PanelChanges : public Scene, public testing::WithParamInterface<PanelChange> {};

// Each change shows the busy notice while it renders, reports the new
// maximum, and leaves the picture a fresh START with the panel's values
// would draw.
TEST_P(PanelChanges, RenderAsAFreshStartWithThePanelsValuesWould) {
  const PanelChange& change = GetParam();
  start();
  const std::size_t before = host.texts.size();
  (host.*change.bar).user_sets(change.value);

  EXPECT_EQ((host.*change.label).Caption(), change.caption);
  expect_one_maximum_report(before);
  EXPECT_EQ(host.busy_at_box.back(), true);
  EXPECT_EQ(host.text1.visibility_log, (std::vector<bool>{true, false}));
  EXPECT_EQ(host.text1.Text(), "Wait for calculations");
  expect_one_picture_in_segment_one();

  const int apostash = host.apostash.Value();
  EXPECT_EQ(pkg.shading.light_intensity, 10.0 * apostash);
  EXPECT_EQ(pkg.shading.light_request.intensity, 10.0 * apostash);
  EXPECT_EQ(pkg.shading.surface_glossiness, static_cast<float>(host.glossiness.Value()) / 100.0f);
  EXPECT_EQ(frame_picture(host),
            fresh_start_picture(apostash, host.glossiness.Value(), host.zthesis.Value()));
}

INSTANTIATE_TEST_SUITE_P(
    Scene, PanelChanges,
    testing::Values(PanelChange{"intensity", &RecordingHost::apostash, 100, &RecordingHost::label1,
                                "Intensity=1000.00"},
                    PanelChange{"intensity", &RecordingHost::apostash, 10, &RecordingHost::label1,
                                "Intensity=100.00"},
                    PanelChange{"glossiness", &RecordingHost::glossiness, 40,
                                &RecordingHost::label2, "Glossiness=0.40"},
                    PanelChange{"glossiness", &RecordingHost::glossiness, 0, &RecordingHost::label2,
                                "Glossiness=0.00"},
                    PanelChange{"angle", &RecordingHost::zthesis, -70, &RecordingHost::label5,
                                kAngle + "-70.00\u00B0"},
                    PanelChange{"angle", &RecordingHost::zthesis, 70, &RecordingHost::label5,
                                kAngle + "70.00\u00B0"}),
    [](const auto& info) { return info.param.name + value_name(info.param.value); });

struct SunPlace {
  int angle;
  double x, z;
};

void PrintTo(const SunPlace& p, std::ostream* os) {
  *os << "angle " << p.angle;
}

class SunPlaces : public Scene, public testing::WithParamInterface<SunPlace> {};

// x = 50 cos a, z = 50 sin a: a negative angle puts the Sun behind the Moon
// as the observer sees it, a positive one in front.
TEST_P(SunPlaces, TheAngleBarMovesTheSunAndItsLightIsAdopted) {
  start();
  host.zthesis.user_sets(GetParam().angle);
  const LightRequest& r = pkg.shading.light_request;
  EXPECT_NEAR(r.x, GetParam().x, 0.005);
  EXPECT_EQ(r.y, 0.0);
  EXPECT_NEAR(r.z, GetParam().z, 0.005);
  double x = r.x, y = r.y, z = r.z;
  to_view_coordinates(pkg, x, y, z);
  EXPECT_EQ(pkg.shading.light_position.x, x);
  EXPECT_EQ(pkg.shading.light_position.y, y);
  EXPECT_EQ(pkg.shading.light_position.z, z);
  EXPECT_EQ(pkg.shading.light_intensity, 500.0);
}

INSTANTIATE_TEST_SUITE_P(Scene, SunPlaces,
                         testing::Values(SunPlace{-70, 17.10, -46.98}, SunPlace{70, 17.10, 46.98},
                                         SunPlace{0, 50.0, 0.0}),
                         [](const auto& info) { return "Angle" + value_name(info.param.angle); });

TEST_F(Scene, TwoGlossinessChangesInARowBothRenderAtTheIntensityThePanelShows) {
  start();
  for (int glossiness : {40, 120}) {
    SCOPED_TRACE(glossiness);
    host.glossiness.user_sets(glossiness);
    EXPECT_EQ(pkg.shading.light_intensity, 500.0);
    EXPECT_EQ(host.label1.Caption(), "Intensity = 500.0");
    EXPECT_EQ(frame_picture(host), fresh_start_picture(50, glossiness, 2));
  }
}

TEST_F(Scene, ManyRedisplaysLeaveOnePictureInSegmentOne) {
  start();
  const auto first = frame_picture(host);
  for (int value : {60, 70, 50}) {
    host.apostash.user_sets(value);
    expect_one_picture_in_segment_one();
  }
  EXPECT_EQ(host.text1.visibility_log, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(host.busy_at_box, (std::vector<bool>{false, true, true, true}));
  // Back at the start's intensity, the start's picture.
  EXPECT_EQ(frame_picture(host), first);
}

// Screens and settings that blow the Moon up far past its window: the fill
// draws only on what the window shows, at most a few of its lines to a
// pixel row, however far the polygons reach.
struct Blowup {
  const char* name;
  int screen_w, screen_h;  // twips
  void (*after_start)(MoonshadeApp&);
};

void PrintTo(const Blowup& b, std::ostream* os) {
  *os << b.name;
}

class BlownUpScene : public testing::TestWithParam<Blowup> {};

TEST_P(BlownUpScene, FillsOnlyTheRowsTheWindowShows) {
  const Blowup& b = GetParam();
  RecordingHost host(b.screen_w, b.screen_h);
  MoonshadeApp app{host};
  host.start.click();
  if (b.after_start) b.after_start(app);

  platform::RecordingCanvas& moon = host.moon.recording();
  const platform::ShownRows shown = moon.shown_rows();
  ASSERT_EQ(moon.picture_rows, std::lround(host.moon.Height() / 15.0));
  int spans = 0;
  // A polygon's spans come together, before its outline.
  double previous_y = INFINITY;
  for (const CanvasCall& c : frame_lines(host)) {
    if (c.args.size() != 5) {
      previous_y = INFINITY;
      continue;
    }
    ++spans;
    const double y = c.args[1];
    EXPECT_GE(y, static_cast<float>(shown.low));
    EXPECT_LE(y, static_cast<float>(shown.high));
    // Down one polygon the lines lie an eighth of a row apart or more.
    if (y < previous_y) {
      EXPECT_GE(previous_y - y, shown.row / 8) << "span " << spans;
    }
    previous_y = y;
  }
  EXPECT_GT(spans, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BlownUpScene,
                         ::testing::Values(
                             // One pixel wide: the window's scale has 385 units to a pixel row.
                             Blowup{"ScreenOnePixelWide", 15, 8192 * 15, nullptr},
                             // About the Moon's centre, magnified a billion times.
                             Blowup{"ViewportOfABillion", 12000, 9000,
                                    [](MoonshadeApp& app) {
                                      set_viewport(app.pkg, 0.5 - 0.5e9, 0.5 + 0.5e9, 0.5 - 0.5e9,
                                                   0.5 + 0.5e9);
                                      app.redisplay_scene();
                                    }},
                             Blowup{"ImageScaleOfABillion", 12000, 9000,
                                    [](MoonshadeApp& app) {
                                      set_scale(app.pkg, 1e9, 1e9);
                                      set_translation(app.pkg, 0.5 - 0.5e9, 0.5 - 0.5e9);
                                      app.redisplay_scene();
                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene, EndEndsTheProgram) {
  start();
  EXPECT_FALSE(host.ended);
  host.end.click();
  EXPECT_TRUE(host.ended);
}

}  // namespace
}  // namespace moonshade
