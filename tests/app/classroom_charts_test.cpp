// The classroom view's charts, host-free on the recording canvas, at the
// sizes the view's arrangement gives them on a school's screens (with the
// guide and without it), in English and in Greek, for the study's own
// figures and for the settings that push a mark or a curve to an edge: every
// label inside its picture, no two labels on each other, no line or mark
// over a label, the marks whole, every name printed, and every label's
// colour readable on the white paper; and the same for the charts as the
// view itself draws them on its pictures.
#include "app/classroom_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/brightness_study.h"
#include "app/classroom_view.h"
#include "app/glossiness_chart.h"
#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"
#include "hosts/web/web_host.h"
#include "tests/support/classroom_screens.h"

namespace moonshade {
namespace {

using testing_support::GreekHost;
using testing_support::kClassroomScreens;
using testing_support::Screen;

using platform::Colour;
using platform::RecordingCanvas;
using platform::RecordingHost;

// The recording platform speaking Greek.

// ---- what a chart put on its picture, in device pixels

struct Box {
  double left, top, right, bottom;
};

struct PrintedLabel {
  std::string text;
  Box box;
  Colour colour;
};

struct Stroke {
  double x1, y1, x2, y2, half_pen;
};

struct Disc {
  double x, y, r;  // r takes in half the pen
};

struct Drawn {
  std::vector<PrintedLabel> labels;
  std::vector<Stroke> strokes;
  std::vector<Disc> discs;
};

// The height of printed text: the face's ascent and descent.
double text_height(double text_px) {
  return 1.17 * text_px;
}

// Everything drawn since the canvas was last cleared, text measured as the
// recording canvas measures it.
Drawn drawn(const RecordingCanvas& canvas, double text_px) {
  const double w = canvas.picture_columns, h = canvas.picture_rows;
  double left = 0, top = 1, right = 1, bottom = 0, x = 0, y = 0, pen = 1;
  Colour fore = 0;
  const auto px = [&](double u) { return (u - left) / (right - left) * w; };
  const auto py = [&](double u) { return (u - top) / (bottom - top) * h; };
  Drawn d;
  for (const platform::CanvasCall& c : canvas.calls) {
    if (c.name == "Cls") {
      d = {};
    } else if (c.name == "Scale") {
      left = c.args[0], top = c.args[1], right = c.args[2], bottom = c.args[3];
    } else if (c.name == "CurrentX") {
      x = c.args[0];
    } else if (c.name == "CurrentY") {
      y = c.args[0];
    } else if (c.name == "ForeColor") {
      fore = static_cast<Colour>(c.args[0]);
    } else if (c.name == "DrawWidth") {
      pen = std::max(1.0, c.args[0]);
    } else if (c.name == "Print") {
      const double bx = px(x), by = py(y);
      d.labels.push_back({c.text,
                          {bx, by, bx + platform::fixed_text_width(c.text, text_px, false),
                           by + text_height(text_px)},
                          fore});
    } else if (c.name == "Line") {
      d.strokes.push_back({px(c.args[0]), py(c.args[1]), px(c.args[2]), py(c.args[3]), pen / 2});
    } else if (c.name == "Circle") {
      d.discs.push_back(
          {px(c.args[0]), py(c.args[1]), std::abs(c.args[2] / (right - left) * w) + pen / 2});
    }
  }
  return d;
}

// Half a pixel of rounding is allowed wherever two things must not meet.
constexpr double kSlack = 0.5;

Box shrunk(const Box& b, double by) {
  return {b.left + by, b.top + by, b.right - by, b.bottom - by};
}

bool overlap(const Box& a, const Box& b) {
  const Box s = shrunk(a, kSlack);
  return s.left < b.right && b.left < s.right && s.top < b.bottom && b.top < s.bottom;
}

bool meets(const Stroke& s, const Box& box) {
  const Box b = shrunk(box, kSlack - s.half_pen);
  // The segment clipped to the box's slab in x, then in y.
  double t0 = 0, t1 = 1;
  const double d[2] = {s.x2 - s.x1, s.y2 - s.y1}, o[2] = {s.x1, s.y1};
  const double lo[2] = {b.left, b.top}, hi[2] = {b.right, b.bottom};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    double a = (lo[axis] - o[axis]) / d[axis], z = (hi[axis] - o[axis]) / d[axis];
    if (a > z) std::swap(a, z);
    t0 = std::max(t0, a);
    t1 = std::min(t1, z);
    if (t0 > t1) return false;
  }
  return true;
}

bool meets(const Disc& disc, const Box& box) {
  const Box b = shrunk(box, kSlack);
  const double dx = std::max({b.left - disc.x, 0.0, disc.x - b.right});
  const double dy = std::max({b.top - disc.y, 0.0, disc.y - b.bottom});
  return dx * dx + dy * dy < disc.r * disc.r;
}

bool inside(const Box& b, double w, double h) {
  return b.left >= -kSlack && b.top >= -kSlack && b.right <= w + kSlack && b.bottom <= h + kSlack;
}

double relative_luminance(Colour c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(static_cast<double>(c & 255)) +
         0.7152 * channel(static_cast<double>((c >> 8) & 255)) +
         0.0722 * channel(static_cast<double>((c >> 16) & 255));
}

double contrast_on_white(Colour c) {
  return 1.05 / (relative_luminance(c) + 0.05);
}

std::string where(const Box& b) {
  std::ostringstream s;
  s << "[" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << "]";
  return s.str();
}

// Every rule a chart's labels keep, checked on what it drew.
void expect_legible(const RecordingCanvas& canvas, double text_px) {
  const Drawn d = drawn(canvas, text_px);
  const double w = canvas.picture_columns, h = canvas.picture_rows;
  ASSERT_FALSE(d.labels.empty());
  for (std::size_t i = 0; i < d.labels.size(); ++i) {
    const PrintedLabel& l = d.labels[i];
    SCOPED_TRACE("\"" + l.text + "\" at " + where(l.box));
    EXPECT_TRUE(inside(l.box, w, h)) << "cut by the picture's edge";
    EXPECT_GE(contrast_on_white(l.colour), 4.5) << "colour " << l.colour;
    for (std::size_t j = i + 1; j < d.labels.size(); ++j)
      EXPECT_FALSE(overlap(l.box, d.labels[j].box))
          << "on \"" << d.labels[j].text << "\" at " << where(d.labels[j].box);
    for (const Stroke& s : d.strokes)
      EXPECT_FALSE(meets(s, l.box))
          << "under the line " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    for (const Disc& disc : d.discs)
      EXPECT_FALSE(meets(disc, l.box)) << "under the mark at " << disc.x << "," << disc.y;
  }
  for (const Disc& disc : d.discs)
    EXPECT_TRUE(inside({disc.x - disc.r, disc.y - disc.r, disc.x + disc.r, disc.y + disc.r}, w, h))
        << "a mark cut at " << disc.x << "," << disc.y << " r " << disc.r;
}

// Whether every word of `name` was printed, in order, wrapped or not.
bool printed(const RecordingCanvas& canvas, const std::string& name) {
  std::string all;
  for (const PrintedLabel& l : drawn(canvas, 10).labels) all += " " + l.text + " ";
  std::istringstream words(name);
  std::string word;
  std::size_t from = 0;
  while (words >> word) {
    from = all.find(" " + word + " ", from);
    if (from == std::string::npos) return false;
    from += word.size();
  }
  return true;
}

void expect_printed(const RecordingCanvas& canvas, const std::vector<const std::string*>& names) {
  for (const std::string* name : names) EXPECT_TRUE(printed(canvas, *name)) << *name;
}

// ---- the figures the charts show

// The study's figures at the view's light and angle, measured once.
struct Figures {
  platform::RecordingMessages messages;
  BrightnessStudy study;
  std::vector<SweepPoint> sweep;
  double matte = 0, lunar = 0;

