// Writes the harnesses' seed inputs: `make_seeds DIR` writes DIR/package/*
// and DIR/scene/*. Each seed is spelled out below as the operations it
// calls, so that the files in the repository say what they are; `make
// fuzz-seeds` writes them again, and `make fuzz` checks that they match.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/package_ops.h"
#include "tools/fuzz/scene_ops.h"

namespace moonshade::fuzz {
namespace {

namespace fs = std::filesystem;

// Capacities as the package has them (checked by the harness's invariants).
constexpr int kDisplayFile = 17300;
constexpr int kPolygonTable = 4500;
constexpr int kClippedPolygon = 500;
constexpr int kFillEdges = 199;

class PackageSeed : public Output {
 public:
  PackageSeed& op(PackageOp o) {
    byte(static_cast<std::uint8_t>(o));
    return *this;
  }
  PackageSeed& r(double v) {
    real(v);
    return *this;
  }
  PackageSeed& i(int v) {
    integer(v);
    return *this;
  }
  PackageSeed& f(bool on) {
    flag(on);
    return *this;
  }

  // A polygon given vertex by vertex, sent as a program sends one.
  void polygon(const std::vector<std::array<double, 3>>& vertices) {
    op(PackageOp::kAwaitPolygon);
    op(PackageOp::kPolygon).byte(static_cast<std::uint8_t>(vertices.size()));
    for (const auto& v : vertices) r(v[0]).r(v[1]).r(v[2]);
  }

  // The scene's camera, surface and light on the unit window.
  void scene_settings() {
    op(PackageOp::kPolygonFill).f(true);
    op(PackageOp::kViewReferencePoint).r(-0.5).r(0).r(0);
    op(PackageOp::kViewDistance).r(-1);
    op(PackageOp::kShading).f(true);
    op(PackageOp::kSurface).r(0.5).r(555).r(0.0625);
    op(PackageOp::kLight).r(50).r(0).r(1.75).r(500).r(0);
    op(PackageOp::kHiddenSurface).f(true);
    op(PackageOp::kPerspective).r(0.3125).r(0.875).r(1.5);
    op(PackageOp::kWindow).r(-1).r(1).r(-1).r(1);
  }

