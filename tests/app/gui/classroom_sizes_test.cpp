// The classroom view's widgets where they really are, offscreen with the real
// fonts, at the screen sizes of classrooms (landscape and portrait), in
// English and in Greek, with everything and with the Moons alone: every
// shown part inside the window, no text over another part or cut off, no
// text smaller than 2 % of the shorter side, every control a finger's size,
// and the Moons square and as large as the arrangement says.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/classroom_layout.h"
#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_language.h"

namespace moonshade {
namespace {

using platform::Language;
using platform::QtClassroomWindow;

struct Screen {
  std::string name;
  QSize size;
  Language language;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.name;
}

std::string text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
  return out.str();
}

// A part of the view as shown: its name, widget and place in the window.
struct Shown {
  std::string name;
  QWidget* widget;
  QRect rect;
};

class ClassroomSizes : public ::testing::TestWithParam<Screen> {
 protected:
  ClassroomSizes() : language(GetParam().language) {
    host.set_end_program_handler([] {});
    host.set_message_box_handler([](const std::string&) {});
  }

  QtClassroomWindow& open_at(QSize size) {
    app.open_classroom(true);
    QtClassroomWindow& window = host.classroom_window();
    window.showNormal();
    window.resize(size);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == size; }));
    settle(window);
    return window;
  }

  // Until the arrangement is that of the window's present size.
  static void settle(QtClassroomWindow& window) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
      QApplication::processEvents();
      const QSize viewport = window.scroll_area().viewport()->size();
      return window.layout().width == viewport.width() &&
             window.layout().height == viewport.height();
    })) << "the arrangement did not follow the window";
  }

  // Every shown part, whole controls and their parts.
  static std::vector<Shown> shown_parts(QtClassroomWindow& window) {
    std::vector<Shown> parts;
    for (const platform::ViewElement& e : window.layout().elements) {
      QWidget* w = window.element(e.name);
      if (!w || !w->isVisible()) continue;
      parts.push_back({e.name, w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    return parts;
  }

  static bool is_control(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
  }

  void check(QtClassroomWindow& window, const char* arrangement) {
    SCOPED_TRACE(arrangement);
    const std::vector<Shown> parts = shown_parts(window);
    ASSERT_FALSE(parts.empty());
    const double side = std::min(window.view_width(), window.view_height());
    const double smallest_font = 0.02 * side;
    for (const Shown& p : parts) {
      SCOPED_TRACE(p.name + " at " + text(p.rect));
      EXPECT_TRUE(window.rect().contains(p.rect)) << "outside the window " << text(window.rect());
      if (p.widget->parentWidget() != &window.view()) {
        EXPECT_TRUE(p.widget->parentWidget()->rect().contains(p.widget->geometry()))
            << "outside its control";
      }
      if (is_control(p.widget)) {
        EXPECT_GE(p.rect.width(), 44);
        EXPECT_GE(p.rect.height(), 44);
      }
      if (auto* label = qobject_cast<QLabel*>(p.widget)) {
        EXPECT_GE(label->font().pixelSize(), smallest_font);
        // The text as drawn fits its label.
        const QSize drawn = QFontMetrics(label->font()).size(0, label->text());
        EXPECT_LE(drawn.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(drawn.height(), label->height()) << label->text().toStdString();
      } else if (is_control(p.widget)) {
        EXPECT_GE(p.widget->font().pixelSize(), smallest_font);
      }
    }
    // Text lies over nothing else shown: no other text, picture or control.
    for (const Shown& t : parts) {
      if (!qobject_cast<QLabel*>(t.widget)) continue;
      for (const Shown& o : parts) {
        if (o.widget == t.widget || o.widget->isAncestorOf(t.widget)) continue;
        EXPECT_FALSE(t.rect.intersects(o.rect))
            << t.name << " " << text(t.rect) << " and " << o.name << " " << text(o.rect);
      }
    }
    // The charts' labels as large as the rest.
    const double ratio = window.pixel_ratio();
    for (const char* chart : {"lobe-a", "lobe-b", "positions", "curve", "profile"})
      if (QWidget* w = window.element(chart); w->isVisible()) {
        EXPECT_GE(static_cast<platform::QtPicture*>(w)->text_pixel_size(),
                  std::floor(smallest_font * ratio))
            << chart;
      }
    // The Moons: square, as large as the arrangement says, drawn at that size.
    for (const char* name : {"moon-a", "moon-b"}) {
      SCOPED_TRACE(name);
      const platform::ViewElement* e = window.layout().find(name);
      ASSERT_TRUE(e && e->shown);
      auto* moon = static_cast<platform::QtPicture*>(window.element(name));
      EXPECT_EQ(moon->width(), moon->height());
      EXPECT_EQ(moon->width(), qRound(e->rect.width));
      EXPECT_EQ(moon->pixel_width(), qRound(moon->width() * ratio));
      EXPECT_EQ(moon->size(), window.moon_a().size()) << "the Moons differ";
    }
  }

  platform::QtLanguage language;
  platform::QtHost host;
  MoonshadeApp app{host};
};

TEST_P(ClassroomSizes, EveryPartIsShownWholeAndLargeEnough) {
  QtClassroomWindow& window = open_at(GetParam().size);
  check(window, "everything");
  const int disc = window.moon_a().width();
  window.moons_only().click();
  settle(window);
  ASSERT_FALSE(window.element("curve")->isVisible());
  check(window, "Moons only");
  EXPECT_GT(window.moon_a().width(), disc) << "the Moons alone are larger";
  // With the notes under both glossiness sliders and the guide that fits
  // the matte and the real Moon.
  window.moons_only().click();
  window.law_a().box().setCurrentIndex(1);
  window.law_b().box().setCurrentIndex(2);
  settle(window);
  ASSERT_FALSE(window.glossiness_a().slider().isEnabled());
  check(window, "matte beside the real Moon");
}

std::vector<Screen> screens() {
  const std::pair<const char*, QSize> sizes[] = {
      {"1024x768", {1024, 768}},   {"1280x800", {1280, 800}},   {"1366x768", {1366, 768}},
      {"1920x1080", {1920, 1080}}, {"2560x1080", {2560, 1080}}, {"3840x2160", {3840, 2160}},
      {"768x1024", {768, 1024}},   {"1080x1920", {1080, 1920}}};
  std::vector<Screen> all;
  for (const Language language : {Language::english, Language::greek})
    for (const auto& [name, size] : sizes)
      all.push_back({std::string(language == Language::english ? "English_" : "Greek_") + name,
                     size, language});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassroomSizes, ::testing::ValuesIn(screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace moonshade
