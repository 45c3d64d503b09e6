// The classroom view on the real widgets, offscreen: the introduction's
// button opens it fitted to the screen, a drag redraws at every step without
// a box, the keyboard moves a slider, M shows the Moons alone, the keyboard's
// place shows as a thick ring, screen readers hear values and settled
// read-outs, and a saved picture has the size asked for.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"

namespace moonshade {
namespace {

using platform::QtClassroomWindow;
using platform::QtHost;

// What the window tells screen readers: each object's new names, in order.
class ScreenReader {
 public:
  explicit ScreenReader(QtClassroomWindow& window) {
    window.set_announce([this](QObject* object, QAccessible::Event change) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
      if (change == QAccessible::NameChanged && i)
        names_[object].push_back(i->text(QAccessible::Name));
    });
  }
  std::vector<QString> names_of(const QObject* object) const {
    const auto found = names_.find(object);
    return found == names_.end() ? std::vector<QString>{} : found->second;
  }

 private:
  std::map<const QObject*, std::vector<QString>> names_;
};

class ClassroomWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    host.set_message_box_handler([this](const std::string& text) { boxes.push_back(text); });
    host.set_end_program_handler([this] { ended = true; });
  }

  QtClassroomWindow& open() {
    app.EISAGOGI_Form_Load();
    QApplication::processEvents();
    QTest::mouseClick(&host.classroom_button(), Qt::LeftButton);
    QApplication::processEvents();
    return host.classroom_window();
  }

  QtHost host;
  MoonshadeApp app{host};
  std::vector<std::string> boxes;
  bool ended = false;
};

TEST_F(ClassroomWindow, TheButtonOpensItAndClosingItShowsTheIntroductionAgain) {
  QtClassroomWindow& window = open();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(host.classroom_button().text(), "CLASSROOM VIEW");
  EXPECT_FALSE(window.readout_a().text().isEmpty());
  window.close();
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(host.intro_form().Visible());
  EXPECT_FALSE(ended);
  EXPECT_TRUE(boxes.empty());
}

// Escape closes the view as its close button does, after leaving full
// screen first when the view is in it.
TEST_F(ClassroomWindow, EscapeLeavesFullScreenThenClosesTheView) {
  QtClassroomWindow& window = open();
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(window.isFullScreen());
  QTest::keyClick(&window, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(host.intro_form().Visible());
  EXPECT_TRUE(host.start_button().isEnabled());
  EXPECT_FALSE(ended);
}

// From the introduction or the command line, the window takes the screen's
// free area, frame included, maximised on a screen the view can fill.
TEST_F(ClassroomWindow, ItOpensFittedToTheScreensFreeArea) {
  for (const bool from_command_line : {false, true}) {
    SCOPED_TRACE(from_command_line ? "--classroom" : "CLASSROOM VIEW");
    QtHost own_host;
    own_host.set_end_program_handler([] {});
    MoonshadeApp own_app(own_host);
    if (from_command_line) {
      own_app.open_classroom(true);
    } else {
      own_app.EISAGOGI_Form_Load();
      QTest::mouseClick(&own_host.classroom_button(), Qt::LeftButton);
    }
    QtClassroomWindow& window = own_host.classroom_window();
    const QRect free = window.screen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == free; }))
        << "frame " << window.frameGeometry().width() << "x" << window.frameGeometry().height()
        << ", free area " << free.width() << "x" << free.height();
    EXPECT_TRUE(window.isMaximized());
  }
}

// Below the smallest size the view is made for, it keeps that size and the
// window scrolls; above it, the view fits the window again.
TEST_F(ClassroomWindow, OnlyAWindowBelowTheSmallestSizeScrolls) {
  QtClassroomWindow& window = open();
  window.showNormal();
  struct Case {
    QSize window;
    bool scrolls;
  };
  for (const Case& c : {Case{{640, 480}, true}, Case{{1024, 768}, false}}) {
    window.resize(c.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == c.window; }));
    QApplication::processEvents();
    QApplication::processEvents();
    const QSize viewport = window.scroll_area().viewport()->size();
    EXPECT_EQ(
        window.view().width() > viewport.width() || window.view().height() > viewport.height(),
        c.scrolls)
        << c.window.width();
    EXPECT_GE(window.view().width(), viewport.width());
    EXPECT_GE(window.view().height(), viewport.height());
  }
}

