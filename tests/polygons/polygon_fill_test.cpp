// The polygon commands and the scan-line fill, driven through the display
// file and its interpreter on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"
#include "kernel/notices.h"
#include "package/operations.h"
#include "platform/forwarding_canvas.h"

namespace moonshade {
namespace {

using platform::CanvasCall;
using platform::RGB;

// The canvas is kSide user units wide and high with y up, so a canvas
// point (cx, cy) is the normalised point (cx / kSide, cy / kSide), exactly.
constexpr double kSide = 256.0;

struct Vertex {
  double x, y;
  int op = 2;
};

struct Span {
  double xa, xb, y, colour;
};

double grey_colour(int g) {
  return static_cast<double>(RGB(g, g, g));
}

class FillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Scale(0, static_cast<float>(kSide), static_cast<float>(kSide), 0);
    build_transformation(pkg);
    set_polygon_fill(pkg, true);
    canvas.clear_log();
  }

  // Enters a polygon given in canvas units; returns its command's entry.
  int enter_polygon(const std::vector<Vertex>& vertices) {
    const int entry = pkg.display.free_index;
    const Vertex& last = vertices.back();
    enter_command(pkg, static_cast<int>(vertices.size()), last.x / kSide, last.y / kSide);
    for (const Vertex& v : vertices) enter_command(pkg, v.op, v.x / kSide, v.y / kSide);
    return entry;
  }

  // The rectangle x 8..40, canvas y 10..20, last vertex top-left.
  int enter_rectangle(double dy = 0.0) {
    return enter_polygon({{8, 10 + dy}, {40, 10 + dy}, {40, 20 + dy}, {8, 20 + dy}});
  }

  void draw_all() { interpret_display_file(pkg, canvas, 1, pkg.display.free_index - 1); }

  // Fill spans carry a colour; outline lines are drawn in ForeColor.
  std::vector<Span> spans() const {
    std::vector<Span> out;
    for (const CanvasCall& c : canvas.calls_named("Line"))
      if (c.args.size() == 5) {
        EXPECT_EQ(c.args[1], c.args[3]) << "a span is horizontal";
        out.push_back({c.args[0], c.args[2], c.args[1], c.args[4]});
      }
    return out;
  }
  std::vector<CanvasCall> outline() const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : canvas.calls_named("Line"))
      if (c.args.size() == 4) out.push_back(c);
    return out;
  }

  platform::RecordingMessages msgs;
  Package pkg{msgs};
  platform::RecordingCanvas canvas;
};

TEST_F(FillTest, RectangleIsFilledTopDownLeavingTheBottomRowToTheOutline) {
  record_intensity(pkg.fill, 1, 120);
  enter_rectangle();
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 10u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].y, 20.0 - static_cast<double>(i));
    EXPECT_EQ(drawn[i].xa, 8.0);
    EXPECT_EQ(drawn[i].xb, 40.0);
    EXPECT_EQ(drawn[i].colour, grey_colour(120));
  }
  EXPECT_EQ(outline().size(), 4u);
  EXPECT_EQ(pkg.fill.polygon_counter, 2);
  EXPECT_EQ(pkg.primitives.grey_level, 0);
  EXPECT_TRUE(msgs.texts.empty());
}

TEST_F(FillTest, FillComesBeforeTheOutlineAndThePenEndsOnTheLastVertex) {
  enter_polygon({{16, 24}, {32, 40}, {48, 24}});
  draw_all();

  std::size_t last_span = 0, first_outline = canvas.calls.size();
  for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
    if (canvas.calls[i].name != "Line") continue;
    if (canvas.calls[i].args.size() == 5) last_span = i;
    if (canvas.calls[i].args.size() == 4 && i < first_outline) first_outline = i;
  }
  EXPECT_LT(last_span, first_outline);
  // Outline C to A, A to B, B to C.
  const std::vector<CanvasCall> lines = outline();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{48, 24, 16, 24}));
  EXPECT_EQ(lines[1].args, (std::vector<double>{16, 24, 32, 40}));
  EXPECT_EQ(lines[2].args, (std::vector<double>{32, 40, 48, 24}));
}