  Figures() : study(messages) {
    const ClassroomSettings s;
    study.prepare(s.intensity, s.angle);
    sweep = study.sweep(2);
    matte = study.readout(ReflectionLaw::kMatte, 0).mean_brightness;
    lunar = study.readout(ReflectionLaw::kLunar, 0).mean_brightness;
  }
  double mean(int glossiness) const {
    return study.readout(ReflectionLaw::kModel, glossiness).mean_brightness;
  }
};

const Figures& figures() {
  static const Figures f;
  return f;
}

// The Moons' glossiness bars: the view's start, both at the scale's ends,
// both at the same point, and the presets'.
struct Marks {
  const char* name;
  int a, b;
};
constexpr Marks kMarks[] = {{"start", 200, 1},
                            {"ends", 0, 200},
                            {"together", 60, 60},
                            {"mirror_polished", 0, 20},
                            {"rough", 200, 120}};

CurveChart curve_chart(const Marks& m) {
  const Figures& f = figures();
  return {f.sweep, f.matte, f.lunar, {m.a, f.mean(m.a)}, {m.b, f.mean(m.b)}};
}

ProfileChart profile_chart(const Marks& m) {
  const Figures& f = figures();
  constexpr int kSamples = 121;
  return {f.study.profile(ReflectionLaw::kModel, m.a, kSamples),
          f.study.profile(ReflectionLaw::kModel, m.b, kSamples),
          f.study.profile(ReflectionLaw::kMatte, 0, kSamples),
          f.study.profile(ReflectionLaw::kLunar, 0, kSamples)};
}

// ---- the sizes the arrangement gives the charts

struct Case {
  Screen screen;
  bool greek;
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.screen.name) + (info.param.greek ? "_el" : "_en");
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Screen& s : kClassroomScreens)
    for (bool greek : {false, true}) cases.push_back({s, greek});
  return cases;
}

