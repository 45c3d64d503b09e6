// The Moon on the real windows: START and a change of each scroll bar, as a
// user makes them, each followed by its report; on screens of every size the
// picture is a solid, shaded disc lit on the Sun's side.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "app/texts.h"
#include "hosts/qt/qt_host.h"

namespace moonshade {
namespace {

using platform::QtHost;
using platform::QtLabel;
using platform::QtScrollBar;

const std::string kMaximum = texts::kMaximumReport.source;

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

// Background pixels inside the drawing: those not joined to the picture's
// border through other background pixels (side by side or one above the
// other), leaving out those within two pixels of such joined ones, where the
// silhouette's outline staircases may close in a pixel. A gap in the fill
// shows up here; the background around the disc does not.
std::vector<QPoint> background_inside(const QImage& image, QRgb background) {
  const int w = image.width(), h = image.height();
  std::vector<char> outside(std::size_t(w) * h, 0);
  std::vector<QPoint> stack;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    char& seen = outside[std::size_t(y) * w + x];
    if (seen || image.pixel(x, y) != background) return;
    seen = 1;
    stack.push_back({x, y});
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    visit(p.x() + 1, p.y());
    visit(p.x() - 1, p.y());
    visit(p.x(), p.y() + 1);
    visit(p.x(), p.y() - 1);
  }
  auto near_outside = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int u = x + dx, v = y + dy;
        if (u >= 0 && v >= 0 && u < w && v < h && outside[std::size_t(v) * w + u]) return true;
      }
    return false;
  };
  std::vector<QPoint> inside;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!outside[std::size_t(y) * w + x] && image.pixel(x, y) == background &&
          !near_outside(x, y))
        inside.push_back({x, y});
  return inside;
}

class MoonPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    host.set_message_box_handler([this](const std::string& text) { boxes.push_back(text); });
    host.set_end_program_handler([] {});
  }

  // The program starts on a screen of this size (the real one when empty)
  // and the user presses START.
  void start(QSize screen = {}) {
    host.set_screen_size(screen);
    app.EISAGOGI_Form_Load();
    QApplication::processEvents();
    QTest::mouseClick(&host.start_button(), Qt::LeftButton);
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
    const std::vector<QPoint> holes = background_inside(image, background);
    EXPECT_TRUE(holes.empty()) << holes.size() << " background pixels inside, the first at "
                               << holes.front().x() << "," << holes.front().y();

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
  start();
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

struct Screen {
  int width, height;
};

std::ostream& operator<<(std::ostream& out, const Screen& s) {
  return out << s.width << "x" << s.height;
}

class MoonOnScreens : public MoonPicture, public ::testing::WithParamInterface<Screen> {};

// Whatever the screen, and so however many pixels a scan line of the fill
// is high, the facets leave no background between them.
TEST_P(MoonOnScreens, StartDrawsASolidDiscLitTowardsTheSun) {
  const Screen screen = GetParam();
  start(QSize(screen.width, screen.height));
  expect_one_new_report(0);
  // The Moon window takes the upper 0.52 of this screen.
  const int height = host.moon_form().widget().image().height();
  EXPECT_GT(height, 0.45 * screen.height);
  EXPECT_LE(height, 0.52 * screen.height + 1);
  expect_solid_disc_lit_towards_the_sun();
}

INSTANTIATE_TEST_SUITE_P(Screens, MoonOnScreens,
                         ::testing::Values(Screen{800, 600}, Screen{1280, 1024}, Screen{1920, 1080},
                                           Screen{2560, 1440}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace moonshade
