// The Moon on the real windows: START and a change of each scroll bar, as a
// user makes them, each followed by its report; the picture is a solid,
// shaded disc lit on the Sun's side.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "platform/qt/qt_host.h"

namespace moonshade {
namespace {

using platform::QtHost;
using platform::QtLabel;
using platform::QtScrollBar;

const std::string kMaximum = "MAXIMUM INTENSITY OF REFLECTED LIGHT= ";

struct Disc {
  int top = -1, bottom = -1, left = -1, right = -1;
};

// The bounding box of everything drawn on the background.
Disc find_disc(const QImage& image, QRgb background) {
  Disc d;
  for (int row = 0; row < image.height(); ++row) {
    for (int col = 0; col < image.width(); ++col) {
      if (image.pixel(col, row) == background) continue;
      if (d.top < 0) d.top = row;
      d.bottom = row;
      if (d.left < 0 || col < d.left) d.left = col;
      d.right = std::max(d.right, col);
    }
  }
  return d;
}

// Rows of the disc with a background pixel between their first and last
// drawn pixel; the outermost rows, where the silhouette's edges run almost
// level, are left out.
std::vector<int> rows_with_holes(const QImage& image, QRgb background, const Disc& d) {
  std::vector<int> holes;
  for (int row = d.top + 2; row <= d.bottom - 2; ++row) {
    int first = -1, last = -1;
    for (int col = d.left; col <= d.right; ++col) {
      if (image.pixel(col, row) == background) continue;
      if (first < 0) first = col;
      last = col;
    }
    for (int col = first; first >= 0 && col <= last; ++col) {
      if (image.pixel(col, row) == background) {
        holes.push_back(row);
        break;
      }
    }
  }
  return holes;
}

class MoonPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    host.set_message_box_handler([this](const std::string& text) { boxes.push_back(text); });
    host.set_end_program_handler([] {});
    app.EISAGOGI_Form_Load();
    QApplication::processEvents();
  }

  // The report that follows a user's action, intercepted.
  void expect_one_new_report(std::size_t before) {
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().rfind(kMaximum, 0), 0u) << boxes.back();
  }

  // The Moon window's picture: a disc with no background inside, whose lit
  // pixels lie mostly on the side towards the Sun (+x, to the right, for
  // every angle the bar allows).
  void expect_solid_disc_lit_towards_the_sun() {
    const QImage& image = host.moon_form().widget().image();
    const QRgb background = host.moon_form().widget().background().rgb();
    const Disc d = find_disc(image, background);
    ASSERT_GE(d.top, 0) << "nothing drawn";
    EXPECT_GT(d.bottom - d.top, 20);
    EXPECT_EQ(rows_with_holes(image, background, d), std::vector<int>{});

    long lit = 0, lit_right = 0;
    const int centre = (d.left + d.right) / 2;
    for (int row = d.top; row <= d.bottom; ++row) {
      for (int col = d.left; col <= d.right; ++col) {
        const QRgb p = image.pixel(col, row);
        if (p == background || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) || qRed(p) < 15)
          continue;
        ++lit;
        if (col > centre) ++lit_right;
      }
    }
    EXPECT_GT(lit, 0);
    EXPECT_GT(lit_right, lit - lit_right);
  }

  QtHost host;
  MoonshadeApp app{host};
  std::vector<std::string> boxes;
};

struct UserChange {
  QtScrollBar& (QtHost::*bar)();
  QtLabel& (QtHost::*label)();
  // How the user moves the bar: a key, or an action of the bar's arrows or
  // track.
  int key;
  QAbstractSlider::SliderAction action;
};

TEST_F(MoonPicture, StartAndAChangeOfEachBarDrawASolidDiscLitTowardsTheSun) {
  QTest::mouseClick(&host.start_button(), Qt::LeftButton);
  QApplication::processEvents();
  expect_one_new_report(0);
  expect_solid_disc_lit_towards_the_sun();

  const UserChange changes[] = {
      {&QtHost::apostash, &QtHost::panel_label1, Qt::Key_Right, QAbstractSlider::SliderNoAction},
      {&QtHost::glossiness, &QtHost::panel_label2, 0, QAbstractSlider::SliderPageStepAdd},
      {&QtHost::zthesis, &QtHost::panel_label5, 0, QAbstractSlider::SliderSingleStepSub},
  };
  for (const UserChange& change : changes) {
    QtScrollBar& bar = (host.*change.bar)();
    SCOPED_TRACE(bar.objectName().toStdString() + " from " + std::to_string(bar.value()));
    const int old_value = bar.value();
    const std::string old_caption = (host.*change.label)().Caption();
    const std::size_t before = boxes.size();
    if (change.key != 0) {
      bar.setFocus();
      QTest::keyClick(&bar, Qt::Key(change.key));
    } else {
      bar.triggerAction(change.action);
    }
    QApplication::processEvents();
    EXPECT_NE(bar.value(), old_value);
    EXPECT_NE((host.*change.label)().Caption(), old_caption);
    expect_one_new_report(before);
    EXPECT_FALSE(host.busy_box().Visible());
    expect_solid_disc_lit_towards_the_sun();
  }
}

}  // namespace
}  // namespace moonshade
