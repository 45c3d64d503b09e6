// The classroom view on the real widgets, offscreen: the introduction's
// button opens it, a drag redraws at every step without a box, the keyboard
// moves a slider, and a saved picture has the size asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "platform/qt/qt_host.h"

namespace moonshade {
namespace {

using platform::QtClassroomWindow;
using platform::QtHost;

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
  EXPECT_EQ(window.intensity().Value(), 11);
  EXPECT_EQ(window.intensity().box().value(), 110.0);
  EXPECT_EQ(app.classroom()->settings().intensity, 11);

  window.glossiness_a().box().setValue(0.33);
  QApplication::processEvents();
  EXPECT_EQ(app.classroom()->settings().glossiness_a, 33);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ClassroomWindow, SavedPicturesHaveTheSizeAskedFor) {
  QtClassroomWindow& window = open();
  QTemporaryDir dir;
  QString error;
  struct Case {
    QtClassroomWindow::Part part;
    QSize size;
  };
  for (const Case& c : {Case{QtClassroomWindow::Part::kWholeView, QSize(1920, 1080)},
                        Case{QtClassroomWindow::Part::kMoonA, QSize(1920, 1080)},
                        Case{QtClassroomWindow::Part::kMoonB, QSize(3840, 2160)}}) {
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(window.save_picture(path, c.part, c.size, &error)) << error.toStdString();
    const QImage saved(path, "PNG");
    EXPECT_EQ(saved.size(), c.size);
    // A Moon picture is the night sky with the disc in the middle.
    if (c.part != QtClassroomWindow::Part::kWholeView) {
      EXPECT_NE(saved.pixel(c.size.width() / 2 + c.size.height() / 4, c.size.height() / 2),
                saved.pixel(2, 2));
    }
  }
  const QImage as_shown = window.picture(QtClassroomWindow::Part::kWholeView);
  EXPECT_EQ(as_shown.size(), window.size() * window.devicePixelRatioF());
  EXPECT_FALSE(window.save_picture(dir.filePath("no-such-folder/x.png"),
                                   QtClassroomWindow::Part::kWholeView, {}, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace moonshade
