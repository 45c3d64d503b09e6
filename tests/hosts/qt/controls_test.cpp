// The Qt windows and controls: placement in twips, scroll-bar change events,
// buttons, the busy box, message boxes and number formatting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/qt/qt_host.h"

namespace moonshade::platform {
namespace {

// 1440 twips make an inch, so this divides by the primary screen's logical dots per inch: 96 dpi
// gives 15 twips per pixel. It is worked out here from the screen itself, so the host's own
// conversions are checked against it rather than against themselves.
double expected_twips_per_pixel() {
  return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

// Rounds to the nearest pixel. For example, 1000 twips at 15 per pixel is 66.67, which gives 67.
// Every expected rectangle below goes through this, so it rounds the same way the host is expected
// to.
int px(int twips) {
  return qRound(twips / expected_twips_per_pixel());
}

// The bar the arrow keys move is outlined in the highlight colour; the
// others look as before.
TEST(ScrollBarFocus, TheBarWithTheKeyboardIsOutlined) {
  // The window holds two bars so that keyboard focus can be moved from one to the other and the
  // outline checked on both.
  QWidget window;
  window.resize(300, 120);
  QtScrollBar first(kGlossinessBar, &window);
  QtScrollBar second(kAngleBar, &window);
  first.setGeometry(10, 10, 200, 20);
  second.setGeometry(10, 60, 200, 20);
  window.show();
  window.activateWindow();
  // The wait lets the show and activation events be handled before any focus is set.
  QTest::qWait(50);
  // The bar counts as outlined only if both the pixel one row in at the middle of the top edge and
  // the pixel one column in at the middle of the left edge carry the highlight colour. Alpha is
  // masked off with 0xFFFFFF, so only red, green and blue are compared.
  const auto outlined = [](QtScrollBar& bar) {
    const QImage image = bar.grab().toImage();
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    return (image.pixel(image.width() / 2, 1) & 0xFFFFFF) == highlight &&
           (image.pixel(1, image.height() / 2) & 0xFFFFFF) == highlight;
  };

  second.setFocus(Qt::TabFocusReason);
  QTest::qWait(50);
  ASSERT_TRUE(second.hasFocus());
  // This grab keeps the first bar's look without focus, to compare with its look once it has the
  // keyboard.
  const QImage first_without = first.grab().toImage();
  EXPECT_TRUE(outlined(second));
  EXPECT_FALSE(outlined(first));

  first.setFocus(Qt::TabFocusReason);
  QTest::qWait(50);
  ASSERT_TRUE(first.hasFocus());
  EXPECT_TRUE(outlined(first));
  EXPECT_FALSE(outlined(second)) << "the outline goes with the keyboard";
  // Gaining focus must change the first bar's pixels, not only the two sampled ones.
  EXPECT_NE(first.grab().toImage(), first_without);
}

TEST(Twips, FifteenTwipsMakeAPixelAtNinetySixDpi) {
  // The numbers below hold only at 96 dpi, so the test stops here on any other screen.
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
  EXPECT_DOUBLE_EQ(twips_per_pixel(), 15.0);
  // 1000 / 15 is 66.67, which rounds to 67 pixels, and 67 × 15 is 1005. A round trip can therefore
  // drift from the twips it started with.
  EXPECT_EQ(twips_to_pixels(1000), 67);
  EXPECT_EQ(pixels_to_twips(67), 1005);
}

TEST(Form, PlacesTheWholeWindowFrameIncludedAndReadsBackWhatItGot) {
  QtForm form("A window", Qt::white);
  form.Left(1500);
  form.Top(3000);
  form.Width(4500);
  form.Height(1000);
  // Before the first Show, the frame rectangle is exactly the placement in pixels.
  EXPECT_EQ(form.widget().frameGeometry(), QRect(px(1500), px(3000), px(4500), px(1000)));
  // Height reads back the pixels it got, times twips per pixel, rounded. At 15 per pixel, 1000
  // twips becomes 67 pixels and reads back as 1005.
  EXPECT_EQ(form.Height(), qRound(px(1000) * expected_twips_per_pixel()));
  EXPECT_EQ(form.Caption(), "A window");

  // The window gets its frame when it is first shown; its outer rectangle
  // stays where it was put and the client area is what is left inside.
  form.Show();
  EXPECT_TRUE(form.Visible());
  const QRect frame = form.widget().frameGeometry();
  EXPECT_EQ(frame, QRect(px(1500), px(3000), px(4500), px(1000)));
  // The client area lies inside the frame, so the frame's margins come out of the placed size
  // rather than being added to it.
  EXPECT_TRUE(frame.contains(form.widget().geometry()));

  // Placing a shown window keeps the frame's margins out of the client area.
  form.Width(6000);
  EXPECT_EQ(form.widget().frameGeometry().width(), px(6000));
  EXPECT_EQ(form.Width(), qRound(px(6000) * expected_twips_per_pixel()));
}

// A window manager's frame seen on one window is taken off the next window's
// client area before that window is shown, so that it is drawn at its final
// size. (The offscreen platform frames a shown window at once.)
TEST(Form, AWindowNotYetShownIsPlacedWithTheFrameSeenOnAnother) {
  // One FrameMargins object is shared by both forms. The first form records the margins it sees in
  // last_seen when it is shown, and the second form uses them.
  FrameMargins frames;
  QtForm first("First", Qt::white, &frames);
  first.Left(0);
  first.Top(0);
  first.Width(3000);
  first.Height(3000);
  first.Show();
  // Everything after this depends on a frame having been seen. If the platform puts no frame
  // around a window, the rest cannot be tested.
  ASSERT_FALSE(frames.last_seen.isNull()) << "the platform puts no frame around a window";

  QtForm second("Second", Qt::white, &frames);
  const QRect outer(px(1500), px(3000), px(4500), px(1000));
  second.Left(1500);
  second.Top(3000);
  second.Width(4500);
  second.Height(1000);
  // The second form is not shown yet, but its client area is already the outer rectangle less the
  // recorded margins.
  EXPECT_EQ(second.widget().geometry(), outer.marginsRemoved(frames.last_seen));
  EXPECT_EQ(second.Height(), qRound(px(1000) * expected_twips_per_pixel()));
  second.Show();
  EXPECT_EQ(second.widget().frameGeometry(), outer);
  EXPECT_EQ(second.widget().geometry(), outer.marginsRemoved(frames.last_seen));
}

// A window closed through its frame and placed and shown again, as each
// START does, comes back exactly where it was the first time.
TEST(Form, ClosedAndShownAgainComesBackAtItsPlace) {
  FrameMargins frames;
  QtForm form("A window", Qt::white, &frames);
  const QRect outer(px(1500), px(3000), px(4500), px(1000));
  // The window is placed in a different order from the earlier tests: Top, Left, Height, Width.
  // Events are then processed so that showing and framing are finished before anything is checked.
  const auto place_and_show = [&] {
    form.Top(3000);
    form.Left(1500);
    form.Height(1000);
    form.Width(4500);
    form.Show();
    QApplication::processEvents();
  };
  place_and_show();
  ASSERT_EQ(form.widget().frameGeometry(), outer);
  // This is the client rectangle from the first showing; each later showing must reproduce it
  // exactly.
  const QRect client = form.widget().geometry();
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE(again);
    // close() goes the same way as closing the window through its frame: the form is hidden, not
    // destroyed.
    form.widget().close();
    QApplication::processEvents();
    ASSERT_FALSE(form.Visible());
    place_and_show();
    EXPECT_EQ(form.widget().frameGeometry(), outer);
    EXPECT_EQ(form.widget().geometry(), client);
    // Position and size are read back in twips and turned into pixels again. They must give the
    // placed pixels, so read-back drift never reaches a whole pixel.
    EXPECT_EQ(QRect(px(form.Left()), px(form.Top()), px(form.Width()), px(form.Height())),
              QRect(px(1500), px(3000), px(4500), px(1000)));
  }
}

class Controls : public ::testing::Test {
 protected:
  // Message boxes are collected in boxes instead of being shown. The panel form is placed and
  // shown so that its controls have real geometry and can take mouse and keyboard input.
  void SetUp() override {
    host.set_message_box_handler([this](const std::string& text) { boxes.push_back(text); });
    host.panel_form().Left(0);
    host.panel_form().Top(0);
    host.panel_form().Width(9000);
    host.panel_form().Height(6000);
    host.panel_form().Show();
    QApplication::processEvents();
  }
  // Some tests change the process-wide default locale. Resetting it to C keeps later tests from
  // inheriting it.
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  // Counts the change handler's runs of a bar.
  int& watch(QtScrollBar& bar) {
    // Each run of the handler adds one to changes and records the value the bar reports at that
    // moment. This lets a test check both how many runs there were and what each one saw.
    bar.on_change([this, &bar] {
      ++changes;
      seen.push_back(bar.Value());
    });
    return changes;
  }

