// A recording implementation of the platform for tests: every canvas call
// is logged with its arguments, every message box text is kept, and the
// screen size is whatever the test says.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/call_hash.h"
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/classroom.h"
#include "platform/messages.h"
#include "platform/observed_canvas.h"
#include "platform/windows.h"

namespace moonshade::platform {

// The recording platform's pixels: 15 twips a pixel, as at 96 dots an inch.
constexpr int kTwipsPerPixel = 15;

// One logged canvas call: its name, its numeric arguments in order, and its
// text for Print.
struct CanvasCall {
  std::string name;
  std::vector<double> args;
  std::string text;
};

// The hash of logged calls: the same as a HashingCanvas gives for the calls
// that were logged.
CallHash hash_calls(const std::vector<CanvasCall>& calls);

// The surface under a recording canvas: it keeps its settings as every
// surface does and draws nothing.
class RecordingSurface : public StatefulCanvas {
 public:
  // The height of the picture the canvas stands for, in pixels; its form
  // sets it from its own height.
  int picture_rows = 600;
  // Its width, likewise; text is measured across it.
  int picture_columns = 800;
  // The size of the text Print prints, in device pixels; at 0 (as a fresh
  // canvas has it) TextWidth gives 0, as a canvas that does not measure.
  double text_pixels = 0.0;

  void Cls() override {}
  void Line(float, float, float, float) override {}
  void Line(float, float, float, float, Colour) override {}
  void Circle(float, float, float, Colour) override {}
  void Print(const std::string&) override {}
  // The text's fixed_text_width at text_pixels, in user units across the
  // picture's columns.
  float TextWidth(const std::string& text) override;
  // The scale's y range on picture_rows rows: everything drawn is logged,
  // but only what lies there would be seen.
  ShownRows shown_rows() override;
};

// Logs each call it hears.
class CallLog : public CallObserver {
 public:
  std::vector<CanvasCall> calls;

  void heard(std::string_view name, std::span<const double> args, std::string_view text) override {
    calls.push_back({std::string(name), {args.begin(), args.end()}, std::string(text)});
  }
  // Calls named `name`, in order.
  std::vector<CanvasCall> calls_named(const std::string& name) const;
  void clear_log() { calls.clear(); }
};

// Keeps its settings as every surface does and logs each call, settings
// included, with the arguments it was given (as a HashingCanvas hashes them).
class RecordingCanvas : public CallLog, public Observed<RecordingSurface> {
 public:
  RecordingCanvas() : Observed<RecordingSurface>(static_cast<CallLog&>(*this)) {}
  // A copy has the log and the settings, and logs into its own log.
  RecordingCanvas(const RecordingCanvas& other)
      : CallLog(other),
        Observed<RecordingSurface>(static_cast<CallLog&>(*this),
                                   static_cast<const RecordingSurface&>(other)) {}
  RecordingCanvas& operator=(const RecordingCanvas& other) {
    CallLog::operator=(other);
    RecordingSurface::operator=(other);
    return *this;
  }
};

// Message boxes are recorded and return at once; numbers are formatted in
// the C locale (decimal point).
class RecordingMessages : public Messages {
 public:
  std::vector<std::string> texts;
  void message_box(const std::string& text) override { texts.push_back(text); }
  std::string format_number(double value, std::string_view pattern) const override;
};

// Formats like the platform's pattern formatting, with '.' as separator.
std::string format_number_c(double value, std::string_view pattern);

class RecordingForm : public Form {
 public:
  explicit RecordingForm(std::string caption) : caption_(std::move(caption)) {}
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Left(int twips) override { left_ = twips; }
  void Top(int twips) override { top_ = twips; }
  void Width(int twips) override {
    width_ = twips;
    canvas_.picture_columns = static_cast<int>(std::lround(twips / double{kTwipsPerPixel}));
  }
  void Height(int twips) override {
    height_ = twips;
    canvas_.picture_rows = static_cast<int>(std::lround(twips / double{kTwipsPerPixel}));
  }
  void Show() override {
    visible_ = true;
    ++show_count;
  }
  bool Visible() const override { return visible_; }
  std::string Caption() const override { return caption_; }
  Canvas& canvas() override { return canvas_; }
  RecordingCanvas& recording() { return canvas_; }
  int show_count = 0;