TEST_F(FillTest, ApexTriangleDrawsNothingOnItsFirstScanLine) {
  enter_polygon({{16, 24}, {32, 40}, {48, 24}});
  draw_all();

  // The first scan line, through the apex, sets the pen width but draws no
  // span; the next one sets it and draws.
  ASSERT_GE(canvas.calls.size(), 4u);
  EXPECT_EQ(canvas.calls[0].name, "DrawWidth");
  EXPECT_EQ(canvas.calls[1].name, "DrawWidth");
  EXPECT_EQ(canvas.calls[2].name, "DrawWidth");
  EXPECT_EQ(canvas.calls[3].name, "Line");
  // Below it each side moves out by one unit per scan line down to y = 25.
  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 15u);
  for (const Span& s : drawn) {
    const double k = 40.0 - s.y;
    EXPECT_EQ(s.xa, 32.0 - k);
    EXPECT_EQ(s.xb, 32.0 + k);
  }
  EXPECT_EQ(drawn.front().y, 39.0);
  EXPECT_EQ(drawn.back().y, 25.0);
}

TEST_F(FillTest, PolygonOnOneScanLineShowsLigaAndConsumesItsGrey) {
  pkg.fill.polygon_counter = 7;
  enter_polygon({{10, 30}, {20, 30}, {30, 30}});
  draw_all();

  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(Notice::kTooFewEdges))});
  EXPECT_TRUE(spans().empty());
  EXPECT_EQ(outline().size(), 3u);
  EXPECT_EQ(pkg.fill.polygon_counter, 8);
  EXPECT_EQ(pkg.primitives.grey_level, 0);
}

struct GreyCase {
  const char* name;
  double recorded;
  int first_span;
  int later_spans;
};

void PrintTo(const GreyCase& c, std::ostream* os) {
  *os << "grey " << c.recorded << " drawn " << c.first_span << " then " << c.later_spans;
}

class FillGreyTest : public FillTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(FillGreyTest, RecordedGreyGivesTheSpanColours) {
  const GreyCase& c = GetParam();
  record_intensity(pkg.fill, 1, c.recorded);
  enter_rectangle();
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 10u);
  EXPECT_EQ(drawn[0].colour, grey_colour(c.first_span));
  for (std::size_t i = 1; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].colour, grey_colour(c.later_spans)) << "span " << i;
  EXPECT_EQ(pkg.primitives.grey_level, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Greys, FillGreyTest,
    ::testing::Values(GreyCase{"InRange", 240, 240, 240}, GreyCase{"AboveWhite", 300, 45, 45},
                      GreyCase{"FarAboveWhiteDropsAgainAfterTheFirstSpan", 600, 345, 90},
                      GreyCase{"HalfRoundsDownToEven", 2.5, 2, 2},
                      GreyCase{"HalfRoundsUpToEven", 3.5, 4, 4},
                      GreyCase{"FractionRoundsToNearest", 44.6, 45, 45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FillTest, EachFilledPolygonTakesTheNextGrey) {
  const double greys[] = {15, 30, 45, 60};
  for (int i = 1; i <= 4; ++i) record_intensity(pkg.fill, i, greys[i - 1]);
  // Three rectangles one above the other, 20 units apart.
  for (int p = 0; p < 3; ++p) enter_rectangle(20.0 * p);
  pkg.fill.polygon_counter = 1;
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 30u);
  for (const Span& s : drawn) {
    const int p = static_cast<int>((s.y - 11.0) / 20.0);
    EXPECT_EQ(s.colour, grey_colour(static_cast<int>(greys[p]))) << "span at y " << s.y;
  }
  EXPECT_EQ(pkg.fill.polygon_counter, 4);
}

TEST_F(FillTest, WithFillingOffOnlyTheOutlineIsDrawn) {
  set_polygon_fill(pkg, false);
  enter_rectangle();
  draw_all();

  EXPECT_TRUE(spans().empty());
  EXPECT_EQ(outline().size(), 4u);
  EXPECT_TRUE(canvas.calls_named("DrawWidth").empty());
  EXPECT_EQ(pkg.fill.polygon_counter, 1);
}

TEST_F(FillTest, EdgeToAMoveVertexIsFilledButNotOutlined) {
  // The right side arrives at a vertex the clipper marked with a move.
  enter_polygon({{8, 10}, {40, 10}, {40, 20, 1}, {8, 20}});
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 10u);
  for (const Span& s : drawn) EXPECT_EQ(s.xb, 40.0);
  const std::vector<CanvasCall> lines = outline();
  ASSERT_EQ(lines.size(), 3u);
  for (const CanvasCall& l : lines)
    EXPECT_FALSE(l.args[0] == 40 && l.args[2] == 40) << "right side outlined";
}