// One chart's picture: its size and its text's, in device pixels.
struct ChartSize {
  std::string chart;
  int width, height;
  double text_px;
};

// The view opened on the screen, with the guide and without it: every chart
// it shows, at its size.
class ChartsOnEveryScreen : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    host_ = c.greek ? std::make_unique<GreekHost>() : std::make_unique<RecordingHost>();
    host_->classroom_view.window.view_w = c.screen.width;
    host_->classroom_view.window.view_h = c.screen.height;
    labels_ = chart_labels([this](const platform::Text& t) { return host_->translate(t); });
    app_ = std::make_unique<MoonshadeApp>(*host_);
    app_->open_classroom(false);
    take_sizes();
    host_->classroom_view.guide_switch.click();
    take_sizes();
    // And each chart at the smallest size the arrangement gives one, at
    // this screen's text.
    const std::size_t given = sizes_.size();
    for (std::size_t i = 0; i < given; ++i) {
      const double t = sizes_[i].text_px;
      sizes_.push_back({sizes_[i].chart, static_cast<int>(std::ceil(kChartColumns * t)),
                        static_cast<int>(std::ceil(kChartLines * t)), t});
    }
    if (sizes_.empty()) GTEST_SKIP() << "the arrangement shows no chart on this screen";
  }

  void take_sizes() {
    const platform::ViewLayout& layout = host_->classroom_view.window.layout;
    for (const platform::ViewElement& e : layout.elements)
      if (e.kind == platform::ElementKind::kChart && e.shown)
        sizes_.push_back({e.name, static_cast<int>(std::lround(e.rect.width * layout.pixel_ratio)),
                          static_cast<int>(std::lround(e.rect.height * layout.pixel_ratio)),
                          e.font_px * layout.pixel_ratio});
  }

  // A fresh canvas for a picture of this size, measuring text as the host's.
  RecordingCanvas& canvas_for(const ChartSize& size) {
    canvas_ = RecordingCanvas{};
    canvas_.picture_columns = size.width;
    canvas_.picture_rows = size.height;
    canvas_.text_pixels = size.text_px;
    labels_.text_px = size.text_px;
    return canvas_;
  }

  // Each chart of the kind `kind` shown, traced by its size.
  template <typename Check>
  void for_each(const std::string& kind, Check check) {
    for (const ChartSize& size : sizes_) {
      if (size.chart.rfind(kind, 0) != 0) continue;
      std::ostringstream s;
      s << size.chart << " " << size.width << "x" << size.height << " text " << size.text_px;
      SCOPED_TRACE(s.str());
      check(size);
    }
  }

  std::unique_ptr<RecordingHost> host_;
  std::unique_ptr<MoonshadeApp> app_;
  ChartLabels labels_;
  std::vector<ChartSize> sizes_;
  RecordingCanvas canvas_;
};

TEST_P(ChartsOnEveryScreen, TheLobesNamesAreLegible) {
  for_each("lobe", [this](const ChartSize& size) {
    for (int bar : {0, 1, 20, 80, 200}) {
      SCOPED_TRACE("glossiness bar " + std::to_string(bar));
      RecordingCanvas& c = canvas_for(size);
      draw_labelled_lobe(c, glossiness_from_bar(bar), size.width, size.height, labels_);
      expect_legible(c, size.text_px);
      expect_printed(
          c, {&labels_.incoming, &labels_.mirror_direction, &labels_.surface, &labels_.lobe});
    }
  });
}

TEST_P(ChartsOnEveryScreen, ThePositionsNamesAreLegibleAtEveryAngle) {
  for_each("positions", [this](const ChartSize& size) {
    for (int angle : {-90, -70, -45, -20, 0, 2, 20, 45, 70, 90}) {
      SCOPED_TRACE("angle " + std::to_string(angle));
      RecordingCanvas& c = canvas_for(size);
      draw_labelled_positions(c, angle, size.width, size.height, labels_);
      expect_legible(c, size.text_px);
      expect_printed(c, {&labels_.sun, &labels_.moon, &labels_.earth, &labels_.sunlight});
    }
  });
}

