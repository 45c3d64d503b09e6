#include "app/moonshade_app.h"

#include <cmath>
#include <string>

#include "app/position_diagram.h"

namespace moonshade {

namespace {

// A computed window size in whole twips, halves to even.
int whole_twips(double twips) {
  return static_cast<int>(std::nearbyint(twips));
}

const char* const kIntroduction =
    "This software examines Al Haytham's proof that the Moon's surface does not reflect the "
    "way a mirror reflects the light. Al Haytham proved that if that was the case then the Moon "
    "would have been almost invisible.";

const char* const kCredit = "How the roughness of its surface decides how bright the Moon looks";

}  // namespace

MoonshadeApp::MoonshadeApp(platform::Host& host) : pkg{host}, host_(host) {
  platform::IntroductionForm intro = host_.EISAGOGI();
  intro.Label1.Caption(kIntroduction);
  intro.Label2.Caption(kCredit);
  intro.Command1.on_click([this] { EISAGOGI_Command1_Click(); });
  host_.rithmisi().Command1.on_click([this] { rithmisi_Command1_Click(); });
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
  panel.Label1.Caption("Intensity = " + host_.format_number(10.0 * panel.apostash.Value(), "0.0"));
  panel.Label2.Caption("Glossiness=" + host_.format_number(pkg.shading.surface_glossiness, "0.00"));
  panel.Label5.Caption("Angle of the Sun - Moon line with the X-Axis=" +
                       host_.format_number(panel.zthesis.Value(), "0.00") + "\u00B0");
}

void MoonshadeApp::lay_out_windows() {
  const double s_w = host_.screen_width_twips();
  const double s_h = host_.screen_height_twips();
  const double r_h = s_h / (s_w + s_h);
  const double r_w = s_w / (s_w + s_h);

  platform::Form& moon = host_.polygoniki();
  moon.Top(0);
  moon.Left(0);
  moon.Height(whole_twips(0.52 * s_h));
  moon.Width(whole_twips(1.25 * moon.Height()));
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

void MoonshadeApp::run_scene() {
  pi = 4.0 * std::atan(1.0);
  lay_out_windows();
  draw_position_diagram(host_.positioning().canvas(), rithmisi().zthesis.Value());
}

}  // namespace moonshade
