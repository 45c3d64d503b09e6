#include "platform/web/web_host.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/web/page_bridge.h"

namespace moonshade::platform {

namespace {

// The page's pale grey, as the desktop's windows have.
constexpr Colour kWindowGrey = RGB(239, 239, 239);
constexpr Colour kWhite = RGB(255, 255, 255);
// The classroom view's night sky and its charts' paper, as on the desktop.
constexpr Colour kNightSky = RGB(8, 12, 28);
constexpr Colour kChartPaper = RGB(255, 255, 255);

// The page's closing screen after END, and its link to start again.
constexpr Text kEnded = MOONSHADE_TEXT("Web", "Moonshade has ended.");
constexpr Text kStartAgain = MOONSHADE_TEXT("Web", "Start again");
// What a window's close button is called (for screen readers and its tooltip).
constexpr Text kClose = MOONSHADE_TEXT("Web", "Close");
// The page's title, which its message dialog bears too, and the dialog's button.
constexpr Text kPageTitle = MOONSHADE_TEXT("Web", "Moonshade: why the Moon is no mirror");
constexpr Text kOk = MOONSHADE_TEXT("Web", "OK");

double css(int twips) {
  return twips / static_cast<double>(kWebTwipsPerPixel);
}

// The nearest whole number to a finite value the page reported, kept well
// inside an int's range whatever the page says.
int whole(double value) {
  return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// A text cache grows no larger than this many texts; it is emptied when full.
constexpr std::size_t kCachedTexts = 1024;

}  // namespace

// ------------------------------------------------------------------ text

double WebTextRaster::advance(const std::string& text, double pixel_size) {
  auto key = std::make_pair(text, pixel_size);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  if (advances_.size() >= kCachedTexts) advances_.clear();
  const double width = ms_text_advance(text.c_str(), pixel_size);
  advances_.emplace(std::move(key), width);
  return width;
}

const TextRaster::Mask& WebTextRaster::mask(const std::string& text, double pixel_size) {
  auto key = std::make_pair(text, pixel_size);
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  if (masks_.size() >= kCachedTexts) masks_.clear();
  Mask m;
  ms_text_box(text.c_str(), pixel_size, &m.width, &m.height, &m.ascent);
  // A mask the page could not make, or one of absurd size, is no text.
  if (m.width <= 0 || m.height <= 0 || m.width > 16384 || m.height > 16384) {
    m = Mask{};
  } else {
    m.coverage.assign(static_cast<std::size_t>(m.width) * m.height, 0);
    ms_text_mask(text.c_str(), pixel_size, m.coverage.data(), m.width, m.height, m.ascent);
  }
  return masks_.emplace(std::move(key), std::move(m)).first->second;
}

// ------------------------------------------------------------------ canvas

WebCanvas::WebCanvas(WebPage& page, int id, Colour background) : PixelCanvas(background), id_(id) {
  set_text_raster(&page.text());
  page.add_surface(*this);
}

void WebCanvas::follow_size() {
  if (size_known_) return;
  size_known_ = true;
  int width = 0, height = 0;
  double ratio = 1.0;
  ms_surface_size(id_, &width, &height, &ratio);
  ratio_ = ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
  css_width_ = width / ratio_;
  css_height_ = height / ratio_;
  resize(std::max(width, 0), std::max(height, 0));
  set_text_points(text_points_);
}

void WebCanvas::set_text_points(double points) {
  text_points_ = points;
  set_text_pixels(points * 96.0 / 72.0 * ratio_);
}

void WebCanvas::present() {
  const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(pixels());
  if (generation() == presented_) return;
  presented_ = generation();
  ms_present(id_, bytes, width(), height());
}

void WebCanvas::Cls() {
  follow_size();
  PixelCanvas::Cls();
}
void WebCanvas::Line(float x1, float y1, float x2, float y2) {
  follow_size();
  PixelCanvas::Line(x1, y1, x2, y2);
}
void WebCanvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  follow_size();
  PixelCanvas::Line(x1, y1, x2, y2, colour);
}
void WebCanvas::Circle(float x, float y, float radius, Colour colour) {
  follow_size();
  PixelCanvas::Circle(x, y, radius, colour);
}
void WebCanvas::Print(const std::string& text) {
  follow_size();
  PixelCanvas::Print(text);
}
float WebCanvas::TextWidth(const std::string& text) {
  follow_size();
  return PixelCanvas::TextWidth(text);
}
ShownRows WebCanvas::shown_rows() {
  follow_size();
  return PixelCanvas::shown_rows();
}

// ------------------------------------------------------------------ page

WebPage::WebPage() : hash_calls_(ms_hash_calls() != 0) {}

int WebPage::make(int kind, int parent, const std::string& dom_id, const std::string& text) {
  const int id = next_id_++;
  inputs_.emplace_back();
  ms_make(id, kind, parent, dom_id.c_str(), text.c_str());
  return id;
}

void WebPage::on_input(int id, Input input) {
  if (id >= 0 && static_cast<std::size_t>(id) < inputs_.size()) inputs_[id] = std::move(input);
}

void WebPage::input(int id, int what, double value) {
  if (id < 0 || static_cast<std::size_t>(id) >= inputs_.size() || !inputs_[id]) return;
  // A copy, so that the handler may replace itself.
  const Input run = inputs_[id];
  run(what, value);
  present_all();
}

void WebPage::present_all() {
  for (WebCanvas* surface : surfaces_) surface->present();
}

void WebPage::sizes_may_change() {
  for (WebCanvas* surface : surfaces_) surface->size_may_change();
}

// ------------------------------------------------------------------ windows

WebForm::WebForm(WebPage& page, const std::string& dom_id, const std::string& caption,
                 Colour background)
    : page_(page),
      id_(page.make(kMsForm, -1, dom_id, caption)),
      caption_(caption),
      canvas_(page, id_, background),
      hashing_(canvas_),
      drawn_on_(page.hashes_calls() ? static_cast<Canvas&>(hashing_) : canvas_) {
  ms_background(id_, static_cast<int>(background));
  // Its close button hides it, as a window manager closes a desktop window.
  page.on_input(id_, [this](int, double) { Hide(); });
}

void WebForm::place() {
  ms_place(id_, css(left_), css(top_), css(width_), css(height_));
  canvas_.size_may_change();
}

void WebForm::Left(int twips) {
  left_ = twips;
  place();
}
void WebForm::Top(int twips) {
  top_ = twips;
  place();
}
void WebForm::Width(int twips) {
  width_ = std::max(twips, 0);
  place();
}
void WebForm::Height(int twips) {
  height_ = std::max(twips, 0);
  place();
}

void WebForm::Show() {
  visible_ = true;
  ms_show(id_, 1);
  canvas_.size_may_change();
  page_.windows_changed();
}

void WebForm::Hide() {
  visible_ = false;
  ms_show(id_, 0);
  page_.windows_changed();
}

void WebForm::usable(bool on) {
  if (on == usable_) return;
  usable_ = on;
  ms_usable(id_, on ? 1 : 0);
}

WebLabel::WebLabel(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsLabel, parent, dom_id)) {}