TEST_F(FillTest, FillReadsThePointsThroughTheImageTransformation) {
  set_scale(pkg, 2, 0.5);
  build_transformation(pkg);
  enter_rectangle();
  draw_all();

  // y 10..20 becomes 5..10, x 8..40 becomes 16..80.
  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn.front().y, 10.0);
  EXPECT_EQ(drawn.back().y, 6.0);
  EXPECT_EQ(drawn.front().xa, 16.0);
  EXPECT_EQ(drawn.front().xb, 80.0);
}

TEST_F(FillTest, FillIsNotClampedToTheCanvas) {
  enter_polygon({{-8, kSide - 4}, {16, kSide - 4}, {16, kSide + 4}, {-8, kSide + 4}});
  draw_all();

  // The lines above the canvas would not be seen; the first one on it
  // starts left of the canvas, where the polygon does.
  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn.front().y, kSide);
  EXPECT_EQ(drawn.front().xa, -8.0);
}

// A surface that shows every y, and so lets the fill walk each of a
// polygon's scan lines from its top down: what the fill drew before it
// left out what a canvas does not show.
class ShowingEverything : public platform::ForwardingCanvas {
 public:
  using ForwardingCanvas::ForwardingCanvas;
  platform::ShownRows shown_rows() override { return {-1e300, 1e300, 1e-300}; }
};

