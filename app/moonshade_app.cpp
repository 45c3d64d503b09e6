#include "app/moonshade_app.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/glossiness_chart.h"
#include "app/moon_mesh.h"
#include "app/moon_scene.h"
#include "app/position_diagram.h"
#include "app/texts.h"
#include "package/init.h"
#include "platform/controls.h"

namespace moonshade {

namespace {

// A computed window size in whole twips, halves to even.
int whole_twips(double twips) {
  return static_cast<int>(std::nearbyint(twips));
}

// The screen's sides as the layout works with them, in twips: at least one,
// at most 2^20 (some 70,000 pixels at 96 dots an inch, far more than any
// screen and the renderer's largest), so that no size worked out from them
// leaves the range of an int.
constexpr int kFewestScreenTwips = 1;
constexpr int kMostScreenTwips = 1 << 20;

double screen_side(int twips) {
  return std::clamp(twips, kFewestScreenTwips, kMostScreenTwips);
}

// A read-out's words as a name: without the equals sign and the spaces
// that lead to its number.
std::string read_out_name(std::string words) {
  while (!words.empty() && (words.back() == '=' || words.back() == ' ')) words.pop_back();
  return words;
}

}  // namespace

MoonshadeApp::MoonshadeApp(platform::Host& host) : pkg{host}, host_(host) {
  platform::IntroductionForm intro = host_.EISAGOGI();
  intro.Label1.Caption(host_.translate(texts::kIntroduction));
  intro.Label2.Caption(host_.translate(texts::kCredit));
  intro.Command1.on_click([this] { EISAGOGI_Command1_Click(); });
  intro.Command2.on_click([this] { EISAGOGI_Command2_Click(); });
  platform::ControlsForm panel = host_.rithmisi();
  panel.Command1.on_click([this] { rithmisi_Command1_Click(); });
  panel.apostash.on_change([this] { apostash_Change(); });
  panel.glossiness.on_change([this] { glossiness_Change(); });
  panel.zthesis.on_change([this] { zthesis_Change(); });
}

void MoonshadeApp::EISAGOGI_Form_Load() {
  platform::Form& form = host_.EISAGOGI().form;
  form.Top(0);
  form.Left(0);
  form.Width(host_.screen_width_twips());
  form.Height(host_.screen_height_twips());
  form.Show();
}

void MoonshadeApp::EISAGOGI_Command1_Click() {
  run_scene();
}

void MoonshadeApp::EISAGOGI_Command2_Click() {
  open_classroom(false);
}

void MoonshadeApp::open(const KeyValues& pairs) {
  const ReadLesson read = read_lesson(pairs);
  if (!read.classroom) {
    EISAGOGI_Form_Load();
    return;
  }
  const Lesson& lesson = read.lesson;
  open_classroom(true, [&](ClassroomView& view) {
    view.open(lesson.settings, lesson.arrangement, lesson.scheme, lesson_notice(read, host_));
  });
}

void MoonshadeApp::open_classroom(bool opened_directly) {
  open_classroom(opened_directly, [](ClassroomView& view) { view.open(); });
}

void MoonshadeApp::open_classroom(bool opened_directly,
                                  const std::function<void(ClassroomView&)>& open) {
  classroom_direct_ = opened_directly;
  open(make_classroom());
}

ClassroomView& MoonshadeApp::make_classroom() {
  if (!classroom_) {
    platform::ClassroomForm form = host_.classroom();
    form.window.on_close([this] {
      if (classroom_direct_)
        host_.end_program();
      else
        host_.EISAGOGI().form.Show();
    });
    classroom_ = std::make_unique<ClassroomView>(form, host_);
  }
  return *classroom_;
}

bool MoonshadeApp::prepare_classroom() {
  if (!classroom_) {
    make_classroom();
    return true;
  }
  return classroom_->prepare();
}

void MoonshadeApp::rithmisi_Command1_Click() {
  host_.end_program();
}

platform::ControlsForm MoonshadeApp::rithmisi() {
  if (!panel_loaded_) {
    panel_loaded_ = true;
    rithmisi_Form_Load();
  }
  return host_.rithmisi();
}

void MoonshadeApp::rithmisi_Form_Load() {
  platform::ControlsForm panel = host_.rithmisi();
  panel.Label1.Caption(host_.translate(texts::kIntensityOnLoad) +
                       host_.format_number(intensity_from_bar(panel.apostash.Value()), "0.0"));
  show_glossiness(panel, pkg.shading.surface_glossiness);
  show_angle(panel, panel.zthesis.Value(), true);
  speak_bars(panel);
}

void MoonshadeApp::speak_bars(const platform::ControlsForm& panel) {
  const auto speak = [](platform::ScrollBar& bar, const std::string& name,
                        const std::string& number, std::string_view unit = {}) {
    bar.spoken(name, platform::spoken_value(name, number, unit));
  };
  speak(panel.apostash, read_out_name(host_.translate(texts::kIntensity)),
        host_.format_number(intensity_from_bar(panel.apostash.Value()), "0"));
  speak(panel.glossiness, read_out_name(host_.translate(texts::kGlossiness)),
        host_.format_number(glossiness_from_bar(panel.glossiness.Value()), "0.00"));
  speak(panel.zthesis, read_out_name(host_.translate(texts::kAngle)),
        host_.format_number(panel.zthesis.Value(), "0"), texts::kDegree);
}

void MoonshadeApp::show_glossiness(const platform::ControlsForm& panel, double k) {
  panel.Label2.Caption(host_.translate(texts::kGlossiness) + host_.format_number(k, "0.00"));
}

void MoonshadeApp::show_angle(const platform::ControlsForm& panel, int angle,
                              bool with_degree_sign) {
  panel.Label5.Caption(host_.translate(texts::kAngle) + host_.format_number(angle, "0.00") +
                       (with_degree_sign ? texts::kDegree : ""));
}

void MoonshadeApp::lay_out_windows() {
  const double s_w = screen_side(host_.screen_width_twips());
  const double s_h = screen_side(host_.screen_height_twips());
  const double r_h = s_h / (s_w + s_h);
  const double r_w = s_w / (s_w + s_h);

  platform::Form& moon = host_.polygoniki();
  moon.Top(0);
  moon.Left(0);
  moon.Height(moon_window_height(host_.screen_height_twips()));
  moon.Width(moon_window_width(moon.Height()));
  moon.canvas().AutoRedraw(true);
  // Origin at the centre, y up, the ranges in the screen's proportions.
  moon.canvas().Scale(static_cast<float>(-100 / r_h), static_cast<float>(100 / r_w),
                      static_cast<float>(100 / r_h), static_cast<float>(-100 / r_w));
  moon.Show();

  platform::Form& panel = rithmisi().form;
  panel.Left(moon.Width());
  panel.Top(0);
  panel.Width(whole_twips(s_w - moon.Width()));
  panel.Height(whole_twips(0.52 * s_h));
  panel.Show();

  platform::Form& position = host_.positioning();
  position.Top(moon.Height());
  position.Left(0);
  position.Width(moon.Width());
  position.Height(whole_twips(s_h - moon.Height()));

  platform::Form& chart = host_.glossichart();
  chart.Left(position.Width());
  chart.Top(panel.Height());
  chart.Width(whole_twips(s_w - position.Width()));
  chart.Height(position.Height());

  position.Show();
  chart.Show();
}

int MoonshadeApp::moon_window_height(int screen_height) {
  return whole_twips(0.52 * screen_side(screen_height));
}

int MoonshadeApp::moon_window_width(int moon_height) {
  return whole_twips(1.25 * moon_height);
}

std::array<std::pair<int, int>, 3> MoonshadeApp::start_window_sizes(int screen_width,
                                                                    int screen_height) {
  const double s_w = screen_side(screen_width), s_h = screen_side(screen_height);
  const int moon_height = moon_window_height(screen_height);
  const int moon_width = moon_window_width(moon_height);
  const int below = whole_twips(s_h - moon_height);
  return {{{moon_width, moon_height}, {moon_width, below}, {whole_twips(s_w - moon_width), below}}};
}

double MoonshadeApp::glossiness_from_bar(int value) {
  return moonshade::glossiness_from_bar(value);
}

double MoonshadeApp::intensity_from_bar(int value) {
  return moonshade::intensity_from_bar(value);
}

void MoonshadeApp::run_scene() {
  platform::Canvas& moon = host_.polygoniki().canvas();
  prepare_package(moon);

  platform::ControlsForm panel = rithmisi();
  const int angle = panel.zthesis.Value();
  place_sun(pkg, angle);
  draw_position_diagram(host_.positioning().canvas(), angle);

  set_up_view_and_light(pkg, glossiness_from_bar(panel.glossiness.Value()),
                        intensity_from_bar(panel.apostash.Value()));
  draw_glossiness_chart(host_.glossichart().canvas(), pkg.shading.surface_glossiness);
  show_glossiness(panel, pkg.shading.surface_glossiness);
  show_angle(panel, angle, false);

  draw_moon(moon);
  // The pen left for whatever is drawn on the Moon window later.
  moon.DrawWidth(2);
  moon.ForeColor(platform::RGB(5, 0, 0));
}

void MoonshadeApp::prepare_package(platform::Canvas& moon) {
  // Initialisation keeps the capacities and constants.
  apply_settings(pkg, kSceneSettings);
  lay_out_windows();
  init_package(pkg, moon);
  set_polygon_fill(pkg, true);
  await_new_polygon(pkg);
}

void MoonshadeApp::draw_moon(platform::Canvas& moon) {
  create_segment(pkg, 1);
  build_moon_mesh(pkg);
  close_segment(pkg);

  restart_polygon_greys(pkg);
  refresh_picture(pkg, moon);
  report_maximum_intensity();
}

double MoonshadeApp::maximum_intensity() const {
  return largest_grey(pkg);
}

void MoonshadeApp::report_maximum_intensity() {
  host_.message_box(host_.translate(texts::kMaximumReport) +
                    host_.format_number(maximum_intensity(), "0.00"));
}

void MoonshadeApp::redisplay_while_busy(const platform::ControlsForm& panel) {
  panel.Text1.Text(host_.translate(platform::kBusyText));
  panel.Text1.Visible(true);
  redisplay_scene();
  panel.Text1.Visible(false);
}

void MoonshadeApp::apostash_Change() {
  platform::ControlsForm panel = rithmisi();
  speak_bars(panel);
  const double intensity = intensity_from_bar(panel.apostash.Value());
  panel.Label1.Caption(host_.translate(texts::kIntensity) + host_.format_number(intensity, "0.00"));
  set_light_intensity(pkg, intensity);
  redisplay_while_busy(panel);
}

void MoonshadeApp::glossiness_Change() {
  platform::ControlsForm panel = rithmisi();
  speak_bars(panel);
  const double k = glossiness_from_bar(panel.glossiness.Value());
  show_glossiness(panel, k);
  set_surface_glossiness(pkg, k);
  draw_glossiness_chart(host_.glossichart().canvas(), pkg.shading.surface_glossiness);
  redisplay_while_busy(panel);
}

void MoonshadeApp::zthesis_Change() {
  platform::ControlsForm panel = rithmisi();
  speak_bars(panel);
  panel.Text1.Text(host_.translate(platform::kBusyText));
  panel.Text1.Visible(true);
  const int angle = panel.zthesis.Value();
  show_angle(panel, angle, true);
  place_sun(pkg, angle);
  draw_position_diagram(host_.positioning().canvas(), angle);
  redisplay_scene();
  panel.Text1.Visible(false);
}

void MoonshadeApp::redisplay_scene() {
  create_segment(pkg, 2);
  // The light is requested again at its position with the intensity the
  // panel shows, so that every later picture keeps that intensity.
  set_light(pkg, pkg.shading.light_request.x, 0.0, pkg.shading.light_request.z,
            intensity_from_bar(rithmisi().apostash.Value()), 0);
  set_visibility(pkg, 2, false);
  build_moon_mesh(pkg);
  close_segment(pkg);

  set_visibility(pkg, 1, false);
  set_visibility(pkg, 2, true);
  delete_segment(pkg, 1);
  rename_segment(pkg, 2, 1);

  restart_polygon_greys(pkg);
  refresh_picture(pkg, host_.polygoniki().canvas());
  report_maximum_intensity();
}

}  // namespace moonshade
