// The classroom view's window in Qt. The application works out where every
// part goes (a ViewLayout); the window only puts its widgets there, in a
// view that scrolls when the arrangement is larger than the window. It opens
// fitted to the screen's free area, shows the keyboard's place with a thick
// ring in the highlight colour, and tells screen readers of new read-outs
// once they have settled. F11 toggles full screen, Ctrl+S saves a picture,
// Ctrl+C copies the view, M shows the Moons alone or everything again.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/qt/qt_canvas.h"
#include "hosts/qt/qt_controls.h"
#include "platform/classroom.h"

namespace moonshade::platform {

// The DejaVu Sans font at `pixels` device-independent pixels.
QFont view_font(double pixels, bool bold = false);

// Tells screen readers of a change to `object`: through QAccessible, unless
// another way is given (one that also notes what was told).
using Announce = std::function<void(QObject* object, QAccessible::Event change)>;
void tell_screen_readers(QObject* object, QAccessible::Event change);

class QtPicture : public QtCanvas, public Picture {
 public:
  QtPicture(QColor background, QWidget* parent);
  Canvas& canvas() override { return *this; }
  int pixel_width() const override;
  int pixel_height() const override;
  void text_pixels(double pixels) override { set_text_pixels(pixels); }
  void background(Colour colour) override;
  void description(const std::string& text) override;
};

// A label whose new text a screen reader hears once it has stopped
// changing: `delay` after the last change (so not at every step of a drag).
class QtReadout : public QtLabel {
 public:
  explicit QtReadout(QWidget* parent);
  void Caption(const std::string& text) override;
  std::string Caption() const override { return QtLabel::Caption(); }
  void set_announcement_delay(int ms) { timer_.setInterval(ms); }
  void set_announce(Announce announce) { announce_ = std::move(announce); }

 private:
  QTimer timer_;
  Announce announce_ = tell_screen_readers;
};

class QtSetting : public QWidget, public Setting {
 public:
  explicit QtSetting(QWidget* parent);
  int Value() const override { return value_.value(); }
  void Value(int value) override;
  void describe(const SettingDesign& design, const SettingTexts& texts) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void value_text(const std::string& text) override;
  // Greys the title, slider, box and ends together: a disabled widget takes
  // no focus, no pointer and tells screen readers it is unavailable.
  bool Enabled() const override { return value_.enabled(); }
  void Enabled(bool enabled) override {
    value_.enable(enabled);
    setEnabled(enabled);
  }
  void set_announce(Announce announce) { announce_ = std::move(announce); }

  QLabel& title() { return *title_; }
  QSlider& slider() { return *slider_; }
  QDoubleSpinBox& box() { return *box_; }
  QLabel& low() { return *low_; }
  QLabel& high() { return *high_; }

 private:
  void show_value();
  void user_changed(bool changed);

