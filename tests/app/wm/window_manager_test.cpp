// The program on a real X server under a window manager (openbox, started by
// under_openbox.sh): where the frames of its windows really are, after START
// and after START again once windows were closed through their frames, and
// where the keyboard goes after a report box and on the introduction, the
// introduction's buttons out of reach while a run or the classroom view is
// open, the classroom
// view's window wholly on the screen, and Qt's file dialog in Greek. The X server is asked
// directly, and the user's clicks and keys go through it (xdotool), as a user's would.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_language.h"

namespace moonshade {
namespace {

using platform::QtForm;
using platform::QtHost;

// How long the window manager may take to frame, place or focus a window.
constexpr int kSettleMs = 5000;

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XReply<Reply> x_reply(Reply* reply) {
  return XReply<Reply>(reply, &std::free);
}

std::string text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
  return out.str();
}

// The test's own connection to the X server, to see what the window manager
// has done.
class XServer {
 public:
  XServer() : connection_(xcb_connect(nullptr, nullptr)) {
    if (connected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~XServer() { xcb_disconnect(connection_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool connected() const { return xcb_connection_has_error(connection_) == 0; }

  // Whether a window manager frames windows yet: a small window of the
  // test's own is shown until it has a frame, then removed. A window manager
  // that is still starting may lose a window shown meanwhile, so the window
  // is shown again every half second.
  bool window_manager_frames_windows(int timeout_ms) {
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    bool framed = false;
    for (int waited = 0; !framed && waited < timeout_ms; waited += 500) {
      xcb_unmap_window(connection_, probe);
      xcb_map_window(connection_, probe);
      xcb_flush(connection_);
      framed = QTest::qWaitFor([&] { return frame_window(probe) != probe; }, 500);
    }
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return framed;
  }

  // The window manager's frame around a client window: its ancestor that is
  // a child of the root (the window itself when it has no frame).
  xcb_window_t frame_window(xcb_window_t window) {
    for (;;) {
      auto tree =
          x_reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
      if (!tree) return XCB_NONE;
      if (tree->parent == root_ || tree->parent == XCB_NONE) return window;
      window = tree->parent;
    }
  }

  // The outer rectangle of a client window's frame, border included.
  QRect frame_of(xcb_window_t window) {
    const xcb_window_t frame = frame_window(window);
    auto geometry =
        x_reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, frame), nullptr));
    if (!geometry) return {};
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
  }

  // The topmost window (a frame, under a window manager) at a point.
  xcb_window_t top_window_at(QPoint point) {
    auto reply = x_reply(xcb_translate_coordinates_reply(
        connection_,
        xcb_translate_coordinates(connection_, root_, root_, static_cast<int16_t>(point.x()),
                                  static_cast<int16_t>(point.y())),
        nullptr));
    return reply ? reply->child : XCB_NONE;
  }

  // Asks the window manager to bring a window to the front with the
  // keyboard, as a click on it in a task bar does.
  void activate(xcb_window_t window) { send_to_window_manager(window, "_NET_ACTIVE_WINDOW", 2); }

  // Asks the window manager to close a window, as its frame's close button
  // does.
  void close(xcb_window_t window) {
    send_to_window_manager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
  }

  // The window that has the keyboard.
  xcb_window_t input_focus() {
    auto reply =
        x_reply(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : XCB_NONE;
  }

 private:
  // A request about a window to the window manager; 2 as the source says
  // that the user asked for it.
  void send_to_window_manager(xcb_window_t window, const char* request, uint32_t first,
                              uint32_t second = 0) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(request);
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
  }

  xcb_atom_t atom(const char* name) {
    auto reply = x_reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_NONE;
};

xcb_window_t x_window(QtForm& form) {
  return static_cast<xcb_window_t>(form.widget().winId());
}

// The user's mouse and keyboard, through the X server.
void user(const QStringList& arguments) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
      << "xdotool " << arguments.join(' ').toStdString()
      << " failed (the Debian package xdotool; scripts/setup.sh installs it)";
}

void click_at(QPoint global) {
  user({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

QRect screen_rect() {
  return QGuiApplication::primaryScreen()->geometry();
}

// The rectangle the program placed a form at, in pixels.
QRect placed(const QtForm& form) {
  return QRect(platform::twips_to_pixels(form.Left()), platform::twips_to_pixels(form.Top()),
               platform::twips_to_pixels(form.Width()), platform::twips_to_pixels(form.Height()));
}

bool within_a_pixel(const QRect& a, const QRect& b) {
  return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
         std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

// A strip at most a pixel wide is taken as a rounding, not as a fault.
bool thin(const QRect& r) {
  return r.isEmpty() || std::min(r.width(), r.height()) <= 1;
}

class Program {
 public:
  explicit Program(XServer& x) : x_(x) {
    host.set_end_program_handler([] {});
    app.EISAGOGI_Form_Load();
  }

  QtHost host;
  MoonshadeApp app{host};

  struct Window {
    const char* name;
    QtForm* form;
  };
  std::vector<Window> working_windows() {
    return {{"MOON", &host.moon_form()},
            {"CONTROLS", &host.panel_form()},
            {"Position", &host.position_form()},
            {"Glossiness", &host.chart_form()}};
  }

  // The introduction window's frame is the screen.
  ::testing::AssertionResult introduction_fills_the_screen() {
    if (!host.intro_form().Visible()) return ::testing::AssertionFailure() << "not shown";
    const QRect frame = x_.frame_of(x_window(host.intro_form()));
    if (within_a_pixel(frame, screen_rect())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the introduction's frame is " << text(frame)
                                         << ", the screen " << text(screen_rect());
  }

  // Waited for, as long as the window manager may take; then checked.
  void expect_introduction_to_fill_the_screen() {
    if (!QTest::qWaitFor([&] { return bool(introduction_fills_the_screen()); }, kSettleMs))
      ADD_FAILURE() << introduction_fills_the_screen().message();
  }

  // The working windows' frames, as the X server has them, tile the screen:
  // each shown where the program placed it and on the screen, none over
  // another, the screen covered (each to a pixel).
  ::testing::AssertionResult working_windows_tile_the_screen() {
    const QRect screen = screen_rect();
    std::ostringstream faults;
    std::vector<std::pair<const char*, QRect>> frames;
    for (const Window& window : working_windows()) {
      if (!window.form->Visible()) {
        faults << window.name << " is not shown; ";
        continue;
      }
      const QRect frame = x_.frame_of(x_window(*window.form));
      frames.emplace_back(window.name, frame);
      if (!within_a_pixel(frame, placed(*window.form)))
        faults << window.name << "'s frame is " << text(frame) << ", placed at "
               << text(placed(*window.form)) << "; ";
      if (!screen.adjusted(-1, -1, 1, 1).contains(frame))
        faults << window.name << "'s frame " << text(frame) << " leaves the screen " << text(screen)
               << "; ";
    }
    QRegion uncovered(screen);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      uncovered -= frames[i].second;
      for (std::size_t j = i + 1; j < frames.size(); ++j) {
        const QRect overlap = frames[i].second.intersected(frames[j].second);
        if (!thin(overlap))
          faults << frames[i].first << " and " << frames[j].first << " overlap in " << text(overlap)
                 << "; ";
      }
    }
    for (const QRect& gap : uncovered)
      if (!thin(gap)) faults << "nothing covers " << text(gap) << "; ";
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.str();
  }

  // The introduction window brought to the front (the working windows
  // cover it whole), as a user would with the task bar, and START clicked.
  // The window manager may still be activating a window the last START
  // showed, so the introduction must have stayed in front for a moment.
  void press_start() {
    const xcb_window_t intro = x_window(host.intro_form());
    const QPoint start = host.start_button().mapToGlobal(host.start_button().rect().center());
    auto in_front = [&] {
      return x_.top_window_at(start) == x_.frame_window(intro) &&
             QApplication::activeWindow() == &host.intro_form().widget();
    };
    QElapsedTimer waited;
    waited.start();
    bool steady = false;
    while (!steady && waited.elapsed() < kSettleMs) {
      x_.activate(intro);
      host.intro_form().widget().raise();
      steady = QTest::qWaitFor(in_front, kSettleMs);
      QTest::qWait(300);
      steady = steady && in_front();
    }
    ASSERT_TRUE(steady) << "the introduction window did not come to the front: at START the "
                           "window on top is "
                        << x_.top_window_at(start) << ", the introduction's frame "
                        << x_.frame_window(intro) << "; the keyboard is with window "
                        << x_.input_focus() << ", the introduction is " << intro;
    click_at(start);
  }

 private:
  XServer& x_;
};

class UnderWindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.connected()) << "no X server at DISPLAY=" << qgetenv("DISPLAY").toStdString();
    ASSERT_TRUE(x.window_manager_frames_windows(10000)) << "no window manager frames windows";
  }

  XServer x;
};

// START, then windows closed through their frames: with all four closed
// START runs again; with any open it is out of reach.
struct Closing {
  const char* name;
  std::vector<const char*> windows;
};

void PrintTo(const Closing& closing, std::ostream* out) {
  *out << closing.name;
}

class Tiling : public UnderWindowManager, public ::testing::WithParamInterface<Closing> {};

TEST_P(Tiling, EveryStartTilesTheScreenWithTheWorkingWindows) {
  Program program(x);
  std::vector<std::string> boxes;
  program.host.set_message_box_handler([&](const std::string& text) { boxes.push_back(text); });
  program.expect_introduction_to_fill_the_screen();

  auto start_and_check = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::size_t before = boxes.size();
    program.press_start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() > before; }, kSettleMs))
        << "START did not run";
    // Waited for, as long as the window manager may take; then checked.
    if (!QTest::qWaitFor([&] { return bool(program.working_windows_tile_the_screen()); },
                         kSettleMs))
      ADD_FAILURE() << program.working_windows_tile_the_screen().message();
    // The layout's proportions hold for the whole windows: the upper row
    // is 0.52 of the screen high, MOON 1.25 times as wide as high.
    const QRect moon = x.frame_of(x_window(program.host.moon_form()));
    EXPECT_LE(std::abs(moon.height() - 0.52 * screen_rect().height()), 1.0) << text(moon);
    EXPECT_LE(std::abs(moon.width() - 1.25 * moon.height()), 1.5) << text(moon);
    // The introduction window underneath keeps its place.
    program.expect_introduction_to_fill_the_screen();
  };

  start_and_check("the first START");

  // Closed through the window manager, as with the close button.
  for (const char* name : GetParam().windows) {
    for (const Program::Window& window : program.working_windows()) {
      if (std::string(window.name) != name) continue;
      x.close(x_window(*window.form));
      ASSERT_TRUE(QTest::qWaitFor([&] { return !window.form->Visible(); }, kSettleMs))
          << name << " was not closed";
    }
  }
  // START again only once the run is over, its four windows closed; while
  // any of them is open the introduction, brought to the front as a user
  // would with the task bar, takes no click.
  if (GetParam().windows.size() == 4) {
    start_and_check("START again after the windows were closed");
  }
  EXPECT_FALSE(program.host.start_button().isEnabled());
  EXPECT_FALSE(program.host.classroom_button().isEnabled());
  const std::size_t before = boxes.size();
  program.press_start();
  QTest::qWait(1000);
  EXPECT_EQ(boxes.size(), before) << "START ran again under the open run";
}

