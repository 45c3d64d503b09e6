#include "hosts/web/web_host.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/web/page_bridge.h"

namespace moonshade::platform {

namespace {

// The page's pale grey, as the desktop's windows have.
constexpr Colour kWindowGrey = RGB(239, 239, 239);
constexpr Colour kWhite = RGB(255, 255, 255);

// The page's closing screen after END, and its link to start again.
constexpr Text kEnded = MOONSHADE_TEXT("Web", "Moonshade has ended.");
constexpr Text kStartAgain = MOONSHADE_TEXT("Web", "Start again");
// What a window's close button is called (for screen readers and its tooltip).
constexpr Text kClose = MOONSHADE_TEXT("Web", "Close");
// The page's title, which its message dialog bears too, and the dialog's button.
constexpr Text kPageTitle = MOONSHADE_TEXT("Web", "Moonshade: why the Moon is no mirror");
constexpr Text kOk = MOONSHADE_TEXT("Web", "OK");

}  // namespace

// ------------------------------------------------------------------ host

WebHost::WebHost(WebPage& page, Language language)
    : page_(page),
      language_(language),
      intro_(page, kMsIntroForm, translate(kIntroductionCaption), kWindowGrey),
      intro_label1_(page, intro_.id(), "intro-label1"),
      intro_label2_(page, intro_.id(), "intro-label2"),
      start_(page, intro_.id(), kMsStart, translate(kStartCaption)),
      classroom_button_(page, intro_.id(), "intro-classroom", translate(kClassroomCaption)),
      moon_(page, kMsMoonForm, translate(kMoonCaption), kWindowGrey),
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
  const int decimals = pattern_decimals(pattern);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto key = std::make_pair(bits, decimals);
  if (const auto found = numbers_.find(key); found != numbers_.end()) return found->second;
  if (numbers_.size() >= kCachedTexts) numbers_.clear();
  std::array<char, 64> out{};
  ms_format_number(value, decimals, out.data(), static_cast<int>(out.size()));
  return numbers_.emplace(key, out.data()).first->second;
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

bool WebHost::ready_start_pictures(const std::array<std::pair<int, int>, 3>& sizes) {
  const std::array<WebForm*, 3> forms{&moon_, &position_, &chart_};
  const OpenWindows open = open_windows();
  if (!open.introduction || open.moon || open.controls || open.position || open.chart ||
      open.classroom)
    return false;
  if (start_pictures_readied_ >= forms.size()) return false;
  const auto& [width, height] = sizes[start_pictures_readied_];
  forms[start_pictures_readied_++]->ready_surface(width, height);
  return true;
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
