/*
 * Builds the classroom view from page elements: each picture and control asks the page to make its
 * element under the panel and keeps the page's number for it. Model objects hold each control's
 * state; the page's input callbacks hand the user's input to the model, show the model's result
 * again and run the application's handler only when the model reports a change. WebClassroomWindow
 * reads the view's inside from the page, places elements by name from a ViewLayout through
 * element_id, and then marks the pictures to read their sizes again. form hands all these parts to
 * the shared classroom code as one ClassroomForm.
 */
#include "hosts/web/web_classroom.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "hosts/web/page_bridge.h"

namespace moonshade::platform {

namespace {

// The classroom view's night sky and its charts' paper, as on the desktop.
constexpr Colour kNightSky = RGB(8, 12, 28);
constexpr Colour kChartPaper = RGB(255, 255, 255);

}  // namespace

// ------------------------------------------------------------------ classroom

WebPicture::WebPicture(WebPage& page, int parent, const std::string& dom_id, Colour background)
    : canvas_(page, page.make(kMsPicture, parent, dom_id), background) {}

// The pixel size is the element's device size, read from the page first if it may have changed.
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
  // Device pixels per CSS pixel as the canvas now stands, 1 before it has a size. The device-pixel
  // size goes back to points: 20 device pixels at ratio 2 is 10 CSS pixels, 7.5 points, which
  // set_text_points turns back into 20.
  const double ratio = canvas_.css_width() > 0 ? canvas_.width() / canvas_.css_width() : 1.0;
  canvas_.set_text_points(pixels / ratio * 72.0 / 96.0);
}

void WebPicture::background(Colour colour) {
  canvas_.set_background(colour);
}

void WebPicture::description(const std::string& text) {
  // Only a changed description reaches the page.
  if (text == description_) return;
  description_ = text;
  ms_description(id(), text.c_str());
}

WebSetting::WebSetting(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsSetting, parent, dom_id)) {
  page.on_input(id_, [this](int what, double value) {
    // A disabled setting's parts take no input; one that arrives all the
    // same changes nothing (the model refuses it).
    bool changed = false;
    // A slider position that is not finite is dropped; a finite one goes through whole, while a
    // typed value reaches the model as it came.
    if (std::isfinite(value) && what == kMsPosition)
      changed = value_.user_slides_to(whole(value));
    else if (what == kMsTyped)
      changed = value_.user_types(value);
    // The slider snaps to its position for a typed value, and the box shows
    // the value of the slider's position (again, for a number refused).
    show_value();
    // The handler runs only when the model took the input and its value changed.
    if (changed && handler_) handler_();
  });
}

void WebSetting::describe(const SettingDesign& design, const SettingTexts& texts) {
  // The model takes the design first, so the show_value below sends a position and value within
  // it.
  value_.design(design);
  value_.spoken.name(texts.name);
  // The limits go out as the user sees them, each times design.shown: min 0.2 and max 1 with shown
  // 100 are sent as 20 and 100.
  ms_setting(id_, texts.title.c_str(), texts.name.c_str(), texts.unit.c_str(),
             texts.low_end.c_str(), texts.high_end.c_str(), slider_positions(design),
             design.min * design.shown, design.max * design.shown, design.shown, design.decimals);
  ms_tooltip(id_, texts.tooltip.c_str());
  show_value();
}

void WebSetting::Enabled(bool enabled) {
  // The page hears only when the model reports that the state changed.
  if (value_.enable(enabled)) ms_enabled(id_, enabled ? 1 : 0);
}

void WebSetting::Value(int value) {
  value_.set(value);
  show_value();
}

void WebSetting::value_text(const std::string& text) {
  // Words the model already has are not sent again.
  if (value_.spoken.words(text)) ms_value_text(id_, text.c_str());
}

void WebSetting::show_value() {
  ms_setting_value(id_, value_.position(), value_.shown());
}

WebChoice::WebChoice(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsChoice, parent, dom_id)) {
  page.on_input(id_, [this](int, double value) {
    // The handler runs only when the model accepts the page's value as a change.
    if (value_.user_gives(value) && handler_) handler_();
  });
}

void WebChoice::describe(const std::string& title, const std::vector<std::string>& options,
                         const std::string& tooltip) {
  value_.describe(title, options, tooltip);
  show();
  ms_tooltip(id_, tooltip.c_str());
}

void WebChoice::Value(int value) {
  value_.set(value);
  show();
}

void WebChoice::show() {
  // One option a line.
  std::string options;
  const std::vector<std::string>& all = value_.options();
  // Options joined with newlines, none after the last: "a" and "b" become "a\nb".
  for (std::size_t i = 0; i < all.size(); ++i) options += (i > 0 ? "\n" : "") + all[i];
  ms_choice(id_, value_.title().c_str(), options.c_str(), value_.chosen());
}

