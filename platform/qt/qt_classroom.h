// The classroom view's window in Qt: two Moon pictures side by side with
// their read-outs, the lobe charts and the position diagram, a slider and a
// number box for each value, presets, the guide, and saving or copying the
// picture. F11 toggles full screen, Ctrl+S saves, Ctrl+C copies.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/classroom.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_controls.h"

namespace moonshade::platform {

class QtPicture : public QtCanvas, public Picture {
 public:
  QtPicture(QColor background, QWidget* parent);
  Canvas& canvas() override { return *this; }
  int pixel_width() const override;
  int pixel_height() const override;
  // Runs when the widget gets a new size.
  void on_resized(std::function<void()> handler) { resized_ = std::move(handler); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void()> resized_;
};

// A slider whose focus shows as an outline in the highlight colour.
class QtFocusSlider : public QSlider {
 public:
  explicit QtFocusSlider(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtSetting : public QWidget, public Setting {
 public:
  explicit QtSetting(QWidget* parent);
  int Value() const override { return value_; }
  void Value(int value) override;
  void describe(const SettingDesign& design, const SettingTexts& texts) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

  // The size of its texts, the title in bold.
  void set_text_points(double points);
  QSlider& slider() { return *slider_; }
  QDoubleSpinBox& box() { return *box_; }

 private:
  void show_value();
  void user_sets(int value);

  SettingDesign design_{0, 0, 0, 1, 1.0, 0};
  int value_ = 0;
  bool setting_ = false;
  QLabel* title_;
  QLabel* low_;
  QLabel* high_;
  QtFocusSlider* slider_;
  QDoubleSpinBox* box_;
  std::function<void()> handler_;
};

class QtChoice : public QWidget, public Choice {
 public:
  explicit QtChoice(QWidget* parent);
  int Value() const override;
  void Value(int value) override;
  void describe(const std::string& title, const std::vector<std::string>& options,
                const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  QComboBox& box() { return *box_; }

 private:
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
  std::function<void()> handler_;
};

class QtClassroomWindow : public QWidget, public ClassroomWindow {
 public:
  // What a saved picture shows.
  enum class Part { kWholeView, kMoonA, kMoonB };

  QtClassroomWindow();
  ~QtClassroomWindow() override;

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Caption(const std::string& text) override;
  void on_close(std::function<void()> handler) override { close_ = std::move(handler); }
  void on_resize(std::function<void()> handler) override { resize_ = std::move(handler); }

  ClassroomForm form();
  // The form with other pictures for the two Moons.
  ClassroomForm form_with(Picture& moon_a, Picture& moon_b);

  // The picture of `part` at `size` pixels (an empty size: the window's own
  // size), drawn at that size.
  QImage picture(Part part, QSize size = {});
  // Writes it to `path` in the format its suffix names; false with `error`
  // set when that fails.
  bool save_picture(const QString& path, Part part, QSize size, QString* error);
  // Asks where and what to save, then saves.
  void save_dialog();
  void copy_picture();

  QtPicture& moon_a() { return *moon_a_; }
  QtPicture& moon_b() { return *moon_b_; }
  QtPicture& positions() { return *positions_; }
  QtPicture& curve() { return *curve_; }
  QtPicture& profile() { return *profile_; }
  QtChoice& law_a() { return *law_a_; }
  QtSetting& glossiness_a() { return *glossiness_a_; }
  QtSetting& glossiness_b() { return *glossiness_b_; }
  QtSetting& intensity() { return *intensity_; }
  QtSetting& angle() { return *angle_; }
  QLabel& readout_a() { return *readout_a_; }
  QLabel& readout_b() { return *readout_b_; }
  QtAction& preset_mirror() { return *mirror_; }
  QCheckBox& guide_switch() { return *guide_switch_; }
  QLabel& guide() { return *guide_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void schedule_redraw();

  QtPicture* moon_a_;
  QtPicture* moon_b_;
  QtPicture* lobe_a_;
  QtPicture* lobe_b_;
  QtPicture* positions_;
  QtPicture* curve_;
  QtPicture* profile_;
  QtLabel* title_a_;
  QtLabel* title_b_;
  QtLabel* readout_a_;
  QtLabel* readout_b_;
  QtSetting* glossiness_a_;
  QtSetting* glossiness_b_;
  QtSetting* intensity_;
  QtSetting* angle_;
  QtChoice* law_a_;
  QtChoice* law_b_;
  QtAction* mirror_;
  QtAction* polished_;
  QtAction* rough_;
  QtAction* low_light_;
  QCheckBox* guide_switch_;
  QtLabel* guide_;
  QtLabel* notices_;
  QPushButton* save_;
  std::function<void()> close_, resize_;
  ClassroomPainter painter_;
  bool redraw_pending_ = false;
  double text_points_ = 11.0;
};

}  // namespace moonshade::platform
