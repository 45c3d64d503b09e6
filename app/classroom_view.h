// The classroom view's logic: two Moons on packages of their own, side by
// side, with the same light and angle and each its own surface; the
// read-outs, the presets, and what each change draws again. Written against
// the platform's interfaces; no modal box ever comes from this window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/brightness_study.h"
#include "app/classroom_charts.h"
#include "app/classroom_layout.h"
#include "app/classroom_moon.h"
#include "app/phase_curve.h"
#include "platform/classroom.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace moonshade {

// The view's settings in the controls panel's bar units: each Moon's
// glossiness bar, and the intensity bar and angle both share.
struct ClassroomSettings {
  int glossiness_a = 200;
  int glossiness_b = 1;
  int intensity = 10;
  int angle = 2;
  ReflectionLaw law_a = ReflectionLaw::kModel;
  ReflectionLaw law_b = ReflectionLaw::kModel;
  // From the Earth: the disc round and whole, the sunlight parallel.
  SeenFrom seen_from = SeenFrom::kEarth;

  MoonSetting moon_a() const { return {glossiness_a, intensity, angle, law_a, seen_from}; }
  MoonSetting moon_b() const { return {glossiness_b, intensity, angle, law_b, seen_from}; }
  bool operator==(const ClassroomSettings&) const = default;
};

enum class Preset { kMirror, kPolished, kRough, kLowLight, kFullMoon };
ClassroomSettings with_preset(ClassroomSettings settings, Preset preset);

// The presets by the names the command line gives them ("low-light").
struct PresetName {
  const char* name;
  Preset preset;
};
inline constexpr std::array<PresetName, 5> kPresetNames{{{"mirror", Preset::kMirror},
                                                         {"polished", Preset::kPolished},
                                                         {"rough", Preset::kRough},
                                                         {"low-light", Preset::kLowLight},
                                                         {"full-moon", Preset::kFullMoon}}};
std::optional<Preset> preset_named(std::string_view name);

// Whether a law's reflection depends on the glossiness: only the model's.
inline bool uses_glossiness(ReflectionLaw law) {
  return law == ReflectionLaw::kModel;
}

// The sliders: the surface spends over a third of its travel on 0.00-0.20,
// the light (10..1000 in the panel's units) about a third on 10..100.
inline constexpr platform::SettingDesign kSurfaceDesign{0, 200, 20, 5, 0.01, 2};
inline constexpr platform::SettingDesign kIntensityDesign{1, 100, 10, 5, 10.0, 0};
// The low light preset's bar: 100 in the panel's units, the dimmest light
// that still shows both discs well.
inline constexpr int kLowLightBar = 10;
// The Sun goes all the way round: from the full Moon (90) through the half
// (0) to the new Moon (-90), as seen from the Earth.
inline constexpr platform::SettingDesign kAngleDesign{-90, 90, 90, 1, 1.0, 0};

// The colours of a scheme.
platform::ViewColours scheme_colours(platform::Scheme scheme);

// `text` with %1, %2 ... replaced by `args` in turn (a translated sentence
// with its numbers or names).
std::string filled(std::string text, const std::vector<std::string>& args);

// What a setting's value is, for the words a screen reader speaks.
enum class SettingKind { kGlossiness, kIntensity, kAngle };

// The package's notices, kept for the window's notice line instead of boxes;
// numbers formatted as the host formats them.
class NoticeList : public platform::Messages {
 public:
  explicit NoticeList(const platform::Messages& host) : host_(host) {}
  void message_box(const std::string& text) override;
  std::string format_number(double value, std::string_view pattern) const override {
    return host_.format_number(value, pattern);
  }
  const std::vector<std::string>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

 private:
  const platform::Messages& host_;
  std::vector<std::string> texts_;
};

class ClassroomView {
 public:
  // Every text the view shows is `host`'s translation of it; its numbers
  // are formatted as `host` formats them.
  ClassroomView(platform::ClassroomForm form, const platform::Host& host);
  ClassroomView(const ClassroomView&) = delete;
  ClassroomView& operator=(const ClassroomView&) = delete;

  // Gives the controls their texts and the current values, shows the window
  // and draws everything.
  void open();
  // The same, opened on a lesson: these settings, this arrangement and
  // scheme, and `notice` (what was wrong with the lesson's link, or
  // nothing) in the notice line until the first change.
  void open(const ClassroomSettings& settings, platform::Arrangement arrangement,
            platform::Scheme scheme, std::string notice);
  // Works out ahead, one step a call, what the first opening needs at any
  // size: each Moon's scene, the brightness study and the phase curve at
  // the current settings. Shows and draws nothing; returns whether steps
  // remain (none once the view has been opened). For a host with time to
  // spare before the view is first opened.
  bool prepare();
  // Moves every control to `settings` and draws again what changed.
  void apply(const ClassroomSettings& settings);
  const ClassroomSettings& settings() const { return settings_; }