 private:
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = false;
  RecordingCanvas canvas_;
};

class RecordingLabel : public Label {
 public:
  explicit RecordingLabel(std::string text = {}) : text_(std::move(text)) {}
  void Caption(const std::string& text) override {
    text_ = text;
    caption_log.push_back(text);
  }
  std::string Caption() const override { return text_; }
  // Every caption set, in order.
  std::vector<std::string> caption_log;

 private:
  std::string text_;
};

class RecordingTextBox : public TextBox {
 public:
  void Visible(bool on) override;
  bool Visible() const override { return visible_; }
  void Text(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }
  // Every visibility change, in order.
  std::vector<bool> visibility_log;

 private:
  bool visible_ = false;
  std::string text_;
};

// Its value and words are the shared model's (platform/controls.h), as on
// every host.
class RecordingScrollBar : public ScrollBar {
 public:
  explicit RecordingScrollBar(const BarDesign& design) : model_(design) {}
  int Value() const override { return model_.value.value(); }
  void Value(int value) override { model_.value.set(value); }
  int Min() const override { return model_.value.min(); }
  int Max() const override { return model_.value.max(); }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void spoken(const std::string& name, const std::string& value) override {
    model_.spoken.tell(name, value);
  }
  // The user moves the bar to `value` (kept within range), gives it a number
  // (as a page reports one), or moves it by arrows or clicks on the track;
  // the change handler runs when the value changed.
  void user_sets(int value) { changed(model_.value.user_sets(value)); }
  void user_gives(double value) { changed(model_.value.user_gives(value)); }
  void user_steps(int count) { changed(model_.value.user_steps(count)); }
  void user_pages(int count) { changed(model_.value.user_pages(count)); }

  // What a screen reader was last told of the bar.
  const std::string& spoken_name() const { return model_.spoken.name(); }
  const std::string& spoken_value() const { return model_.spoken.words(); }

 private:
  void changed(bool changed) {
    if (changed && handler_) handler_();
  }
  BarModel model_;
  std::function<void()> handler_;
};

class RecordingButton : public Button {
 public:
  explicit RecordingButton(std::string caption) : caption_(std::move(caption)) {}
  std::string Caption() const override { return caption_; }
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }
  void click() {
    if (handler_) handler_();
  }

 private:
  std::string caption_;
  std::function<void()> handler_;
};

// A picture of the classroom view, of the size the test says.
class RecordingPicture : public Picture {
 public:
  RecordingPicture(int width = 400, int height = 300) : width(width), height(height) {}
  Canvas& canvas() override {
    canvas_.picture_rows = height;
    canvas_.picture_columns = width;
    return canvas_;
  }
  int pixel_width() const override { return width; }
  int pixel_height() const override { return height; }
  // Print's text on the picture takes this size, as on a host's picture.
  void text_pixels(double pixels) override {
    text_size = pixels;
    canvas_.text_pixels = pixels;
  }
  void background(Colour colour) override { back_colour = colour; }
  void description(const std::string& text) override { described = text; }
  RecordingCanvas& recording() { return canvas_; }
  int width, height;
  double text_size = 0;
  Colour back_colour = 0;
  std::string described;

 private:
  RecordingCanvas canvas_;
};