  // Builds a style option like the one the bar paints with and asks the style where it draws the
  // thumb. Tests use it to aim clicks at the thumb or beside it. Horizontal matches every designed
  // bar, as the range test checks.
  QRect thumb(QtScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                       &bar);
  }

  QtHost host;
  std::vector<std::string> boxes;
  int changes = 0;
  std::vector<int> seen;
};

struct Design {
  const char* name;
  // A plain function pointer: the lambdas in the table capture nothing, so they convert to it.
  QWidget* (*widget)(QtHost&);
  int left, top, width, height;
};

TEST_F(Controls, SitAtTheirDesignedPlaces) {
  const Design designs[] = {
      {"intro Label1", [](QtHost& h) -> QWidget* { return &h.intro_label1(); }, 840, 360, 6615,
       1935},
      {"intro Label2", [](QtHost& h) -> QWidget* { return &h.intro_label2(); }, 840, 2640, 6495,
       495},
      {"START", [](QtHost& h) -> QWidget* { return &h.start_button(); }, 1560, 3480, 4935, 1335},
      {"apostash", [](QtHost& h) -> QWidget* { return &h.apostash(); }, 120, 120, 1335, 255},
      {"glossiness", [](QtHost& h) -> QWidget* { return &h.glossiness(); }, 120, 720, 1335, 255},
      {"zthesis", [](QtHost& h) -> QWidget* { return &h.zthesis(); }, 0, 1920, 1335, 255},
      {"Label1", [](QtHost& h) -> QWidget* { return &h.panel_label1(); }, 1680, 120, 2055, 495},
      {"Label2", [](QtHost& h) -> QWidget* { return &h.panel_label2(); }, 1560, 720, 1455, 375},
      {"Label5", [](QtHost& h) -> QWidget* { return &h.panel_label5(); }, 1440, 1800, 3135, 495},
      {"Text1", [](QtHost& h) -> QWidget* { return &h.busy_box(); }, 240, 1200, 3495, 375},
      {"END", [](QtHost& h) -> QWidget* { return &h.end_button(); }, 360, 2760, 2055, 735},
  };
  // Both sides go through px, so the designed twips and the widget's pixels are compared with the
  // same rounding.
  for (const Design& d : designs)
    EXPECT_EQ(d.widget(host)->geometry(), QRect(px(d.left), px(d.top), px(d.width), px(d.height)))
        << d.name;
  EXPECT_EQ(host.start_button().Caption(), "START");
  EXPECT_EQ(host.end_button().Caption(), "END");
  EXPECT_TRUE(host.start_button().font().bold());
  EXPECT_TRUE(host.start_button().font().italic());
  EXPECT_DOUBLE_EQ(host.start_button().font().pointSizeF(), 24.0);
  EXPECT_DOUBLE_EQ(host.intro_label1().font().pointSizeF(), 13.5);
  EXPECT_EQ(host.moon_form().Caption(), "MOON");
  EXPECT_EQ(host.panel_form().Caption(), "CONTROLS");
  EXPECT_EQ(host.position_form().Caption(), "Position of Sun, Moon and Earth");
  EXPECT_EQ(host.chart_form().Caption(), "Glossiness");
  EXPECT_EQ(host.intro_form().Caption(), "INTRODUCTION");
  EXPECT_EQ(host.position_form().widget().background(), QColor(Qt::white));
  EXPECT_EQ(host.chart_form().widget().background(), QColor(Qt::white));
}

TEST_F(Controls, ScrollBarsHaveTheirDesignedRanges) {
  struct Range {
    QtScrollBar* bar;
    int min, max, large, small, value;
  };
  // Each row gives min, max, large change, small change and starting value.
  const Range ranges[] = {{&host.apostash(), 10, 100, 10, 1, 50},
                          {&host.glossiness(), 0, 200, 20, 1, 5},
                          {&host.zthesis(), -70, 70, 1, 1, 2}};
  for (const Range& r : ranges) {
    EXPECT_EQ(r.bar->Min(), r.min);
    EXPECT_EQ(r.bar->Max(), r.max);
    EXPECT_EQ(r.bar->pageStep(), r.large);
    EXPECT_EQ(r.bar->singleStep(), r.small);
    EXPECT_EQ(r.bar->Value(), r.value);
    EXPECT_EQ(r.bar->orientation(), Qt::Horizontal);
  }
}

TEST_F(Controls, ArrowClickRunsTheChangeHandlerOnceWithTheNewValue) {
  QtScrollBar& bar = host.glossiness();
  watch(bar);
  // A click three pixels in from the right end lands on the right arrow. That is one small change
  // of 1, from the starting 5 to 6.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
  QApplication::processEvents();
  EXPECT_EQ(seen, std::vector<int>{6});
}

TEST_F(Controls, TrackClickMovesByTheLargeChange) {
  QtScrollBar& bar = host.apostash();
  watch(bar);
  const QRect t = thumb(bar);
  // The click lands halfway between the thumb's right edge and the bar's end, in the track past
  // the thumb. That is one large change of 10, from 50 to 60.
  QTest::mouseClick(&bar, Qt::LeftButton, {},
                    QPoint((t.right() + bar.width()) / 2, t.center().y()));
  QApplication::processEvents();
  EXPECT_EQ(seen, std::vector<int>{60});
}

TEST_F(Controls, KeysChangeTheValueAndReportIt) {
  QtScrollBar& bar = host.zthesis();
  watch(bar);
  // Tab focus must be on, so the bar can reach the keyboard from the Tab key.
  EXPECT_NE(bar.focusPolicy() & Qt::TabFocus, 0);
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}) {
    QTest::keyClick(&bar, key);
    QApplication::processEvents();
  }
  // Starting from 2, Left gives 1 and then 0, and Right brings it back to 1. Each key press runs
  // the handler once.
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST_F(Controls, DragIsReportedOnceWhenTheThumbIsLetGo) {
  QtScrollBar& bar = host.glossiness();
  watch(bar);
  // Holding the slider down stands for holding the thumb. Positions set meanwhile move the value
  // but run no handler; letting go reports the final 80 once.
  bar.setSliderDown(true);
  for (int position : {20, 40, 80}) {
    bar.setSliderPosition(position);
    QApplication::processEvents();
  }
  EXPECT_EQ(bar.Value(), 80);
  EXPECT_EQ(changes, 0);
  bar.setSliderDown(false);
  QApplication::processEvents();
  EXPECT_EQ(seen, std::vector<int>{80});

  // A drag that ends where it started changed nothing.
  bar.setSliderDown(true);
  bar.setSliderPosition(120);
  bar.setSliderPosition(80);
  bar.setSliderDown(false);
  QApplication::processEvents();
  EXPECT_EQ(changes, 1);
}

