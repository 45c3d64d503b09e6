// The Qt drawing surface: what its operations leave in the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "hosts/qt/qt_canvas.h"

namespace moonshade::platform {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// Number of pixels of `rgb` in column x.
int rows_of(const QImage& image, int x, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += image.pixel(x, y) == rgb;
  return n;
}

int columns_of(const QImage& image, int y, QRgb rgb) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == rgb;
  return n;
}

bool any_pixel(const QImage& image, QRect area, QRgb rgb) {
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == rgb) return true;
  return false;
}

bool all_pixels(const QImage& image, QRgb rgb) {
  for (int y = 0; y < image.height(); ++y)
    if (columns_of(image, y, rgb) != image.width()) return false;
  return true;
}

// Parameterised rows are named by their `name`, in the test's name and
// wherever gtest prints the row.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// A 200 x 100 pixel surface, x from 0 to 200 and y from 100 down to 0, so a
// user unit is a pixel and user y = 100 - row.
class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(200, 100);
    canvas.Scale(0, 100, 200, 0);
  }
  QtCanvas canvas{QColor(Qt::white)};
};

TEST_F(Canvas, StartsBlankAndClearsToItsBackground) {
  EXPECT_EQ(canvas.image().size(), QSize(200, 100));
  EXPECT_TRUE(all_pixels(canvas.image(), kWhite));
  canvas.DrawWidth(3);
  canvas.Line(0, 0, 200, 100, RGB(255, 0, 0));
  EXPECT_FALSE(all_pixels(canvas.image(), kWhite));
  canvas.Cls();
  EXPECT_TRUE(all_pixels(canvas.image(), kWhite));
}

TEST_F(Canvas, ScaleIsReadBack) {
  canvas.Scale(-5, 55, 55, -55);
  EXPECT_FLOAT_EQ(canvas.ScaleLeft(), -5);
  EXPECT_FLOAT_EQ(canvas.ScaleTop(), 55);
  EXPECT_FLOAT_EQ(canvas.ScaleWidth(), 60);
  EXPECT_FLOAT_EQ(canvas.ScaleHeight(), -110);
}

TEST_F(Canvas, LineUsesForeColorUnlessGivenAColour) {
  canvas.ForeColor(RGB(0, 0, 255));
  canvas.Line(50, 10, 50, 90);
  canvas.Line(150, 10, 150, 90, RGB(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(50, 50), qRgb(0, 0, 255));
  EXPECT_EQ(canvas.image().pixel(150, 50), kRed);
  EXPECT_EQ(canvas.ForeColor(), RGB(0, 0, 255));
}

TEST_F(Canvas, DrawWidthIsThePenWidthInPixels) {
  for (int width : {1, 2, 5}) {
    SCOPED_TRACE(width);
    canvas.Cls();
    canvas.DrawWidth(width);
    canvas.Line(100, 10, 100, 90, RGB(255, 0, 0));  // vertical
    canvas.Line(10, 50, 60, 50, RGB(255, 0, 0));    // horizontal
    EXPECT_EQ(columns_of(canvas.image(), 30, kRed), width);
    EXPECT_EQ(rows_of(canvas.image(), 30, kRed), width);
  }
}

TEST_F(Canvas, CircleIsFilledOnlyWhileFillStyleIsSolid) {
  canvas.DrawWidth(1);
  canvas.FillColor(RGB(0, 255, 0));
  canvas.FillStyle(0);
  canvas.Circle(50, 50, 20, RGB(0, 0, 255));
  canvas.FillStyle(1);
  canvas.Circle(150, 50, 20, RGB(0, 0, 255));
  const QImage& image = canvas.image();
  EXPECT_EQ(image.pixel(50, 50), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(150, 50), kWhite);
  // The outline, in its own colour, crosses the row through the centre near
  // both ends of the diameter.
  for (int x : {30, 70, 130, 170})
    EXPECT_TRUE(any_pixel(image, QRect(x - 1, 49, 3, 3), qRgb(0, 0, 255))) << x;
  EXPECT_EQ(image.pixel(100, 50), kWhite);
}

TEST_F(Canvas, PrintWritesTextBelowAndRightOfTheCurrentPosition) {
  canvas.ForeColor(RGB(255, 0, 0));
  canvas.CurrentX(20);
  canvas.CurrentY(80);
  canvas.Print("\u03A3\u03A6\u0391\u039B\u039C\u0391");
  const QImage& image = canvas.image();
  EXPECT_TRUE(any_pixel(image, QRect(20, 20, 80, 30), kRed));
  EXPECT_FALSE(any_pixel(image, QRect(0, 0, 200, 19), kRed));
  EXPECT_FALSE(any_pixel(image, QRect(0, 0, 19, 100), kRed));
}

TEST_F(Canvas, PictureSurvivesAResizeAndIsWhatTheWindowShows) {
  canvas.DrawWidth(4);
  canvas.Line(10, 90, 10, 60, RGB(255, 0, 0));
  canvas.resize(300, 150);
  const QImage& image = canvas.image();
  EXPECT_EQ(image.size(), QSize(300, 150));
  EXPECT_EQ(image.pixel(10, 25), kRed);
  EXPECT_EQ(image.pixel(250, 120), kWhite);

  canvas.show();
  QApplication::processEvents();
  const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(10, 25), kRed);
  EXPECT_EQ(shown.pixel(250, 120), kWhite);
}

