// The program on the real windows: start-up, START, where the windows go and
// what the position diagram shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"

namespace moonshade {
namespace {

using platform::QtCanvas;
using platform::QtForm;
using platform::QtHost;

QRect expected_frame(const platform::Form& form) {
  const double tpp = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  return QRect(qRound(form.Left() / tpp), qRound(form.Top() / tpp), qRound(form.Width() / tpp),
               qRound(form.Height() / tpp));
}

// The pixel of the image under user point (x, y).
QRgb pixel_at(QtCanvas& canvas, double x, double y) {
  const QImage& image = canvas.image();
  const int col = int((x - canvas.ScaleLeft()) / canvas.ScaleWidth() * image.width());
  const int row = int((y - canvas.ScaleTop()) / canvas.ScaleHeight() * image.height());
  return image.pixel(col, row);
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    host.set_message_box_handler([this](const std::string& text) { boxes.push_back(text); });
    host.set_end_program_handler([this] { ended = true; });
    app.EISAGOGI_Form_Load();
    QApplication::processEvents();
  }

  void press_start() {
    QTest::mouseClick(&host.start_button(), Qt::LeftButton);
    QApplication::processEvents();
  }

  QtHost host;
  MoonshadeApp app{host};
  std::vector<std::string> boxes;
  bool ended = false;
};

TEST_F(Program, IntroductionFillsTheScreen) {
  EXPECT_TRUE(host.intro_form().Visible());
  EXPECT_EQ(host.intro_form().widget().frameGeometry(),
            QGuiApplication::primaryScreen()->geometry());
  EXPECT_FALSE(host.moon_form().Visible());
}

TEST_F(Program, StartTilesTheScreenWithTheWorkingWindows) {
  press_start();
  QtForm* forms[] = {&host.moon_form(), &host.panel_form(), &host.position_form(),
                     &host.chart_form()};
  for (QtForm* form : forms) {
    SCOPED_TRACE(form->Caption());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->widget().frameGeometry(), expected_frame(*form));
  }
  EXPECT_TRUE(host.intro_form().Visible());

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect moon = host.moon_form().widget().frameGeometry();
  const QRect panel = host.panel_form().widget().frameGeometry();
  const QRect position = host.position_form().widget().frameGeometry();
  const QRect chart = host.chart_form().widget().frameGeometry();
  EXPECT_EQ(moon.topLeft(), screen.topLeft());
  EXPECT_EQ(panel.topLeft(), moon.topRight() + QPoint(1, 0));
  EXPECT_EQ(position.topLeft(), moon.bottomLeft() + QPoint(0, 1));
  EXPECT_EQ(chart.topLeft(), QPoint(position.right() + 1, panel.bottom() + 1));
  EXPECT_EQ(panel.right(), screen.right());
  EXPECT_EQ(chart.bottomRight(), screen.bottomRight());
  EXPECT_EQ(position.bottom(), screen.bottom());
  // The upper row is 0.52 of the screen high, the Moon window 1.25 times as
  // wide as it is high (to the pixel).
  EXPECT_LE(std::abs(moon.height() - 0.52 * screen.height()), 1.0);
  EXPECT_LE(std::abs(moon.width() - 1.25 * moon.height()), 1.0);
}

// Windows closed through their frames and START pressed again: every window
// is where the first START put it, frame and client area alike.
struct Closing {
  const char* name;
  bool only_moon;
};

void PrintTo(const Closing& closing, std::ostream* out) {
  *out << closing.name;
}

class StartAgain : public Program, public ::testing::WithParamInterface<Closing> {};

