// The pixel-buffer canvas on its own: the byte order of its pixels, lines
// and circles of every width and style, far-off and nonsense coordinates,
// text from a fake TextRaster, and a picture that changes size.
#include "hosts/raster/pixel_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace moonshade::platform {
namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kRed = RGB(200, 10, 30);
constexpr Colour kBlue = RGB(20, 40, 220);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using Bytes = std::array<std::uint8_t, 4>;

Bytes bytes_of(Colour colour) {
  const RgbBytes c = unpack_colour(colour);
  return {c.r, c.g, c.b, 255};
}

// A 40 x 30 picture on white whose user units are its pixels, y down.
class Picture {
 public:
  explicit Picture(int width = 40, int height = 30) {
    canvas.resize(width, height);
    canvas.Scale(0, 0, static_cast<float>(width), static_cast<float>(height));
  }

  Bytes at(int x, int y) {
    return std::bit_cast<Bytes>(canvas.pixels()[std::size_t(y) * canvas.width() + x]);
  }
  bool is(int x, int y, Colour colour) { return at(x, y) == bytes_of(colour); }
  // The pixels that are not the background.
  int painted() {
    const std::uint32_t* p = canvas.pixels();
    const std::uint32_t white = PixelCanvas::pixel_of(kWhite);
    int n = 0;
    for (int i = 0; p != nullptr && i < canvas.width() * canvas.height(); ++i) n += p[i] != white;
    return n;
  }
  // The painted pixels of row y (or column x), as 1 and 0, from `from` on.
  std::string row(int y, int from, int count) {
    std::string s;
    for (int x = from; x < from + count; ++x) s += is(x, y, kWhite) ? '0' : '1';
    return s;
  }
  int painted_in_row(int y) {
    int n = 0;
    for (int x = 0; x < canvas.width(); ++x) n += !is(x, y, kWhite);
    return n;
  }
  int painted_in_column(int x) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y) n += !is(x, y, kWhite);
    return n;
  }

  PixelCanvas canvas{kWhite};
};

TEST(PixelCanvasPixels, AreRgbaBytesInMemoryWithTheQtColourRule) {
  Picture p;
  p.canvas.Line(0, 1, 10, 1, RGB(1, 2, 3));
  // The fill's greys may pass 255 in a component; they are clamped.
  p.canvas.Line(0, 2, 10, 2, RGB(300, 300, 300));
  EXPECT_EQ(p.at(5, 1), (Bytes{1, 2, 3, 255}));
  EXPECT_EQ(p.at(5, 2), (Bytes{255, 255, 255, 255}));
  EXPECT_EQ(p.at(5, 0), (Bytes{255, 255, 255, 255}));
}

// One drawing on the 40 x 30 picture, and how many pixels it may paint.
struct Drawing {
  const char* name;
  std::function<void(PixelCanvas&)> draw;
  int min_painted, max_painted;
};

std::ostream& operator<<(std::ostream& out, const Drawing& d) {
  return out << d.name;
}

class PixelCanvasDrawings : public ::testing::TestWithParam<Drawing> {};

TEST_P(PixelCanvasDrawings, PaintOnlyWhatShows) {
  Picture p;
  p.canvas.ForeColor(kRed);
  const std::uint64_t before = p.canvas.generation();
  GetParam().draw(p.canvas);
  const int painted = p.painted();
  EXPECT_GE(painted, GetParam().min_painted);
  EXPECT_LE(painted, GetParam().max_painted);
  if (painted > 0) {
    EXPECT_GT(p.canvas.generation(), before);
  }
}