void WebLabel::Caption(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ms_text(id_, text.c_str());
}

void WebLabel::live() {
  ms_live(id_);
}

WebTextBox::WebTextBox(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsTextBox, parent, dom_id)) {
  ms_show(id_, 0);
}

void WebTextBox::Visible(bool on) {
  visible_ = on;
  ms_show(id_, on ? 1 : 0);
}

void WebTextBox::Text(const std::string& text) {
  text_ = text;
  ms_text(id_, text.c_str());
}

WebButton::WebButton(WebPage& page, int parent, const std::string& dom_id,
                     const std::string& caption)
    : id_(page.make(kMsButton, parent, dom_id, caption)), caption_(caption) {
  page.on_input(id_, [this](int, double) {
    if (handler_) handler_();
  });
}

WebScrollBar::WebScrollBar(WebPage& page, int parent, const std::string& dom_id,
                           const BarDesign& design)
    : id_(page.make(kMsScrollBar, parent, dom_id)), design_(design), value_(design.initial) {
  ms_bar(id_, design.min, design.max, design.small_change, design.large_change, value_);
  page.on_input(id_, [this](int, double value) {
    if (std::isfinite(value)) user_sets(whole(value));
  });
}

void WebScrollBar::Value(int value) {
  value_ = std::clamp(value, design_.min, design_.max);
  ms_bar(id_, design_.min, design_.max, design_.small_change, design_.large_change, value_);
}