TEST_F(Controls, MouseDragOfTheThumbIsReportedAtRelease) {
  QtScrollBar& bar = host.glossiness();
  watch(bar);
  // The thumb is pressed at its centre and dragged 20 pixels right. The handler runs only at
  // release, and the value has grown past the starting 5.
  const QPoint grab = thumb(bar).center();
  QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
  QTest::mouseMove(&bar, grab + QPoint(10, 0));
  QTest::mouseMove(&bar, grab + QPoint(20, 0));
  QApplication::processEvents();
  EXPECT_EQ(changes, 0);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab + QPoint(20, 0));
  QApplication::processEvents();
  ASSERT_EQ(changes, 1);
  EXPECT_GT(seen.front(), 5);
}

TEST_F(Controls, SettingTheValueInCodeRunsNoHandler) {
  QtScrollBar& bar = host.apostash();
  watch(bar);
  // A value set from code, unlike a user's input, must run no handler even after the event loop
  // has had its turn.
  bar.Value(70);
  QApplication::processEvents();
  EXPECT_EQ(bar.Value(), 70);
  EXPECT_EQ(changes, 0);
}

TEST_F(Controls, ButtonsAnswerTheMouseAndTheKeyboard) {
  int ends = 0;
  host.end_button().on_click([&] { ++ends; });
  QTest::mouseClick(&host.end_button(), Qt::LeftButton);
  EXPECT_EQ(ends, 1);
  QTest::keyClick(&host.end_button(), Qt::Key_Space);
  EXPECT_EQ(ends, 2);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returns false, so the widget still gets and paints every event; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

TEST_F(Controls, BusyBoxIsPaintedAsSoonAsItIsShown) {
  QtTextBox& box = host.busy_box();
  EXPECT_FALSE(box.Visible());
  EXPECT_EQ(box.Text(), "Wait for calculations");
  EXPECT_TRUE(box.isReadOnly());
  PaintCounter counter;
  box.installEventFilter(&counter);
  // There is no processEvents between showing the box and the check. A paint counted here must
  // therefore have happened inside the Visible(true) call itself.
  box.Visible(true);
  // No return to the event loop in between.
  EXPECT_TRUE(box.Visible());
  EXPECT_GT(counter.paints, 0);
  box.Visible(false);
  EXPECT_FALSE(box.Visible());
  // The filter is taken off the box, which outlives this test, before counter goes out of scope.
  box.removeEventFilter(&counter);
}

TEST_F(Controls, LabelsShowPlainText) {
  host.panel_label5().Caption("Angle=2.00\u00B0");
  EXPECT_EQ(host.panel_label5().Caption(), "Angle=2.00\u00B0");
  EXPECT_EQ(host.panel_label5().text(), QString::fromUtf8("Angle=2.00\u00B0"));
}

TEST_F(Controls, MessageBoxesAndTheEndCanBeTakenOver) {
  // Greek text must reach the handler as the same UTF-8 bytes it was given.
  host.message_box("\u03A3\u03A6\u0391\u039B\u039C\u0391 - \u0393\u0395\u039C\u0391\u03A4\u039F");
  EXPECT_EQ(boxes, std::vector<std::string>{"\u03A3\u03A6\u0391\u039B\u039C\u0391 - "
                                            "\u0393\u0395\u039C\u0391\u03A4\u039F"});
  bool ended = false;
  host.set_end_program_handler([&] { ended = true; });
  // With a handler set, ending the program calls it instead of ending.
  host.end_program();
  EXPECT_TRUE(ended);
}

TEST_F(Controls, ScreenSizeIsThePrimaryScreenInTwips) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // Each side is the screen's size in pixels times twips per pixel, rounded.
  EXPECT_EQ(host.screen_width_twips(), qRound(screen.width() * expected_twips_per_pixel()));
  EXPECT_EQ(host.screen_height_twips(), qRound(screen.height() * expected_twips_per_pixel()));
}

