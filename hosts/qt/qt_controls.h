// Qt widgets behind the platform's windows and controls. Positions and sizes
// are in twips, converted with the primary screen's logical DPI (15 twips per
// pixel at 96 DPI).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "hosts/qt/qt_canvas.h"
#include "platform/windows.h"

namespace moonshade::platform {

// Twips per device-independent pixel of the primary screen.
double twips_per_pixel();
int twips_to_pixels(int twips);
int pixels_to_twips(int pixels);
// A rectangle given in twips, in pixels.
QRect twips_rect(int left, int top, int width, int height);

// A DejaVu Sans font (it has Greek) at `points`.
QFont sans_font(double points, bool bold = false, bool italic = false);
// The small text of controls for which no font is given: DejaVu Sans
// Condensed where it is installed, else DejaVu Sans, so that read-outs fit
// their designed widths.
QFont control_font();

// The frame a window manager puts around the program's windows, as last seen
// on any of them. A window it has not framed yet is placed with these
// margins, so that it is already the right size when it is first drawn.
struct FrameMargins {
  QMargins last_seen;
};

// A top-level window whose client area is a drawing surface. Left, Top,
// Width and Height describe the whole window, frame included.
//
// A window manager frames a window only after it is shown, and under X11 the
// frame's size arrives a little later still. The window is placed with the
// margins known or guessed; once shown, it watches for its frame for a short
// while and, should the margins differ, places its client area again so that
// the outer rectangle is the one asked for. Without a window manager
// (offscreen, or a bare X server) the client area is the whole rectangle.
class QtForm : public Form {
 public:
  // `frames`, when given, is shared by the program's windows and outlives
  // them.
  QtForm(const std::string& caption, QColor background, FrameMargins* frames = nullptr);

  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void Left(int twips) override;
  void Top(int twips) override;
  void Width(int twips) override;
  void Height(int twips) override;
  // Shows and raises the window, at the outer rectangle last placed, however
  // often it has been closed and shown again.
  void Show() override;
  bool Visible() const override { return window_->isVisible(); }
  std::string Caption() const override { return window_->windowTitle().toStdString(); }
  Canvas& canvas() override { return *window_; }

  QtCanvas& widget() { return *window_; }

 private:
  // The outer rectangle in pixels: the client area with the frame's margins.
  QRect frame() const;
  // Places the outer rectangle, in pixels.
  void place(const QRect& frame);
  // Watches a shown window for its frame, from now for a short while, and
  // places it again when the frame's margins are not those it was placed
  // with.
  void settle();
  void stop_settling();
  void check_frame();

  std::unique_ptr<QtCanvas> window_;
  FrameMargins* frames_;
  QMargins margins_;           // the margins the client area was placed with
  bool margins_seen_ = false;  // seen on this window, not guessed
  QRect placed_;               // the outer rectangle last asked for
  int checks_left_ = 0;        // while above 0 the frame is being watched
  QTimer settle_timer_;
};

class QtLabel : public QLabel, public Label {
 public:
  explicit QtLabel(QWidget* parent);
  void Caption(const std::string& text) override { setText(QString::fromStdString(text)); }
  std::string Caption() const override { return text().toStdString(); }
};

class QtTextBox : public QLineEdit, public TextBox {
 public:
  explicit QtTextBox(QWidget* parent);
  // Showing also repaints the window at once, so the box is on screen before
  // the caller goes on computing without returning to the event loop.
  void Visible(bool on) override;
  bool Visible() const override { return isVisible(); }
  void Text(const std::string& text) override { setText(QString::fromStdString(text)); }
  std::string Text() const override { return text().toStdString(); }
};

// A push button. Return and Enter press the button that has the keyboard, as
// Space does (outside a dialog Qt leaves them to the window).
class QtButton : public QPushButton, public Button {
 public:
  QtButton(const std::string& caption, QWidget* parent);
  std::string Caption() const override { return text().toStdString(); }
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> handler_;
};

// A horizontal scroll bar. Its change handler runs once the user has
// changed the value: after an arrow or track click, a key, the wheel, or at
// the end of a drag of the thumb (not at every step of the drag). It runs
// from the event loop, after the input event that caused it, with any
// auto-repeat of a held arrow stopped, so a modal box in the handler cannot
// be followed by further steps. Its value is its model's
// (platform/controls.h): the bar tells the model where the user has put it,
// and the model says whether that is a change. Screen readers hear the bar's
// name and its value in words.
class QtScrollBar : public QScrollBar, public ScrollBar {
 public:
  QtScrollBar(const BarDesign& design, QWidget* parent);
  int Value() const override { return model_.value.value(); }
  void Value(int new_value) override;
  int Min() const override { return model_.value.min(); }
  int Max() const override { return model_.value.max(); }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void spoken(const std::string& name, const std::string& value) override;

 protected:
  // A bar with the keyboard is outlined in the highlight colour, so that the
  // user sees which bar the arrow keys move.
  void paintEvent(QPaintEvent* event) override;

 private:
  // Runs the handler, from the event loop, when the user's move was a change.
  void user_moved(bool changed);
  BarModel model_;
  std::function<void()> handler_;
  bool setting_ = false;  // a programmatic change is under way
  bool pending_ = false;  // a handler run is queued
};

}  // namespace moonshade::platform