INSTANTIATE_TEST_SUITE_P(
    UnderWindowManager, Tiling,
    ::testing::Values(Closing{"AllFourClosed", {"MOON", "CONTROLS", "Position", "Glossiness"}},
                      Closing{"OnlyMoonClosed", {"MOON"}}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

// The classroom view's window, opened by its button on the introduction or
// by `moonshade --classroom`: its frame, title bar included, lies wholly in
// the screen's free area, and it is maximised there.
class ClassroomOnScreen : public UnderWindowManager,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(ClassroomOnScreen, TheWholeFrameIsOnTheScreen) {
  QtHost host;
  host.set_end_program_handler([] {});
  MoonshadeApp app(host);
  if (std::string(GetParam()) == "CommandLine") {
    app.open_classroom(true);
  } else {
    app.EISAGOGI_Form_Load();
    host.classroom_button().click();
  }
  platform::QtClassroomWindow& window = host.classroom_window();
  const QRect free = window.screen()->availableGeometry();
  const auto xid = static_cast<xcb_window_t>(window.winId());
  auto on_screen = [&] {
    const QRect frame = x.frame_of(xid);
    // Framed, maximised, and within the free area.
    return x.frame_window(xid) != xid && window.isMaximized() && free.contains(frame) &&
           frame.width() >= free.width() - 1;
  };
  EXPECT_TRUE(QTest::qWaitFor(on_screen, kSettleMs))
      << "the frame is " << text(x.frame_of(xid)) << ", the free area " << text(free)
      << (window.isMaximized() ? "" : "; not maximised");
  // The title bar above the window's inside, on the screen.
  const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
  EXPECT_GT(inside.top(), x.frame_of(xid).top());
  EXPECT_GE(x.frame_of(xid).top(), free.top());
  // The introduction's buttons under it are out of reach while it is open,
  // and back once it is closed.
  EXPECT_FALSE(host.start_button().isEnabled());
  EXPECT_FALSE(host.classroom_button().isEnabled());
  if (std::string(GetParam()) != "CommandLine") {
    x.close(xid);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return host.start_button().isEnabled() && host.classroom_button().isEnabled(); },
        kSettleMs))
        << "the introduction's buttons stayed out of reach after the classroom view closed";
  }
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, ClassroomOnScreen,
                         ::testing::Values("IntroductionButton", "CommandLine"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// The real report boxes, answered once the window manager has given them the
// keyboard, with the Enter key or a click on OK. The user moves the
// glossiness bar with a click on its arrow; after the report the bar has the
// keyboard again, so that the arrow keys move it without another click.
TEST_F(UnderWindowManager, TheMovedBarHasTheKeyboardAfterTheReport) {
  Program program(x);
  program.expect_introduction_to_fill_the_screen();
  int answered = 0;
  bool answer_with_a_click = false;
  QPointer<QWidget> last_box;
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == last_box || QApplication::activeWindow() != box) return;
    last_box = box;
    ++answered;
    if (answer_with_a_click) {
      const QAbstractButton* ok = box->button(QMessageBox::Ok);
      click_at(ok->mapToGlobal(ok->rect().center()));
    } else {
      user({"key", "Return"});
    }
  });
  answer.start();
  auto wait_for_answer = [&](int count) {
    return QTest::qWaitFor(
        [&] { return answered == count && QApplication::activeModalWidget() == nullptr; },
        kSettleMs);
  };

  program.press_start();
  ASSERT_TRUE(wait_for_answer(1)) << "the report after START was not answered";
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bool(program.working_windows_tile_the_screen()); }, kSettleMs))
      << program.working_windows_tile_the_screen().message();

  platform::QtScrollBar& bar = program.host.glossiness();
  QtForm& panel = program.host.panel_form();
  // After START's report the keyboard is in CONTROLS, on its first bar, not
  // in the window shown last (the glossiness chart, with nothing to use).
  auto controls_have_the_keyboard = [&] {
    return QApplication::focusWidget() == &program.host.apostash() &&
           QApplication::activeWindow() == &panel.widget() && x.input_focus() == x_window(panel);
  };
  EXPECT_TRUE(QTest::qWaitFor(controls_have_the_keyboard, kSettleMs))
      << "after START's report the keyboard is with "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                      : "no widget")
      << ", X window " << x.input_focus();

  auto bar_has_the_keyboard = [&] {
    return QApplication::focusWidget() == &bar && QApplication::activeWindow() == &panel.widget() &&
           x.input_focus() == x_window(panel);
  };
  // The arrow that raises the value, at the bar's right end.
  const int arrow = bar.height() / 2;
  answer_with_a_click = true;
  click_at(bar.mapToGlobal(QPoint(bar.width() - arrow, arrow)));
  ASSERT_TRUE(wait_for_answer(2)) << "the report after the click was not answered";
  EXPECT_EQ(bar.Value(), 6);
  EXPECT_TRUE(QTest::qWaitFor(bar_has_the_keyboard, kSettleMs))
      << "the keyboard is with "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                      : "no widget");

  // The next key goes to the bar through the X server.
  answer_with_a_click = false;
  user({"key", "Right"});
  ASSERT_TRUE(wait_for_answer(3)) << "the arrow key did not reach the bar";
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_TRUE(QTest::qWaitFor(bar_has_the_keyboard, kSettleMs));
}

