// Timings of the Moon redraw on the real Qt windows, offscreen, on a
// 1920 x 1080 screen: the whole redisplay, the picture's build alone, the
// refresh alone, and Qt's own polygon fill of the same finished facets as a
// yardstick; then the worst cases the fill meets: the Moon under an image
// scale of a billion, a display file filled to its last entry, and the
// redisplay on a screen one pixel wide and 8192 high; and the classroom
// view's two Moons redrawn full screen, the view opened afresh on pixel
// pictures, and the brightness curve from 0 to 200 glossiness; and the redisplay on screens from
// 800 x 600 to 3840 x 2160 and at pixel ratio 2, with the pixels its picture has, to show how the
// redraw's cost grows with the picture. The last lines printed are the ratio of the redisplay's
// median to the yardstick's, and each worst case's median as a multiple of the redisplay's, from
// the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/brightness_study.h"
#include "app/classroom_view.h"
#include "app/moon_mesh.h"
#include "app/moonshade_app.h"
#include "app/phase_curve.h"
#include "hosts/qt/qt_canvas.h"
#include "hosts/qt/qt_controls.h"
#include "hosts/qt/qt_host.h"
#include "hosts/raster/pixel_canvas.h"
#include "hosts/recording/recording.h"
#include "package/operations.h"
#include "package/package.h"
#include "platform/device_mapping.h"

// Every heap allocation through operator new is counted, so that the
// benchmarks can show how many the redraw makes.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using moonshade::MoonshadeApp;
using moonshade::Package;
using moonshade::platform::DeviceMapping;
using moonshade::platform::QtCanvas;
using moonshade::platform::QtHost;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The program after START, with message boxes answered at once, on the
// screen the platform has or on one of the given size, and the Moon's
// picture at the screen's pixel ratio or at the given one.
struct Scene {
  QtHost host;
  MoonshadeApp app{host};

  explicit Scene(QSize screen = {}, double pixel_ratio = 0.0) {
    host.set_message_box_handler([](const std::string&) {});
    host.set_screen_size(screen);
    if (pixel_ratio > 0.0) host.moon_form().widget().set_pixel_ratio(pixel_ratio);
    app.EISAGOGI_Form_Load();
    app.EISAGOGI_Command1_Click();
  }
  Package& pkg() { return app.pkg; }
  QtCanvas& moon() { return host.moon_form().widget(); }
};

// One facet as the refresh fills it: its vertices in the picture's device
// pixels and its grey.
struct ProjectedFacet {
  QPolygonF outline;
  QColor grey;
};

// The visible facets of segment 1, read from the display file through the
// image transformation and converted as the Qt canvas converts points.
std::vector<ProjectedFacet> projected_facets(Scene& scene) {
  Package& pkg = scene.pkg();
  QtCanvas& canvas = scene.moon();
  const QImage& image = canvas.image();
  const DeviceMapping mapping(canvas.state(), image.width(), image.height());
  const auto pixel = [&](const moonshade::Command& c) {
    double ux = 0.0, uy = 0.0;
    moonshade::to_canvas(canvas, c.x, c.y, ux, uy);
    const auto fx = static_cast<float>(ux), fy = static_cast<float>(uy);
    return QPointF(mapping.x(fx), mapping.y(fy));
  };

  const moonshade::SegmentRow& row = pkg.segments.segment_table[1];
  moonshade::build_transformation(pkg, 1);
  std::vector<ProjectedFacet> facets;
  int grey_index = 1;
  for (int n = row.start; n < row.start + row.size; ++n) {
    const moonshade::Command head = moonshade::fetch_transformed(pkg, n);
    if (!moonshade::opcode::is_polygon(head.op)) continue;
    ProjectedFacet facet;
    for (int k = 1; k <= head.op; ++k)
      facet.outline << pixel(moonshade::fetch_transformed(pkg, n + k));
    const int g = static_cast<int>(std::nearbyint(moonshade::intensity_at(pkg, grey_index++)));
    facet.grey = QColor(g, g, g);
    facets.push_back(facet);
    n += head.op;
  }
  return facets;
}

Scene* g_scene = nullptr;

