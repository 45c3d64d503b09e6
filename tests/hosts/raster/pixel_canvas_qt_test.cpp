// The Qt canvas and the page's PixelCanvas draw the same pictures pixel for
// pixel: every kind of drawing call on both, on three screens at one and two
// device pixels a widget pixel (text with the Qt canvas's own TextRaster on
// both, so that what is compared is how the text is put on the picture);
// and the MOON window's picture drawn by the real program on both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"
#include "hosts/raster/pixel_canvas.h"
#include "platform/form_with_canvas.h"
#include "platform/forwarding_canvas.h"

namespace moonshade::platform {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

// Where the two pictures differ, and how much of the Qt one is drawn.
struct Comparison {
  int differing = 0, drawn = 0, first_x = -1, first_y = -1;
};

// The Qt image against the PixelCanvas's R, G, B, A bytes, which must be the
// same size.
Comparison compare(const QImage& image, PixelCanvas& canvas, QRgb background) {
  Comparison c;
  const std::uint32_t* pixels = canvas.pixels();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const auto bytes = std::bit_cast<Bytes>(pixels[std::size_t(y) * image.width() + x]);
      const QRgb qt = row[x];
      if (qt != background) ++c.drawn;
      if (bytes[0] == qRed(qt) && bytes[1] == qGreen(qt) && bytes[2] == qBlue(qt) &&
          bytes[3] == 255)
        continue;
      if (c.differing++ == 0) {
        c.first_x = x;
        c.first_y = y;
      }
    }
  }
  return c;
}

// ---------------------------------------------------- every drawing call

constexpr Colour kRed = RGB(200, 10, 30);
constexpr Colour kBlue = RGB(20, 40, 220);
constexpr Colour kGreen = RGB(30, 160, 60);

// A fan of lines from (x, y), `n` of them, each `length` long.
void fan(Canvas& c, float x, float y, float length, int n, Colour colour) {
  for (int k = 0; k < n; ++k) {
    const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(n) + 0.05f;
    c.Line(x, y, x + length * std::cos(angle), y + length * std::sin(angle), colour);
  }
}

// Spans one user unit apart in one colour, as the fill draws a polygon: a
// triangle and a disc-like shape of them.
void fill_spans(Canvas& c) {
  for (int k = 0; k <= 30; ++k)
    c.Line(20.0f + 0.5f * static_cast<float>(k), 60.0f - static_cast<float>(k),
           80.0f - 0.7f * static_cast<float>(k), 60.0f - static_cast<float>(k), kBlue);
  for (int k = -20; k <= 20; ++k) {
    const float half = std::sqrt(400.0f - static_cast<float>(k * k));
    c.Line(120.0f - half, 50.0f + static_cast<float>(k) * 0.9f, 120.0f + half,
           50.0f + static_cast<float>(k) * 0.9f, RGB(90 + 2 * (k + 20), 90, 90));
  }
}

struct Drawing {
  const char* name;
  // Draws on a canvas scaled 0..160 across and 0..100 upwards, white,
  // ForeColor black, DrawWidth 1, DrawStyle 0, FillStyle 1.
  std::function<void(Canvas&)> draw;
};

std::ostream& operator<<(std::ostream& out, const Drawing& d) {
  return out << d.name;
}