WebAction::WebAction(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsButton, parent, dom_id)) {
  page.on_input(id_, [this](int, double) {
    if (state_.user_clicks() && handler_) handler_();
  });
}

void WebAction::texts(const std::string& caption, const std::string& tooltip) {
  state_.texts(caption, tooltip);
  ms_text(id_, caption.c_str());
  ms_tooltip(id_, tooltip.c_str());
}

WebToggle::WebToggle(WebPage& page, int parent, const std::string& dom_id)
    : id_(page.make(kMsButton, parent, dom_id)) {
  // The page's button starts with its not-pressed look.
  ms_pressed(id_, 0);
  page.on_input(id_, [this](int, double) {
    if (!state_.user_clicks()) return;
    // The page's look is set from the model after the click, so the two agree.
    ms_pressed(id_, state_.pressed() ? 1 : 0);
    if (handler_) handler_();
  });
}

void WebToggle::On(bool on) {
  state_.press(on);
  ms_pressed(id_, state_.pressed() ? 1 : 0);
}

void WebToggle::texts(const std::string& caption, const std::string& tooltip) {
  state_.texts(caption, tooltip);
  ms_text(id_, caption.c_str());
  ms_tooltip(id_, tooltip.c_str());
}

// Every part is made under the panel id_, so id_ must exist first; it is declared before the parts
// in the class, which fixes that order of construction.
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
      moons_only(page, id_, kMsMoonsOnly),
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
    // A close reported while already hidden does nothing.
    if (!visible_) return;
    visible_ = false;
    ms_show(id_, 0);
    // The page learns its windows changed before the application's close handler runs.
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
  // A width, height or ratio that is not finite and positive takes its fallback (0, 0 or 1); one
  // above a million is held at a million.
  const auto sane = [](double v, double fallback) {
    return std::isfinite(v) && v > 0 ? std::min(v, 1e6) : fallback;
  };
  return {sane(in.width, 0), sane(in.height, 0), sane(in.ratio, 1.0)};
}

void WebClassroomWindow::page_resized() {
  // Arranging again is asked for only while shown and only when width, height or ratio differs
  // from the inside recorded by the last arrange.
  if (!visible_ || inside() == arranged_) return;
  if (resize_) resize_();
}

// Each of these getters asks the page again; nothing is kept.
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
  // The same whole-cache clearing as the text raster's.
  if (widths_.size() >= kCachedTexts) widths_.clear();
  const double measured = ms_text_width(text.c_str(), pixels, bold ? 1 : 0);
  // A measurement that is not finite and positive is kept as 0.
  const double width = std::isfinite(measured) && measured > 0 ? measured : 0.0;
  widths_.emplace(std::move(key), width);
  return width;
}

int WebClassroomWindow::element_id(std::string_view name) {
  // Arrangement names matched to the page's numbers by a linear search of this table, built on
  // each call.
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
  // Recorded first, so page_resized compares against the inside this layout was made for.
  arranged_ = inside();
  ms_view_area(id_, layout.width, layout.height);
  for (const ViewElement& e : layout.elements) {
    const std::string_view name = e.name;
    // A name with a dot, "owner.part", names a part of a control; a name without one names a whole
    // element.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      const int id = element_id(name);
      // Names the window does not know are skipped.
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
    // A part is placed only when its owner is in the layout, known and shown, and the part is
    // shown; its rectangle is made relative to the owner's: an owner at (100, 40) and a part at
    // (130, 50) give (30, 10).
    if (!owner || id < 0 || !owner->shown || !e.shown) continue;
    // A suffix not in kMsPartNames places nothing.
    for (const auto& [suffix, part] : kMsPartNames)
      if (suffix == part_name)
        ms_arrange_part(id, part, e.rect.x - owner->rect.x, e.rect.y - owner->rect.y, e.rect.width,
                        e.rect.height, e.font_px, e.bold ? 1 : 0);
  }
  // The pictures are drawn next, at their new sizes.
  for (WebPicture* p : {&moon_a, &moon_b, &lobe_a, &lobe_b, &positions, &curve, &profile, &phase})
    p->surface().size_may_change();
}

void WebClassroomWindow::colours(const ViewColours& colours) {
  // Each colour crosses to the page as an int.
  ms_view_colours(id_, static_cast<int>(colours.window), static_cast<int>(colours.text),
                  static_cast<int>(colours.highlight), static_cast<int>(colours.notice));
}

// The last argument takes a ClassroomPainter and ignores it.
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
  // Only the query reaches the page; the command line is not used here.
  ms_copy_link(query.c_str());
}

}  // namespace moonshade::platform