class RecordingSetting : public Setting {
 public:
  int Value() const override { return value_.value(); }
  void Value(int value) override { value_.set(value); }
  void describe(const SettingDesign& d, const SettingTexts& t) override {
    shown = t;
    value_.design(d);
    value_.spoken.name(t.name);
  }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void value_text(const std::string& text) override { value_.spoken.words(text); }
  bool Enabled() const override { return value_.enabled(); }
  void Enabled(bool enabled) override { value_.enable(enabled); }
  // The user moves the slider to `position`, or by `count` positions or
  // large steps; the handler runs when the value changed, as it does at
  // every step of a drag. A disabled setting is out of reach: nothing
  // changes.
  void user_slides_to(int position) { changed(value_.user_slides_to(position)); }
  void user_steps(int count) { changed(value_.user_steps(count)); }
  void user_pages(int count) { changed(value_.user_pages(count)); }
  // The user types `value` steps into the number box (kept within range), or
  // the number `shown` as the box shows it (value * design.shown).
  void user_types(int value) { changed(value_.user_sets(value)); }
  void user_types_shown(double shown) { changed(value_.user_types(shown)); }
  const SettingDesign& design() const { return value_.design(); }
  SettingTexts shown;
  // What a screen reader speaks for its value.
  const std::string& spoken() const { return value_.spoken.words(); }

 private:
  void changed(bool changed) {
    if (changed && handler_) handler_();
  }
  SettingValue value_;
  std::function<void()> handler_;
};

class RecordingChoice : public Choice {
 public:
  int Value() const override { return value_.chosen(); }
  void Value(int value) override { value_.set(value); }
  void describe(const std::string& t, const std::vector<std::string>& o,
                const std::string& tip) override {
    value_.describe(t, o, tip);
  }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  // The user picks option `value` (kept among the options); the handler runs
  // when it changed.
  void user_chooses(int value) {
    if (value_.user_chooses(value) && handler_) handler_();
  }
  const std::string& title() const { return value_.title(); }
  const std::string& tooltip() const { return value_.tooltip(); }
  const std::vector<std::string>& options() const { return value_.options(); }

 private:
  ChoiceValue value_;
  std::function<void()> handler_;
};

class RecordingAction : public Action {
 public:
  void texts(const std::string& c, const std::string& t) override { state_.texts(c, t); }
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }
  void click() {
    if (state_.user_clicks() && handler_) handler_();
  }
  const std::string& caption() const { return state_.caption(); }
  const std::string& tooltip() const { return state_.tooltip(); }

 private:
  ActionState state_;
  std::function<void()> handler_;
};

class RecordingToggle : public Toggle {
 public:
  bool On() const override { return state_.pressed(); }
  void On(bool on) override { state_.press(on); }
  void texts(const std::string& c, const std::string& t) override { state_.texts(c, t); }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  // The user presses it.
  void click() {
    if (state_.user_clicks() && handler_) handler_();
  }
  const std::string& caption() const { return state_.caption(); }
  const std::string& tooltip() const { return state_.tooltip(); }

 private:
  ActionState state_{true};
  std::function<void()> handler_;
};

// Text measured without a font: every character (code point) `advance`
// times the size wide, bold ones a tenth wider.
double fixed_text_width(const std::string& text, double pixels, bool bold, double advance = 0.55);

class RecordingClassroomWindow : public ClassroomWindow {
 public:
  void Show() override {
    visible_ = true;
    ++show_count;
  }
  bool Visible() const override { return visible_; }
  void Caption(const std::string& text) override { caption = text; }
  void on_close(std::function<void()> handler) override { close_ = std::move(handler); }
  void on_resize(std::function<void()> handler) override { resize_ = std::move(handler); }
  // The user closes the window through its frame.
  void user_closes();
  // The window's pictures got a new size.
  void resized() {
    if (resize_) resize_();
  }
  // The window gets a new size (device-independent pixels) and ratio.
  void resize(double width, double height, double ratio = 1.0) {
    view_w = width;
    view_h = height;
    ratio_ = ratio;
    resized();
  }
  double view_width() const override { return view_w; }
  double view_height() const override { return view_h; }
  double pixel_ratio() const override { return ratio_; }
  double text_width(const std::string& text, double pixels, bool bold) const override {
    return measure ? measure(text, pixels, bold) : fixed_text_width(text, pixels, bold);
  }
  void arrange(const ViewLayout& l) override {
    layout = l;
    ++arrange_count;
  }
  void colours(const ViewColours& c) override { colours_given = c; }
  bool saves_pictures() const override { return saves; }
  void save_picture() override { ++save_requests; }
  void copy_link(const std::string& query, const std::string& command_line) override {
    copied_query = query;
    copied_command_line = command_line;
  }

