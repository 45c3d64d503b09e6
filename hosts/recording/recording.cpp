/*
 * Carries out the recording platform's out-of-line parts. Logged canvas calls are filtered by name
 * and hashed in log order, text is measured without a font by counting code points, and numbers
 * are formatted with printf in the C locale. The host and classroom hand out their controls as
 * form structs built from their recorded members. logged_window_hashes walks the named windows in
 * their fixed order, hashing each one's log.
 */
#include "hosts/recording/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace moonshade::platform {

std::vector<CanvasCall> CallLog::calls_named(const std::string& name) const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

CallHash hash_calls(const std::vector<CanvasCall>& calls) {
  CallHash hash;
  for (const auto& c : calls) hash.add(c.name, c.args, c.text);
  return hash;
}

float RecordingSurface::TextWidth(const std::string& text) {
  // A zero or NaN text size, as on a fresh canvas, gives 0, and so do no columns, which also keeps
  // the division below from dividing by zero.
  if (!(text_pixels > 0.0) || picture_columns <= 0) return 0.0f;
  // The scale's width in user units spread over the columns; e.g. a width of -1600 on 800 columns
  // gives 2 units a pixel, abs keeping a flipped scale's widths positive.
  const double units_per_pixel = std::abs(state().width) / picture_columns;
  return static_cast<float>(fixed_text_width(text, text_pixels, false) * units_per_pixel);
}

ShownRows RecordingSurface::shown_rows() {
  return rows_shown(state(), picture_rows, 0.0);
}

std::string format_number_c(double value, std::string_view pattern) {
  char buffer[64];
  // The decimals come from the pattern and the point is always '.', whatever the process locale.
  std::snprintf(buffer, sizeof buffer, "%.*f", pattern_decimals(pattern), value);
  return buffer;
}

std::string RecordingMessages::format_number(double value, std::string_view pattern) const {
  return format_number_c(value, pattern);
}

void RecordingTextBox::Visible(bool on) {
  visible_ = on;
  visibility_log.push_back(on);
}

RecordingHost::RecordingHost(int screen_width_twips, int screen_height_twips)
    : screen_w(screen_width_twips), screen_h(screen_height_twips) {
  // The text box starts out holding the busy notice's source text.
  text1.Text(kBusyText.source);
}

std::string RecordingHost::format_number(double value, std::string_view pattern) const {
  return format_number_c(value, pattern);
}

IntroductionForm RecordingHost::EISAGOGI() {
  return {intro, intro_label1, intro_label2, start, classroom_button};
}

double fixed_text_width(const std::string& text, double pixels, bool bold, double advance) {
  // Code points: every byte but UTF-8's continuation bytes.
  const auto points = std::count_if(text.begin(), text.end(), [](char c) {
    // Continuation bytes are 10xxxxxx; e.g. "aé" is three bytes but two points, so at 20 pixels it
    // is 2 × 0.55 × 20 = 22 wide, or 24.2 bold.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(points) * advance * pixels * (bold ? 1.1 : 1.0);
}

void RecordingClassroomWindow::user_closes() {
  // Hidden before the close handler runs, so the handler already sees the window as not visible.
  visible_ = false;
  if (close_) close_();
}

ClassroomForm RecordingClassroom::form() {
  return {window,       moon_a,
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
          save,         copy_link,
          guide_switch, moons_only,
          bright_room,  guide,
          notices,      [this](ClassroomPainter p) { painter = std::move(p); }};
}

ControlsForm RecordingHost::rithmisi() {
  return {panel, apostash, glossiness, zthesis, label1, label2, label5, text1, end};
}

std::vector<std::pair<const char*, RecordingForm*>> RecordingHost::named_windows() {
  return {{"intro", &intro},
          {"moon", &moon},
          {"controls", &panel},
          {"position", &position},
          {"chart", &chart}};
}

std::string RecordingHost::logged_window_hashes() {
  std::vector<WindowHash> hashes;
  // The hashes follow named_windows' order: intro, moon, controls, position, chart.
  for (const auto& [name, form] : named_windows())
    hashes.emplace_back(name, hash_calls(form->recording().calls).hex());
  return window_hashes_json(hashes);
}

}  // namespace moonshade::platform