  const MoonReadout& readout_a() const { return moon_a_.readout(); }
  const MoonReadout& readout_b() const { return moon_b_.readout(); }
  const ClassroomMoon& moon_a() const { return moon_a_; }
  const ClassroomMoon& moon_b() const { return moon_b_; }
  // The study at the current light and angle.
  const BrightnessStudy& study();
  // The read-out under a Moon, three lines, and a fourth when some of its
  // disc is at the brightest grey.
  std::string readout_text(const MoonReadout& r) const;
  // The notice line's own notice: what was wrong with a lesson's link, or
  // that a link was copied; empty when there is none.
  const std::string& link_notice() const { return link_notice_; }
  // What to look for, fitted to the two Moons' surfaces.
  std::string guide_text() const;

  // Draws the whole view with the current settings onto `form`: this
  // window, or a copy of it at another size, in `arrangement`.
  void paint(platform::ClassroomForm& form, platform::Arrangement arrangement);

  // What the view shows and in which colours; the last arrangement it made.
  platform::Arrangement arrangement() const { return arrangement_; }
  void arrangement(platform::Arrangement arrangement);
  platform::Scheme scheme() const { return scheme_; }
  void scheme(platform::Scheme scheme);
  void guide_shown(bool shown);
  const platform::ViewLayout& layout() const { return layout_; }
  // The one-line description of a Moon's picture.
  std::string moon_description(const platform::Text& name, const MoonSetting& s,
                               const MoonReadout& r) const;

 private:
  // What a change draws again.
  enum Part : unsigned {
    kMoonA = 1,
    kMoonB = 2,
    kLobeA = 4,
    kLobeB = 8,
    kPositions = 16,
    kCurve = 32,
    kProfile = 64,
    kPhase = 128
  };
  // Each part by the name of its element.
  static constexpr std::pair<Part, const char*> kPartNames[] = {
      {kMoonA, "moon-a"},        {kMoonB, "moon-b"}, {kLobeA, "lobe-a"},    {kLobeB, "lobe-b"},
      {kPositions, "positions"}, {kCurve, "curve"},  {kProfile, "profile"}, {kPhase, "phase"}};
  void draw(platform::ClassroomForm& form, const platform::ViewLayout& layout, unsigned parts);
  // What arranging `window`'s view in `arrangement` asks for.
  LayoutRequest layout_request(const platform::ClassroomWindow& window,
                               platform::Arrangement arrangement) const;
  // Works out the arrangement for `form`'s window and puts its parts there.
  platform::ViewLayout lay_out(platform::ClassroomForm& form, platform::Arrangement arrangement);
  void relayout();
  void give_colours(platform::ClassroomForm& form);
  void give_values_in_words(platform::ClassroomForm& form);
  // A setting's value as a screen reader speaks it: "glossiness 0.01,
  // smooth", "intensity 100, dim", "angle 2°".
  std::string value_words(SettingKind kind, int value) const;
  void show_readout(platform::ClassroomForm& form, const platform::ViewLayout& layout, bool a);
  LayoutTexts layout_texts() const;
  void give_texts(platform::ClassroomForm& form);
  // A Moon's glossiness slider, enabled with its words when its law uses
  // the glossiness, disabled with the reason otherwise.
  void give_surface_setting(platform::ClassroomForm& form, bool a);
  // Puts the link of what is on screen on the clipboard.
  void copy_link();
  // The words the arrangement was last made for: the guide and the notes
  // under the glossiness sliders. When they change, the view is laid out
  // again.
  std::string layout_words() const;
  void show_values(platform::ClassroomForm& form);
  void read_controls();
  void changed(unsigned parts);
  // After the settings have changed from `before`: the glossiness sliders
  // their laws want, and `parts` drawn again (or everything, laid out anew,
  // when the guide or a note changed).
  void surface_changed(const ClassroomSettings& before, unsigned parts);
  void draw_study(platform::ClassroomForm& form, unsigned parts);
  // What the charts of the study and of the phases show at the settings.
  CurveChart curve_chart();
  ProfileChart profile_chart();
  PhaseChart phase_chart();
  // The phase curve, its sentence on half phase and its description.
  void draw_phase(platform::ClassroomForm& form);
  const PhaseCurve& phase_curve();
  // The phase curve's points at the current settings.
  std::vector<PhasePoint> phase_points();
  // The sentence on half phase for Moons A and B at these shares of their
  // full brightness.
  std::string half_phase_text(double a, double b) const;
  // The mean brightness of a Moon with this setting at the current light.
  double moon_mean(const MoonSetting& m);

  std::string shown(const platform::Text& text) const { return host_.translate(text); }

  platform::ClassroomForm form_;
  const platform::Host& host_;
  // The charts' words, translated once.
  ChartLabels labels_;
  NoticeList notices_;
  ClassroomMoon moon_a_;
  ClassroomMoon moon_b_;
  BrightnessStudy study_;
  std::vector<SweepPoint> sweep_;
  // Built when first shown: the Moon shaded at every phase.
  std::optional<PhaseCurve> phase_curve_;
  ClassroomSettings settings_;
  platform::Arrangement arrangement_ = platform::Arrangement::kEverything;
  platform::Scheme scheme_ = platform::Scheme::kNightSky;
  bool guide_shown_ = true;
  bool relaying_out_ = false;
  platform::ViewLayout layout_;
  std::string laid_out_words_;
  std::string link_notice_;
  // The steps prepare() has taken; all of them once the view has opened.
  int prepared_steps_ = 0;
};

}  // namespace moonshade