TEST_P(StartAgain, LaysTheWindowsOutAsTheFirstStart) {
  QtForm* forms[] = {&host.moon_form(), &host.panel_form(), &host.position_form(),
                     &host.chart_form()};
  press_start();
  std::vector<QRect> frames, clients;
  for (QtForm* form : forms) {
    frames.push_back(form->widget().frameGeometry());
    clients.push_back(form->widget().geometry());
  }
  for (QtForm* form : forms)
    if (!GetParam().only_moon || form == &host.moon_form()) form->widget().close();
  QApplication::processEvents();
  const std::size_t reports = boxes.size();
  press_start();
  if (GetParam().only_moon) {
    // The run is still open in its three other windows: START is out of
    // reach until they are closed too.
    EXPECT_FALSE(host.start_button().isEnabled());
    EXPECT_EQ(boxes.size(), reports);
    EXPECT_FALSE(host.moon_form().Visible());
    return;
  }
  EXPECT_EQ(boxes.size(), reports + 1);
  for (std::size_t i = 0; i < std::size(forms); ++i) {
    SCOPED_TRACE(forms[i]->Caption());
    EXPECT_TRUE(forms[i]->Visible());
    EXPECT_EQ(forms[i]->widget().frameGeometry(), frames[i]);
    EXPECT_EQ(forms[i]->widget().geometry(), clients[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Program, StartAgain,
                         ::testing::Values(Closing{"AllFourClosed", false},
                                           Closing{"OnlyMoonClosed", true}),
                         [](const ::testing::TestParamInfo<Closing>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Program, StartDrawsThePositionDiagram) {
  host.zthesis().Value(-70);
  press_start();
  QtCanvas& diagram = host.position_form().widget();
  EXPECT_EQ(pixel_at(diagram, 0, -20), qRgb(0, 0, 255));          // Earth
  EXPECT_EQ(pixel_at(diagram, 0, 0), qRgb(0, 255, 0));            // Moon
  EXPECT_EQ(pixel_at(diagram, 17.10, 46.98), qRgb(255, 255, 0));  // Sun
  EXPECT_EQ(pixel_at(diagram, 30, -40), qRgb(255, 255, 255));     // background
}

TEST_F(Program, PanelShowsItsReadOutsAndEndEndsTheProgram) {
  press_start();
  EXPECT_EQ(host.panel_label1().Caption(), "Intensity = 500.0");
  EXPECT_FALSE(host.busy_box().Visible());
  EXPECT_FALSE(ended);
  QTest::mouseClick(&host.end_button(), Qt::LeftButton);
  EXPECT_TRUE(ended);
}

TEST_F(Program, MoonWindowFillsSolidlyWithSpansOneUnitApart) {
  press_start();
  QtCanvas& moon = host.moon_form().widget();
  // One user unit is more than a pixel high here.
  ASSERT_GT(moon.image().height() / std::abs(moon.ScaleHeight()), 1.0);
  for (int y = -40; y <= 40; ++y) moon.Line(-30, float(y), 30, float(y), platform::RGB(90, 90, 90));
  const QImage& image = moon.image();
  const int col = image.width() / 2;
  int grey_rows = 0, first = -1, last = -1;
  for (int row = 0; row < image.height(); ++row) {
    if (image.pixel(col, row) != qRgb(90, 90, 90)) continue;
    ++grey_rows;
    if (first < 0) first = row;
    last = row;
  }
  ASSERT_GT(grey_rows, 0);
  EXPECT_EQ(grey_rows, last - first + 1);
}

// The real report boxes, answered with OK as a user would. While a box is
// open another window is made the active one, as a window manager may do when
// the box closes; the bar the user moved must have the keyboard afterwards,
// and START's window must not come back over the picture.
TEST(ProgramFocus, TheMovedBarHasTheKeyboardAgainAfterTheReport) {
  QtHost host;
  host.set_end_program_handler([] {});
  MoonshadeApp app{host};
  app.EISAGOGI_Form_Load();
  int answered = 0;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    host.chart_form().widget().activateWindow();
    ++answered;
    box->accept();
  });
  answer.start();
  // START pressed from the keyboard, so that it has the keyboard when the
  // report opens.
  host.intro_form().widget().activateWindow();
  host.start_button().setFocus(Qt::TabFocusReason);
  QTest::qWait(50);
  ASSERT_EQ(QApplication::focusWidget(), &host.start_button());
  QTest::keyClick(&host.start_button(), Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 1; }, 5000));
  QTest::qWait(50);
  // START's window is not brought back over the picture.
  EXPECT_NE(QApplication::activeWindow(), &host.intro_form().widget());

  platform::QtScrollBar& bar = host.glossiness();
  host.panel_form().widget().activateWindow();
  bar.setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &bar);
  QTest::keyClick(&bar, Qt::Key_Right);
  // The change, its report and the windows' activation all come through the
  // event queue.
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2; }, 5000));
  EXPECT_EQ(bar.Value(), 6);
  QTest::qWait(50);
  EXPECT_EQ(QApplication::focusWidget(), &bar);
  EXPECT_EQ(QApplication::activeWindow(), &host.panel_form().widget());
}

}  // namespace
}  // namespace moonshade