  // A coarse sphere of radius 0.5, its faces turned outwards, in eighths of
  // the bands and sectors the program uses.
  void sphere() {
    constexpr int kBands = 6, kSectors = 8;
    auto point = [](int band, int sector) -> std::array<double, 3> {
      const double theta = std::numbers::pi * band / kBands;
      const double phi = 2.0 * std::numbers::pi * sector / kSectors;
      // In sixteenths, so that each coordinate is one byte of the seed.
      auto q = [](double v) { return std::round(v * 16.0) / 16.0; };
      return {q(0.5 * std::sin(theta) * std::sin(phi)), q(0.5 * std::cos(theta)),
              q(0.5 * std::sin(theta) * std::cos(phi))};
    };
    for (int b = 0; b < kBands; ++b) {
      for (int s = 0; s < kSectors; ++s)
        polygon({point(b + 1, s), point(b + 1, s + 1), point(b, s + 1), point(b, s)});
    }
  }
};

// As the program starts a picture: the settings, then init_package.
PackageSeed started() {
  PackageSeed seed;
  seed.op(PackageOp::kSettingsAndInit)
      .i(kPolygonTable)
      .i(kPolygonTable)
      .r(1e-10)
      .r(1e32)
      .i(10)
      .i(16)
      .i(-16)
      .r(1)
      .i(0);
  return seed;
}

std::vector<std::uint8_t> scene_like() {
  PackageSeed seed = started();
  seed.scene_settings();
  seed.op(PackageOp::kCreateSegment).i(1);
  seed.sphere();
  seed.op(PackageOp::kCloseSegment);
  seed.op(PackageOp::kRestartGreys).op(PackageOp::kRefresh);
  // The next picture in segment 2, swapped in as the program swaps it.
  seed.op(PackageOp::kCreateSegment).i(2);
  seed.op(PackageOp::kLightIntensity).r(600);
  seed.op(PackageOp::kVisibility).i(2).f(false);
  seed.sphere();
  seed.op(PackageOp::kCloseSegment);
  seed.op(PackageOp::kVisibility).i(1).f(false);
  seed.op(PackageOp::kVisibility).i(2).f(true);
  seed.op(PackageOp::kDeleteSegment).i(1);
  seed.op(PackageOp::kRenameSegment).i(2).i(1);
  seed.op(PackageOp::kRestartGreys).op(PackageOp::kRefresh);
  return seed.bytes;
}

// Polygons of as many sides as the fill's edge table and the clipper's
// buffer hold, and one more, filled and drawn.
std::vector<std::uint8_t> many_sided_polygon() {
  PackageSeed seed = started();
  seed.op(PackageOp::kPolygonFill).f(true);
  for (int n : {kFillEdges, kFillEdges + 1, kClippedPolygon, kClippedPolygon + 1})
    seed.op(PackageOp::kRegularPolygon).i(n).r(0.5).r(0.5).r(0).r(0.375).r(0);
  seed.op(PackageOp::kRefresh);
  seed.op(PackageOp::kHiddenSurface).f(true);
  seed.op(PackageOp::kCreateSegment).i(1);
  seed.op(PackageOp::kRegularPolygon).i(kClippedPolygon).r(0.5).r(0.5).r(0).r(0.375).r(0.125);
  seed.op(PackageOp::kCloseSegment).op(PackageOp::kRefresh);
  return seed.bytes;
}

// Lines up to the display file's capacity and one past it, in a segment,
// then drawn, moved and deleted.
std::vector<std::uint8_t> full_display_file() {
  PackageSeed seed = started();
  seed.op(PackageOp::kCreateSegment).i(3);
  seed.op(PackageOp::kManyLines).i(kDisplayFile + 1).r(0.375);
  seed.op(PackageOp::kCloseSegment);
  seed.op(PackageOp::kTranslation).r(0.25).r(-0.25);
  seed.op(PackageOp::kRefresh);
  seed.op(PackageOp::kInterpret).i(kDisplayFile - 1).i(3);
  seed.op(PackageOp::kDeleteSegment).i(3);
  seed.op(PackageOp::kRefresh);
  return seed.bytes;
}

// Front faces past the polygon table's capacity, painted when the segment
// closes: first with the table limited to 1000 entries so that it fills
// before the vertex buffer does (three vertices a face), then with the
// whole table, where the vertex buffer fills first.
std::vector<std::uint8_t> full_polygon_table() {
  PackageSeed seed;
  for (int table : {1000, kPolygonTable}) {
    seed.op(PackageOp::kSettingsAndInit)
        .i(table)
        .i(kPolygonTable)
        .r(1e-10)
        .r(1e32)
        .i(10)
        .i(16)
        .i(-16)
        .r(1)
        .i(0);
    seed.op(PackageOp::kPolygonFill).f(true).op(PackageOp::kHiddenSurface).f(true);
    seed.op(PackageOp::kShading).f(true);
    seed.op(PackageOp::kCreateSegment).i(1);
    seed.op(PackageOp::kManyPolygons).i(1501).r(0.0625).f(false);
    seed.op(PackageOp::kCloseSegment);
    seed.op(PackageOp::kRestartGreys).op(PackageOp::kRefresh);
  }
  return seed.bytes;
}

// Two front faces, the first crossing the plane of the second (the last
// one entered, about which the table is partitioned), so that it is split.
std::vector<std::uint8_t> split_scene() {
  PackageSeed seed = started();
  seed.op(PackageOp::kPolygonFill).f(true).op(PackageOp::kHiddenSurface).f(true);
  seed.op(PackageOp::kCreateSegment).i(1);
  seed.polygon(
      {{{0.125, 0.125, -0.25}, {0.875, 0.125, 0.25}, {0.875, 0.875, 0.25}, {0.125, 0.875, -0.25}}});
  seed.polygon({{{0.25, 0.25, 0.0625}, {0.75, 0.25, 0.0625}, {0.5, 0.75, 0.0625}}});
  seed.polygon({{{0.0625, 0.5, -0.5}, {0.9375, 0.5, 0.5}, {0.5, 0.9375, 0}}});
  seed.polygon({{{0.125, 0.125, 0}, {0.875, 0.125, 0}, {0.875, 0.875, 0}, {0.125, 0.875, 0}}});
  seed.op(PackageOp::kCloseSegment);
  seed.op(PackageOp::kRefresh);
  return seed.bytes;
}

std::vector<std::uint8_t> scene(int width, int height, int intensity, int glossiness, int angle,
                                const std::vector<std::vector<int>>& events) {
  Output out;
  for (int v : {width, height, intensity, glossiness, angle}) out.integer(v);
  for (const std::vector<int>& event : events) {
    out.byte(static_cast<std::uint8_t>(event[0]));
    const auto kind = static_cast<SceneEvent>(event[0]);
    // The bar is a byte; every other argument an integer.
    const bool bar_first = kind == SceneEvent::kBarValue || kind == SceneEvent::kUserMovesBar;
    for (std::size_t k = 1; k < event.size(); ++k) {
      if (k == 1 && bar_first)
        out.byte(static_cast<std::uint8_t>(event[k]));
      else
        out.integer(event[k]);
    }
  }
  return out.bytes;
}

int ev(SceneEvent e) {
  return static_cast<int>(e);
}

void write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace
}  // namespace moonshade::fuzz

int main(int argc, char** argv) {
  using namespace moonshade::fuzz;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const fs::path dir = argv[1];
  write(dir / "package" / "scene_like", scene_like());
  write(dir / "package" / "many_sided_polygon", many_sided_polygon());
  write(dir / "package" / "full_display_file", full_display_file());
  write(dir / "package" / "full_polygon_table", full_polygon_table());
  write(dir / "package" / "split_scene", split_scene());
  // The program's own start (the screen 800 x 600 pixels, the bars as the
  // panel opens), then each bar once.
  write(dir / "scene" / "default_start", scene(12000, 9000, 50, 5, 2,
                                               {{ev(SceneEvent::kBarValue), 0, 70},
                                                {ev(SceneEvent::kUserMovesBar), 1, 20},
                                                {ev(SceneEvent::kUserMovesBar), 2, -5},
                                                {ev(SceneEvent::kEnd)}}));
  // The bars at their ends, a wide screen, then a new screen.
  write(dir / "scene" / "bar_ends", scene(28800, 16200, 100, 200, -70,
                                          {{ev(SceneEvent::kBarValue), 2, 70},
                                           {ev(SceneEvent::kScreen), 19200, 10800},
                                           {ev(SceneEvent::kStart)}}));
  return 0;
}