// Return on the introduction presses START, which has the keyboard when the
// window opens, as Space does.
TEST_F(UnderWindowManager, ReturnOnTheIntroductionRunsStart) {
  Program program(x);
  int reports = 0;
  program.host.set_message_box_handler([&](const std::string&) { ++reports; });
  program.expect_introduction_to_fill_the_screen();
  const xcb_window_t intro = x_window(program.host.intro_form());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return QApplication::focusWidget() == &program.host.start_button() &&
               x.input_focus() == intro;
      },
      kSettleMs))
      << "START does not have the keyboard when the introduction opens";
  user({"key", "Return"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, kSettleMs)) << "START did not run";
  EXPECT_TRUE(program.host.moon_form().Visible());
}

// Save picture under Greek: the program's question first, then Qt's own file
// dialog (the desktop here offers none of its own), every word of which is
// Greek: its labels, buttons, tooltips, the names screen readers hear, the
// list's columns and its menus.
TEST_F(UnderWindowManager, TheSaveDialogSpeaksGreek) {
  const platform::QtLanguage greek(platform::Language::greek);
  QtHost host;
  host.set_end_program_handler([] {});
  MoonshadeApp app(host);
  app.open_classroom(true);
  platform::QtClassroomWindow& window = host.classroom_window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kSettleMs));

  std::vector<std::string> english;
  bool file_dialog_seen = false;
  auto not_greek = [&](const QString& text) {
    QString words = text;
    words.remove(QLatin1Char('&'));
    if (words.trimmed().isEmpty() || words.startsWith(QLatin1Char('/'))) return;
    const bool greek_letter = std::any_of(words.begin(), words.end(), [](QChar c) {
      return c.unicode() >= 0x0370 && c.unicode() <= 0x03FF;
    });
    if (!greek_letter) english.push_back(words.toStdString());
  };
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      if (!files->isActiveWindow()) return;
      file_dialog_seen = true;
      not_greek(files->windowTitle());
      for (const QLabel* label : files->findChildren<QLabel*>())
        if (label->isVisible()) not_greek(label->text());
      for (const QAbstractButton* button : files->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        not_greek(button->text());
        not_greek(button->toolTip());
        not_greek(button->accessibleName());
      }
      for (const QTreeView* view : files->findChildren<QTreeView*>())
        for (int column = 0; column < view->model()->columnCount(); ++column)
          not_greek(view->model()->headerData(column, Qt::Horizontal).toString());
      for (const QAction* action : files->findChildren<QAction*>()) not_greek(action->text());
      files->reject();
    } else if (auto* ask = qobject_cast<QDialog*>(modal)) {
      if (ask->isActiveWindow()) ask->accept();
    }
  });
  answer.start();
  window.save_picture();
  answer.stop();
  EXPECT_TRUE(file_dialog_seen) << "no file dialog was shown";
  EXPECT_TRUE(english.empty()) << "in English: " << ::testing::PrintToString(english);
}

}  // namespace
}  // namespace moonshade

// The tests need the X platform; under_openbox.sh provides it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::cerr << "Run these tests through under_openbox.sh, which starts an X server and a "
                 "window manager for them.\n";
    return 1;
  }
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