TEST_F(ClassroomWindow, EveryStepOfADragRedrawsWithoutABox) {
  QtClassroomWindow& window = open();
  QSlider& slider = window.glossiness_b().slider();
  slider.setSliderDown(true);
  QImage before = window.moon_b().image().copy();
  QString readout = window.readout_b().text();
  for (int position : {3, 8, 20, 40}) {
    slider.setSliderPosition(position);
    QApplication::processEvents();
    // Still dragging: the picture and the read-out already follow.
    const QImage now = window.moon_b().image().copy();
    EXPECT_NE(now, before) << "position " << position;
    EXPECT_NE(window.readout_b().text(), readout) << "position " << position;
    before = now;
    readout = window.readout_b().text();
  }
  slider.setSliderDown(false);
  // Position 40 is twenty coarse steps of 0.05 past 0.20.
  EXPECT_DOUBLE_EQ(window.glossiness_b().box().value(), 1.2);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ClassroomWindow, TheKeyboardMovesTheFocusedSliderAndTheBoxTakesATypedValue) {
  QtClassroomWindow& window = open();
  QSlider& slider = window.intensity().slider();
  slider.setFocus();
  QTest::keyClick(&slider, Qt::Key_Right);
  QApplication::processEvents();
  // Above 100 the light moves in steps of 50.
  EXPECT_EQ(window.intensity().Value(), 15);
  EXPECT_EQ(window.intensity().box().value(), 150.0);
  EXPECT_EQ(app.classroom()->settings().intensity, 15);
  QTest::keyClick(&slider, Qt::Key_Left);
  QTest::keyClick(&slider, Qt::Key_Left);
  QApplication::processEvents();
  EXPECT_EQ(window.intensity().box().value(), 90.0);

  window.glossiness_a().box().setValue(0.33);
  QApplication::processEvents();
  EXPECT_EQ(app.classroom()->settings().glossiness_a, 33);
  EXPECT_TRUE(boxes.empty());
}

// A surface whose law does not use the glossiness greys its slider: neither
// the keyboard nor the pointer reaches it, screen readers hear it is
// unavailable, and the note says why; the model's law brings it back.
TEST_F(ClassroomWindow, AMatteOrRealSurfaceGreysItsGlossinessSlider) {
  QtClassroomWindow& window = open();
  platform::QtSetting& setting = window.glossiness_a();
  QComboBox& law = window.law_a().box();
  const QString ends = setting.low().text();
  for (int chosen : {1, 2}) {
    law.setCurrentIndex(chosen);
    QApplication::processEvents();
    EXPECT_FALSE(setting.slider().isEnabled()) << chosen;
    EXPECT_FALSE(setting.box().isEnabled()) << chosen;
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&setting.slider())->state().disabled);
    EXPECT_EQ(setting.low().text(),
              chosen == 1 ? "No effect on a matte surface" : "No effect on the real Moon");
    EXPECT_TRUE(setting.high().text().isEmpty());
    setting.slider().setFocus();
    EXPECT_FALSE(setting.slider().hasFocus());
    const int before = setting.Value();
    QTest::mouseClick(&setting.slider(), Qt::LeftButton, {},
                      setting.slider().rect().center() + QPoint(setting.slider().width() / 4, 0));
    QApplication::processEvents();
    EXPECT_EQ(setting.Value(), before);
  }
  EXPECT_TRUE(window.glossiness_b().slider().isEnabled());
  law.setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_TRUE(setting.slider().isEnabled());
  EXPECT_EQ(setting.low().text(), ends);
  EXPECT_TRUE(boxes.empty());
}