// The classroom view full screen, both Moons at their defaults.
struct ClassroomScene {
  QtHost host;
  MoonshadeApp app{host};

  ClassroomScene() {
    host.set_message_box_handler([](const std::string&) {});
    host.classroom_window().showFullScreen();
    app.open_classroom(false);
    // The window's new size, then the arrangement made for it (the window
    // lays itself out again once its resize has been handled).
    QApplication::processEvents();
    QApplication::processEvents();
  }
  moonshade::platform::QtClassroomWindow& window() { return host.classroom_window(); }
};

ClassroomScene* g_classroom = nullptr;

// A picture of the classroom view drawn into pixels, as the page's pictures
// are; its size is the rectangle the arrangement gives it.
class PixelPicture final : public moonshade::platform::Picture {
 public:
  moonshade::platform::Canvas& canvas() override { return canvas_; }
  int pixel_width() const override { return canvas_.width(); }
  int pixel_height() const override { return canvas_.height(); }
  void text_pixels(double pixels) override { canvas_.set_text_pixels(pixels); }
  void background(moonshade::platform::Colour colour) override { canvas_.set_background(colour); }
  void description(const std::string& text) override { described_ = text; }
  void size_to(const moonshade::platform::ViewRect& rect, double ratio) {
    canvas_.resize(static_cast<int>(std::lround(rect.width * ratio)),
                   static_cast<int>(std::lround(rect.height * ratio)));
  }
  const std::uint32_t* pixels() { return canvas_.pixels(); }

 private:
  moonshade::platform::PixelCanvas canvas_{moonshade::platform::RGB(0, 0, 0)};
  std::string described_;
};

// The classroom view's window on a 1920 x 1080 screen with pixel pictures
// (the page's canvases) and the recording platform's controls; text is
// measured at a fixed width per character.
struct PixelClassroom {
  struct Window final : moonshade::platform::RecordingClassroomWindow {
    std::vector<std::pair<const char*, PixelPicture*>> pictures;
    void arrange(const moonshade::platform::ViewLayout& layout) override {
      RecordingClassroomWindow::arrange(layout);
      for (const auto& [name, picture] : pictures)
        if (const moonshade::platform::ViewElement* e = layout.find(name); e && e->shown)
          picture->size_to(e->rect, layout.pixel_ratio);
    }
  };
  moonshade::platform::RecordingHost host;
  moonshade::platform::RecordingClassroom& controls = host.classroom_view;
  Window window;
  PixelPicture moon_a, moon_b, lobe_a, lobe_b, positions, curve, profile, phase;

  PixelClassroom() {
    window.view_w = kScreenWidth;
    window.view_h = kScreenHeight;
    window.pictures = {{"moon-a", &moon_a},   {"moon-b", &moon_b},       {"lobe-a", &lobe_a},
                       {"lobe-b", &lobe_b},   {"positions", &positions}, {"curve", &curve},
                       {"profile", &profile}, {"phase", &phase}};
  }
  moonshade::platform::ClassroomForm form() {
    moonshade::platform::RecordingClassroom& c = controls;
    return {window,         moon_a,
            moon_b,         lobe_a,
            lobe_b,         positions,
            curve,          profile,
            phase,          c.phase_readout,
            c.title_a,      c.title_b,
            c.readout_a,    c.readout_b,
            c.glossiness_a, c.glossiness_b,
            c.intensity,    c.angle,
            c.law_a,        c.law_b,
            c.seen_from,    c.mirror,
            c.polished,     c.rough,
            c.low_light,    c.full_moon,
            c.save,         c.copy_link,
            c.guide_switch, c.moons_only,
            c.bright_room,  c.guide,
            c.notices,      [](moonshade::platform::ClassroomPainter) {}};
  }
};

// Heap allocations per iteration, shown as the benchmark's "allocs"
// counter: the redraw is meant to allocate nothing once the first picture
// has been drawn (the message box's text in `redisplay` is the exception).
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state)
      : state_(state), start_(g_allocations.load(std::memory_order_relaxed)) {}
  ~AllocationCount() {
    const double count =
        static_cast<double>(g_allocations.load(std::memory_order_relaxed) - start_);
    state_.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long start_;
};