  SettingValue value_;
  bool setting_ = false;
  QLabel* title_;
  QSlider* slider_;
  QDoubleSpinBox* box_;
  QLabel* low_;
  QLabel* high_;
  std::function<void()> handler_;
  Announce announce_ = tell_screen_readers;
};

class QtChoice : public QWidget, public Choice {
 public:
  explicit QtChoice(QWidget* parent);
  int Value() const override { return value_.chosen(); }
  void Value(int value) override;
  void describe(const std::string& title, const std::vector<std::string>& options,
                const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  QLabel& title() { return *title_; }
  QComboBox& box() { return *box_; }

 private:
  ChoiceValue value_;
  QLabel* title_;
  QComboBox* box_;
  bool setting_ = false;
  std::function<void()> handler_;
};

class QtAction : public QPushButton, public Action {
 public:
  explicit QtAction(QWidget* parent);
  void texts(const std::string& caption, const std::string& tooltip) override;
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  ActionState state_;
  std::function<void()> handler_;
};

// A button that stays pressed while it is on.
class QtToggle : public QPushButton, public Toggle {
 public:
  explicit QtToggle(QWidget* parent);
  bool On() const override { return state_.pressed(); }
  void On(bool on) override;
  void texts(const std::string& caption, const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  ActionState state_{true};
  std::function<void()> handler_;
};

// A ring around the control that has the keyboard, thick enough to be seen
// from the back of a classroom, in the highlight colour.
class QtFocusRing : public QWidget {
 public:
  static constexpr int kWidth = 3;
  explicit QtFocusRing(QWidget* view);
  // Follows the control that has the keyboard (none: hidden).
  void follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtClassroomWindow : public QWidget, public ClassroomWindow {
 public:
  // What a saved picture shows.
  enum class Part { kWholeView, kMoonsWithReadouts, kMoonA, kMoonB };

  QtClassroomWindow();
  ~QtClassroomWindow() override;

  // The first time, fitted to the free area of its screen, frame included
  // (maximised where the view can fill that area), unless the program has
  // given it a size before.
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Caption(const std::string& text) override;
  void on_close(std::function<void()> handler) override { close_ = std::move(handler); }
  void on_resize(std::function<void()> handler) override { resize_ = std::move(handler); }
  double view_width() const override;
  double view_height() const override;
  double pixel_ratio() const override;
  double text_width(const std::string& text, double pixels, bool bold) const override;
  void arrange(const ViewLayout& layout) override;
  // The command line, which opens the same view: the desktop program has no
  // address of its own.
  void copy_link(const std::string& query, const std::string& command_line) override;
  void colours(const ViewColours& colours) override;
  bool saves_pictures() const override { return !copy_; }
  // Asks where and what to save, then saves.
  void save_picture() override;

  ClassroomForm form();
  // The form with other pictures for the two Moons.
  ClassroomForm form_with(Picture& moon_a, Picture& moon_b);

  // The picture of `part` at `size` pixels (an empty size: the view's size
  // on the screen, in its device pixels), drawn at that size; a null image,
  // nothing drawn, when its pixels would be more than a picture may have
  // (platform/picture_size.h).
  QImage picture(Part part, QSize size = {}, int scale = 1);
  // The size in pixels of that picture, worked out without drawing it.
  QSize picture_size(Part part, QSize size = {}, int scale = 1) const;
  // Writes it to `path` in the format its suffix names; false with `error`
  // set when that fails, or when the picture would be too large (then
  // before anything is drawn).
  bool save_picture(const QString& path, Part part, QSize size, QString* error);
  void copy_picture();
  // How the settings and read-outs tell screen readers of their changes.
  void set_announce(const Announce& announce);

  // The arrangement last put in place, and the widget of each of its
  // elements by name (null for a name it does not know).
  const ViewLayout& layout() const { return layout_; }
  QWidget* element(const std::string& name) const;
  // The area the view's widgets sit in, and the scrolling around it.
  QWidget& view() { return *view_; }
  QScrollArea& scroll_area() { return *scroll_; }

  QtPicture& moon_a() { return *moon_a_; }
  QtPicture& moon_b() { return *moon_b_; }
  QtPicture& positions() { return *positions_; }
  QtPicture& curve() { return *curve_; }
  QtPicture& profile() { return *profile_; }
  QtPicture& phase() { return *phase_; }
  QtChoice& law_a() { return *law_a_; }
  QtChoice& law_b() { return *law_b_; }
  QtSetting& glossiness_a() { return *glossiness_a_; }
  QtSetting& glossiness_b() { return *glossiness_b_; }
  QtSetting& intensity() { return *intensity_; }
  QtSetting& angle() { return *angle_; }
  QtReadout& readout_a() { return *readout_a_; }
  QtReadout& readout_b() { return *readout_b_; }
  QtAction& preset_mirror() { return *mirror_; }
  QtAction& save_action() { return *save_; }
  QtAction& copy_link_action() { return *copy_link_; }
  QtToggle& guide_switch() { return *guide_switch_; }
  QtToggle& moons_only() { return *moons_only_; }
  QtToggle& bright_room() { return *bright_room_; }
  QLabel& guide() { return *guide_; }
  QtFocusRing& focus_ring() { return *ring_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A window drawn apart, never shown, for a picture at another size: its
  // view is `size` pixels, each `scale` device pixels across and down.
  struct CopyOf {};
  QtClassroomWindow(CopyOf, QSize size, int scale);
  void build();
  // The window, frame included, within the free area of its screen.
  void fit_to_screen();
  void schedule_relayout();
  int copy_scale_ = 1;

  QScrollArea* scroll_;
  QWidget* view_;
  QtPicture* moon_a_;
  QtPicture* moon_b_;
  QtPicture* lobe_a_;
  QtPicture* lobe_b_;
  QtPicture* positions_;
  QtPicture* curve_;
  QtPicture* profile_;
  QtPicture* phase_;
  QtLabel* phase_readout_;
  QtLabel* title_a_;
  QtLabel* title_b_;
  QtReadout* readout_a_;
  QtReadout* readout_b_;
  QtSetting* glossiness_a_;
  QtSetting* glossiness_b_;
  QtSetting* intensity_;
  QtSetting* angle_;
  QtChoice* law_a_;
  QtChoice* law_b_;
  QtChoice* seen_from_;
  QtAction* mirror_;
  QtAction* polished_;
  QtAction* rough_;
  QtAction* low_light_;
  QtAction* full_moon_;
  QtAction* save_;
  QtAction* copy_link_;
  QtToggle* guide_switch_;
  QtToggle* moons_only_;
  QtToggle* bright_room_;
  QtLabel* guide_;
  QtLabel* notices_;
  QtFocusRing* ring_;
  std::vector<std::pair<std::string, QWidget*>> elements_;
  std::function<void()> close_, resize_;
  ClassroomPainter painter_;
  ViewLayout layout_;
  bool relayout_pending_ = false;
  bool fitted_ = false;
  // A copy's view size; an empty size for the window on the screen.
  bool copy_ = false;
  QSize copy_size_;
};

}  // namespace moonshade::platform
