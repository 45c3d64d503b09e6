#include "app/classroom_view.h"

#include <algorithm>

#include "app/classroom_charts.h"
#include "app/classroom_texts.h"
#include "app/moon_scene.h"

namespace moonshade {

namespace tc = texts::classroom;

namespace {

ReflectionLaw law_from(int choice) {
  switch (choice) {
    case 1:
      return ReflectionLaw::kMatte;
    case 2:
      return ReflectionLaw::kLunar;
    default:
      return ReflectionLaw::kModel;
  }
}

}  // namespace

ClassroomSettings with_preset(ClassroomSettings s, Preset preset) {
  switch (preset) {
    case Preset::kMirror:
      s.glossiness_b = 0;
      break;
    case Preset::kPolished:
      s.glossiness_b = 1;
      break;
    case Preset::kRough:
      s.glossiness_b = 200;
      break;
    case Preset::kLowLight:
      s.intensity = kIntensityDesign.min;
      break;
  }
  return s;
}

void NoticeList::message_box(const std::string& text) {
  if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.push_back(text);
}

ClassroomView::ClassroomView(platform::ClassroomForm form, const platform::Host& host)
    : form_(form),
      host_(host),
      labels_(chart_labels([&host](const platform::Text& text) { return host.translate(text); })),
      notices_(host),
      moon_a_(notices_),
      moon_b_(notices_),
      study_(notices_) {
  for (int i = 0; i < 3; ++i) labels_.glossiness_scale[i] = host.format_number(i, "0.00");
  form_.glossiness_a.on_change([this] { changed(kMoonA | kLobeA | kCurve | kProfile); });
  form_.glossiness_b.on_change([this] { changed(kMoonB | kLobeB | kCurve | kProfile); });
  form_.intensity.on_change([this] { changed(kMoonA | kMoonB | kCurve | kProfile); });
  form_.angle.on_change([this] { changed(kMoonA | kMoonB | kPositions | kCurve | kProfile); });
  form_.law_a.on_change([this] { changed(kMoonA | kCurve | kProfile); });
  form_.law_b.on_change([this] { changed(kMoonB | kCurve | kProfile); });
  const auto preset = [this](Preset p) { return [this, p] { apply(with_preset(settings_, p)); }; };
  form_.mirror.on_click(preset(Preset::kMirror));
  form_.polished.on_click(preset(Preset::kPolished));
  form_.rough.on_click(preset(Preset::kRough));
  form_.low_light.on_click(preset(Preset::kLowLight));
  form_.window.on_resize([this] { draw(form_, ~0u); });
  form_.set_painter([this](platform::ClassroomForm& copy) { paint(copy); });
}

void ClassroomView::open() {
  give_texts(form_);
  show_values(form_);
  form_.window.Show();
  draw(form_, ~0u);
}

void ClassroomView::paint(platform::ClassroomForm& form) {
  if (&form.window != &form_.window) {
    // The copy gets the same texts and values as the window.
    give_texts(form);
    show_values(form);
  }
  draw(form, ~0u);
}

void ClassroomView::give_texts(platform::ClassroomForm& form) {
  form.window.Caption(shown(tc::kWindowTitle));
  form.title_a.Caption(shown(tc::kMoonA));
  form.title_b.Caption(shown(tc::kMoonB));
  const std::string smooth = shown(tc::kSmooth), rough = shown(tc::kRough),
                    surface_tip = shown(tc::kSurfaceTip);
  form.glossiness_a.describe(kSurfaceDesign,
                             {shown(tc::kSurfaceA), "", smooth, rough, surface_tip});
  form.glossiness_b.describe(kSurfaceDesign,
                             {shown(tc::kSurfaceB), "", smooth, rough, surface_tip});
  form.intensity.describe(kIntensityDesign,
                          {shown(tc::kIntensity), tc::kIntensityUnit, shown(tc::kDim),
                           shown(tc::kBright), shown(tc::kIntensityTip)});
  form.angle.describe(kAngleDesign, {shown(tc::kAngle), tc::kDegreeUnit, tc::kAngleLow,
                                     tc::kAngleHigh, shown(tc::kAngleTip)});
  const std::vector<std::string> laws{shown(tc::kLawModel), shown(tc::kLawMatte),
                                      shown(tc::kLawLunar)};
  const std::string law_title = shown(tc::kSurfaceLaw), law_tip = shown(tc::kSurfaceLawTip);
  form.law_a.describe(law_title, laws, law_tip);
  form.law_b.describe(law_title, laws, law_tip);
  form.mirror.texts(shown(tc::kMirror), shown(tc::kMirrorTip));
  form.polished.texts(shown(tc::kPolished), shown(tc::kPolishedTip));
  form.rough.texts(shown(tc::kRoughPreset), shown(tc::kRoughTip));
  form.low_light.texts(shown(tc::kLowLight), shown(tc::kLowLightTip));
  form.guide.Caption(shown(tc::kGuide));
}

void ClassroomView::show_values(platform::ClassroomForm& form) {
  form.glossiness_a.Value(settings_.glossiness_a);
  form.glossiness_b.Value(settings_.glossiness_b);
  form.intensity.Value(settings_.intensity);
  form.angle.Value(settings_.angle);
  form.law_a.Value(static_cast<int>(settings_.law_a));
  form.law_b.Value(static_cast<int>(settings_.law_b));
}

void ClassroomView::read_controls() {
  settings_.glossiness_a = form_.glossiness_a.Value();
  settings_.glossiness_b = form_.glossiness_b.Value();
  settings_.intensity = form_.intensity.Value();
  settings_.angle = form_.angle.Value();
  settings_.law_a = law_from(form_.law_a.Value());
  settings_.law_b = law_from(form_.law_b.Value());
}

void ClassroomView::changed(unsigned parts) {
  read_controls();
  draw(form_, parts);
}

void ClassroomView::apply(const ClassroomSettings& settings) {
  unsigned parts = 0;
  if (settings.glossiness_a != settings_.glossiness_a) parts |= kMoonA | kLobeA;
  if (settings.glossiness_b != settings_.glossiness_b) parts |= kMoonB | kLobeB;
  if (settings.law_a != settings_.law_a) parts |= kMoonA;
  if (settings.law_b != settings_.law_b) parts |= kMoonB;
  if (settings.intensity != settings_.intensity) parts |= kMoonA | kMoonB;
  if (settings.angle != settings_.angle) parts |= kMoonA | kMoonB | kPositions;
  if (parts) parts |= kCurve | kProfile;
  settings_ = settings;
  show_values(form_);
  draw(form_, parts);
}

const BrightnessStudy& ClassroomView::study() {
  if (!study_.prepared_for(settings_.intensity, settings_.angle)) {
    study_.prepare(settings_.intensity, settings_.angle);
    // Every other glossiness step: 101 points, as fine as the chart shows.
    sweep_ = study_.sweep(2);
  }
  return study_;
}

void ClassroomView::draw_study(platform::ClassroomForm& form, unsigned parts) {
  const BrightnessStudy& s = study();
  if (parts & kCurve) {
    CurveChart chart;
    chart.curve = sweep_;
    chart.matte = s.readout(ReflectionLaw::kMatte, 0).mean_brightness;
    chart.lunar = s.readout(ReflectionLaw::kLunar, 0).mean_brightness;
    chart.a = {settings_.glossiness_a, moon_mean(settings_.moon_a())};
    chart.b = {settings_.glossiness_b, moon_mean(settings_.moon_b())};
    draw_brightness_curve(form.curve.canvas(), form.curve.pixel_width(), form.curve.pixel_height(),
                          chart, labels_);
  }
  if (parts & kProfile) {
    constexpr int kSamples = 121;
    ProfileChart chart;
    chart.a = s.profile(settings_.law_a, settings_.glossiness_a, kSamples);
    chart.b = s.profile(settings_.law_b, settings_.glossiness_b, kSamples);
    chart.matte = s.profile(ReflectionLaw::kMatte, 0, kSamples);
    chart.lunar = s.profile(ReflectionLaw::kLunar, 0, kSamples);
    draw_brightness_profile(form.profile.canvas(), form.profile.pixel_width(),
                            form.profile.pixel_height(), chart, labels_);
  }
}

double ClassroomView::moon_mean(const MoonSetting& m) {
  return study().readout(m.law, m.glossiness).mean_brightness;
}

std::string ClassroomView::readout_text(const MoonReadout& r) const {
  return shown(tc::kMaximum) + host_.format_number(r.maximum, "0.00") + "\n" +
         shown(tc::kMeanBrightness) + host_.format_number(r.mean_brightness, "0.0") + tc::kPercent +
         "\n" + shown(tc::kLitShare) + host_.format_number(r.lit_share, "0.0") + tc::kPercent;
}

void ClassroomView::draw(platform::ClassroomForm& form, unsigned parts) {
  if (parts == 0) return;
  notices_.clear();
  const auto draw_moon = [](ClassroomMoon& moon, platform::Picture& picture, MoonSetting s) {
    moon.draw(picture.canvas(), picture.pixel_width(), picture.pixel_height(), s);
  };
  if (parts & kMoonA) {
    draw_moon(moon_a_, form.moon_a, settings_.moon_a());
    form.readout_a.Caption(readout_text(moon_a_.readout()));
  }
  if (parts & kMoonB) {
    draw_moon(moon_b_, form.moon_b, settings_.moon_b());
    form.readout_b.Caption(readout_text(moon_b_.readout()));
  }
  if (parts & kLobeA)
    draw_labelled_lobe(form.lobe_a.canvas(), glossiness_from_bar(settings_.glossiness_a), labels_);
  if (parts & kLobeB)
    draw_labelled_lobe(form.lobe_b.canvas(), glossiness_from_bar(settings_.glossiness_b), labels_);
  if (parts & kPositions)
    draw_labelled_positions(form.positions.canvas(), settings_.angle, form.positions.pixel_width(),
                            form.positions.pixel_height(), labels_);
  if (parts & (kCurve | kProfile)) draw_study(form, parts);
  std::string notices;
  for (const std::string& t : notices_.texts()) notices += (notices.empty() ? "" : "\n") + t;
  if (parts & (kMoonA | kMoonB)) form.notices.Caption(notices);
}

}  // namespace moonshade