const std::vector<Drawing>& drawings() {
  static const std::vector<Drawing> all = {
      {"cls_clears_what_was_drawn_to_the_background",
       [](Canvas& c) {
         fan(c, 80, 50, 40, 24, kRed);
         c.Cls();
         c.Line(10, 10, 150, 90, kBlue);
       }},
      {"thin_lines_every_direction_and_length",
       [](Canvas& c) {
         fan(c, 50, 50, 45, 72, kRed);
         fan(c, 120, 40, 0.3f, 16, kBlue);
         c.Line(130, 80, 130, 80);             // a point
         c.Line(-500, -20, 700, 130, kGreen);  // far beyond the picture
       }},
      {"wide_lines_of_even_and_odd_widths",
       [](Canvas& c) {
         for (int w : {2, 3, 4, 7, 12}) {
           c.DrawWidth(w);
           fan(c, 20.0f + 26.0f * static_cast<float>(w % 6), 25.0f + 6.0f * static_cast<float>(w),
               18, 9, RGB(40 * w, 20, 200 - 15 * w));
         }
         c.DrawWidth(5);
         c.Line(-300, 10, 400, 95, kBlue);  // clipped on both sides
         c.Line(150, 5, 150, 5, kRed);      // a round dot
       }},
      {"dashed_styles_thin_and_wide",
       [](Canvas& c) {
         for (int style = 1; style <= 4; ++style) {
           c.DrawStyle(style);
           for (int w : {1, 3}) {
             c.DrawWidth(w);
             const float y = 95.0f - 11.0f * static_cast<float>(2 * (style - 1) + (w == 3));
             c.Line(5, y, 155, y - 4, kRed);
             c.Line(5.0f + 18.0f * static_cast<float>(style) + static_cast<float>(w), 5,
                    10.0f + 18.0f * static_cast<float>(style), 60, kBlue);
           }
         }
       }},
      {"invisible_and_inside_solid_pens",
       [](Canvas& c) {
         c.DrawStyle(5);
         c.Line(10, 10, 150, 90, kRed);
         c.Line(10, 50, 150, 50, kRed);  // even a level one
         c.DrawStyle(6);
         c.Line(10, 90, 150, 10, kBlue);
         c.Line(10, 30, 150, 30, kBlue);
         c.DrawWidth(4);
         c.Line(10, 70, 150, 60, kGreen);
       }},
      {"spans_as_the_fill_draws_them", [](Canvas& c) { fill_spans(c); }},
      {"circles_filled_outlined_dashed_and_wide",
       [](Canvas& c) {
         c.FillColor(kGreen);
         c.FillStyle(0);
         c.Circle(30, 70, 20, kRed);
         c.FillStyle(1);
         c.Circle(80, 70, 20, kBlue);
         c.DrawWidth(4);
         c.Circle(130, 70, 18, kRed);
         c.DrawStyle(1);
         c.DrawWidth(1);
         c.Circle(30, 25, 18, kBlue);
         c.DrawStyle(3);
         c.DrawWidth(3);
         c.FillStyle(0);
         c.Circle(80, 25, 18, kRed);
         c.DrawStyle(5);
         c.Circle(130, 25, 12, kRed);  // filled, no outline
         c.DrawStyle(0);
         c.DrawWidth(1);
         c.Circle(160, 0, 30, kBlue);   // over a corner
         c.Circle(80, 50, 1e6f, kRed);  // around the picture
         c.Circle(80, 50, 0, kBlue);    // a point
       }},
      {"text_in_colours_scripts_and_at_the_edges",
       [](Canvas& c) {
         c.ForeColor(kRed);
         c.CurrentX(5);
         c.CurrentY(95);
         c.Print("Glossiness 200 %");
         c.ForeColor(kBlue);
         c.CurrentX(40.3f);
         c.CurrentY(60.7f);
         c.Print("\u03A3\u03A6\u0391\u039B\u039C\u0391 \u03B3\u03C5\u03B1\u03BB\u03B9\u03AC");
         c.ForeColor(kGreen);
         c.CurrentX(150);
         c.CurrentY(3);
         c.Print("off the corner");
         c.ForeColor(RGB(0, 0, 0));
         c.CurrentX(-3);
         c.CurrentY(30);
         c.Print("left edge");
         // Over a filled circle: the blend takes the pixels under the text.
         c.FillColor(RGB(250, 220, 40));
         c.FillStyle(0);
         c.Circle(100, 20, 15, RGB(250, 220, 40));
         c.ForeColor(RGB(120, 0, 160));
         c.CurrentX(85);
         c.CurrentY(25);
         c.Print("Moon B");
         c.CurrentX(5);
         c.CurrentY(45);
         c.Print(std::to_string(c.TextWidth("Moon B")));
       }},
      {"colours_outside_the_components_range",
       [](Canvas& c) {
         c.DrawWidth(3);
         c.Line(10, 10, 150, 10, RGB(300, 300, 300));
         c.Line(10, 20, 150, 20, RGB(-5, 128, 400));
         c.Line(10, 30, 150, 30, RGB(255, 255, 255) + 7);
         c.DrawWidth(1);
         c.Line(10, 40, 150, 40, RGB(300, 300, 300) - 1);
         c.Line(10, 50, 150, 60, -1);
         c.FillStyle(0);
         c.FillColor(RGB(12, 300, 7));
         c.Circle(80, 80, 10, RGB(400, 0, 0));
       }},
      {"width_and_style_changing_between_calls",
       [](Canvas& c) {
         for (int k = 0; k < 24; ++k) {
           c.DrawWidth(1 + k % 5);
           c.DrawStyle(k % 7);
           const float x = 6.0f + 6.2f * static_cast<float>(k);
           c.Line(x, 5, x + 3, 95, RGB(10 * k, 255 - 10 * k, 120));
           c.Line(x, 50, x + 6, 50, kRed);
         }
       }},
      {"scale_changes_between_drawings",
       [](Canvas& c) {
         fill_spans(c);
         // Spans kept for the band are drawn before the scale changes.
         c.Line(10, 95, 60, 95, kRed);
         c.Scale(-1, -1, 1, 1);  // y down now, a unit is half the picture
         c.Line(-0.9f, -0.9f, 0.9f, 0.9f, kBlue);
         c.FillStyle(0);
         c.FillColor(kGreen);
         c.Circle(0.5f, -0.5f, 0.2f, kRed);
         c.CurrentX(-0.8f);
         c.CurrentY(0.6f);
         c.Print("scale");
         c.Scale(1000, 0, 0, 1000);  // x leftwards
         c.DrawWidth(3);
         c.Line(900, 100, 100, 900, kRed);
         c.Line(100, 500, 900, 500, kBlue);
         c.DrawWidth(1);
         c.Line(100, 510.3f, 900, 510.3f, kBlue);
         c.Line(100, 511.3f, 700, 511.3f, kBlue);
       }},
  };
  return all;
}

struct Screen {
  const char* name;
  int width, height;
  double ratio;  // device pixels a widget pixel
};

std::ostream& operator<<(std::ostream& out, const Screen& s) {
  return out << s.name;
}

class EveryDrawing : public ::testing::TestWithParam<std::tuple<Screen, Drawing>> {};

// Both canvases, the Qt one the screen's size, set as the drawings expect:
// the PixelCanvas takes the Qt picture's size, band and text.
TEST_P(EveryDrawing, QtAndPixelCanvasPicturesAreTheSame) {
  const auto& [screen, drawing] = GetParam();
  QtCanvas qt(QColor(Qt::white));
  qt.resize(screen.width, screen.height);
  qt.set_pixel_ratio(screen.ratio);
  const QSize size = qt.device_size();
  ASSERT_EQ(size, QSize(qRound(screen.width * screen.ratio), qRound(screen.height * screen.ratio)));
  PixelCanvas pixels(RGB(255, 255, 255));
  pixels.resize(size.width(), size.height());
  pixels.set_text_raster(qt.text_raster());
  pixels.set_text_pixels(qt.text_pixel_size());
  for (RasterCanvas* c : std::array<RasterCanvas*, 2>{&qt, &pixels}) {
    c->set_span_band(1.0);
    c->Scale(0, 100, 160, 0);
    c->Cls();
    drawing.draw(*c);
  }

  const Comparison c = compare(qt.image(), pixels, qRgb(255, 255, 255));
  EXPECT_EQ(c.differing, 0) << "the first at " << c.first_x << "," << c.first_y;
  // The drawing shows on the picture.
  EXPECT_GT(c.drawn, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryDrawing,
    ::testing::Combine(::testing::Values(Screen{"screen_800x600_ratio_1", 800, 600, 1.0},
                                         Screen{"screen_800x600_ratio_2", 800, 600, 2.0},
                                         Screen{"screen_1920x1080_ratio_1", 1920, 1080, 1.0},
                                         Screen{"screen_1920x1080_ratio_2", 1920, 1080, 2.0},
                                         Screen{"screen_2560x1440_ratio_1", 2560, 1440, 1.0},
                                         Screen{"screen_2560x1440_ratio_2", 2560, 1440, 2.0}),
                       ::testing::ValuesIn(drawings())),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// --------------------------------------------------- the real Moon picture

// The Qt canvas, with every call made on it made on a PixelCanvas too, kept
// at the Qt picture's size, its text from the Qt canvas's TextRaster.
class TwoCanvases : public ForwardingCanvas {
 public:
  explicit TwoCanvases(QtCanvas& qt)
      : ForwardingCanvas(qt),
        qt_(qt),
        pixels_(RGB(qt.background().red(), qt.background().green(), qt.background().blue())) {
    const CanvasState& s = qt.state();
    pixels_.Scale(s.left, s.top, s.left + s.width, s.top + s.height);
    pixels_.CurrentX(s.current_x);
    pixels_.CurrentY(s.current_y);
    pixels_.ForeColor(s.fore);
    pixels_.FillColor(s.fill);
    pixels_.FillStyle(s.fill_style);
    pixels_.DrawStyle(s.draw_style);
    pixels_.DrawWidth(s.draw_width);
    pixels_.set_text_raster(qt.text_raster());
    // As the Qt host sets it on the Moon window.
    pixels_.set_span_band(1.0);
  }

  PixelCanvas& pixels() {
    match_size();
    return pixels_;
  }
  int lines() const { return lines_; }

  void Scale(float x1, float y1, float x2, float y2) override {
    ForwardingCanvas::Scale(x1, y1, x2, y2);
    pixels_.Scale(x1, y1, x2, y2);
  }
  void Cls() override {
    ForwardingCanvas::Cls();
    match_size();
    pixels_.Cls();
  }
  void Line(float x1, float y1, float x2, float y2) override { Line(x1, y1, x2, y2, ForeColor()); }
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    ForwardingCanvas::Line(x1, y1, x2, y2, colour);
    match_size();
    ++lines_;
    pixels_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    ForwardingCanvas::Circle(x, y, radius, colour);
    match_size();
    pixels_.Circle(x, y, radius, colour);
  }
  void Print(const std::string& text) override {
    ForwardingCanvas::Print(text);
    match_size();
    pixels_.Print(text);
  }
  void CurrentX(float x) override {
    ForwardingCanvas::CurrentX(x);
    pixels_.CurrentX(x);
  }
  void CurrentY(float y) override {
    ForwardingCanvas::CurrentY(y);
    pixels_.CurrentY(y);
  }
  void ForeColor(Colour colour) override {
    ForwardingCanvas::ForeColor(colour);
    pixels_.ForeColor(colour);
  }
  Colour ForeColor() const override { return ForwardingCanvas::ForeColor(); }
  void FillColor(Colour colour) override {
    ForwardingCanvas::FillColor(colour);
    pixels_.FillColor(colour);
  }
  void FillStyle(int style) override {
    ForwardingCanvas::FillStyle(style);
    pixels_.FillStyle(style);
  }
  void DrawStyle(int style) override {
    ForwardingCanvas::DrawStyle(style);
    pixels_.DrawStyle(style);
  }
  void DrawWidth(int width) override {
    ForwardingCanvas::DrawWidth(width);
    pixels_.DrawWidth(width);
  }
  int DrawWidth() const override { return ForwardingCanvas::DrawWidth(); }
  // The fill asks both; they must agree, or the two would draw other lines.
  ShownRows shown_rows() override {
    const ShownRows qt = ForwardingCanvas::shown_rows();
    match_size();
    const ShownRows own = pixels_.shown_rows();
    if (own.low != qt.low || own.high != qt.high || own.row != qt.row) ++disagreements_;
    return qt;
  }
  int disagreements() const { return disagreements_; }

 private:
  void match_size() {
    const QSize size = qt_.device_size();
    pixels_.resize(size.width(), size.height());
    pixels_.set_text_pixels(qt_.text_pixel_size());
  }

  QtCanvas& qt_;
  PixelCanvas pixels_;
  int lines_ = 0, disagreements_ = 0;
};

// The MOON window drawing on both canvases.
class TwoCanvasHost : public QtHost {
 public:
  Form& polygoniki() override { return moon_; }
  TwoCanvases& canvases() { return canvases_; }

 private:
  TwoCanvases canvases_{moon_form().widget()};
  FormWithCanvas moon_{moon_form(), canvases_};
};

struct Setting {
  const char* name;
  int screen_width, screen_height;
  int glossiness, angle;  // the bars moved after START
};

std::ostream& operator<<(std::ostream& out, const Setting& s) {
  return out << s.name;
}

class MoonOnBothCanvases : public ::testing::TestWithParam<Setting> {};

TEST_P(MoonOnBothCanvases, PicturesAreTheSamePixelForPixel) {
  const Setting& setting = GetParam();
  TwoCanvasHost host;
  host.set_message_box_handler([](const std::string&) {});
  host.set_end_program_handler([] {});
  host.set_screen_size({setting.screen_width, setting.screen_height});
  MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  QApplication::processEvents();
  QTest::mouseClick(&host.start_button(), Qt::LeftButton);
  QApplication::processEvents();
  // Moving the bars draws the Moon again over the first picture.
  host.glossiness().setValue(setting.glossiness);
  QApplication::processEvents();
  host.zthesis().setValue(setting.angle);
  QApplication::processEvents();

  TwoCanvases& canvases = host.canvases();
  EXPECT_EQ(canvases.disagreements(), 0) << "the canvases show different rows";
  EXPECT_GT(canvases.lines(), 1000);

  const QImage& image = host.moon_form().widget().image();
  PixelCanvas& canvas = canvases.pixels();
  ASSERT_EQ(canvas.width(), image.width());
  ASSERT_EQ(canvas.height(), image.height());
  ASSERT_GT(image.width(), 100);
  const Comparison c = compare(image, canvas, host.moon_form().widget().background().rgb());
  EXPECT_EQ(c.differing, 0) << "the first at " << c.first_x << "," << c.first_y;
  // The Moon covers a good part of the window.
  EXPECT_GT(c.drawn, image.width() * image.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, MoonOnBothCanvases,
                         ::testing::Values(Setting{"defaults_1920x1080", 1920, 1080, 5, 2},
                                           Setting{"glossy_800x600", 800, 600, 0, -60},
                                           Setting{"rough_2560x1440", 2560, 1440, 200, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
