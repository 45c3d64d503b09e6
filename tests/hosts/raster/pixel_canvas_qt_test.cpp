// The MOON window's picture drawn by the real program on the Qt canvas and,
// call for call, on a PixelCanvas of the same size: the two pictures are the
// same pixel for pixel, since the Moon is spans and thin lines only and both
// canvases write those through the same code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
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

// The Qt canvas, with every call made on it made on a PixelCanvas too, kept
// at the Qt picture's size. Notes every drawing that is neither a span nor a
// thin solid line.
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
    // As the Qt host sets it on the Moon window.
    pixels_.set_span_band(1.0);
  }

  PixelCanvas& pixels() {
    match_size();
    return pixels_;
  }
  int other_drawings() const { return other_drawings_; }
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
    note_line();
    pixels_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    ForwardingCanvas::Circle(x, y, radius, colour);
    ++other_drawings_;
    pixels_.Circle(x, y, radius, colour);
  }
  void Print(const std::string& text) override {
    ForwardingCanvas::Print(text);
    ++other_drawings_;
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
  }
  void note_line() {
    const CanvasState& s = pixels_.state();
    ++lines_;
    if (s.draw_width != 1 || (s.draw_style != 0 && s.draw_style != 6)) ++other_drawings_;
  }

  QtCanvas& qt_;
  PixelCanvas pixels_;
  int other_drawings_ = 0, lines_ = 0, disagreements_ = 0;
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
  EXPECT_EQ(canvases.other_drawings(), 0) << "the Moon drew more than spans and thin lines";
  EXPECT_EQ(canvases.disagreements(), 0) << "the canvases show different rows";
  EXPECT_GT(canvases.lines(), 1000);

  const QImage& image = host.moon_form().widget().image();
  PixelCanvas& canvas = canvases.pixels();
  ASSERT_EQ(canvas.width(), image.width());
  ASSERT_EQ(canvas.height(), image.height());
  ASSERT_GT(image.width(), 100);
  const std::uint32_t* pixels = canvas.pixels();
  const QRgb background = host.moon_form().widget().background().rgb();
  int differing = 0, drawn = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const auto bytes =
          std::bit_cast<std::array<std::uint8_t, 4>>(pixels[std::size_t(y) * image.width() + x]);
      const QRgb qt = row[x];
      if (qt != background) ++drawn;
      if (bytes[0] == qRed(qt) && bytes[1] == qGreen(qt) && bytes[2] == qBlue(qt) &&
          bytes[3] == 255)
        continue;
      if (differing++ == 0) {
        first_x = x;
        first_y = y;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "the first at " << first_x << "," << first_y;
  // The Moon covers a good part of the window.
  EXPECT_GT(drawn, image.width() * image.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, MoonOnBothCanvases,
                         ::testing::Values(Setting{"defaults_1920x1080", 1920, 1080, 5, 2},
                                           Setting{"glossy_800x600", 800, 600, 0, -60},
                                           Setting{"rough_2560x1440", 2560, 1440, 200, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