// M does what a click on "Moons only" does, the view's handler included:
// the charts and the other controls go and the Moons grow; M again brings
// everything back.
TEST_F(ClassroomWindow, KeyMShowsTheMoonsAloneAndEverythingAgain) {
  QtClassroomWindow& window = open();
  QApplication::processEvents();
  const double disc = window.moon_a().width();
  // The charts the window has room for at its size.
  const auto charts_shown = [&window] {
    std::vector<std::string> shown;
    for (const char* name : {"lobe-a", "lobe-b", "curve", "phase", "positions", "profile"})
      if (window.element(name)->isVisible()) shown.push_back(name);
    return shown;
  };
  const std::vector<std::string> charts = charts_shown();
  ASSERT_FALSE(charts.empty());
  window.intensity().slider().setFocus();
  QTest::keyClick(&window.intensity().slider(), Qt::Key_M);
  QApplication::processEvents();
  EXPECT_TRUE(window.moons_only().isChecked());
  EXPECT_TRUE(charts_shown().empty());
  EXPECT_FALSE(window.element("setting-intensity")->isVisible());
  EXPECT_GT(window.moon_a().width(), disc);
  EXPECT_TRUE(window.moons_only().isVisible());
  QTest::keyClick(&window, Qt::Key_M);
  QApplication::processEvents();
  EXPECT_FALSE(window.moons_only().isChecked());
  EXPECT_EQ(charts_shown(), charts);
  EXPECT_EQ(window.moon_a().width(), disc);
}

// Every kind of control, with the keyboard, has a ring at least 3 pixels
// thick in the highlight colour on each side; without it, none.
TEST_F(ClassroomWindow, TheKeyboardsPlaceShowsAsAThickRingInTheHighlightColour) {
  QtClassroomWindow& window = open();
  QApplication::processEvents();
  const QColor highlight = window.palette().color(QPalette::Highlight);
  const std::vector<QWidget*> controls{&window.preset_mirror(),  &window.moons_only(),
                                       &window.law_a().box(),    &window.angle().box(),
                                       &window.angle().slider(), &window.save_action(),
                                       &window.bright_room(),    &window.glossiness_b().box()};
  for (QWidget* control : controls) {
    SCOPED_TRACE(control->metaObject()->className());
    ASSERT_TRUE(control->isVisible());
    control->setFocus();
    QApplication::processEvents();
    const QImage view = window.view().grab().toImage();
    const QRect r(control->mapTo(&window.view(), QPoint(0, 0)), control->size());
    const double ratio = view.devicePixelRatio();
    // Three pixels deep into each side, from one pixel outside the control.
    for (int depth = 0; depth < platform::QtFocusRing::kWidth; ++depth) {
      const QPoint points[] = {{r.center().x(), r.top() - 1 + depth},
                               {r.center().x(), r.bottom() + 1 - depth},
                               {r.left() - 1 + depth, r.center().y()},
                               {r.right() + 1 - depth, r.center().y()}};
      for (const QPoint& p : points)
        EXPECT_EQ(view.pixelColor(p * ratio), highlight) << "at " << p.x() << "," << p.y();
    }
  }
  window.moon_a().setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(window.focus_ring().isVisible());
}

// A slider and its box are called by the setting's name and value, and a
// screen reader is told each new value; a choice is called by its title. A
// read-out is announced once, with its last text, after its changes settle.
TEST_F(ClassroomWindow, ScreenReadersHearValuesAndSettledReadOuts) {
  QtClassroomWindow& window = open();
  QApplication::processEvents();
  window.readout_b().set_announcement_delay(0);
  ScreenReader reader(window);
  QSlider& slider = window.glossiness_b().slider();
  slider.setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(&slider, Qt::Key_Right);
  // Three steps: 0.01 to 0.04.
  const QString name = QStringLiteral("Moon B surface: glossiness 0.04, smooth");
  EXPECT_EQ(slider.accessibleName(), name);
  EXPECT_EQ(window.glossiness_b().box().accessibleName(), name);
  ASSERT_FALSE(reader.names_of(&slider).empty());
  EXPECT_EQ(reader.names_of(&slider).back(), name);
  EXPECT_EQ(reader.names_of(&slider).size(), 3u);
  EXPECT_TRUE(reader.names_of(&window.readout_b()).empty()) << "announced before it settled";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.names_of(&window.readout_b()).empty(); }));
  QApplication::processEvents();
  const std::vector<QString> readouts = reader.names_of(&window.readout_b());
  ASSERT_EQ(readouts.size(), 1u);
  EXPECT_EQ(readouts.front(), window.readout_b().text());
  EXPECT_EQ(window.law_a().box().accessibleName(), "Moon A surface law");
  EXPECT_TRUE(window.moon_b().accessibleName().startsWith("Moon B: "))
      << window.moon_b().accessibleName().toStdString();
}