// A polygon, the canvas it is drawn on and how it is drawn there.
struct ShownCase {
  const char* name;
  std::vector<Vertex> polygon;  // in canvas units
  int picture_rows;
  // Whether the spans on the canvas are the walk's own, or those of every
  // `stride`-th line worked out alone (the same up to rounding).
  bool walked;
  int stride;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class FillShownRows : public FillTest, public ::testing::WithParamInterface<ShownCase> {};

// On the canvas the fill draws the spans that walking every line would draw
// there, and nothing outside it; at most a few lines fall into one of
// its rows.
TEST_P(FillShownRows, SpansOnTheCanvasAreThoseOfTheWholeWalk) {
  const ShownCase& c = GetParam();
  canvas.picture_rows = c.picture_rows;
  record_intensity(pkg.fill, 1, 100);
  record_intensity(pkg.fill, 2, 100);
  enter_polygon(c.polygon);
  draw_all();
  const std::vector<Span> drawn = spans();
  EXPECT_EQ(pkg.fill.polygon_counter, 2);

  platform::RecordingCanvas whole_canvas;
  whole_canvas.Scale(0, static_cast<float>(kSide), static_cast<float>(kSide), 0);
  ShowingEverything everything(whole_canvas);
  interpret_display_file(pkg, everything, 1, pkg.display.free_index - 1);
  // The walk's lines are one unit apart from the polygon's top, which lies
  // on a whole unit.
  double top = c.polygon.front().y;
  for (const Vertex& v : c.polygon) top = std::max(top, v.y);
  std::vector<Span> expected;
  for (const CanvasCall& call : whole_canvas.calls_named("Line")) {
    if (call.args.size() != 5) continue;
    const double y = call.args[1];
    const bool sampled = std::lround(top - y) % c.stride == 0;
    if (y >= 0 && y <= kSide && sampled)
      expected.push_back({call.args[0], call.args[2], y, call.args[4]});
  }

  ASSERT_GT(expected.size(), 10u);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].y, expected[i].y);
    EXPECT_EQ(drawn[i].colour, expected[i].colour);
    if (c.walked) {
      EXPECT_EQ(drawn[i].xa, expected[i].xa);
      EXPECT_EQ(drawn[i].xb, expected[i].xb);
    } else {
      EXPECT_NEAR(drawn[i].xa, expected[i].xa, 1e-9);
      EXPECT_NEAR(drawn[i].xb, expected[i].xb, 1e-9);
    }
  }
  EXPECT_LE(static_cast<double>(drawn.size()), 4.0 * (c.picture_rows + 1.0));
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, FillShownRows,
    ::testing::Values(
        // Rows of 0.5 units: every line is walked, those off the canvas not
        // drawn.
        ShownCase{
            "TallerThanTheCanvas", {{8, -100}, {40, -100}, {30, 400}, {8, 400}}, 512, true, 1},
        // 42 lines and a bit to a row: every 21st is drawn.
        ShownCase{"LinesFinerThanTheRows", {{8, 10}, {200, 10}, {90, 250}, {8, 200}}, 6, false, 21},
        // The polygon's top is 10000 lines above the canvas; the lines on
        // the canvas are worked out without walking those.
        ShownCase{"TopFarAboveTheCanvas", {{-40, -20}, {300, -20}, {100, 10000}}, 512, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Where four lines or more share a device row, the fill works out the lines
// it draws on their own. Each of them must have the spans the walk down has
// there: every edge taken up on the line where the walk takes it up (the
// first line at or below the edge's top), also when that top lies within
// rounding of a line, as the tops of vertices on a grid of whole units do
// once they have been through the normalised coordinates. Random polygons
// of three to six vertices on a canvas whose side is not a power of two.
struct TieCase {
  const char* name;
  double side;       // of the canvas, in user units
  int picture_rows;  // rows of side / picture_rows units
  bool on_grid;      // vertices on whole units, else anywhere
  int polygons;
};

void PrintTo(const TieCase& c, std::ostream* os) {
  *os << c.name;
}

class FillTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(FillTies, SampledLinesHaveTheSpansOfTheWalk) {
  const TieCase& c = GetParam();
  const auto side = static_cast<float>(c.side);
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  platform::RecordingCanvas canvas;
  canvas.Scale(0, side, side, 0);
  canvas.picture_rows = c.picture_rows;
  platform::RecordingCanvas whole_canvas;
  whole_canvas.Scale(0, side, side, 0);
  ShowingEverything everything(whole_canvas);
  build_transformation(pkg);
  set_polygon_fill(pkg, true);
  for (int i = 0; i <= kIntensityListSize; ++i) record_intensity(pkg.fill, i, 100);

  const platform::ShownRows shown = canvas.shown_rows();
  const double stride = std::floor(shown.row / 2.0);
  ASSERT_GE(stride, 2.0) << "the lines of a row are worked out on their own";

  // The spans of a polygon's fill; a span that its ends' rounding alone
  // keeps from being empty (the walk adds x up line by line) is left out.
  const auto horizontal_spans = [](const platform::RecordingCanvas& on) {
    std::vector<Span> out;
    for (const CanvasCall& call : on.calls_named("Line"))
      if (call.args.size() == 5 && std::abs(call.args[2] - call.args[0]) >= 1e-9)
        out.push_back({call.args[0], call.args[2], call.args[1], 0});
    return out;
  };

  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> vertex_count(3, 6);
  std::uniform_int_distribution<int> whole(0, static_cast<int>(c.side));
  std::uniform_real_distribution<double> anywhere(0.0, c.side);
  int differing = 0;
  for (int polygon = 0; polygon < c.polygons; ++polygon) {
    // Normalised coordinates, as the display file holds them.
    std::vector<double> nx, ny;
    const int n = vertex_count(random);
    for (int k = 0; k < n; ++k) {
      nx.push_back((c.on_grid ? whole(random) : anywhere(random)) / c.side);
      ny.push_back((c.on_grid ? whole(random) : anywhere(random)) / c.side);
    }
    pkg.display.free_index = 1;
    enter_command(pkg, n, nx.back(), ny.back());
    for (int k = 0; k < n; ++k) enter_command(pkg, 2, nx[k], ny[k]);

    canvas.clear_log();
    interpret_display_file(pkg, canvas, 1, n + 1);
    const std::vector<Span> drawn = horizontal_spans(canvas);
    whole_canvas.clear_log();
    interpret_display_file(pkg, everything, 1, n + 1);

    // The walk's lines lie whole units below the polygon's top, as the fill
    // converts it; the sampled ones every stride-th of them on the canvas.
    double top = -1e300;
    for (int k = 0; k < n; ++k) top = std::max(top, CanvasUnits::of(canvas).y(ny[k]));
    std::vector<Span> expected;
    for (const Span& span : horizontal_spans(whole_canvas)) {
      const bool sampled = std::fmod(std::round(top - span.y), stride) == 0.0;
      if (span.y >= shown.low && span.y <= shown.high && sampled) expected.push_back(span);
    }

    bool same = drawn.size() == expected.size();
    for (std::size_t i = 0; same && i < drawn.size(); ++i)
      same = drawn[i].y == expected[i].y && std::abs(drawn[i].xa - expected[i].xa) < 1e-9 &&
             std::abs(drawn[i].xb - expected[i].xb) < 1e-9;
    if (!same && ++differing <= 5) {
      ADD_FAILURE() << "polygon " << polygon << " of " << n << " vertices: " << drawn.size()
                    << " spans sampled, " << expected.size() << " walked";
    }
  }
  EXPECT_EQ(differing, 0) << "of " << c.polygons;
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, FillTies,
    ::testing::Values(TieCase{"GridVerticesOnRowsOf30Units", 300, 10, true, 2300},
                      TieCase{"GridVerticesOnRowsOf32Units", 800, 25, true, 2300},
                      TieCase{"RandomVertices", 300, 10, false, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings that once made the fill walk a line for every unit of a
// polygon's enormous height: it draws at most a few lines a row of
// what the canvas shows, all of them on it.
struct HostileCase {
  const char* name;
  void (*set_up)(Package&, platform::RecordingCanvas&);
  bool draws;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

class FillBounded : public FillTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(FillBounded, DrawsOnlyWhatTheRowsShow) {
  GetParam().set_up(pkg, canvas);
  // A quadrilateral around the normalised origin, one edge slanting.
  enter_polygon({{-kSide, -kSide}, {kSide, -kSide}, {kSide / 2, kSide}, {-kSide, kSide}});
  draw_all();

  const platform::ShownRows shown = canvas.shown_rows();
  const std::vector<Span> drawn = spans();
  if (!GetParam().draws) {
    EXPECT_TRUE(drawn.empty());
    return;
  }
  ASSERT_FALSE(drawn.empty());
  EXPECT_LE(static_cast<double>(drawn.size()), 4.0 * (canvas.picture_rows + 2.0));
  for (const Span& s : drawn) {
    EXPECT_GE(s.y, static_cast<float>(shown.low));
    EXPECT_LE(s.y, static_cast<float>(shown.high));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FillBounded,
    ::testing::Values(
        HostileCase{"ImageScaleOfABillion",
                    [](Package& pkg, platform::RecordingCanvas&) {
                      set_scale(pkg, 1e9, 1e9);
                      build_transformation(pkg);
                    },
                    true},
        HostileCase{"ScanSpacingABillionthOfAUnit",
                    [](Package& pkg, platform::RecordingCanvas&) { pkg.fill.scan_spacing = 1e-9; },
                    true},
        HostileCase{
            "CanvasOfNoWidthAndHuge",
            [](Package&, platform::RecordingCanvas& canvas) { canvas.Scale(0, 0, 0, -3.4e38f); },
            false},
        HostileCase{
            "CanvasNarrowAndHuge",
            [](Package&, platform::RecordingCanvas& canvas) { canvas.Scale(-1, 1e12f, 1, -1e12f); },
            true},
        HostileCase{"NoPicture",
                    [](Package&, platform::RecordingCanvas& canvas) { canvas.picture_rows = 0; },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture of filled polygons on a recording canvas: the polygons in canvas
// units, their greys, the scan spacing, the canvas's rows and its scale's
// width (its height stays kSide).
struct FilledPicture {
  std::vector<std::vector<Vertex>> polygons;
  std::vector<int> greys;
  double spacing = 1.0;
  int rows = 600;
  double width = kSide;
};

const FilledPicture kThreePolygons = {{{{8, 10}, {40, 10}, {40, 20}, {8, 20}},
                                       {{16, 24}, {32, 40}, {48, 24}},
                                       {{60, 5.5}, {120, 30.25}, {90, 80}, {58, 61}}},
                                      {40, 120, 200}};

// The picture drawn again after `before` had been drawn, and the same
// picture drawn on its own by a fresh package.
struct RefilledCase {
  const char* name;
  FilledPicture before, now;
};

void PrintTo(const RefilledCase& c, std::ostream* os) {
  *os << c.name;
}

// The canvas calls of `picture` drawn as a new picture by `pkg`.
std::vector<CanvasCall> fill_calls(Package& pkg, const FilledPicture& picture) {
  platform::RecordingCanvas canvas;
  canvas.picture_rows = picture.rows;
  canvas.Scale(0, static_cast<float>(kSide), static_cast<float>(picture.width), 0);
  build_transformation(pkg);
  set_polygon_fill(pkg, true);
  pkg.fill.scan_spacing = picture.spacing;
  for (std::size_t i = 0; i < picture.greys.size(); ++i)
    record_intensity(pkg.fill, static_cast<int>(i) + 1, picture.greys[i]);
  for (const std::vector<Vertex>& polygon : picture.polygons) {
    const Vertex& last = polygon.back();
    enter_command(pkg, static_cast<int>(polygon.size()), last.x / kSide, last.y / kSide);
    for (const Vertex& v : polygon) enter_command(pkg, v.op, v.x / kSide, v.y / kSide);
  }
  canvas.clear_log();
  next_fill_picture(pkg.fill.memo);
  interpret_display_file(pkg, canvas, 1, pkg.display.free_index - 1);
  return canvas.calls;
}

class FillRefilled : public ::testing::TestWithParam<RefilledCase> {};

// A picture filled again takes the spans of the polygons that are the same
// as in the picture before; whatever changed between them, it makes the
// calls that a fresh package makes.
TEST_P(FillRefilled, MakesTheCallsOfAFreshFill) {
  const RefilledCase& c = GetParam();
  platform::RecordingMessages msgs;
  Package before{msgs};
  ASSERT_FALSE(fill_calls(before, c.before).empty());
  Package again{msgs};
  again.fill.memo = before.fill.memo;
  const std::vector<CanvasCall> drawn = fill_calls(again, c.now);

  Package fresh{msgs};
  const std::vector<CanvasCall> expected = fill_calls(fresh, c.now);
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].name, expected[i].name);
    EXPECT_EQ(drawn[i].args, expected[i].args);
  }
}

FilledPicture with(FilledPicture p, void (*change)(FilledPicture&)) {
  change(p);
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FillRefilled,
    ::testing::Values(
        RefilledCase{"OtherGreys", kThreePolygons,
                     with(kThreePolygons,
                          [](FilledPicture& p) {
                            p.greys = {90, 10, 250};
                          })},
        RefilledCase{"AVertexMoved", kThreePolygons,
                     with(kThreePolygons, [](FilledPicture& p) { p.polygons[2][1].x += 0.125; })},
        RefilledCase{
            "APolygonFewerFirst", kThreePolygons,
            with(kThreePolygons, [](FilledPicture& p) { p.polygons.erase(p.polygons.begin()); })},
        // The triangle's points begin those of the bow tie it was before.
        RefilledCase{"ABowTieCutToItsFirstTriangle",
                     {{{{20, 50}, {60, 50}, {40, 80}, {70, 95}, {90, 70}, {40, 80}}}, {99}},
                     {{{{20, 50}, {60, 50}, {40, 80}}}, {99}}},
        RefilledCase{"AFinerScanSpacing", kThreePolygons,
                     with(kThreePolygons, [](FilledPicture& p) { p.spacing = 0.5; })},
        RefilledCase{"FewerRowsShown", kThreePolygons,
                     with(kThreePolygons, [](FilledPicture& p) { p.rows = 7; })},
        RefilledCase{"AWiderScale", kThreePolygons,
                     with(kThreePolygons, [](FilledPicture& p) { p.width = 2 * kSide; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FillTest, SpanSetsPenWidthOneAroundTheLine) {
  canvas.DrawWidth(3);
  canvas.clear_log();
  draw_span(pkg.primitives, canvas, 5, 5, 7);
  ASSERT_EQ(canvas.calls.size(), 2u);
  for (const CanvasCall& c : canvas.calls) {
    EXPECT_EQ(c.name, "DrawWidth");
    EXPECT_EQ(c.args, std::vector<double>{1});
  }

  canvas.clear_log();
  pkg.primitives.grey_level = 30;
  draw_span(pkg.primitives, canvas, 5, 9, 7);
  ASSERT_EQ(canvas.calls.size(), 3u);
  EXPECT_EQ(canvas.calls[0].name, "DrawWidth");
  EXPECT_EQ(canvas.calls[1].args, (std::vector<double>{5, 7, 9, 7, grey_colour(30)}));
  EXPECT_EQ(canvas.calls[2].name, "DrawWidth");
  EXPECT_EQ(canvas.DrawWidth(), 1);
}

TEST_F(FillTest, ZeroScanSpacingDrawsTheTopLineOnceAndStops) {
  pkg.fill.scan_spacing = 0;
  enter_rectangle();
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].y, 20.0);
  EXPECT_EQ(pkg.fill.polygon_counter, 2);
}

// A polygon with `edges` non-horizontal edges and none horizontal: a left
// side rising one unit a vertex and a right side falling, at distinct heights.
std::vector<Vertex> many_edged(int edges) {
  std::vector<Vertex> v;
  const int rise = (edges - 1) / 2;
  for (int k = 0; k <= rise; ++k) v.push_back({10.0 + k % 2, 20.0 + k});
  for (int k = 0; k < rise; ++k) v.push_back({60.0 - k % 2, 20.0 + rise - 0.5 - k});
  if (edges % 2 == 0) v.push_back({55, 20.25});
  return v;
}

TEST_F(FillTest, PolygonWithAsManyEdgesAsTheTableHoldsIsFilled) {
  enter_polygon(many_edged(kMaxFillEdges));
  draw_all();

  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_FALSE(spans().empty());
  EXPECT_EQ(pkg.fill.polygon_counter, 2);
}

TEST_F(FillTest, PolygonWithTooManyEdgesIsOutlinedNotFilled) {
  for (int edges : {kMaxFillEdges + 1, 4 * kEdgeTableSize}) {
    SCOPED_TRACE(edges);
    msgs.texts.clear();
    canvas.clear_log();
    const std::int16_t before = pkg.fill.polygon_counter;
    const int entry = enter_polygon(many_edged(edges));
    interpret_display_file(pkg, canvas, entry, edges + 1);

    EXPECT_EQ(msgs.texts,
              std::vector<std::string>{std::string(notice_text(Notice::kTooManyEdges))});
    EXPECT_TRUE(spans().empty());
    EXPECT_EQ(outline().size(), static_cast<std::size_t>(edges));
    EXPECT_EQ(pkg.fill.polygon_counter, before + 1);
    EXPECT_EQ(pkg.primitives.grey_level, 0);
  }
}

TEST_F(FillTest, PolygonRunningPastTheStoredEntriesIsNotFilled) {
  // The command claims more vertices than were stored after it.
  enter_command(pkg, 6, 8 / kSide, 20 / kSide);
  enter_command(pkg, 2, 8 / kSide, 10 / kSide);
  enter_command(pkg, 2, 40 / kSide, 10 / kSide);
  enter_command(pkg, 2, 40 / kSide, 20 / kSide);
  enter_command(pkg, 32000, 0, 0);
  interpret_display_file(pkg, canvas, 1, 1);
  interpret_display_file(pkg, canvas, 5, 1);

  EXPECT_TRUE(spans().empty());
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.fill.polygon_counter, 3);
}

TEST(IntensityList, ReadsAndWritesOutsideTheListAreHarmless) {
  platform::RecordingMessages msgs;
  Package pkg{msgs};
  record_intensity(pkg.fill, 0, 11);
  record_intensity(pkg.fill, kIntensityListSize, 22);
  EXPECT_EQ(intensity_at(pkg, 0), 11);
  EXPECT_EQ(intensity_at(pkg, kIntensityListSize), 22);

  for (int index : {kIntensityListSize + 1, -1, 32767, -32768}) {
    record_intensity(pkg.fill, index, 99);
    EXPECT_EQ(intensity_at(pkg, index), 0) << index;
  }
  EXPECT_EQ(pkg.fill.polygon_intensity_list.size(),
            static_cast<std::size_t>(kIntensityListSize + 1));
  EXPECT_EQ(intensity_at(pkg, kIntensityListSize), 22);
}

// The polygons of a picture take the greys from the counter on; once the
// list is used up the counter stays one past its end, and the first polygon
// that finds no grey says that the list is full, once in each picture.
TEST_F(FillTest, AFullIntensityListIsSaidOncePerPicture) {
  pkg.segments.visible[0] = true;
  record_intensity(pkg.fill, kIntensityListSize - 1, 60);
  record_intensity(pkg.fill, kIntensityListSize, 70);
  const std::string full(notice_text(Notice::kIntensityListFull));
  for (int picture = 1; picture <= 2; ++picture) {
    SCOPED_TRACE(picture);
    msgs.texts.clear();
    canvas.clear_log();
    pkg.fill.polygon_counter = kIntensityListSize - 1;
    for (int p = 0; p < 4; ++p) enter_rectangle(20.0 * p);
    refresh_picture(pkg, canvas);

    EXPECT_EQ(msgs.texts, std::vector<std::string>{full});
    EXPECT_EQ(pkg.fill.polygon_counter, kIntensityListSize + 1);
    std::vector<double> colours;
    for (const Span& s : spans())
      if (colours.empty() || colours.back() != s.colour) colours.push_back(s.colour);
    EXPECT_EQ(colours, (std::vector<double>{grey_colour(60), grey_colour(70), grey_colour(0)}));
  }

  // However many polygons come, the counter stays within the list's reach.
  for (int polygon = 0; polygon < 40000; ++polygon) {
    advance_polygon_counter(pkg.fill, msgs);
    ASSERT_GE(pkg.fill.polygon_counter, 1);
    ASSERT_LE(pkg.fill.polygon_counter, kIntensityListSize + 1);
  }
  EXPECT_EQ(msgs.texts, (std::vector<std::string>{full, full}));
}

struct CounterCase {
  const char* name;
  std::int16_t before;
  std::int16_t after;
  bool list_full;  // the notice that the intensity list is full
};

void PrintTo(const CounterCase& c, std::ostream* os) {
  *os << "counter " << c.before << " then " << c.after;
}

class FillCounterTest : public FillTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(FillCounterTest, CounterOutsideTheListFillsInGreyZeroAndStaysInRange) {
  const CounterCase& c = GetParam();
  for (int i = 0; i <= kIntensityListSize; ++i) record_intensity(pkg.fill, i, 90);
  pkg.fill.polygon_counter = c.before;
  enter_rectangle();
  draw_all();

  const std::vector<Span> drawn = spans();
  ASSERT_EQ(drawn.size(), 10u);
  for (const Span& s : drawn) EXPECT_EQ(s.colour, grey_colour(0));
  EXPECT_EQ(pkg.fill.polygon_counter, c.after);
  std::vector<std::string> said;
  if (c.list_full) said.emplace_back(notice_text(Notice::kIntensityListFull));
  EXPECT_EQ(msgs.texts, said);
}

INSTANTIATE_TEST_SUITE_P(Counters, FillCounterTest,
                         ::testing::Values(CounterCase{"PastTheList", kIntensityListSize + 1,
                                                       kIntensityListSize + 1, true},
                                           CounterCase{"Negative", -1, 0, false},
                                           CounterCase{"FarPastTheList", 32767,
                                                       kIntensityListSize + 1, true},
                                           CounterCase{"Lowest", -32768, -32767, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade
