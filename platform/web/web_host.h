// The browser platform: the program's windows as panels of one page, each a
// title bar over a canvas, with the controls placed on them as on the
// desktop; the classroom view as a panel that fills the page; the message
// box as a modal dialog of the page.
//
// Every drawing surface is a PixelCanvas whose pixels reach the page's
// canvas once per picture (WebCanvas::present), after the handler that drew
// them, or before a message box opens. Each window's canvas calls are also
// hashed (CallHash), so that a test can compare them with the recording
// platform's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/call_hash.h"
#include "platform/classroom.h"
#include "platform/language.h"
#include "platform/raster/pixel_canvas.h"
#include "platform/window_access.h"
#include "platform/windows.h"

namespace moonshade::platform {

// The page's CSS pixels: 15 twips each, as a screen at 96 dots an inch.
constexpr int kWebTwipsPerPixel = 15;

// The browser's text engine behind a pixel canvas's Print and TextWidth. A
// text's coverage is kept for the next pictures: the charts print the same
// labels every time.
class WebTextRaster : public TextRaster {
 public:
  double advance(const std::string& text, double pixel_size) override;
  const Mask& mask(const std::string& text, double pixel_size) override;

 private:
  std::map<std::pair<std::string, double>, Mask> masks_;
  std::map<std::pair<std::string, double>, double> advances_;
};

class WebPage;

// A drawing surface of the page: its pixels follow the size of its canvas
// element in device pixels, learnt before the first drawing after the
// element has changed size.
class WebCanvas : public PixelCanvas {
 public:
  WebCanvas(WebPage& page, int id, Colour background);

  int id() const { return id_; }
  // The element may have a new size: it is read again before the next
  // drawing.
  void size_may_change() { size_known_ = false; }
  // Brings the pixels to the element's size (keeping what was drawn).
  void follow_size();
  // The text's size in points (at 96 dots an inch to the CSS pixel).
  void set_text_points(double points);
  double css_width() const { return css_width_; }
  double css_height() const { return css_height_; }
  // Puts the pixels on the page when they have changed since last time.
  void present();

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void Print(const std::string& text) override;
  float TextWidth(const std::string& text) override;
  ShownRows shown_rows() override;

 private:
  int id_;
  bool size_known_ = false;
  double ratio_ = 1.0;
  double text_points_ = 10.0;
  double css_width_ = 0.0, css_height_ = 0.0;
  std::uint64_t presented_ = ~std::uint64_t{0};
};

// The page's elements as the program knows them: their numbers, the input
// each one reports, and the drawing surfaces to put on the page.
class WebPage {
 public:
  using Input = std::function<void(int what, double value)>;

  // Asks the page whether the windows' canvas calls are to be hashed (for
  // its tests; nothing is spent on it otherwise).
  WebPage();
  bool hashes_calls() const { return hash_calls_; }

  // A new element of `kind` in `parent` (-1: the page).
  int make(int kind, int parent, const std::string& dom_id, const std::string& text = {});
  void on_input(int id, Input input);
  // The user's input, from the page.
  void input(int id, int what, double value);

  void add_surface(WebCanvas& canvas) { surfaces_.push_back(&canvas); }
  // Every surface whose pixels changed goes to the page.
  void present_all();
  // The browser window's size changed: every surface reads its size again.
  void sizes_may_change();

  WebTextRaster& text() { return text_; }

  // Runs whenever a window shows or hides.
  void on_windows_change(std::function<void()> listener) { windows_change_ = std::move(listener); }
  void windows_changed() {
    if (windows_change_) windows_change_();
  }

 private:
  bool hash_calls_;
  std::function<void()> windows_change_;
  int next_id_ = 0;
  std::vector<Input> inputs_;
  std::vector<WebCanvas*> surfaces_;
  WebTextRaster text_;
};

class WebForm : public Form {
 public:
  WebForm(WebPage& page, const std::string& dom_id, const std::string& caption, Colour background);
  int id() const { return id_; }

  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Left(int twips) override;
  void Top(int twips) override;
  void Width(int twips) override;
  void Height(int twips) override;
  void Show() override;
  bool Visible() const override { return visible_; }
  // Hides the panel (its close button, or the end of the program).
  void Hide();
  // Whether it takes input.
  void usable(bool on);
  std::string Caption() const override { return caption_; }
  Canvas& canvas() override { return drawn_on_; }

  WebCanvas& surface() { return canvas_; }
  CallHash& calls() { return hashing_.hash(); }

 private:
  void place();