// One complete redraw as the glossiness handler runs it.
void redisplay(benchmark::State& state) {
  const AllocationCount allocations(state);
  for (auto _ : state) g_scene->app.redisplay_scene();
  benchmark::DoNotOptimize(g_scene->moon().image().constBits());
}

// Both classroom Moons drawn again and their read-outs written, as a step of
// the shared intensity slider makes them, up to the pictures being ready to
// show.
void classroom_redisplay(benchmark::State& state) {
  moonshade::ClassroomView& view = *g_classroom->app.classroom();
  moonshade::ClassroomSettings settings = view.settings();
  for (auto _ : state) {
    settings.intensity = settings.intensity == 10 ? 11 : 10;
    view.apply(settings);
    benchmark::DoNotOptimize(g_classroom->window().moon_a().image().constBits());
    benchmark::DoNotOptimize(g_classroom->window().moon_b().image().constBits());
  }
}

// The classroom view opened afresh on a 1920 x 1080 window of pixel pictures,
// as a page opens it: the view and its Moons built, laid out, both Moons and
// every chart drawn (the phase curve and the brightness study worked out).
void classroom_open(benchmark::State& state) {
  for (auto _ : state) {
    PixelClassroom pixels;
    moonshade::ClassroomView view(pixels.form(), pixels.host);
    view.open();
    benchmark::DoNotOptimize(pixels.moon_a.pixels());
    benchmark::DoNotOptimize(pixels.phase.pixels());
  }
}

// A step of Moon B's glossiness slider with every chart shown, the phase
// curve included: Moon B, its lobe, the brightness curve's marks, the
// profile and the phase curve drawn again, up to the pictures being ready to
// show.
void classroom_glossiness_step(benchmark::State& state) {
  moonshade::ClassroomView& view = *g_classroom->app.classroom();
  moonshade::ClassroomSettings settings = view.settings();
  int step = 0;
  for (auto _ : state) {
    // Never the same glossiness twice running, so that the phase curve's
    // model is worked out afresh as a drag makes it.
    settings.glossiness_b = 1 + (++step % 150);
    view.apply(settings);
    benchmark::DoNotOptimize(g_classroom->window().moon_b().image().constBits());
  }
}

// The curve of the disc's mean brightness against the glossiness, 0..200,
// at the default light and angle: the Moon built once, then shaded again
// for every surface.
void brightness_sweep(benchmark::State& state) {
  moonshade::platform::RecordingMessages messages;
  moonshade::BrightnessStudy study(messages);
  int intensity = 50;
  for (auto _ : state) {
    // Another light each time, so that every run builds the Moon afresh.
    intensity = intensity == 50 ? 51 : 50;
    study.prepare(intensity, 2);
    benchmark::DoNotOptimize(study.sweep());
  }
}

// A glossiness slider dragged under the phase curve: the model's curve for a
// glossiness it has not kept (the other Moon's and the references' already
// there), worked out at every whole phase whatever step the chart shows.
void phase_curve_glossiness(benchmark::State& state) {
  moonshade::platform::RecordingMessages messages;
  const moonshade::PhaseCurve curve(messages);
  using moonshade::ReflectionLaw;
  benchmark::DoNotOptimize(curve.points(ReflectionLaw::kModel, 200, ReflectionLaw::kModel, 1, 1));
  int glossiness = 2;
  for (auto _ : state) {
    // A value not kept: the oldest of those kept is 2, 3 or 4 back.
    glossiness = glossiness == 200 ? 2 : glossiness + 1;
    benchmark::DoNotOptimize(
        curve.points(ReflectionLaw::kModel, 200, ReflectionLaw::kModel, glossiness, 4));
  }
}

// The picture built into a hidden segment 2, timed from the mesh to the
// segment's close; the segment is then deleted again, outside the timing.
void build_picture(benchmark::State& state) {
  Package& pkg = g_scene->pkg();
  long allocations = 0;
  for (auto _ : state) {
    moonshade::create_segment(pkg, 2);
    moonshade::set_visibility(pkg, 2, false);
    const auto begin = std::chrono::steady_clock::now();
    const long before = g_allocations.load(std::memory_order_relaxed);
    moonshade::build_moon_mesh(pkg);
    moonshade::close_segment(pkg);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    moonshade::delete_segment(pkg, 2);
  }
  benchmark::DoNotOptimize(pkg.display.free_index);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The finished Moon cleared and drawn again: every fill and outline.
void refresh(benchmark::State& state) {
  Package& pkg = g_scene->pkg();
  QtCanvas& canvas = g_scene->moon();
  const AllocationCount allocations(state);
  for (auto _ : state) {
    moonshade::request_new_frame(pkg);
    moonshade::restart_polygon_greys(pkg);
    moonshade::refresh_picture(pkg, canvas);
  }
  benchmark::DoNotOptimize(canvas.image().constBits());
}

// The same refresh on the pixel-buffer canvas the browser draws on, the
// Moon picture's size and scale: the Qt canvas's span and line writers
// without Qt around them.
void pixel_refresh(benchmark::State& state) {
  Package& pkg = g_scene->pkg();
  QtCanvas& moon = g_scene->moon();
  const QColor background = moon.background();
  moonshade::platform::PixelCanvas canvas(
      moonshade::platform::RGB(background.red(), background.green(), background.blue()));
  canvas.resize(moon.image().width(), moon.image().height());
  canvas.set_span_band(1.0);
  const moonshade::platform::CanvasState& s = moon.state();
  canvas.Scale(s.left, s.top, s.left + s.width, s.top + s.height);
  const auto draw = [&] {
    moonshade::request_new_frame(pkg);
    moonshade::restart_polygon_greys(pkg);
    moonshade::refresh_picture(pkg, canvas);
    benchmark::DoNotOptimize(canvas.pixels());
  };
  // The span band's storage grows on the first picture, and what the canvas
  // keeps from one picture to the next on the first two.
  draw();
  draw();
  const AllocationCount allocations(state);
  for (auto _ : state) draw();
}

// Qt filling the same facets, already projected, in their greys with a
// one-pixel cosmetic outline, on a cleared image of the picture's size.
void qt_yardstick(benchmark::State& state) {
  const std::vector<ProjectedFacet> facets = projected_facets(*g_scene);
  QtCanvas& canvas = g_scene->moon();
  QImage image(canvas.image().size(), QImage::Format_RGB32);
  const QColor background = canvas.background();
  QPen outline(Qt::black);
  outline.setCosmetic(true);
  outline.setWidth(1);
  for (auto _ : state) {
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(outline);
    for (const ProjectedFacet& facet : facets) {
      painter.setBrush(facet.grey);
      painter.drawPolygon(facet.outline);
    }
  }
  state.counters["facets"] = static_cast<double>(facets.size());
  benchmark::DoNotOptimize(image.constBits());
}

// The worst cases, each a scene of its own.
Scene* g_magnified = nullptr;
Scene* g_full_file = nullptr;
Scene* g_narrow_screen = nullptr;

// The Moon's picture redrawn as refresh does, on `scene`.
void refresh_scene(benchmark::State& state, Scene& scene) {
  Package& pkg = scene.pkg();
  QtCanvas& canvas = scene.moon();
  for (auto _ : state) {
    moonshade::request_new_frame(pkg);
    moonshade::restart_polygon_greys(pkg);
    moonshade::refresh_picture(pkg, canvas);
  }
  benchmark::DoNotOptimize(canvas.image().constBits());
}

// The Moon magnified a billion times about its centre by the image
// transformation: its facets reach far past the window on every side.
void worst_image_scale(benchmark::State& state) {
  refresh_scene(state, *g_magnified);
}

// The display file filled to its last entry with copies of the Moon.
void worst_full_display_file(benchmark::State& state) {
  refresh_scene(state, *g_full_file);
  state.counters["entries"] = static_cast<double>(moonshade::last_stored_entry(g_full_file->pkg()));
}

// The whole redisplay on a screen one pixel wide and 8192 high, where the
// Moon window's scale puts hundreds of the fill's lines into a pixel row.
void worst_narrow_screen(benchmark::State& state) {
  for (auto _ : state) g_narrow_screen->app.redisplay_scene();
  benchmark::DoNotOptimize(g_narrow_screen->moon().image().constBits());
}

// A screen of the scale benchmarks: its size in pixels and the pixel ratio of
// the Moon's picture.
struct ScreenSize {
  const char* name;
  int width, height;
  double pixel_ratio;
};
constexpr ScreenSize kScreenSizes[] = {
    {"800x600", 800, 600, 1.0},     {"1366x768", 1366, 768, 1.0},
    {"1920x1080", 1920, 1080, 1.0}, {"2560x1440", 2560, 1440, 1.0},
    {"3840x2160", 3840, 2160, 1.0}, {"1920x1080@2x", 1920, 1080, 2.0},
};

// The MOON window's outer size on `screen` as the layout gives it, from the
// screen's size alone, in pixels.
QSize layout_window(const ScreenSize& screen) {
  using moonshade::platform::pixels_to_twips;
  using moonshade::platform::twips_to_pixels;
  const int height = std::max(
      1, twips_to_pixels(MoonshadeApp::moon_window_height(pixels_to_twips(screen.height))));
  const int width =
      std::max(1, twips_to_pixels(MoonshadeApp::moon_window_width(pixels_to_twips(height))));
  return {width, height};
}

// What is wrong with the scene's Moon window for `screen`, or nothing: the
// window must have the size the layout gives the screen, and its picture
// the window's client area at the screen's pixel ratio.
std::string wrong_size(Scene& scene, const ScreenSize& screen) {
  using moonshade::platform::twips_to_pixels;
  const auto text = [](QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
  };
  moonshade::platform::QtForm& form = scene.host.moon_form();
  const QSize window(twips_to_pixels(form.Width()), twips_to_pixels(form.Height()));
  if (window != layout_window(screen))
    return "the MOON window is " + text(window) + ", the layout gives " +
           text(layout_window(screen));
  const QSize client = form.widget().size();
  const QSize picture = scene.moon().image().size();
  const QSize expected(static_cast<int>(std::lround(client.width() * screen.pixel_ratio)),
                       static_cast<int>(std::lround(client.height() * screen.pixel_ratio)));
  if (picture != expected)
    return "the Moon's picture is " + text(picture) + ", its window at the ratio " + text(expected);
  return {};
}

// The whole redisplay on a scene of its own screen; "pixels" is the number
// the picture has (every one is painted: the erase covers them all) and
// "per_Mpx" the real time per million of them. A window or picture of another
// size than the layout and the ratio give is an error, not a row.
void redisplay_on_screen(benchmark::State& state, Scene* scene, ScreenSize screen) {
  if (const std::string error = wrong_size(*scene, screen); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) scene->app.redisplay_scene();
  benchmark::DoNotOptimize(scene->moon().image().constBits());
  const QSize picture = scene->moon().image().size();
  const double pixels = static_cast<double>(picture.width()) * picture.height();
  state.counters["pixels"] = pixels;
  state.counters["per_Mpx"] = benchmark::Counter(
      pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The scene after START with segment 1 drawn under an image scale of a
// billion about the Moon's centre.
void magnify(Scene& scene) {
  Package& pkg = scene.pkg();
  moonshade::set_scale(pkg, 1e9, 1e9);
  moonshade::set_translation(pkg, 0.5 - 0.5e9, 0.5 - 0.5e9);
  scene.app.redisplay_scene();
}

// The scene after START with copies of the Moon's facets, hidden surfaces
// off, entered into segment 3 until the display file is full.
void fill_display_file(Scene& scene) {
  Package& pkg = scene.pkg();
  moonshade::set_hidden_surface(pkg, false);
  moonshade::create_segment(pkg, 3);
  while (pkg.display.free_index <= moonshade::kDisplayFileCapacity) moonshade::build_moon_mesh(pkg);
  moonshade::close_segment(pkg);
}

// Prints the usual table and keeps each benchmark's median real time.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  MedianReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  // Real time per iteration: the median of the repetitions, or the one run
  // when there is a single repetition.
  std::map<std::string, double> median_ns, single_ns;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double ns =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        median_ns[run.run_name.function_name] = ns;
      else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
        single_ns[run.run_name.function_name] = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

bool has_flag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).substr(0, flag.size()) == flag) return true;
  }
  return false;
}