TEST_F(ClassroomWindow, SavedPicturesHaveTheSizeAskedFor) {
  QtClassroomWindow& window = open();
  QApplication::processEvents();
  QTemporaryDir dir;
  QString error;
  struct Case {
    const char* name;
    QtClassroomWindow::Part part;
    QSize size;
  };
  using Part = QtClassroomWindow::Part;
  for (const Case& c : {Case{"whole view", Part::kWholeView, QSize(1920, 1080)},
                        Case{"Moons with read-outs", Part::kMoonsWithReadouts, QSize(1920, 1080)},
                        Case{"Moon A", Part::kMoonA, QSize(1920, 1080)},
                        Case{"Moon B", Part::kMoonB, QSize(3840, 2160)}}) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(window.save_picture(path, c.part, c.size, &error)) << error.toStdString();
    const QImage saved(path, "PNG");
    EXPECT_EQ(saved.size(), c.size);
    const int w = c.size.width(), h = c.size.height();
    if (c.part == Part::kMoonA || c.part == Part::kMoonB) {
      // A Moon picture is the night sky with the disc in the middle.
      EXPECT_NE(saved.pixel(w / 2 + h / 4, h / 2), saved.pixel(2, 2));
    } else {
      // The box the Moons' sky takes: beside the charts, which keep at
      // least a third of the width; with the read-outs alone, nearly the
      // whole width.
      QRect sky;
      const QRgb night = QColor(8, 12, 28).rgb();
      for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
          if (saved.pixel(x, y) == night) sky |= QRect(x, y, 1, 1);
      if (c.part == Part::kWholeView) {
        EXPECT_LT(sky.right(), 2 * w / 3);
        EXPECT_GT(sky.width(), w / 3);
      } else {
        EXPECT_GT(sky.width(), 0.9 * w);
      }
      EXPECT_GT(sky.height(), h / 4);
    }
  }
  const QImage as_shown = window.picture(Part::kWholeView);
  EXPECT_EQ(as_shown.size(), window.view().size() * window.devicePixelRatioF());
  EXPECT_FALSE(
      window.save_picture(dir.filePath("no-such-folder/x.png"), Part::kWholeView, {}, &error));
  EXPECT_FALSE(error.isEmpty());
}

// A picture above the bound of pixels is refused before it is drawn: no
// image, no file, and the error names its size and the bound.
TEST_F(ClassroomWindow, PicturesAboveTheBoundAreRefused) {
  QtClassroomWindow& window = open();
  QApplication::processEvents();
  QTemporaryDir dir;
  using Part = QtClassroomWindow::Part;
  struct Case {
    const char* name;
    Part part;
    QSize size;
    int scale;
    const char* named;  // the size as the error names it
  };
  for (const Case& c :
       {Case{"whole view", Part::kWholeView, QSize(10001, 10000), 1, "10001"},
        Case{"one Moon", Part::kMoonA, QSize(40000, 2501), 1, "40000"},
        Case{"twice its pixels", Part::kMoonsWithReadouts, QSize(5001, 5000), 2, "10002"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(window.picture(c.part, c.size, c.scale).isNull());
    if (c.scale != 1) continue;
    QString error;
    EXPECT_FALSE(window.save_picture(dir.filePath("big.png"), c.part, c.size, &error));
    EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
    EXPECT_TRUE(error.contains("100 megapixels")) << error.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

}  // namespace
}  // namespace moonshade
