/*
 * Maps the program's windows and controls onto page panels and elements. WebForm keeps its
 * position and size in twips, sends the whole rectangle to the page in CSS pixels on each change,
 * and marks its canvas to read its size again; when the page asks for hashing, the program draws
 * through a HashingCanvas wrapped around that same WebCanvas. Labels and text boxes send text only
 * when it changes. Buttons pass each click to their handler, while the scroll bar passes input
 * through its BarModel, which decides whether the value changed.
 */
#include "hosts/web/web_controls.h"

#include <cmath>
#include <string>

#include "hosts/web/page_bridge.h"

namespace moonshade::platform {

// ------------------------------------------------------------------ windows

WebForm::WebForm(WebPage& page, const std::string& dom_id, const std::string& caption,
                 Colour background)
    : page_(page),
      id_(page.make(kMsForm, -1, dom_id, caption)),
      caption_(caption),
      canvas_(page, id_, background),
      hashing_(canvas_),
      drawn_on_(page.hashes_calls() ? static_cast<Canvas&>(hashing_) : canvas_) {
  // The colour crosses to the page as an int.
  ms_background(id_, static_cast<int>(background));
  // Its close button hides it, as a window manager closes a desktop window.
  page.on_input(id_, [this](int, double) { Hide(); });
}

void WebForm::place() {
  ms_place(id_, css(left_), css(top_), css(width_), css(height_));
  // The element may have a new size, so the canvas reads it before the next drawing.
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
  // Negative sizes are held at zero.
  width_ = std::max(twips, 0);
  place();
}
void WebForm::Height(int twips) {
  height_ = std::max(twips, 0);
  place();
}

void WebForm::ready_surface(int width, int height) {
  // Only while hidden: a shown form already has its real size.
  if (visible_) return;
  double frame_width = 0.0, frame_height = 0.0, ratio = 0.0;
  ms_window_frame(&frame_width, &frame_height, &ratio);
  // Without a finite frame and a positive finite ratio there is nothing to work from.
  if (!(ratio > 0.0) || !std::isfinite(ratio) || !std::isfinite(frame_width) ||
      !std::isfinite(frame_height))
    return;
  // The expected device size is the CSS size less the frame, times the ratio: css(width) of 600,
  // frame 20 and ratio 2 give 1160.
  canvas_.ready(whole((css(width) - frame_width) * ratio),
                whole((css(height) - frame_height) * ratio));
}

void WebForm::Show() {
  visible_ = true;
  ms_show(id_, 1);
  // Showing may give the element its size, so it is read before the next drawing.
  canvas_.size_may_change();
  page_.windows_changed();
}

void WebForm::Hide() {
  visible_ = false;
  ms_show(id_, 0);
  page_.windows_changed();
}

void WebForm::usable(bool on) {
  // Only a change reaches the page.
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
  // The box starts hidden on the page, as visible_ starts false.
  ms_show(id_, 0);
}

void WebTextBox::Visible(bool on) {
  visible_ = on;
  ms_show(id_, on ? 1 : 0);
}

void WebTextBox::Text(const std::string& text) {
  if (text == text_) return;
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
    : id_(page.make(kMsScrollBar, parent, dom_id)), model_(design) {
  show();
  page.on_input(id_, [this](int, double value) {
    // Input the model refuses changes nothing and runs no handler; accepted input is shown again
    // from the model.
    if (!model_.value.user_gives(value)) return;
    show();
    if (handler_) handler_();
  });
}

void WebScrollBar::Value(int value) {
  model_.value.set(value);
  show();
}

void WebScrollBar::show() {
  const BoundedValue& v = model_.value;
  ms_bar(id_, v.min(), v.max(), v.small_step(), v.large_step(), v.value());
}

void WebScrollBar::spoken(const std::string& name, const std::string& value) {
  // Sent only when the model reports that the name or value changed.
  if (model_.spoken.tell(name, value)) ms_bar_words(id_, name.c_str(), value.c_str());
}

}  // namespace moonshade::platform
