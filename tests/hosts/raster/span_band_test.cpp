// The rows that a run of fill spans stands for, checked against the convex
// polygons the spans sample.
#include "hosts/raster/span_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace moonshade::platform {
namespace {

struct Point {
  double x, y;
};

// A convex polygon in device pixels, sampled as the fill samples it: one
// span a band apart from the top vertex down, the empty ones left out.
struct Shape {
  const char* name;
  std::vector<Point> vertices;
  double band;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << s.name;
}

// Where the horizontal line y crosses the polygon's sides.
bool crossing(const std::vector<Point>& v, double y, double& left, double& right) {
  left = 1e300;
  right = -1e300;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Point a = v[i], b = v[(i + 1) % v.size()];
    if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
    const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return left <= right;
}

double top_of(const Shape& s) {
  double top = 1e300;
  for (const Point& p : s.vertices) top = std::min(top, p.y);
  return top;
}

SpanBand sampled(const Shape& s, double& last_span) {
  SpanBand run;
  run.set_height(s.band);
  for (double y = top_of(s);; y += s.band) {
    double left = 0, right = 0;
    if (!crossing(s.vertices, y, left, right)) break;
    if (right - left < 1e-9) continue;  // the fill draws no empty span
    const SpanBand::Span span{left, right, y, 0x808080};
    if (!run.empty()) {
      EXPECT_TRUE(run.continues(span)) << y;
    }
    run.add(span);
    last_span = y;
  }
  return run;
}

bool inside(const std::vector<Point>& v, double x, double y) {
  double left = 0, right = 0;
  return crossing(v, y, left, right) && left <= x && x <= right;
}

// Distance from (x, y) to the polygon's outline, 0 inside.
double outside_by(const std::vector<Point>& v, double x, double y) {
  if (inside(v, x, y)) return 0;
  double best = 1e300;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Point a = v[i], b = v[(i + 1) % v.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
  }
  return best;
}

class SampledShapes : public ::testing::TestWithParam<Shape> {};

// Every pixel whose centre lies inside the polygon, from its top vertex down
// to the last span, is covered, when the sides close in towards that vertex;
// nothing covered lies more than a band and a pixel outside the polygon.
TEST_P(SampledShapes, RowsCoverThePolygonDownToItsLastSpan) {
  const Shape& shape = GetParam();
  double last_span = 0;
  const SpanBand run = sampled(shape, last_span);
  ASSERT_FALSE(run.empty());

  constexpr int kWidth = 120, kHeight = 80;
  std::set<std::pair<int, int>> covered;
  run.rasterise(kWidth, kHeight, [&](int row, int c0, int c1) {
    ASSERT_LE(c0, c1);
    for (int c = c0; c <= c1; ++c) EXPECT_TRUE(covered.insert({row, c}).second) << row << "," << c;
  });
  int inside_pixels = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (int c = 0; c < kWidth; ++c) {
      const double x = c + 0.5, y = row + 0.5;
      const bool is_covered = covered.count({row, c}) > 0;
      if (y <= last_span && inside(shape.vertices, x, y)) {
        ++inside_pixels;
        EXPECT_TRUE(is_covered) << "pixel " << c << "," << row;
      }
      if (is_covered) {
        EXPECT_LE(outside_by(shape.vertices, x, y), shape.band + 1) << c << "," << row;
      }
    }
  }
  EXPECT_GT(inside_pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SampledShapes,
    ::testing::Values(
        // The top vertex's span is empty: the tip above the first span; a
        // vertex between the last two spans.
        Shape{"triangle", {{50, 10.2}, {70, 40.7}, {25, 38.1}}, 3.0},
        // A vertex between the first two spans.
        Shape{"kite", {{50, 10.0}, {80, 14.2}, {60, 40.2}, {30, 30.6}}, 3.0},
        // The sides turn at vertices that fall between two spans.
        Shape{"diamond", {{50, 10.4}, {85, 24.3}, {52, 41.9}, {14, 26.6}}, 3.0},
        // A thin slanting facet, a band less than three pixels high.
        Shape{"sliver", {{60.3, 20.1}, {98.7, 31.9}, {95.2, 37.8}, {52.9, 28.2}}, 2.4},
        // Bands thinner than a pixel.
        Shape{"fine", {{40.5, 5.5}, {90.2, 30.3}, {45.1, 60.8}}, 0.8}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// Upright sides keep exactly the pixels the spans touch, and a run whose
// sides do not close in going up reaches only half a band above its top.
TEST(SpanBand, UprightSidesAndALevelTopGetNothingExtra) {
  SpanBand run;
  run.set_height(4.0);
  for (double y = 20.0; y <= 40.0; y += 4.0) run.add({30.0, 70.0, y, 1});
  std::vector<SpanBand::Row> rows = run.rows(100);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().row, 18);
  EXPECT_EQ(rows.back().row, 41);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].row, rows.front().row + static_cast<int>(i));
    EXPECT_EQ(rows[i].left, 30.0);
    EXPECT_EQ(rows[i].right, 70.0);
  }
}