void WebScrollBar::spoken(const std::string& name, const std::string& value) {
  if (name == name_ && value == value_text_) return;
  name_ = name;
  value_text_ = value;
  ms_bar_words(id_, name.c_str(), value.c_str());
}

void WebScrollBar::user_sets(int value) {
  value = std::clamp(value, design_.min, design_.max);
  if (value == value_) return;
  Value(value);
  if (handler_) handler_();
}

// ------------------------------------------------------------------ classroom

WebPicture::WebPicture(WebPage& page, int parent, const std::string& dom_id, Colour background)
    : canvas_(page, page.make(kMsPicture, parent, dom_id), background) {}

int WebPicture::pixel_width() const {
  canvas_.follow_size();
  return canvas_.width();
}

int WebPicture::pixel_height() const {
  canvas_.follow_size();
  return canvas_.height();
}

void WebPicture::text_pixels(double pixels) {
  canvas_.follow_size();
  const double ratio = canvas_.css_width() > 0 ? canvas_.width() / canvas_.css_width() : 1.0;
  canvas_.set_text_points(pixels / ratio * 72.0 / 96.0);
}

void WebPicture::background(Colour colour) {
  canvas_.set_background(colour);
}

void WebPicture::description(const std::string& text) {
  if (text == description_) return;
  description_ = text;
  ms_description(id(), text.c_str());
}

WebSetting::WebSetting(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsSetting, parent, dom_id)) {
  page.on_input(id_, [this](int what, double value) {
    // A disabled setting's parts take no input; one that arrives all the
    // same changes nothing.
    if (!enabled_) {
      show_value();
      return;
    }
    bool changed = false;
    if (std::isfinite(value) && what == kMsPosition)
      changed = value_.user_slides_to(whole(value));
    else if (what == kMsTyped)
      changed = value_.user_types(value);
    // The slider snaps to its position for a typed value, and the box shows
    // the value of the slider's position (again, for a number refused).
    show_value();
    if (changed && handler_) handler_();
  });
}

void WebSetting::describe(const SettingDesign& design, const SettingTexts& texts) {
  value_.design(design);
  name_ = texts.name;
  ms_setting(id_, texts.title.c_str(), texts.name.c_str(), texts.unit.c_str(),
             texts.low_end.c_str(), texts.high_end.c_str(), slider_positions(design),
             design.min * design.shown, design.max * design.shown, design.shown, design.decimals);
  ms_tooltip(id_, texts.tooltip.c_str());
  show_value();
}

void WebSetting::Enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ms_enabled(id_, enabled ? 1 : 0);
}

void WebSetting::Value(int value) {
  value_.set(value);
  show_value();
}

void WebSetting::value_text(const std::string& text) {
  if (text == spoken_) return;
  spoken_ = text;
  ms_value_text(id_, text.c_str());
}

void WebSetting::show_value() {
  ms_setting_value(id_, value_.position(), value_.shown());
}