  std::string caption;
  int show_count = 0;
  double view_w = 1920, view_h = 1080;
  // A measure of text other than the fixed one.
  std::function<double(const std::string&, double, bool)> measure;
  ViewLayout layout;
  int arrange_count = 0;
  ViewColours colours_given{};
  bool saves = false;
  int save_requests = 0;
  // The last link copied, both forms.
  std::string copied_query, copied_command_line;

 private:
  bool visible_ = false;
  double ratio_ = 1.0;
  std::function<void()> close_, resize_;
};

// The classroom view's window and its controls.
struct RecordingClassroom {
  RecordingClassroomWindow window;
  RecordingPicture moon_a{640, 600}, moon_b{640, 600}, lobe_a, lobe_b, positions, curve, profile,
      phase;
  RecordingLabel title_a, title_b, readout_a, readout_b, guide, notices, phase_readout;
  RecordingSetting glossiness_a, glossiness_b, intensity, angle;
  RecordingChoice law_a, law_b, seen_from;
  RecordingAction mirror, polished, rough, low_light, full_moon, save, copy_link;
  RecordingToggle guide_switch, moons_only, bright_room;
  ClassroomPainter painter;

  ClassroomForm form();
};

// The whole platform with a fake screen size (in twips).
class RecordingHost : public Host {
 public:
  RecordingHost(int screen_width_twips = 12000, int screen_height_twips = 9000);

  std::vector<std::string> texts;
  bool ended = false;
  int screen_w, screen_h;

  void message_box(const std::string& text) override { texts.push_back(text); }
  std::string format_number(double value, std::string_view pattern) const override;
  int screen_width_twips() const override { return screen_w; }
  int screen_height_twips() const override { return screen_h; }
  void end_program() override { ended = true; }
  // The source text, or what `translator` makes of it when one is set.
  std::string translate(const Text& text) const override {
    return translator ? translator(text) : text.source;
  }
  std::function<std::string(const Text&)> translator;

  IntroductionForm EISAGOGI() override;
  Form& polygoniki() override { return moon; }
  ControlsForm rithmisi() override;
  Form& positioning() override { return position; }
  Form& glossichart() override { return chart; }
  ClassroomForm classroom() override { return classroom_view.form(); }

  // The five windows under the names their calls' hashes go by, in order.
  std::vector<std::pair<const char*, RecordingForm*>> named_windows();
  // The hashes of each window's calls logged so far (window_hashes_json).
  std::string logged_window_hashes();

  RecordingForm intro{kIntroductionCaption.source};
  RecordingLabel intro_label1, intro_label2;
  RecordingButton start{kStartCaption.source};
  RecordingButton classroom_button{kClassroomCaption.source};
  RecordingClassroom classroom_view;
  RecordingForm moon{kMoonCaption.source};
  RecordingForm panel{kControlsCaption.source};
  RecordingScrollBar apostash{kIntensityBar};
  RecordingScrollBar glossiness{kGlossinessBar};
  RecordingScrollBar zthesis{kAngleBar};
  RecordingLabel label1, label2, label5;
  RecordingTextBox text1;
  RecordingButton end{kEndCaption.source};
  RecordingForm position{kPositionCaption.source};
  RecordingForm chart{kGlossinessCaption.source};
};

}  // namespace moonshade::platform