  WebPage& page_;
  int id_;
  std::string caption_;
  bool usable_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = false;
  WebCanvas canvas_;
  HashingCanvas hashing_;
  // The canvas the program draws on: through the hash when the page asks
  // for it, else straight onto the pixels.
  Canvas& drawn_on_;
};

class WebLabel : public Label {
 public:
  WebLabel(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  void Caption(const std::string& text) override;
  std::string Caption() const override { return text_; }
  // Screen readers announce its changes once they have settled.
  void live();

 private:
  int id_;
  std::string text_;
};

class WebTextBox : public TextBox {
 public:
  WebTextBox(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  void Visible(bool on) override;
  bool Visible() const override { return visible_; }
  void Text(const std::string& text) override;
  std::string Text() const override { return text_; }

 private:
  int id_;
  bool visible_ = false;
  std::string text_;
};

class WebButton : public Button {
 public:
  WebButton(WebPage& page, int parent, const std::string& dom_id, const std::string& caption);
  int id() const { return id_; }
  std::string Caption() const override { return caption_; }
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  int id_;
  std::string caption_;
  std::function<void()> handler_;
};

// A horizontal scroll bar whose handler runs once the user has changed its
// value: an arrow, the track, a key, or the end of a drag of the thumb.
class WebScrollBar : public ScrollBar {
 public:
  WebScrollBar(WebPage& page, int parent, const std::string& dom_id, const BarDesign& design);
  int id() const { return id_; }
  int Value() const override { return value_; }
  void Value(int value) override;
  int Min() const override { return design_.min; }
  int Max() const override { return design_.max; }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void spoken(const std::string& name, const std::string& value) override;

 private:
  void user_sets(int value);

  int id_;
  BarDesign design_;
  int value_;
  std::string name_, value_text_;
  std::function<void()> handler_;
};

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
  const std::string& spoken() const { return spoken_; }
  bool Enabled() const override { return enabled_; }
  void Enabled(bool enabled) override;

 private:
  void show_value();

  int id_;
  SettingValue value_;
  bool enabled_ = true;
  std::string name_, spoken_;
  std::function<void()> handler_;
};

class WebChoice : public Choice {
 public:
  WebChoice(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  int Value() const override { return value_; }
  void Value(int value) override;
  void describe(const std::string& title, const std::vector<std::string>& options,
                const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  void show();

  int id_;
  int value_ = 0;
  std::string title_, options_;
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
  std::function<void()> handler_;
};

class WebToggle : public Toggle {
 public:
  WebToggle(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  bool On() const override { return on_; }
  void On(bool on) override;
  void texts(const std::string& caption, const std::string& tooltip) override;
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  int id_;
  bool on_ = false;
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

class WebHost : public Host {
 public:
  // Makes every window (hidden) with its controls at their designed places,
  // speaking `language`.
  WebHost(WebPage& page, Language language);
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The page's modal dialog, with the pictures drawn so far on the page
  // first; while `acknowledge_messages` is set, the text is only kept.
  void message_box(const std::string& text) override;
  std::string format_number(double value, std::string_view pattern) const override;
  int screen_width_twips() const override;
  int screen_height_twips() const override;
  void end_program() override;
  std::string translate(const Text& text) const override;

  IntroductionForm EISAGOGI() override;
  Form& polygoniki() override { return moon_; }
  ControlsForm rithmisi() override;
  Form& positioning() override { return position_; }
  Form& glossichart() override { return chart_; }
  ClassroomForm classroom() override;
  WebClassroomWindow& classroom_window();
  WebScrollBar& glossiness_bar() { return glossiness_; }

  // The browser window has a new size.
  void resized();
  // The hashes of each window's canvas calls, as JSON (all of no calls
  // unless the page asked for hashing), and a fresh start for them.
  std::string call_hashes();
  void reset_call_hashes();
  // Which windows are open now.
  OpenWindows open_windows() const;
  // Message box texts so far.
  const std::vector<std::string>& messages() const { return messages_; }
  bool acknowledge_messages = false;

 private:
  // The five windows under the names their calls' hashes go by, in order.
  std::array<std::pair<const char*, WebForm*>, 5> named_windows();
  // Only the windows that can be seen take input.
  void follow_windows();

  WebPage& page_;
  Language language_;
  std::vector<std::string> messages_;

  WebForm intro_;
  WebLabel intro_label1_, intro_label2_;
  WebButton start_, classroom_button_;

  WebForm moon_;

  WebForm panel_;
  WebScrollBar apostash_, glossiness_, zthesis_;
  WebLabel label1_, label2_, label5_;
  WebTextBox text1_;
  WebButton end_;

  WebForm position_;
  WebForm chart_;
  std::unique_ptr<WebClassroomWindow> classroom_;
};

// The translation of `text` into `language`, or its English source.
std::string web_translation(Language language, const Text& text);

}  // namespace moonshade::platform