TEST(SpanBand, ASingleSpanCoversTheRowsOfItsBand) {
  SpanBand run;
  run.set_height(5.0);
  run.add({10.0, 20.0, 50.3, 1});
  const std::vector<SpanBand::Row> rows = run.rows(100);
  ASSERT_EQ(rows.size(), 6u);  // 47.8 .. 52.8
  EXPECT_EQ(rows.front().row, 47);
  EXPECT_EQ(rows.back().row, 52);
}

TEST(SpanBand, RowsOutsideTheImageAreLeftOut) {
  SpanBand run;
  run.set_height(4.0);
  for (double y = -10.0; y <= 110.0; y += 4.0) run.add({10.0, 20.0, y, 1});
  const std::vector<SpanBand::Row> rows = run.rows(100);
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.front().row, 0);
  EXPECT_EQ(rows.back().row, 99);
  int calls = 0;
  run.rasterise(15, 100, [&](int, int c0, int c1) {
    EXPECT_EQ(c0, 10);
    EXPECT_EQ(c1, 14);
    ++calls;
  });
  EXPECT_EQ(calls, 100);
}

struct NextSpan {
  const char* name;
  SpanBand::Span span;
  bool continues;
};

std::ostream& operator<<(std::ostream& out, const NextSpan& c) {
  return out << c.name << " (y " << c.span.y << ", colour " << c.span.colour << ")";
}

class RunContinuation : public ::testing::TestWithParam<NextSpan> {};

// A run going down from y = 10 in steps of 3 with colour 7.
TEST_P(RunContinuation, OnlyTheNextScanLineInTheSameColourGoesOn) {
  SpanBand run;
  run.set_height(3.0);
  run.add({0, 5, 10.0, 7});
  run.add({0, 5, 13.0, 7});
  EXPECT_EQ(run.continues(GetParam().span), GetParam().continues);
}

INSTANTIATE_TEST_SUITE_P(Spans, RunContinuation,
                         ::testing::Values(NextSpan{"next", {1, 4, 16.0, 7}, true},
                                           NextSpan{"next_rounded", {1, 4, 16.01, 7}, true},
                                           NextSpan{"other_colour", {1, 4, 16.0, 8}, false},
                                           NextSpan{"same_line", {1, 4, 13.0, 7}, false},
                                           NextSpan{"two_bands_on", {1, 4, 19.0, 7}, false},
                                           NextSpan{"back_up", {1, 4, 10.0, 7}, false}),
                         [](const ::testing::TestParamInfo<NextSpan>& info) {
                           return std::string(info.param.name);
                         });

TEST(SpanBand, WithoutABandNothingContinues) {
  SpanBand run;
  run.add({0, 5, 10.0, 7});
  EXPECT_FALSE(run.continues({0, 5, 10.0, 7}));
}

}  // namespace
}  // namespace moonshade::platform