TEST_P(ChartsOnEveryScreen, TheCurvesLabelsAreLegibleAndItsMarksWhole) {
  for_each("curve", [this](const ChartSize& size) {
    for (const Marks& m : kMarks) {
      SCOPED_TRACE(m.name);
      RecordingCanvas& c = canvas_for(size);
      draw_brightness_curve(c, size.width, size.height, curve_chart(m), labels_);
      expect_legible(c, size.text_px);
      expect_printed(c, {&labels_.curve_title, &labels_.matte, &labels_.lunar,
                         &labels_.glossiness_axis, &labels_.mark_a, &labels_.mark_b,
                         &labels_.glossiness_scale[0], &labels_.glossiness_scale[2]});
    }
  });
}

TEST_P(ChartsOnEveryScreen, TheProfilesLabelsAreLegible) {
  for_each("profile", [this](const ChartSize& size) {
    for (const Marks& m : kMarks) {
      SCOPED_TRACE(m.name);
      RecordingCanvas& c = canvas_for(size);
      draw_brightness_profile(c, size.width, size.height, profile_chart(m), labels_);
      expect_legible(c, size.text_px);
      expect_printed(c, {&labels_.profile_title, &labels_.matte, &labels_.lunar,
                         &labels_.away_from_sun, &labels_.towards_sun});
      // Each Moon by its name or, where that would take more room, its letter.
      for (const auto& [name, letter] :
           {std::pair{&labels_.moon_a, &labels_.mark_a}, {&labels_.moon_b, &labels_.mark_b}})
        EXPECT_TRUE(printed(c, *name) || printed(c, *letter)) << *name;
    }
  });
}

TEST_P(ChartsOnEveryScreen, TheViewDrawsThemLegiblyAtTheSizesItGives) {
  // The pictures at the sizes the arrangement (now without the guide) gave
  // them, as a host has them; the view sets their text's size itself.
  platform::RecordingClassroom& view = host_->classroom_view;
  const std::pair<const char*, platform::RecordingPicture*> charts[] = {
      {"lobe-a", &view.lobe_a},
      {"lobe-b", &view.lobe_b},
      {"positions", &view.positions},
      {"curve", &view.curve},
      {"profile", &view.profile}};
  const platform::ViewLayout& layout = view.window.layout;
  for (const auto& [name, picture] : charts) {
    const platform::ViewElement* e = layout.find(name);
    ASSERT_NE(e, nullptr) << name;
    picture->width = static_cast<int>(std::lround(e->rect.width * layout.pixel_ratio));
    picture->height = static_cast<int>(std::lround(e->rect.height * layout.pixel_ratio));
    picture->recording().clear_log();
  }
  view.window.resized();
  for (const auto& [name, picture] : charts) {
    if (!layout.find(name)->shown) continue;
    SCOPED_TRACE(name);
    EXPECT_GT(picture->text_size, 0.0);
    expect_legible(picture->recording(), picture->text_size);
  }
}

INSTANTIATE_TEST_SUITE_P(Classroom, ChartsOnEveryScreen, ::testing::ValuesIn(all_cases()),
                         case_name);

// ---- the measure the checks rely on

TEST(RecordingCanvasText, IsMeasuredAtItsSizeInTheScalesUnits) {
  RecordingCanvas c;
  c.picture_columns = 200;
  c.Scale(0, 0, 200, 100);
  // A fresh canvas does not measure, as before.
  EXPECT_EQ(c.TextWidth("glossiness"), 0.0f);
  c.text_pixels = 20;
  const double pixels = platform::fixed_text_width("glossiness", 20, false);
  EXPECT_GT(pixels, 0.0);
  EXPECT_NEAR(c.TextWidth("glossiness"), pixels, 1e-4);
  // Two units a pixel across, whichever way the scale runs; the height of
  // the scale does not matter.
  c.Scale(400, 5, 0, -5);
  EXPECT_NEAR(c.TextWidth("glossiness"), 2 * pixels, 1e-4);
  // Not logged: the calls' hash stays that of what was drawn.
  c.clear_log();
  c.TextWidth("glossiness");
  EXPECT_TRUE(c.calls.empty());
}

TEST(RecordingCanvasText, APicturesTextSizeIsItsCanvass) {
  platform::RecordingPicture picture(300, 120);
  picture.text_pixels(18);
  RecordingCanvas& c = picture.recording();
  picture.canvas();
  EXPECT_EQ(c.text_pixels, 18);
  EXPECT_EQ(c.picture_columns, 300);
  EXPECT_EQ(c.picture_rows, 120);
}

}  // namespace
}  // namespace moonshade