WebChoice::WebChoice(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsChoice, parent, dom_id)) {
  page.on_input(id_, [this](int, double value) {
    const int count = static_cast<int>(std::count(options_.begin(), options_.end(), '\n')) + 1;
    if (!std::isfinite(value)) return;
    const int chosen = static_cast<int>(std::lround(std::clamp(value, 0.0, count - 1.0)));
    if (chosen == value_) return;
    value_ = chosen;
    if (handler_) handler_();
  });
}

void WebChoice::describe(const std::string& title, const std::vector<std::string>& options,
                         const std::string& tooltip) {
  title_ = title;
  options_.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (i > 0) options_ += '\n';
    options_ += options[i];
  }
  show();
  ms_tooltip(id_, tooltip.c_str());
}

void WebChoice::Value(int value) {
  value_ = value;
  show();
}

void WebChoice::show() {
  ms_choice(id_, title_.c_str(), options_.c_str(), value_);
}

WebAction::WebAction(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsButton, parent, dom_id)) {
  page.on_input(id_, [this](int, double) {
    if (handler_) handler_();
  });
}

void WebAction::texts(const std::string& caption, const std::string& tooltip) {
  ms_text(id_, caption.c_str());
  ms_tooltip(id_, tooltip.c_str());
}

WebToggle::WebToggle(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsButton, parent, dom_id)) {
  ms_pressed(id_, 0);
  page.on_input(id_, [this](int, double) {
    On(!on_);
    if (handler_) handler_();
  });
}

void WebToggle::On(bool on) {
  on_ = on;
  ms_pressed(id_, on ? 1 : 0);
}

void WebToggle::texts(const std::string& caption, const std::string& tooltip) {
  ms_text(id_, caption.c_str());
  ms_tooltip(id_, tooltip.c_str());
}

WebClassroomWindow::WebClassroomWindow(WebPage& page)
    : page_(page),
      id_(page.make(kMsClassroom, -1, "form-classroom")),
      moon_a(page, id_, "moon-a", kNightSky),
      moon_b(page, id_, "moon-b", kNightSky),
      lobe_a(page, id_, "lobe-a", kChartPaper),
      lobe_b(page, id_, "lobe-b", kChartPaper),
      positions(page, id_, "positions", kChartPaper),
      curve(page, id_, "curve", kChartPaper),
      profile(page, id_, "profile", kChartPaper),
      phase(page, id_, "phase", kChartPaper),
      title_a(page, id_, "title-a"),
      title_b(page, id_, "title-b"),
      readout_a(page, id_, "readout-a"),
      readout_b(page, id_, "readout-b"),
      guide(page, id_, "guide"),
      notices(page, id_, "notices"),
      phase_readout(page, id_, "phase-readout"),
      glossiness_a(page, id_, "setting-glossiness-a"),
      glossiness_b(page, id_, "setting-glossiness-b"),
      intensity(page, id_, "setting-intensity"),
      angle(page, id_, "setting-angle"),
      law_a(page, id_, "law-a"),
      law_b(page, id_, "law-b"),
      seen_from(page, id_, "seen-from"),
      mirror(page, id_, "preset-mirror"),
      polished(page, id_, "preset-polished"),
      rough(page, id_, "preset-rough"),
      low_light(page, id_, "preset-low-light"),
      full_moon(page, id_, "preset-full-moon"),
      save(page, id_, "save"),
      copy_link_action(page, id_, "copy-link"),
      guide_switch(page, id_, "guide-switch"),
      moons_only(page, id_, "moons-only"),
      bright_room(page, id_, "bright-room") {
  // One user unit of a Moon is more than a pixel high, as on the desktop.
  moon_a.surface().set_span_band(1.0);
  moon_b.surface().set_span_band(1.0);
  // The read-outs follow the sliders at every step; a screen reader hears
  // them once the user has stopped.
  readout_a.live();
  readout_b.live();
  // The close button.
  page.on_input(id_, [this](int, double) {
    if (!visible_) return;
    visible_ = false;
    ms_show(id_, 0);
    page_.windows_changed();
    if (close_) close_();
  });
}