// Every style and width a line can have.
void each_pen(PixelCanvas& c, const std::function<void()>& draw) {
  for (int style = 0; style <= 6; ++style)
    for (int width : {1, 2, 5, 1000000}) {
      c.DrawStyle(style);
      c.DrawWidth(width);
      draw();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelCanvasDrawings,
    ::testing::Values(Drawing{"lines_far_off_the_picture",
                              [](PixelCanvas& c) {
                                each_pen(c, [&] {
                                  c.Line(-1e30f, -1e30f, -1e29f, 5e29f);
                                  c.Line(1e6f, 1e6f, 2e6f, 1e6f);
                                  c.Line(-3e38f, 15, -1e38f, 16);
                                });
                              },
                              0, 0},
                      Drawing{"lines_with_nan_or_infinite_ends",
                              [](PixelCanvas& c) {
                                each_pen(c, [&] {
                                  c.Line(kNaN, 0, 10, 10);
                                  c.Line(0, kNaN, 10, 10);
                                  c.Line(0, 0, kInf, 10);
                                  c.Line(-kInf, 5, kInf, 5);
                                  c.Line(0, 0, 10, -kInf);
                                });
                              },
                              0, 0},
                      Drawing{"the_invisible_pen",
                              [](PixelCanvas& c) {
                                c.DrawStyle(5);
                                c.DrawWidth(3);
                                c.Line(0, 0, 39, 29);
                                c.Line(0, 5, 39, 5);
                              },
                              0, 0},
                      Drawing{"a_line_from_far_off_across_the_picture_three_wide",
                              [](PixelCanvas& c) {
                                c.DrawWidth(3);
                                c.Line(-1e30f, 15, 1e30f, 15);
                              },
                              3 * 40, 3 * 40},
                      // Clipping ends 1e30 away loses the line's exact place, not
                      // the line.
                      Drawing{"a_thin_line_from_far_off_across_the_picture",
                              [](PixelCanvas& c) { c.Line(-1e30f, -1e30f, 1e30f, 1e30f); }, 20, 40},
                      Drawing{"a_line_wider_than_the_picture",
                              [](PixelCanvas& c) {
                                c.DrawWidth(1000000);
                                c.Line(0, 0, 1, 1);
                              },
                              40 * 30, 40 * 30},
                      Drawing{"circles_far_off_or_nonsense",
                              [](PixelCanvas& c) {
                                c.FillStyle(0);
                                c.FillColor(kBlue);
                                each_pen(c, [&] {
                                  c.Circle(1e30f, 15, 10, kRed);
                                  c.Circle(20, -1e30f, 1e6f, kRed);
                                  c.Circle(kNaN, 15, 10, kRed);
                                  c.Circle(20, kInf, 10, kRed);
                                  c.Circle(20, 15, kNaN, kRed);
                                  c.Circle(20, 15, kInf, kRed);
                                });
                              },
                              0, 0},
                      Drawing{"an_outline_far_around_the_picture",
                              [](PixelCanvas& c) {
                                each_pen(c, [&] {
                                  if (c.DrawWidth() < 100) c.Circle(20, 15, 1e30f, kRed);
                                });
                              },
                              0, 0},
                      Drawing{"a_huge_filled_circle_covers_it",
                              [](PixelCanvas& c) {
                                c.FillStyle(0);
                                c.FillColor(kBlue);
                                c.Circle(20, 15, 1e30f, kRed);
                              },
                              40 * 30, 40 * 30},
                      Drawing{"nonsense_spans",
                              [](PixelCanvas& c) {
                                c.set_span_band(1.0);
                                c.Line(kNaN, 3, 10, 3, kRed);
                                c.Line(0, kInf, 10, kInf, kRed);
                                c.Line(-kInf, 4, kInf, 4, kRed);
                                c.Line(0, 1e30f, 10, 1e30f, kRed);
                                // The one sensible span: its band from y 4.5 to 5.5
                                // covers rows 4 and 5.
                                c.Line(0, 5, 10, 5, kRed);
                              },
                              2 * 11, 2 * 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCanvasLines, WideLinesAreAsWideAsTheirPen) {
  for (int width : {2, 3, 5, 6}) {
    SCOPED_TRACE(width);
    Picture level, upright, slanting;
    level.canvas.DrawWidth(width);
    level.canvas.Line(5, 15, 35, 15, kRed);
    upright.canvas.DrawWidth(width);
    upright.canvas.Line(20, 3, 20, 27, kRed);
    slanting.canvas.DrawWidth(width);
    slanting.canvas.Line(0, 0, 30, 30, kRed);
    EXPECT_EQ(level.painted_in_column(20), width);
    EXPECT_EQ(upright.painted_in_row(15), width);
    // Across a line at 45 degrees a row meets it over width * sqrt(2).
    EXPECT_NEAR(slanting.painted_in_row(15), width * 1.4142, 1.0);
    // Round ends: the line reaches about half its width beyond its end.
    EXPECT_TRUE(level.is(35 + width / 2 - (width % 2 == 0), 15, kRed));
    EXPECT_TRUE(level.is(35 + width / 2 + 1, 15, kWhite));
  }
}

struct Dashes {
  const char* name;
  int style;
  const char* first_pixels;  // along a line one pixel wide from x = 0
};

std::ostream& operator<<(std::ostream& out, const Dashes& d) {
  return out << d.name;
}

class PixelCanvasDashes : public ::testing::TestWithParam<Dashes> {};

TEST_P(PixelCanvasDashes, LeaveGapsInTheirPattern) {
  Picture thin, wide, slanting;
  thin.canvas.DrawStyle(GetParam().style);
  thin.canvas.Line(0, 15, 39, 15, kRed);
  EXPECT_EQ(thin.row(15, 0, 12), GetParam().first_pixels);
  EXPECT_EQ(thin.painted(), thin.painted_in_row(15));

  // Wider: the pattern scales with the pen and the round ends still leave
  // gaps along the middle.
  wide.canvas.DrawStyle(GetParam().style);
  wide.canvas.DrawWidth(3);
  wide.canvas.Line(0, 15, 39, 15, kRed);
  const std::string middle = wide.row(15, 0, 40);
  EXPECT_NE(middle.find("01"), std::string::npos) << middle;
  EXPECT_EQ(wide.painted_in_column(2), 3);

  // A slanting dashed line has gaps and stays on the solid line's pixels.
  Picture solid;
  solid.canvas.Line(0, 0, 39, 29, kRed);
  slanting.canvas.DrawStyle(GetParam().style);
  slanting.canvas.Line(0, 0, 39, 29, kRed);
  EXPECT_LT(slanting.painted(), solid.painted());
  EXPECT_GT(slanting.painted(), solid.painted() / 4);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (!slanting.is(x, y, kWhite)) {
        EXPECT_TRUE(solid.is(x, y, kRed)) << x << "," << y;
      }
}

INSTANTIATE_TEST_SUITE_P(Styles, PixelCanvasDashes,
                         ::testing::Values(Dashes{"dash", 1, "111100111100"},
                                           Dashes{"dot", 2, "100100100100"},
                                           Dashes{"dash_dot", 3, "111100100111"},
                                           Dashes{"dash_dot_dot", 4, "111100100100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCanvasCircles, FillInsideAndOutlineAsWideAsThePen) {
  for (int width : {1, 3}) {
    SCOPED_TRACE(width);
    Picture p;
    p.canvas.FillStyle(0);
    p.canvas.FillColor(kBlue);
    p.canvas.DrawWidth(width);
    p.canvas.Circle(20, 15, 8, kRed);
    EXPECT_TRUE(p.is(20, 15, kBlue));
    EXPECT_TRUE(p.is(20 + 8, 15, kRed));
    EXPECT_TRUE(p.is(20 - 8, 15, kRed));
    EXPECT_TRUE(p.is(20, 15 - 8, kRed));
    EXPECT_TRUE(p.is(20, 15 + 8, kRed));
    int outline = 0;
    for (int x = 20; x < 40; ++x) outline += p.is(x, 15, kRed);
    EXPECT_EQ(outline, width);
    EXPECT_TRUE(p.is(20 + 8 + width, 15, kWhite));
    EXPECT_TRUE(p.is(0, 0, kWhite));
  }
  // Transparent inside while FillStyle is not 0; a dotted outline has gaps.
  Picture hollow, dotted;
  hollow.canvas.Circle(20, 15, 8, kRed);
  EXPECT_TRUE(hollow.is(20, 15, kWhite));
  dotted.canvas.DrawStyle(2);
  dotted.canvas.Circle(20, 15, 8, kRed);
  EXPECT_GT(dotted.painted(), hollow.painted() / 4);
  EXPECT_LT(dotted.painted(), hollow.painted() * 2 / 3);
}

// Text as a row of cells 3 pixels wide and 4 high, solid in their first
// column and half covered elsewhere; its advance is half the pixel size a
// character.
class FakeText : public TextRaster {
 public:
  double advance(const std::string& text, double pixel_size) override {
    return static_cast<double>(text.size()) * pixel_size / 2.0;
  }
  const Mask& mask(const std::string& text, double pixel_size) override {
    last_size = pixel_size;
    mask_.width = 3 * static_cast<int>(text.size());
    mask_.height = 4;
    mask_.ascent = 3;
    mask_.coverage.assign(std::size_t(mask_.width) * mask_.height, 128);
    for (int y = 0; y < mask_.height; ++y)
      for (int x = 0; x < mask_.width; x += 3)
        mask_.coverage[std::size_t(y) * mask_.width + x] = 255;
    if (short_coverage) mask_.coverage.pop_back();
    return mask_;
  }

  double last_size = 0.0;
  bool short_coverage = false;

 private:
  Mask mask_;
};

TEST(PixelCanvasText, IsBlendedInForeColorWithItsTopLeftAtTheCurrentPoint) {
  FakeText text;
  Picture p;
  p.canvas.set_text_raster(&text);
  p.canvas.set_text_pixels(18.0);
  p.canvas.ForeColor(kRed);
  p.canvas.CurrentX(10);
  p.canvas.CurrentY(5);
  p.canvas.Print("ab");
  EXPECT_EQ(text.last_size, 18.0);
  EXPECT_TRUE(p.is(10, 5, kRed));
  EXPECT_TRUE(p.is(13, 8, kRed));
  // Half covered: half way from white to red, rounded.
  const auto half = [](int from, int to) {
    return static_cast<std::uint8_t>((from * 127 + to * 128 + 127) / 255);
  };
  EXPECT_EQ(p.at(11, 5), (Bytes{half(255, 200), half(255, 10), half(255, 30), 255}));
  EXPECT_TRUE(p.is(9, 5, kWhite));
  EXPECT_TRUE(p.is(10, 4, kWhite));
  EXPECT_TRUE(p.is(16, 5, kWhite));
  EXPECT_TRUE(p.is(10, 9, kWhite));
  EXPECT_EQ(p.painted(), 6 * 4);

  // Partly off the picture on each side: only what shows.
  Picture edges;
  edges.canvas.set_text_raster(&text);
  edges.canvas.CurrentX(-2);
  edges.canvas.CurrentY(28);
  edges.canvas.Print("ab");
  edges.canvas.CurrentX(37);
  edges.canvas.CurrentY(-1);
  edges.canvas.Print("ab");
  EXPECT_EQ(edges.painted(), 4 * 2 + 3 * 3);
  // Far off, or at a nonsense point: nothing.
  for (float x : {1e30f, -1e30f, kNaN, kInf}) {
    edges.canvas.CurrentX(x);
    edges.canvas.Print("ab");
  }
  EXPECT_EQ(edges.painted(), 4 * 2 + 3 * 3);
}

TEST(PixelCanvasText, IsMeasuredInUserUnitsAndSkippedWithoutARaster) {
  FakeText text;
  Picture p;
  p.canvas.Scale(0, 0, 20, 15);  // two pixels a unit
  p.canvas.set_text_pixels(20.0);
  EXPECT_EQ(p.canvas.TextWidth("abcd"), 0.0f);
  p.canvas.Print("abcd");
  EXPECT_EQ(p.painted(), 0);

  p.canvas.set_text_raster(&text);
  EXPECT_FLOAT_EQ(p.canvas.TextWidth("abcd"), 20.0f);
  // A mask whose coverage is shorter than it says draws nothing.
  text.short_coverage = true;
  p.canvas.Print("abcd");
  EXPECT_EQ(p.painted(), 0);
}

TEST(PixelCanvasSize, KeepsWhatWasDrawnAtTheTopLeft) {
  Picture p;
  p.canvas.Line(0, 1, 40, 1, kRed);  // row 1, every column
  const std::uint64_t drawn = p.canvas.generation();
  p.canvas.resize(60, 50);
  EXPECT_GT(p.canvas.generation(), drawn);
  EXPECT_EQ(p.canvas.width(), 60);
  EXPECT_EQ(p.canvas.height(), 50);
  EXPECT_TRUE(p.is(39, 1, kRed));
  EXPECT_TRUE(p.is(40, 1, kWhite));
  EXPECT_TRUE(p.is(55, 45, kWhite));
  EXPECT_EQ(p.painted(), 40);

  p.canvas.resize(10, 3);
  p.canvas.resize(40, 30);
  EXPECT_TRUE(p.is(9, 1, kRed));
  EXPECT_TRUE(p.is(10, 1, kWhite));
  EXPECT_EQ(p.painted(), 10);
}

TEST(PixelCanvasSize, NoPictureDrawsNothing) {
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{0, 0}, {0, 10}, {10, 0}, {-5, 10}, {100000, 100000}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    FakeText text;
    PixelCanvas canvas(kWhite);
    canvas.resize(width, height);
    canvas.set_text_raster(&text);
    canvas.Scale(0, 0, 10, 10);
    EXPECT_EQ(canvas.width(), 0);
    EXPECT_EQ(canvas.height(), 0);
    EXPECT_TRUE(canvas.shown_rows().shows_nothing());
    canvas.set_span_band(1.0);
    canvas.Line(0, 1, 5, 1);
    canvas.Line(0, 0, 5, 5);
    canvas.Circle(5, 5, 3, kRed);
    canvas.Print("x");
    EXPECT_EQ(canvas.TextWidth("x"), 0.0f);
    EXPECT_EQ(canvas.generation(), 0u);
    EXPECT_EQ(canvas.pixels(), nullptr);
  }
}

// A run of fill spans one band apart from `top` down, its ends moving by
// the steps from line to line, in user units that are pixels.
struct SpanRun {
  float left, right, top;
  float left_step, right_step;
  int lines;
  Colour colour;
};

struct Frame {
  std::vector<SpanRun> runs;
  float band = 1.0f;
  int height = 30;  // the picture's height in pixels (and user units)
};

void draw(PixelCanvas& canvas, const Frame& f) {
  if (canvas.height() != f.height) canvas.resize(40, f.height);
  canvas.Scale(0, 0, 40, static_cast<float>(f.height));
  canvas.set_span_band(f.band);
  for (const SpanRun& r : f.runs)
    for (int i = 0; i < r.lines; ++i) {
      const float y = r.top + static_cast<float>(i) * f.band;
      canvas.Line(r.left + static_cast<float>(i) * r.left_step, y,
                  r.right + static_cast<float>(i) * r.right_step, y, r.colour);
    }
}

std::vector<std::uint32_t> pixels_of(PixelCanvas& canvas) {
  const std::uint32_t* p = canvas.pixels();
  return {p, p + static_cast<std::size_t>(canvas.width()) * canvas.height()};
}

// A picture drawn again, with or without erasing it first, after another
// one; against the same picture drawn on a fresh canvas (after the first
// when nothing was erased).
struct Redrawn {
  const char* name;
  Frame first, second;
  bool erased = true;
};

std::ostream& operator<<(std::ostream& out, const Redrawn& r) {
  return out << r.name;
}

const Frame kTwoShapes = {{{10, 14, 3, -1.5f, 1.0f, 6, kRed}, {20, 21, 12, 1.0f, 2.0f, 8, kBlue}}};

Frame recoloured(Frame f) {
  for (SpanRun& r : f.runs) r.colour = r.colour == kRed ? kBlue : kRed;
  return f;
}

class PixelCanvasRedrawn : public ::testing::TestWithParam<Redrawn> {};

// The rows a run covers are kept from one picture to the next; whatever
// changed between them, the picture is the one a fresh canvas draws.
TEST_P(PixelCanvasRedrawn, IsThePictureAFreshCanvasDraws) {
  const Redrawn& c = GetParam();
  PixelCanvas canvas(kWhite);
  canvas.resize(40, c.first.height);
  draw(canvas, c.first);
  ASSERT_NE(pixels_of(canvas),
            std::vector<std::uint32_t>(40u * c.first.height, PixelCanvas::pixel_of(kWhite)));
  if (c.erased) canvas.Cls();
  draw(canvas, c.second);

  PixelCanvas fresh(kWhite);
  fresh.resize(40, c.second.height);
  if (!c.erased) draw(fresh, c.first);
  draw(fresh, c.second);
  EXPECT_EQ(pixels_of(canvas), pixels_of(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PixelCanvasRedrawn,
    ::testing::Values(
        Redrawn{"the_same_spans_in_other_colours", kTwoShapes, recoloured(kTwoShapes)},
        Redrawn{"an_end_moving_another_way",
                kTwoShapes,
                {{{10, 14, 3, -1.5f, 1.0f, 6, kRed}, {20, 21, 12, 1.0f, -0.5f, 8, kBlue}}}},
        Redrawn{"every_line_half_a_band_lower",
                kTwoShapes,
                {{{10, 14, 3.5f, -1.5f, 1.0f, 6, kRed}, {20, 21, 12.5f, 1.0f, 2.0f, 8, kBlue}}}},
        Redrawn{
            "a_run_fewer_before_the_others", kTwoShapes, {{{20, 21, 12, 1.0f, 2.0f, 8, kBlue}}}},
        Redrawn{"a_run_shorter_by_a_line",
                kTwoShapes,
                {{{10, 14, 3, -1.5f, 1.0f, 5, kRed}, {20, 21, 12, 1.0f, 2.0f, 8, kBlue}}}},
        Redrawn{"a_run_longer_by_a_line",
                kTwoShapes,
                {{{10, 14, 3, -1.5f, 1.0f, 7, kRed}, {20, 21, 12, 1.0f, 2.0f, 8, kBlue}}}},
        Redrawn{"a_taller_picture_below_a_run_cut_off",
                {{{10, 20, 24, 0.0f, 0.0f, 12, kRed}}},
                {{{10, 20, 24, 0.0f, 0.0f, 12, kRed}}, 1.0f, 45}},
        Redrawn{"a_band_three_times_as_high",
                {{{5, 30, 6, 0, 0, 1, kRed}, {5, 30, 16, 0, 0, 1, kBlue}}},
                {{{5, 30, 6, 0, 0, 1, kRed}, {5, 30, 16, 0, 0, 1, kBlue}}, 3.0f}},
        Redrawn{"drawn_over_without_erasing",
                kTwoShapes,
                {{{12, 13, 5, 0.5f, 0.5f, 4, kBlue}, {20, 21, 12, 1.0f, 2.0f, 8, kRed}}},
                false}));

TEST(PixelCanvasGeneration, CountsChangesAndNotLooks) {
  Picture p;
  p.canvas.set_span_band(1.0);
  std::uint64_t g = p.canvas.generation();
  p.canvas.Line(0, 3, 10, 3, kRed);  // a span kept for its run
  EXPECT_GT(p.canvas.generation(), g);
  g = p.canvas.generation();
  EXPECT_TRUE(p.is(5, 3, kRed));  // the run is drawn on a look
  p.painted();
  EXPECT_EQ(p.canvas.generation(), g);
  p.canvas.Cls();
  EXPECT_GT(p.canvas.generation(), g);
  EXPECT_EQ(p.painted(), 0);
}

}  // namespace
}  // namespace moonshade::platform