// A pixel ratio set on the surface gives the picture that many pixels a
// widget pixel, the drawing at the same user scale; the window still shows
// it whole at its own size.
TEST_F(Canvas, PixelRatioSetMultipliesThePicturesPixels) {
  canvas.set_pixel_ratio(3);
  canvas.FillStyle(0);
  canvas.FillColor(RGB(255, 0, 0));
  canvas.Circle(150, 50, 20, RGB(255, 0, 0));
  const QImage& image = canvas.image();
  EXPECT_EQ(image.size(), QSize(600, 300));
  EXPECT_EQ(image.pixel(450, 150), kRed);
  EXPECT_EQ(image.pixel(450 + 55, 150), kRed);
  EXPECT_EQ(image.pixel(450 + 65, 150), kWhite);
  EXPECT_EQ(image.pixel(150, 150), kWhite);

  canvas.show();
  QApplication::processEvents();
  const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), QSize(200, 100));
  EXPECT_EQ(shown.pixel(150, 50), kRed);
  EXPECT_EQ(shown.pixel(50, 50), kWhite);
}

// Shown before anything is drawn, the surface shows its background; the
// first drawing after that still lands in the picture.
TEST_F(Canvas, UndrawnSurfaceShowsItsBackground) {
  canvas.show();
  QApplication::processEvents();
  const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(all_pixels(shown, kWhite));
  canvas.Line(10, 50, 190, 50, RGB(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(100, 50), kRed);
}

TEST_F(Canvas, FarAndUndefinedCoordinatesAreHandled) {
  const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
  canvas.Line(nan, 50, 100, 50, RGB(255, 0, 0));
  canvas.Circle(100, nan, 10, RGB(255, 0, 0));
  EXPECT_TRUE(all_pixels(canvas.image(), kWhite));
  canvas.DrawWidth(2);
  canvas.Line(-huge, 50, huge, 50, RGB(255, 0, 0));
  EXPECT_EQ(canvas.image().pixel(0, 50), kRed);
  EXPECT_EQ(canvas.image().pixel(199, 50), kRed);
}

// Pen width, colour and style follow every line, whichever was drawn before.
TEST_F(Canvas, EachLineHasItsOwnColourWidthAndStyle) {
  canvas.DrawWidth(2);
  canvas.Line(50, 10, 50, 90, RGB(255, 0, 0));
  canvas.Line(150, 10, 150, 90, RGB(0, 0, 255));
  canvas.DrawWidth(1);
  canvas.DrawStyle(2);  // dotted
  canvas.Line(10, 5, 190, 5, RGB(255, 0, 0));
  const QImage& image = canvas.image();
  EXPECT_EQ(columns_of(image, 50, kRed), 2);
  EXPECT_EQ(columns_of(image, 50, qRgb(0, 0, 255)), 2);
  const int dotted = columns_of(image, 95, kRed);
  EXPECT_GT(dotted, 0);
  EXPECT_LT(dotted, 150);
}

TEST_F(Canvas, DrawingLeavesACopyOfThePictureAsItWas) {
  const QImage before = canvas.image();
  canvas.Line(10, 10, 190, 90, RGB(255, 0, 0));
  canvas.Line(10, 50, 190, 50, RGB(255, 0, 0));
  EXPECT_TRUE(all_pixels(before, kWhite));
  EXPECT_FALSE(all_pixels(canvas.image(), kWhite));
}

// A solid one-pixel line, in pixel coordinates of the 200 x 100 surface.
struct ThinLine {
  const char* name;
  double x1, y1, x2, y2;
};

std::ostream& operator<<(std::ostream& out, const ThinLine& l) {
  return out << l.name << " (" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")";
}

class ThinLines : public Canvas, public ::testing::WithParamInterface<ThinLine> {};

// Along its longer extent the line has exactly one pixel per column (or
// row), from the one holding its start to the one holding its end; across,
// it is the pixel the line passes at that column's (row's) centre line.
TEST_P(ThinLines, OnePixelPerStepOnTheLine) {
  const ThinLine l = GetParam();
  canvas.Line(float(l.x1), float(100 - l.y1), float(l.x2), float(100 - l.y2), RGB(255, 0, 0));
  const QImage& image = canvas.image();
  const bool steep = std::abs(l.y2 - l.y1) > std::abs(l.x2 - l.x1);
  const double a1 = steep ? l.y1 : l.x1, a2 = steep ? l.y2 : l.x2;
  const double b1 = steep ? l.x1 : l.y1, b2 = steep ? l.x2 : l.y2;
  const int size = steep ? image.height() : image.width();
  const int first = std::max(0, int(std::floor(std::min(a1, a2))));
  const int last = std::min(size - 1, int(std::floor(std::max(a1, a2))));
  int drawn = 0;
  for (int a = 0; a < size; ++a) {
    const int count = steep ? columns_of(image, a, kRed) : rows_of(image, a, kRed);
    drawn += count;
    if (a < first || a > last) {
      EXPECT_EQ(count, 0) << a;
      continue;
    }
    const double b = b1 + (a + 0.5 - a1) * (b2 - b1) / (a2 - a1);
    const int expected_b = int(std::floor(b));
    if (expected_b < 0 || expected_b >= (steep ? image.width() : image.height())) continue;
    EXPECT_EQ(count, 1) << a;
    EXPECT_EQ(image.pixel(steep ? expected_b : a, steep ? a : expected_b), kRed) << a;
  }
  EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, ThinLines,
                         ::testing::Values(ThinLine{"shallow_down", 10.2, 20.7, 150.9, 60.1},
                                           ThinLine{"shallow_reversed", 150.9, 60.1, 10.2, 20.7},
                                           ThinLine{"steep_up", 30.5, 90.3, 60.8, 5.6},
                                           ThinLine{"diagonal", 100.5, 10.5, 130.5, 40.5},
                                           ThinLine{"ends_beyond", -60.0, -20.0, 260.0, 130.0},
                                           ThinLine{"within_one_pixel", 42.3, 42.6, 42.7, 42.9}),
                         RowName());

// Horizontal one-pixel lines one user unit apart, as the polygon fill draws
// them: with a band of one unit they cover every row between the first and
// the last, without it rows are left in the background colour.
TEST(SpanBand, SpansOneUnitApartFillSolidly) {
  QtCanvas canvas{QColor(Qt::white)};
  canvas.resize(100, 160);
  canvas.Scale(-50, 50, 50, -50);  // 1.6 pixels per unit vertically
  for (double band : {0.0, 1.0}) {
    SCOPED_TRACE(band);
    canvas.Cls();
    canvas.set_span_band(band);
    for (int y = -30; y <= 30; ++y) canvas.Line(-20, float(y), 20, float(y), RGB(255, 0, 0));
    const QImage& image = canvas.image();
    int first = -1, last = -1, gaps = 0;
    for (int row = 0; row < image.height(); ++row) {
      if (image.pixel(50, row) != kRed) continue;
      if (first < 0) first = row;
      if (last >= 0) gaps += row - last - 1;
      last = row;
    }
    ASSERT_GE(first, 0);
    if (band > 0)
      EXPECT_EQ(gaps, 0);
    else
      EXPECT_GT(gaps, 0);
    // Nothing spills sideways.
    EXPECT_EQ(columns_of(image, (first + last) / 2, kRed), 41);
  }
}

struct BandCase {
  const char* name;
  double pixels_per_unit;
  int first_row, last_row;
};

std::ostream& operator<<(std::ostream& out, const BandCase& c) {
  return out << c.name << " (" << c.pixels_per_unit << " pixels per unit)";
}

class SpanBandHeight : public ::testing::TestWithParam<BandCase> {};

// The band covers every row that lies within half a unit of the span's y,
// even in part; a band thinner than a pixel still covers the row it is in.
TEST_P(SpanBandHeight, OneSpanCoversTheBandAndAtLeastOneRow) {
  const BandCase c = GetParam();
  QtCanvas canvas{QColor(Qt::white)};
  canvas.resize(40, 100);
  const double half = 50 / c.pixels_per_unit;
  canvas.Scale(-20, float(half), 20, float(-half));
  canvas.set_span_band(1.0);
  const double y = -0.3 / c.pixels_per_unit;  // at pixel row 50.3
  canvas.Line(-10, float(y), 10, float(y), RGB(255, 0, 0));
  const QImage& image = canvas.image();
  EXPECT_EQ(rows_of(image, 20, kRed), c.last_row - c.first_row + 1);
  for (int row = c.first_row; row <= c.last_row; ++row) EXPECT_EQ(image.pixel(20, row), kRed);
}

INSTANTIATE_TEST_SUITE_P(Heights, SpanBandHeight,
                         ::testing::Values(BandCase{"fifth_of_a_row", 0.2, 50, 50},
                                           BandCase{"one_row", 1.0, 49, 50},
                                           BandCase{"five_rows", 5.0, 47, 52},
                                           BandCase{"eight_rows", 8.0, 46, 54}),
                         RowName());

// Spans one unit apart, as the fill draws a polygon, running from far above
// the picture to far below it: those that lie outside the rows the canvas
// says it shows leave the picture as it is without them.
class ShownRowsOfCanvas : public ::testing::TestWithParam<BandCase> {};

TEST_P(ShownRowsOfCanvas, SpansOutsideThemChangeNoPixel) {
  const double half = 50 / GetParam().pixels_per_unit;
  const auto draw = [half](QtCanvas& canvas, double band, bool only_shown) {
    canvas.resize(60, 100);
    canvas.Scale(-30, float(half), 30, float(-half));
    canvas.set_span_band(band);
    canvas.Cls();
    const ShownRows shown = canvas.shown_rows();
    int drawn = 0;
    // A polygon whose sides wander and turn, then another one below it.
    const struct {
      double top, bottom;
      Colour colour;
    } polygons[] = {{half + 60, -half - 60, RGB(255, 0, 0)},
                    {half / 3, -half - 60, RGB(0, 0, 255)}};
    for (const auto& p : polygons) {
      for (double y = p.top; y >= p.bottom; y -= 1.0) {
        const double left = -20 + 6 * std::sin(y / 7), right = 10 + 8 * std::cos(y / 5);
        if (only_shown && !(y >= shown.low && y <= shown.high)) continue;
        canvas.Line(float(left), float(y), float(right), float(y), p.colour);
        ++drawn;
      }
    }
    return drawn;
  };
  for (double band : {0.0, 1.0}) {
    SCOPED_TRACE(band);
    QtCanvas all{QColor(Qt::white)}, shown{QColor(Qt::white)};
    const int every_span = draw(all, band, false);
    const int shown_spans = draw(shown, band, true);
    EXPECT_LT(shown_spans, every_span);
    EXPECT_GT(shown_spans, 0);
    EXPECT_EQ(shown.image(), all.image());
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ShownRowsOfCanvas,
                         ::testing::Values(BandCase{"fifth_of_a_row", 0.2, 0, 0},
                                           BandCase{"row_and_a_half", 1.6, 0, 0},
                                           BandCase{"two_and_a_half_rows", 2.4, 0, 0},
                                           BandCase{"eight_rows", 8.0, 0, 0}),
                         RowName());

TEST(ShownRowsOfCanvas, NothingShowsWithoutAPictureOrOnAScaleOfNoWidth) {
  QtCanvas canvas{QColor(Qt::white)};
  canvas.resize(60, 100);
  canvas.Scale(0, 10, 0, -10);
  EXPECT_TRUE(canvas.shown_rows().shows_nothing());
  canvas.Scale(0, 10, 10, -10);
  const ShownRows shown = canvas.shown_rows();
  EXPECT_FALSE(shown.shows_nothing());
  EXPECT_DOUBLE_EQ(shown.row, 0.2);
  EXPECT_DOUBLE_EQ(shown.low, -10.2);
  EXPECT_DOUBLE_EQ(shown.high, 10.2);
}

struct ColourCase {
  const char* name;
  Colour colour;
  QRgb rgb;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c) {
  return out << c.name << " (" << c.colour << ")";
}

class ColourConversion : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourConversion, ComponentsAboveTheRangeAreClamped) {
  EXPECT_EQ(to_qrgb(GetParam().colour), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColourConversion,
    ::testing::Values(ColourCase{"in_range", RGB(10, 20, 30), qRgb(10, 20, 30)},
                      ColourCase{"yellow", RGB(255, 255, 0), qRgb(255, 255, 0)},
                      ColourCase{"light_grey", RGB(240, 240, 240), qRgb(240, 240, 240)},
                      ColourCase{"grey_above_range", RGB(345, 345, 345), qRgb(255, 255, 255)},
                      ColourCase{"grey_far_above_range", RGB(32767, 32767, 32767),
                                 qRgb(255, 255, 255)},
                      ColourCase{"grey_below_zero", RGB(-15, -15, -15), qRgb(0, 0, 0)},
                      ColourCase{"blue_above_range", RGB(0, 0, 400), qRgb(0, 0, 255)}),
    RowName());

}  // namespace
}  // namespace moonshade::platform