void WebClassroomWindow::Show() {
  visible_ = true;
  ms_show(id_, 1);
  page_.windows_changed();
}

void WebClassroomWindow::Caption(const std::string& text) {
  ms_text(id_, text.c_str());
}

WebClassroomWindow::Inside WebClassroomWindow::inside() const {
  Inside in;
  ms_view_inside(id_, &in.width, &in.height, &in.ratio);
  const auto sane = [](double v, double fallback) {
    return std::isfinite(v) && v > 0 ? std::min(v, 1e6) : fallback;
  };
  return {sane(in.width, 0), sane(in.height, 0), sane(in.ratio, 1.0)};
}

void WebClassroomWindow::page_resized() {
  if (!visible_ || inside() == arranged_) return;
  if (resize_) resize_();
}

double WebClassroomWindow::view_width() const {
  return inside().width;
}

double WebClassroomWindow::view_height() const {
  return inside().height;
}

double WebClassroomWindow::pixel_ratio() const {
  return inside().ratio;
}

double WebClassroomWindow::text_width(const std::string& text, double pixels, bool bold) const {
  auto key = std::make_tuple(text, pixels, bold);
  if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
  if (widths_.size() >= kCachedTexts) widths_.clear();
  const double measured = ms_text_width(text.c_str(), pixels, bold ? 1 : 0);
  const double width = std::isfinite(measured) && measured > 0 ? measured : 0.0;
  widths_.emplace(std::move(key), width);
  return width;
}

int WebClassroomWindow::element_id(std::string_view name) {
  const std::pair<std::string_view, int> ids[] = {
      {"title-a", title_a.id()},
      {"title-b", title_b.id()},
      {"moon-a", moon_a.id()},
      {"moon-b", moon_b.id()},
      {"readout-a", readout_a.id()},
      {"readout-b", readout_b.id()},
      {"lobe-a", lobe_a.id()},
      {"lobe-b", lobe_b.id()},
      {"curve", curve.id()},
      {"positions", positions.id()},
      {"profile", profile.id()},
      {"phase", phase.id()},
      {"phase-readout", phase_readout.id()},
      {"guide", guide.id()},
      {"notices", notices.id()},
      {"setting-glossiness-a", glossiness_a.id()},
      {"setting-glossiness-b", glossiness_b.id()},
      {"setting-intensity", intensity.id()},
      {"setting-angle", angle.id()},
      {"law-a", law_a.id()},
      {"law-b", law_b.id()},
      {"seen-from", seen_from.id()},
      {"preset-mirror", mirror.id()},
      {"preset-polished", polished.id()},
      {"preset-rough", rough.id()},
      {"preset-low-light", low_light.id()},
      {"preset-full-moon", full_moon.id()},
      {"guide-switch", guide_switch.id()},
      {"moons-only", moons_only.id()},
      {"bright-room", bright_room.id()},
      {"save", save.id()},
      {"copy-link", copy_link_action.id()},
  };
  for (const auto& [n, id] : ids)
    if (n == name) return id;
  return -1;
}

void WebClassroomWindow::arrange(const ViewLayout& layout) {
  arranged_ = inside();
  ms_view_area(id_, layout.width, layout.height);
  const std::pair<std::string_view, MsPart> parts[] = {{"title", kMsPartTitle},
                                                       {"slider", kMsPartSlider},
                                                       {"box", kMsPartBox},
                                                       {"low", kMsPartLow},
                                                       {"high", kMsPartHigh}};
  for (const ViewElement& e : layout.elements) {
    const std::string_view name = e.name;
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      const int id = element_id(name);
      if (id < 0) continue;
      if (e.shown)
        ms_arrange(id, e.rect.x, e.rect.y, e.rect.width, e.rect.height, e.font_px, e.bold ? 1 : 0,
                   1);
      else
        ms_arrange(id, 0, 0, 0, 0, 0, 0, 0);
      continue;
    }
    // A part, placed within its control.
    const std::string_view owner_name = name.substr(0, dot), part_name = name.substr(dot + 1);
    const ViewElement* owner = layout.find(owner_name);
    const int id = element_id(owner_name);
    if (!owner || id < 0 || !owner->shown || !e.shown) continue;
    for (const auto& [suffix, part] : parts)
      if (suffix == part_name)
        ms_arrange_part(id, part, e.rect.x - owner->rect.x, e.rect.y - owner->rect.y, e.rect.width,
                        e.rect.height, e.font_px, e.bold ? 1 : 0);
  }
  // The pictures are drawn next, at their new sizes.
  for (WebPicture* p : {&moon_a, &moon_b, &lobe_a, &lobe_b, &positions, &curve, &profile, &phase})
    p->surface().size_may_change();
}

