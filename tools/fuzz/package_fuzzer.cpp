// libFuzzer harness: an input is a sequence of the package's operations
// with their arguments (package_ops.h, fuzz_input.h), called on a package
// initialised as a program initialises it; the package's invariants are
// checked after every call, and any broken one aborts.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "hosts/recording/recording.h"
#include "package/init.h"
#include "package/operations.h"
#include "platform/canvas_state.h"
#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/package_invariants.h"
#include "tools/fuzz/package_ops.h"

namespace moonshade::fuzz {
namespace {

// The largest polygon or run of commands one operation makes: past every
// capacity of the package, so that each can be filled and overflowed.
constexpr int kMaxGenerated = kDisplayFileCapacity + 2;
// The tallest picture of the program's windows: the largest screen the
// layout takes (2^20 twips) at 15 twips a pixel.
constexpr int kTallestPicture = (1 << 20) / 15;
// Operations read from one input at most.
constexpr int kMaxOps = 256;
// Polygons and lines the generating operations make in one input at most,
// so that an input's time stays within the harness's timeout.
constexpr int kGeneratedBudget = kMaxGenerated;

// A canvas that keeps its settings and counts what is drawn, without
// keeping it; its picture is `picture_rows` device rows high, as a window's
// would be (the reach of a line beyond its row, as the recording platform
// has it, is none).
class CountingCanvas final : public platform::StatefulCanvas {
 public:
  long drawn = 0;
  int picture_rows = 600;
  void Cls() override { drawn = 0; }
  void Line(float, float, float, float) override { ++drawn; }
  void Line(float, float, float, float, platform::Colour) override { ++drawn; }
  void Circle(float, float, float, platform::Colour) override { ++drawn; }
  void Print(const std::string&) override { ++drawn; }
  platform::ShownRows shown_rows() override {
    return platform::rows_shown(state(), picture_rows, 0.0);
  }
};

// A double as the float a canvas takes: out of range becomes an infinity
// rather than undefined behaviour.
float to_float(double v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (v > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (v < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

struct Session {
  platform::RecordingMessages messages;
  Package pkg{messages};
  CountingCanvas canvas;
  int budget = kGeneratedBudget;

  // Up to `wanted` of what is left of the budget.
  int take_budget(int wanted) {
    const int granted = std::clamp(wanted, 0, budget);
    budget -= granted;
    return granted;
  }

  // MOONSHADE_FUZZ_VERBOSE=1 prints each operation and the messages it
  // showed, to see what an input does.
  const bool verbose = std::getenv("MOONSHADE_FUZZ_VERBOSE") != nullptr;

  void check(const char* after) {
    if (verbose) {
      std::fprintf(stderr, "%s", after);
      for (const std::string& text : messages.texts) std::fprintf(stderr, " | %s", text.c_str());
      std::fprintf(stderr, "\n");
    }
    messages.texts.clear();
    check_invariants(pkg, after);
  }

  // A polygon sent the way a program sends one: the stages wait for its
  // first vertex, then its vertices 1..n go down the pipeline.
  void polygon(std::vector<double>& xs, std::vector<double>& ys, std::vector<double>& zs, int n) {
    await_new_polygon(pkg);
    polygon_abs_3d(pkg, xs.data(), ys.data(), zs.data(), n);
  }

  void settings_and_init(Input& in) {
    PackageSettings s;
    s.max_polygons = in.integer();
    s.max_vertices = in.integer();
    s.view_epsilon = in.real();
    s.view_huge = in.real();
    s.segment_count = in.integer();
    s.intensity_levels = in.integer();
    s.line_style_base = in.integer();
    s.scan_spacing = in.real();
    s.device_line_style = in.integer();
    apply_settings(pkg, s);
    init_package(pkg, canvas);
  }

  void init_level(Input& in) {
    switch (in.byte() % kInitLevels) {
      case 0:
        return init_segments(pkg, canvas);
      case 1:
        return init_windowing(pkg, canvas);
      case 2:
        return init_viewing_3d(pkg, canvas);
      case 3:
        return init_hidden_switch(pkg, canvas);
      default:
        return init_hidden_surfaces(pkg, canvas);
    }
  }

  void explicit_polygon(Input& in) {
    const int n = in.byte() % 16;
    std::vector<double> xs(n + 1), ys(n + 1), zs(n + 1);
    for (int i = 1; i <= n; ++i) {
      xs[i] = in.real();
      ys[i] = in.real();
      zs[i] = in.real();
    }
    polygon_abs_3d(pkg, xs.data(), ys.data(), zs.data(), n);
  }

  // n vertices on a circle about (cx, cy, cz), counter-clockwise as the
  // viewer sees it, z rising by `tilt` times the cosine.
  void regular_polygon(Input& in) {
    const int n = in.integer();
    const double cx = in.real(), cy = in.real(), cz = in.real();
    const double radius = in.real(), tilt = in.real();
    if (n > kMaxGenerated || n > budget) return;
    take_budget(n);
    const int size = std::max(n, 0) + 1;
    std::vector<double> xs(size), ys(size), zs(size);
    for (int i = 1; i <= n; ++i) {
      const double a = 2.0 * std::numbers::pi * i / n;
      xs[i] = cx + radius * std::cos(a);
      ys[i] = cy + radius * std::sin(a);
      zs[i] = cz + tilt * std::cos(a);
    }
    polygon(xs, ys, zs, n);
  }

  // `count` small triangles on a grid across the unit window, each sent as
  // its own polygon; facing the viewer unless asked otherwise.
  void many_polygons(Input& in) {
    const int count = take_budget(std::min(in.integer(), kMaxGenerated));
    const double size = in.real();
    const bool back_facing = in.flag();
    std::vector<double> xs(4), ys(4), zs(4, 0.0);
    for (int k = 0; k < count; ++k) {
      const double x = 0.9 * (k % 67) / 67.0, y = 0.9 * (k / 67 % 67) / 67.0;
      const double z = -0.001 * (k % 7);
      xs = {0.0, x, x + size, x};
      ys = {0.0, y, y, y + size};
      zs = {0.0, z, z, z + 0.0001};
      if (back_facing) std::swap(xs[2], xs[3]), std::swap(ys[2], ys[3]);
      polygon(xs, ys, zs, 3);
      check("a polygon of many");
    }
  }

  void many_lines(Input& in) {
    const int count = take_budget(std::min(in.integer(), kMaxGenerated));
    const double length = in.real();
    for (int k = 0; k < count; ++k) {
      const double a = 0.01 * k;
      line_abs_3d(pkg, 0.5 + length * std::cos(a), 0.5 + length * std::sin(a), 0.0);
      check("a line of many");
    }
  }

  void run(Input& in) {
    init_package(pkg, canvas);
    check("init_package");
    for (int ops = 0; ops < kMaxOps && !in.empty(); ++ops) {
      const auto op = static_cast<PackageOp>(in.byte() % kOpCount);
      const char* name = call(op, in);
      check(name);
    }
    // Whatever was left open is closed and drawn, as a program ends a picture.
    if (pkg.segments.open_segment != 0) {
      close_segment(pkg);
      check("the last close_segment");
    }
    refresh_picture(pkg, canvas);
    check("the last refresh_picture");
  }

  // Calls one operation; returns its name.
  const char* call(PackageOp op, Input& in) {
    switch (op) {
      case PackageOp::kSettingsAndInit:
        settings_and_init(in);
        return "apply_settings and init_package";
      case PackageOp::kInitPackage:
        init_package(pkg, canvas);
        return "init_package";
      case PackageOp::kInitLevel:
        init_level(in);
        return "an init level";
      case PackageOp::kColourIndex:
        set_colour_index(pkg, in.integer());
        return "set_colour_index";
      case PackageOp::kLineStyle:
        set_line_style(pkg, in.integer());
        return "set_line_style";
      case PackageOp::kLine: {
        const double x = in.real(), y = in.real(), z = in.real();
        line_abs_3d(pkg, x, y, z);
        return "line_abs_3d";
      }
      case PackageOp::kPolygon:
        explicit_polygon(in);
        return "polygon_abs_3d";
      case PackageOp::kRegularPolygon:
        regular_polygon(in);
        return "polygon_abs_3d (regular)";
      case PackageOp::kManyPolygons:
        many_polygons(in);
        return "polygon_abs_3d (many)";
      case PackageOp::kManyLines:
        many_lines(in);
        return "line_abs_3d (many)";
      case PackageOp::kCreateSegment:
        create_segment(pkg, in.integer());
        return "create_segment";
      case PackageOp::kCloseSegment:
        close_segment(pkg);
        return "close_segment";
      case PackageOp::kDeleteSegment:
        delete_segment(pkg, in.integer());
        return "delete_segment";
      case PackageOp::kDeleteAllSegments:
        delete_all_segments(pkg);
        return "delete_all_segments";
      case PackageOp::kRenameSegment: {
        const int from = in.integer(), to = in.integer();
        rename_segment(pkg, from, to);
        return "rename_segment";
      }
      case PackageOp::kVisibility: {
        const int n = in.integer();
        set_visibility(pkg, n, in.flag());
        return "set_visibility";
      }
      case PackageOp::kTranslation: {
        const double tx = in.real(), ty = in.real();
        set_translation(pkg, tx, ty);
        return "set_translation";
      }
      case PackageOp::kScale: {
        const double sx = in.real(), sy = in.real();
        set_scale(pkg, sx, sy);
        return "set_scale";
      }
      case PackageOp::kRotation:
        set_rotation(pkg, in.real());
        return "set_rotation";
      case PackageOp::kBuildTransformation:
        build_transformation(pkg, in.integer());
        return "build_transformation";
      case PackageOp::kPolygonFill:
        set_polygon_fill(pkg, in.flag());
        return "set_polygon_fill";
      case PackageOp::kWindow: {
        const double a = in.real(), b = in.real(), c = in.real(), d = in.real();
        set_window(pkg, a, b, c, d);
        return "set_window";
      }
      case PackageOp::kViewport: {
        const double a = in.real(), b = in.real(), c = in.real(), d = in.real();
        set_viewport(pkg, a, b, c, d);
        return "set_viewport";
      }
      case PackageOp::kViewReferencePoint: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_view_reference_point(pkg, x, y, z);
        return "set_view_reference_point";
      }
      case PackageOp::kViewPlaneNormal: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_view_plane_normal(pkg, x, y, z);
        return "set_view_plane_normal";
      }
      case PackageOp::kViewDistance:
        set_view_distance(pkg, in.real());
        return "set_view_distance";
      case PackageOp::kViewUp: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_view_up(pkg, x, y, z);
        return "set_view_up";
      }
      case PackageOp::kParallel: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_parallel(pkg, x, y, z);
        return "set_parallel";
      }
      case PackageOp::kPerspective: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_perspective(pkg, x, y, z);
        return "set_perspective";
      }
      case PackageOp::kViewDepth: {
        const double front = in.real(), back = in.real();
        set_view_depth(pkg, front, back);
        return "set_view_depth";
      }
      case PackageOp::kFrontClipping:
        set_front_plane_clipping(pkg, in.flag());
        return "set_front_plane_clipping";
      case PackageOp::kBackClipping:
        set_back_plane_clipping(pkg, in.flag());
        return "set_back_plane_clipping";
      case PackageOp::kHiddenSurface:
        set_hidden_surface(pkg, in.flag());
        return "set_hidden_surface";
      case PackageOp::kShading:
        set_shading(pkg, in.flag());
        return "set_shading";
      case PackageOp::kSurface: {
        const double r = in.real(), n = in.real(), k = in.real();
        set_surface(pkg, r, n, k);
        return "set_surface";
      }
      case PackageOp::kLight: {
        const double x = in.real(), y = in.real(), z = in.real();
        const double intensity = in.real(), ambient = in.real();
        set_light(pkg, x, y, z, intensity, ambient);
        return "set_light";
      }
      case PackageOp::kSurfaceGlossiness:
        set_surface_glossiness(pkg, in.real());
        return "set_surface_glossiness";
      case PackageOp::kLightPosition: {
        const double x = in.real(), y = in.real(), z = in.real();
        set_light_position(pkg, x, y, z);
        return "set_light_position";
      }
      case PackageOp::kLightIntensity:
        set_light_intensity(pkg, in.real());
        return "set_light_intensity";
      case PackageOp::kRestartGreys:
        restart_polygon_greys(pkg);
        return "restart_polygon_greys";
      case PackageOp::kRecordLastGrey:
        record_last_grey(pkg);
        return "record_last_grey";
      case PackageOp::kReadGrey: {
        const int index = in.integer();
        // Outside the list a grey reads as 0.
        if ((index < 0 || index > kIntensityListSize) && intensity_at(pkg, index) != 0.0) {
          std::fprintf(stderr, "intensity_at(%d) is not 0 outside the list\n", index);
          std::abort();
        }
        return "intensity_at";
      }
      case PackageOp::kNewView:
        new_view_3d(pkg);
        return "new_view_3d";
      case PackageOp::kNewFrame:
        request_new_frame(pkg);
        return "request_new_frame";
      case PackageOp::kRefresh:
        refresh_picture(pkg, canvas);
        return "refresh_picture";
      case PackageOp::kCanvasScale: {
        const double x1 = in.real(), y1 = in.real(), x2 = in.real(), y2 = in.real();
        canvas.Scale(to_float(x1), to_float(y1), to_float(x2), to_float(y2));
        return "the canvas's Scale";
      }
      case PackageOp::kInterpret: {
        const int start = in.integer(), count = in.integer();
        interpret_display_file(pkg, canvas, start, count);
        return "interpret_display_file";
      }
      case PackageOp::kRouteCommand:
        route_command(pkg, in.integer());
        return "route_command";
      case PackageOp::kShadeCommand: {
        const int op_code = in.integer();
        const double x = in.real(), y = in.real(), z = in.real();
        shade_command(pkg, op_code, x, y, z);
        return "shade_command";
      }
      case PackageOp::kEnterCommand: {
        const int op_code = in.integer();
        const double x = in.real(), y = in.real();
        enter_command(pkg, op_code, x, y);
        return "enter_command";
      }
      case PackageOp::kFetch: {
        const int n = in.integer();
        const Command a = fetch_command(pkg, n);
        const Command b = fetch_transformed(pkg, n);
        // A command read through the transformation keeps its code.
        if (a.op != b.op) {
          std::fprintf(stderr, "fetch_transformed changed the code of entry %d\n", n);
          std::abort();
        }
        return "fetch_command";
      }
      case PackageOp::kAwaitPolygon:
        await_new_polygon(pkg);
        return "await_new_polygon";
      case PackageOp::kCanvasRows:
        // No taller than the tallest window the program lays out: the fill's
        // work grows with the rows a picture has, as it must.
        canvas.picture_rows = std::min(in.integer(), kTallestPicture);
        return "the canvas's picture height";
      case PackageOp::kOpCount:
        break;
    }
    return "nothing";
  }
};

}  // namespace
}  // namespace moonshade::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  moonshade::fuzz::Input in(data, size);
  // The package's tables are large: one session per input, on the heap.
  auto session = std::make_unique<moonshade::fuzz::Session>();
  session->run(in);
  return 0;
}
