// The classroom view in the page: a panel that fills it, with its pictures
// and controls as elements the page puts where the arrangement says.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/web/web_controls.h"
#include "platform/classroom.h"

namespace moonshade::platform {

// The classroom view's pictures, controls and window.
class WebPicture : public Picture {
 public:
  WebPicture(WebPage& page, int parent, const std::string& dom_id, Colour background);
  Canvas& canvas() override { return canvas_; }
  int pixel_width() const override;
  int pixel_height() const override;
  void text_pixels(double pixels) override;
  void background(Colour colour) override;
  void description(const std::string& text) override;
  int id() const { return canvas_.id(); }
  WebCanvas& surface() { return canvas_; }
  const std::string& described() const { return description_; }

 private:
  // Its size is read from the page when asked for.
  mutable WebCanvas canvas_;
  std::string description_;
};

class WebSetting : public Setting {
 public:
  WebSetting(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  // The slider's position.
  int position() const { return value_.position(); }
  int Value() const override { return value_.value(); }
  void Value(int value) override;
  void describe(const SettingDesign& design, const SettingTexts& texts) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void value_text(const std::string& text) override;
  const std::string& spoken() const { return value_.spoken.words(); }
  bool Enabled() const override { return value_.enabled(); }
  void Enabled(bool enabled) override;

 private:
  void show_value();

  int id_;
  SettingValue value_;
  std::function<void()> handler_;
};

class WebChoice : public Choice {
 public:
  WebChoice(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  int Value() const override { return value_.chosen(); }
  void Value(int value) override;
  void describe(const std::string& title, const std::vector<std::string>& options,
                const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  void show();

  int id_;
  ChoiceValue value_;
  std::function<void()> handler_;
};

class WebAction : public Action {
 public:
  WebAction(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  void texts(const std::string& caption, const std::string& tooltip) override;
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  int id_;
  ActionState state_;
  std::function<void()> handler_;
};

class WebToggle : public Toggle {
 public:
  WebToggle(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  bool On() const override { return state_.pressed(); }
  void On(bool on) override;
  void texts(const std::string& caption, const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  int id_;
  ActionState state_{true};
  std::function<void()> handler_;
};

// The classroom view: a panel that fills the page, a title bar and the view,
// whose parts the page puts where the application's arrangement says.
class WebClassroomWindow : public ClassroomWindow {
 public:
  explicit WebClassroomWindow(WebPage& page);
  void Show() override;
  bool Visible() const override { return visible_; }
  void Caption(const std::string& text) override;
  void on_close(std::function<void()> handler) override { close_ = std::move(handler); }
  void on_resize(std::function<void()> handler) override { resize_ = std::move(handler); }
  double view_width() const override;
  double view_height() const override;
  double pixel_ratio() const override;
  double text_width(const std::string& text, double pixels, bool bold) const override;
  void arrange(const ViewLayout& layout) override;
  void colours(const ViewColours& colours) override;
  bool saves_pictures() const override { return false; }
  void save_picture() override {}
  // The page's address with `query`.
  void copy_link(const std::string& query, const std::string& command_line) override;

  ClassroomForm form();
  // The browser window, or the view's inside, may have a new size: the view
  // is arranged again when its inside has changed since the last time.
  void page_resized();
  // The page's number of an element of the arrangement, or -1.
  int element_id(std::string_view name);

 private:
  struct Inside {
    double width = 0, height = 0, ratio = 0;
    bool operator==(const Inside&) const = default;
  };
  Inside inside() const;

  WebPage& page_;
  int id_;
  bool visible_ = false;
  std::function<void()> close_, resize_;
  // The inside the last arrangement was made for.
  Inside arranged_{};
  // Widths of texts measured so far: the arrangement asks for the same ones
  // every time.
  mutable std::map<std::tuple<std::string, double, bool>, double> widths_;

 public:
  WebPicture moon_a, moon_b, lobe_a, lobe_b, positions, curve, profile, phase;
  WebLabel title_a, title_b, readout_a, readout_b, guide, notices, phase_readout;
  WebSetting glossiness_a, glossiness_b, intensity, angle;
  WebChoice law_a, law_b, seen_from;
  WebAction mirror, polished, rough, low_light, full_moon, save, copy_link_action;
  WebToggle guide_switch, moons_only, bright_room;
};

}  // namespace moonshade::platform