void WebClassroomWindow::colours(const ViewColours& colours) {
  ms_view_colours(id_, static_cast<int>(colours.window), static_cast<int>(colours.text),
                  static_cast<int>(colours.highlight), static_cast<int>(colours.notice));
}

ClassroomForm WebClassroomWindow::form() {
  return {*this,        moon_a,
          moon_b,       lobe_a,
          lobe_b,       positions,
          curve,        profile,
          phase,        phase_readout,
          title_a,      title_b,
          readout_a,    readout_b,
          glossiness_a, glossiness_b,
          intensity,    angle,
          law_a,        law_b,
          seen_from,    mirror,
          polished,     rough,
          low_light,    full_moon,
          save,         copy_link_action,
          guide_switch, moons_only,
          bright_room,  guide,
          notices,      [](ClassroomPainter) {}};
}

void WebClassroomWindow::copy_link(const std::string& query, const std::string&) {
  ms_copy_link(query.c_str());
}

// ------------------------------------------------------------------ host

WebHost::WebHost(WebPage& page, Language language)
    : page_(page),
      language_(language),
      intro_(page, "form-intro", translate(kIntroductionCaption), kWindowGrey),
      intro_label1_(page, intro_.id(), "intro-label1"),
      intro_label2_(page, intro_.id(), "intro-label2"),
      start_(page, intro_.id(), "intro-start", translate(kStartCaption)),
      classroom_button_(page, intro_.id(), "intro-classroom", translate(kClassroomCaption)),
      moon_(page, "form-moon", translate(kMoonCaption), kWindowGrey),
      panel_(page, "form-controls", translate(kControlsCaption), kWindowGrey),
      apostash_(page, panel_.id(), "bar-intensity", kIntensityBar),
      glossiness_(page, panel_.id(), "bar-glossiness", kGlossinessBar),
      zthesis_(page, panel_.id(), "bar-angle", kAngleBar),
      label1_(page, panel_.id(), "controls-label1"),
      label2_(page, panel_.id(), "controls-label2"),
      label5_(page, panel_.id(), "controls-label5"),
      text1_(page, panel_.id(), "controls-busy"),
      end_(page, panel_.id(), "controls-end", translate(kEndCaption)),
      position_(page, "form-position", translate(kPositionCaption), kWhite),
      chart_(page, "form-chart", translate(kGlossinessCaption), kWhite) {
  ms_close_label(translate(kClose).c_str());
  ms_page_texts(translate(kPageTitle).c_str(), translate(kOk).c_str());
  page_.on_windows_change([this] { follow_windows(); });
  // The controls at the places and in the fonts the desktop gives them.
  auto at = [](int id, int left, int top, int width, int height, double points = 8.0,
               bool bold = false, bool italic = false) {
    ms_place(id, css(left), css(top), css(width), css(height));
    ms_font(id, points, bold ? 1 : 0, italic ? 1 : 0);
  };
  at(intro_label1_.id(), 840, 360, 6615, 1935, 13.5);
  at(intro_label2_.id(), 840, 2640, 6495, 495);
  at(start_.id(), 1560, 3480, 4935, 1335, 24.0, true, true);
  at(classroom_button_.id(), 6735, 3480, 4935, 1335, 16.0, true);

  // One user unit of the Moon window is more than a pixel high, so the
  // fill's spans, one unit apart, are drawn as bands one unit high.
  moon_.surface().set_span_band(1.0);

  at(apostash_.id(), 120, 120, 1335, 255);
  at(glossiness_.id(), 120, 720, 1335, 255);
  at(zthesis_.id(), 0, 1920, 1335, 255);
  at(label1_.id(), 1680, 120, 2055, 495);
  at(label2_.id(), 1560, 720, 1455, 375);
  at(label5_.id(), 1440, 1800, 3135, 495);
  at(text1_.id(), 240, 1200, 3495, 375);
  text1_.Text(translate(kBusyText));
  at(end_.id(), 360, 2760, 2055, 735);
}