// The offscreen platform with one screen of the benchmark's size, described
// in a file that Qt reads while the application starts.
std::filesystem::path write_screen_config() {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("moonshade-bench-screen-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
  std::ofstream(path) << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                      << kScreenWidth << ", \"height\": " << kScreenHeight
                      << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  // Nine repetitions with their aggregates only, the repetitions of the four
  // benchmarks interleaved at random so that a passing change in the
  // machine's load falls on all of them alike, unless the command line says
  // otherwise: the medians are what the ratio compares.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  if (!has_flag(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!has_flag(argc, argv, "--benchmark_enable_random_interleaving"))
    args.push_back(interleaving.data());
  if (!has_flag(argc, argv, "--benchmark_report_aggregates_only") &&
      !has_flag(argc, argv, "--benchmark_display_aggregates_only"))
    args.push_back(aggregates.data());
  int bench_argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&bench_argc, args.data());
  if (benchmark::ReportUnrecognizedArguments(bench_argc, args.data())) return 1;

  const std::filesystem::path config = write_screen_config();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  std::filesystem::remove(config);

  Scene scene;
  g_scene = &scene;
  Scene magnified, full_file, narrow_screen(QSize(1, 8192));
  magnify(magnified);
  fill_display_file(full_file);
  g_magnified = &magnified;
  g_full_file = &full_file;
  g_narrow_screen = &narrow_screen;
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize picture = scene.moon().image().size();
  std::printf("Screen %dx%d, Moon picture %dx%d pixels\n", screen.width(), screen.height(),
              picture.width(), picture.height());

  benchmark::RegisterBenchmark("redisplay", redisplay)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("build_picture", build_picture)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("refresh", refresh)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("pixel_refresh", pixel_refresh)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("qt_yardstick", qt_yardstick)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("worst_image_scale", worst_image_scale)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("worst_full_display_file", worst_full_display_file)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("worst_narrow_screen", worst_narrow_screen)
      ->Unit(benchmark::kMicrosecond);

  std::vector<std::unique_ptr<Scene>> screens;
  for (const ScreenSize& screen : kScreenSizes) {
    screens.push_back(
        std::make_unique<Scene>(QSize(screen.width, screen.height), screen.pixel_ratio));
    benchmark::RegisterBenchmark((std::string("redisplay_screen/") + screen.name).c_str(),
                                 redisplay_on_screen, screens.back().get(), screen)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  }

  ClassroomScene classroom;
  g_classroom = &classroom;
  const QSize moon_a = classroom.window().moon_a().image().size();
  std::printf("Classroom view %dx%d, each Moon %dx%d pixels\n", classroom.window().width(),
              classroom.window().height(), moon_a.width(), moon_a.height());
  benchmark::RegisterBenchmark("classroom_redisplay", classroom_redisplay)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("classroom_open", classroom_open)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("classroom_glossiness_step", classroom_glossiness_step)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("brightness_sweep", brightness_sweep)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("phase_curve_glossiness", phase_curve_glossiness)
      ->Unit(benchmark::kMicrosecond);

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const bool medians = !reporter.median_ns.empty();
  const std::map<std::string, double>& times = medians ? reporter.median_ns : reporter.single_ns;
  const auto r = times.find("redisplay");
  const auto q = times.find("qt_yardstick");
  if (r != times.end() && q != times.end() && q->second > 0.0) {
    std::printf("redisplay / qt_yardstick (%s): %.3f\n", medians ? "medians" : "single runs",
                r->second / q->second);
  }
  for (const char* worst :
       {"worst_image_scale", "worst_full_display_file", "worst_narrow_screen"}) {
    const auto w = times.find(worst);
    if (r != times.end() && w != times.end() && r->second > 0.0)
      std::printf("%s / redisplay (%s): %.3f\n", worst, medians ? "medians" : "single runs",
                  w->second / r->second);
  }
  return 0;
}