struct FormatCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  double value;
  // A pattern such as "0.00" sets the number of decimals: two here, none for "0".
  const char* pattern;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
  return out << c.name << " (" << c.value << " as " << c.pattern << ")";
}

class NumberFormat : public ::testing::TestWithParam<FormatCase> {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

class NumberFormatOnOneHost : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Both locale tests share these rows. The decimal separator follows the locale, no grouping
// separator is ever added (1234.57, not 1,234.57), and values round to the pattern: 12345.6 with
// "0" gives 12346.
const FormatCase kFormatCases[] = {
    FormatCase{"english_rounded_without_grouping", QLocale::English, QLocale::UnitedStates,
               1234.567, "0.00", "1234.57"},
    FormatCase{"english_whole_with_one_decimal", QLocale::English, QLocale::UnitedStates, 500,
               "0.0", "500.0"},
    FormatCase{"german_comma_without_grouping", QLocale::German, QLocale::Germany, 1234.567, "0.00",
               "1234,57"},
    FormatCase{"german_below_one", QLocale::German, QLocale::Germany, 0.05, "0.00", "0,05"},
    FormatCase{"greek_comma", QLocale::Greek, QLocale::Greece, 240, "0.00", "240,00"},
    FormatCase{"english_negative", QLocale::English, QLocale::UnitedStates, -70, "0.00", "-70.00"},
    FormatCase{"english_no_decimals", QLocale::English, QLocale::UnitedStates, 12345.6, "0",
               "12346"}};

TEST_P(NumberFormat, FollowsTheLocaleWithoutGrouping) {
  const FormatCase c = GetParam();
  // The default locale is set before the host is built, so the row holds whenever the host reads
  // the locale.
  QLocale::setDefault(QLocale(c.language, c.territory));
  QtHost host;
  EXPECT_EQ(host.format_number(c.value, c.pattern), c.text);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberFormat, ::testing::ValuesIn(kFormatCases),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                           return std::string(info.param.name);
                         });

// One host through every case in turn, the locale changed between them as a
// change of language changes it: each number in the locale in force then.
TEST_F(NumberFormatOnOneHost, FollowsEveryChangeOfTheLocale) {
  // One host for every row: each call must use the locale in force at that call, not the one in
  // force when the host was built.
  QtHost host;
  for (const FormatCase& c : kFormatCases) {
    QLocale::setDefault(QLocale(c.language, c.territory));
    EXPECT_EQ(host.format_number(c.value, c.pattern), c.text) << c;
  }
}

}  // namespace
}  // namespace moonshade::platform