void WebHost::message_box(const std::string& text) {
  messages_.push_back(text);
  if (acknowledge_messages) return;
  // What was drawn before the box is on the page while the box is open.
  page_.present_all();
  ms_message_box(text.c_str());
}

std::string WebHost::format_number(double value, std::string_view pattern) const {
  std::array<char, 64> out{};
  ms_format_number(value, pattern_decimals(pattern), out.data(), static_cast<int>(out.size()));
  return out.data();
}

int WebHost::screen_width_twips() const {
  return ms_screen_width() * kWebTwipsPerPixel;
}

int WebHost::screen_height_twips() const {
  return ms_screen_height() * kWebTwipsPerPixel;
}

void WebHost::end_program() {
  for (const auto& [name, form] : named_windows()) form->Hide();
  ms_close_program(translate(kEnded).c_str(), translate(kStartAgain).c_str());
}

std::string WebHost::translate(const Text& text) const {
  return web_translation(language_, text);
}

IntroductionForm WebHost::EISAGOGI() {
  return {intro_, intro_label1_, intro_label2_, start_, classroom_button_};
}

ControlsForm WebHost::rithmisi() {
  return {panel_, apostash_, glossiness_, zthesis_, label1_, label2_, label5_, text1_, end_};
}

WebClassroomWindow& WebHost::classroom_window() {
  if (!classroom_) classroom_ = std::make_unique<WebClassroomWindow>(page_);
  return *classroom_;
}

ClassroomForm WebHost::classroom() {
  return classroom_window().form();
}

void WebHost::resized() {
  page_.sizes_may_change();
  // The introduction window fills the browser window until START, as it
  // fills the screen on the desktop; it keeps its place among the windows.
  if (intro_.Visible() && !moon_.Visible()) {
    intro_.Width(screen_width_twips());
    intro_.Height(screen_height_twips());
  }
  if (classroom_) classroom_->page_resized();
}

std::array<std::pair<const char*, WebForm*>, 5> WebHost::named_windows() {
  return {{{"intro", &intro_},
           {"moon", &moon_},
           {"controls", &panel_},
           {"position", &position_},
           {"chart", &chart_}}};
}

OpenWindows WebHost::open_windows() const {
  return {intro_.Visible(),    moon_.Visible(),  panel_.Visible(),
          position_.Visible(), chart_.Visible(), classroom_ && classroom_->Visible()};
}

void WebHost::follow_windows() {
  const UsableWindows usable = usable_windows(open_windows());
  intro_.usable(usable.introduction);
  for (WebForm* form : {&moon_, &panel_, &position_, &chart_}) form->usable(usable.working);
}

std::string WebHost::call_hashes() {
  std::vector<WindowHash> hashes;
  for (const auto& [name, form] : named_windows()) hashes.emplace_back(name, form->calls().hex());
  return window_hashes_json(hashes);
}

void WebHost::reset_call_hashes() {
  for (const auto& [name, form] : named_windows()) form->calls().reset();
}

}  // namespace moonshade::platform
