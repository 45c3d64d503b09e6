/*
 * Drives a classroom window that shows two Moons side by side, their reflection lobes, where the
 * Sun and the observer stand, and brightness charts, all from one ClassroomSettings value. Control
 * handlers call changed() and preset buttons call apply(). Both end in surface_changed(), which
 * re-describes a glossiness slider whose law changed, lays the view out again when the guide or a
 * slider note changes, and then calls draw() with a bit set of parts to redraw. draw() drops the
 * parts the current layout hides, rebuilds the notices, and lays out once more when the notices
 * line must appear or vanish. prepare() does the costly work in seven steps before open() shows
 * the window, and the Moons, the brightness study and the phase curve all share the discs that
 * either Moon has found.
 */
#include "app/classroom_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/blank_canvas.h"
#include "app/classroom_charts.h"
#include "app/classroom_texts.h"
#include "app/lesson_link.h"
#include "app/moon_scene.h"
#include "platform/controls.h"

namespace moonshade {

namespace tc = texts::classroom;

namespace {

// Maps a law choice's index to a law: 1 is matte and 2 is lunar. Index 0, or any other index
// including one out of range, gives the model law. show_values() writes a law back with
// static_cast<int>, and this mapping reads that value again.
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

// The places in the order the choice offers them.
SeenFrom seen_from_choice(int choice) {
  return choice == 1 ? SeenFrom::kCloseUp : SeenFrom::kEarth;
}
// The inverse of seen_from_choice(): close-up is index 1 and every other place is index 0.
int choice_of(SeenFrom seen_from) {
  return seen_from == SeenFrom::kCloseUp ? 1 : 0;
}

using platform::Arrangement;
using platform::Scheme;
using platform::ViewLayout;

// The discs either Moon has found.
MoonDiscs discs_of(const ClassroomMoon& a, const ClassroomMoon& b) {
  // Moon A's discs are the starting point. Moon B's discs fill only the slots A has not found, and
  // only when both Moons worked on the same plane. With different planes, A's discs come back
  // untouched even if B found more.
  MoonDiscs discs = a.discs();
  const MoonDiscs more = b.discs();
  if (more.plane == discs.plane)
    for (int i = 0; i < 2; ++i)
      if (!discs.found[i]) discs.found[i] = more.found[i];
  return discs;
}

// A chart's or a Moon's element, shown or not.
bool shown_in(const ViewLayout& layout, std::string_view name) {
  // An element the layout lacks counts as hidden.
  const platform::ViewElement* e = layout.find(name);
  return e && e->shown;
}

}  // namespace

// Gives the view's six colours; give_colours() takes the sky and the paper from them. Any scheme
// other than the bright room gets the second set.
platform::ViewColours scheme_colours(Scheme scheme) {
  using platform::RGB;
  if (scheme == Scheme::kBrightRoom)
    // A mid-tone sky: the unlit disc, black, still stands out from it.
    return {RGB(250, 248, 242), RGB(15, 15, 15), RGB(120, 134, 160),
            RGB(255, 255, 255), RGB(0, 80, 190), RGB(150, 0, 0)};
  return {RGB(239, 239, 239), RGB(20, 20, 20), RGB(8, 12, 28),
          RGB(255, 255, 255), RGB(0, 90, 200), RGB(160, 0, 0)};
}

// Builds the spoken text for a slider's value: a title, the number as the user reads it, and a
// word. Glossiness shows the bar divided by 100 with two decimals, and picks mirror at 0, smooth
// up to 20, medium up to 100 and rough above that. A bar of 35 gives "0.35" and medium. Intensity
// shows the bar times ten, so 50 gives "500" and medium, since 50 lies between 31 and 70.
std::string ClassroomView::value_words(SettingKind kind, int value) const {
  const auto translate = [this](const platform::Text& t) { return shown(t); };
  const auto number = [this](double v, std::string_view p) { return host_.format_number(v, p); };
  switch (kind) {
    case SettingKind::kGlossiness: {
      const platform::Text& word = value == 0     ? tc::kMirrorWord
                                   : value <= 20  ? tc::kSmoothWord
                                   : value <= 100 ? tc::kMediumWord
                                                  : tc::kRough;
      return platform::spoken_value(translate(tc::kGlossinessValue), number(value / 100.0, "0.00"),
                                    {}, translate(word));
    }
    case SettingKind::kIntensity: {
      const platform::Text& word = value <= 30   ? tc::kDim
                                   : value <= 70 ? tc::kMediumWord
                                                 : tc::kBright;
      return platform::spoken_value(translate(tc::kIntensityValue), number(value * 10.0, "0"), {},
                                    translate(word));
    }
    case SettingKind::kAngle:
      // With the phase angle the Sun makes there, seen from where the Moons
      // are seen from.
      return platform::spoken_value(
          translate(tc::kAngleValue), number(value, "0"), tc::kDegreeUnit,
          platform::spoken_value(translate(tc::kPhaseAxis),
                                 number(std::round(phase_angle(settings_.seen_from, value)), "0"),
                                 tc::kDegreeUnit));
  }
  // Reached only for a kind outside the three cases, and then gives the empty string.
  return {};
}

// Works on a copy: only the fields a preset names change, and the rest of s comes back as it was.
// The low-light preset touches only the intensity. The full-Moon preset leaves both glossiness
// bars alone.
ClassroomSettings with_preset(ClassroomSettings s, Preset preset) {
  // Moon B's glossiness presets make it the model's surface again, whatever
  // law it had.
  switch (preset) {
    case Preset::kMirror:
      s.glossiness_b = 0;
      s.law_b = ReflectionLaw::kModel;
      break;
    case Preset::kPolished:
      s.glossiness_b = 1;
      s.law_b = ReflectionLaw::kModel;
      break;
    case Preset::kRough:
      // 200 matches the widest glossiness that layout_texts() makes room for, shown as 2.00.
      s.glossiness_b = 200;
      s.law_b = ReflectionLaw::kModel;
      break;
    case Preset::kLowLight:
      s.intensity = kLowLightBar;
      break;
    case Preset::kFullMoon:
      // Seen from the Earth with the Sun 5 degrees from behind the
      // observer, in a light that leaves both discs below the brightest grey.
      s.law_a = ReflectionLaw::kMatte;
      s.law_b = ReflectionLaw::kLunar;
      s.seen_from = SeenFrom::kEarth;
      s.angle = 85;
      s.intensity = 15;
      break;
  }
  return s;
}

// Searches kPresetNames in order for an exact, case-sensitive match. The first matching entry
// wins, and an unknown name gives no preset.
std::optional<Preset> preset_named(std::string_view name) {
  for (const PresetName& p : kPresetNames)
    if (name == p.name) return p.preset;
  return std::nullopt;
}

// Keeps one copy of each text, in the order the texts first came; a second identical notice is
// dropped.
void NoticeList::message_box(const std::string& text) {
  if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.push_back(text);
}

// Wires every control to the view. The glossiness scale's labels depend on the host's number
// format, so they are filled in after chart_labels() has built the rest.
ClassroomView::ClassroomView(platform::ClassroomForm form, const platform::Host& host)
    : form_(form),
      host_(host),
      labels_(chart_labels([&host](const platform::Text& text) { return host.translate(text); })),
      notices_(host),
      moon_a_(notices_),
      moon_b_(notices_),
      study_(notices_) {
  // The scale's three labels are the values 0, 1 and 2 in the "0.00" pattern of the host's number
  // format.
  for (int i = 0; i < 3; ++i) labels_.glossiness_scale[i] = host.format_number(i, "0.00");
  // Each handler passes changed() the parts its setting affects. Intensity skips the lobes, the
  // positions chart and the phase curve, while the angle and the place seen from add the positions
  // chart.
  form_.glossiness_a.on_change([this] { changed(kMoonA | kLobeA | kCurve | kProfile | kPhase); });
  form_.glossiness_b.on_change([this] { changed(kMoonB | kLobeB | kCurve | kProfile | kPhase); });
  form_.intensity.on_change([this] { changed(kMoonA | kMoonB | kCurve | kProfile); });
  form_.angle.on_change(
      [this] { changed(kMoonA | kMoonB | kPositions | kCurve | kProfile | kPhase); });
  form_.law_a.on_change([this] { changed(kMoonA | kLobeA | kCurve | kProfile | kPhase); });
  form_.law_b.on_change([this] { changed(kMoonB | kLobeB | kCurve | kProfile | kPhase); });
  form_.seen_from.on_change(
      [this] { changed(kMoonA | kMoonB | kPositions | kCurve | kProfile | kPhase); });
  // Each button's closure holds its own preset. It applies that preset to settings_ as they are at
  // the click, not as they were when the handler was made.
  const auto preset = [this](Preset p) { return [this, p] { apply(with_preset(settings_, p)); }; };
  form_.mirror.on_click(preset(Preset::kMirror));
  form_.polished.on_click(preset(Preset::kPolished));
  form_.rough.on_click(preset(Preset::kRough));
  form_.low_light.on_click(preset(Preset::kLowLight));
  form_.full_moon.on_click(preset(Preset::kFullMoon));
  form_.guide_switch.on_change([this] { guide_shown(form_.guide_switch.On()); });
  form_.moons_only.on_change([this] {
    arrangement(form_.moons_only.On() ? Arrangement::kMoonsOnly : Arrangement::kEverything);
  });
  form_.bright_room.on_change(
      [this] { scheme(form_.bright_room.On() ? Scheme::kBrightRoom : Scheme::kNightSky); });
  form_.save.on_click([this] { form_.window.save_picture(); });
  form_.copy_link.on_click([this] { copy_link(); });
  form_.window.on_resize([this] { relayout(); });
  // A painted form is laid out with its own arrangement through paint(), and the result never
  // replaces layout_.
  form_.set_painter(
      [this](platform::ClassroomForm& copy, Arrangement arrangement) { paint(copy, arrangement); });
}

namespace {
// The steps of ClassroomView::prepare(): Moon A, Moon B, the study, the
// phase curve, an arrangement, and the charts drawn on a blank canvas (two
// steps).
constexpr int kPrepareSteps = 7;
// The size of the view and of a chart that preparing works with.
constexpr double kPrepareWidth = 1280, kPrepareHeight = 800;
// A chart's side in pixels while preparing, so each chart drawn then is square.
constexpr int kPrepareChart = 400;
// The label size used while preparing, in place of the size an arrangement would give.
constexpr double kPrepareTextPx = 16;
// The phase curve's chart shows every other degree of phase.
constexpr int kPhaseStep = 2;
}  // namespace

// Does one step per call so the caller can spread the work out, returning true while steps remain
// and false after the last one. Traced: at 0 it measures Moon A and returns 1 < 7, true; at 6 it
// draws the last two charts and returns 7 < 7, false. Later calls, and any call after open(), fall
// to the default case and do nothing. The layout and the charts these steps produce are dropped;
// each step runs for the work it does.
bool ClassroomView::prepare() {
  switch (prepared_steps_) {
    case 0:
    case 1: {
      // Steps 0 and 1 run the same code for Moon A and then Moon B. Taking the shared discs first
      // lets B start from what A found in step 0.
      ClassroomMoon& moon = prepared_steps_ == 0 ? moon_a_ : moon_b_;
      moon.take_discs(discs_of(moon_a_, moon_b_));
      moon.measure(prepared_steps_ == 0 ? settings_.moon_a() : settings_.moon_b());
      break;
    }
    case 2:
      study();
      break;
    case 3:
      phase_points();
      break;
    case 4: {
      // The window is hidden and has no size yet: a size a screen might give.
      LayoutRequest request = layout_request(form_.window, arrangement_);
      request.width = kPrepareWidth;
      request.height = kPrepareHeight;
      lay_out_classroom(request);
      break;
    }
    case 5:
    case 6: {
      // The charts at a size and with text as a screen might give them.
      ChartLabels labels = labels_;
      labels.text_px = kPrepareTextPx;
      BlankCanvas blank;
      if (prepared_steps_ == 5) {
        draw_labelled_lobe(blank, settings_.law_a, glossiness_from_bar(settings_.glossiness_a),
                           kPrepareChart, kPrepareChart, labels);
        draw_labelled_positions(blank, settings_.angle, kPrepareChart, kPrepareChart, labels);
        draw_brightness_curve(blank, kPrepareChart, kPrepareChart, curve_chart(), labels);
      } else {
        draw_brightness_profile(blank, kPrepareChart, kPrepareChart, profile_chart(), labels);
        draw_phase_curve(blank, kPrepareChart, kPrepareChart, phase_chart(), labels);
      }
      break;
    }
    default:
      return false;
  }
  return ++prepared_steps_ < kPrepareSteps;
}

// Ends preparing, so later prepare() calls return false at once. The window is shown before
// relayout() because the layout reads the window's view size.
void ClassroomView::open() {
  // What preparing would work out is worked out by drawing from now on.
  prepared_steps_ = kPrepareSteps;
  give_texts(form_);
  show_values(form_);
  give_colours(form_);
  form_.window.Show();
  relayout();
}

// Opens with a given lesson. The notice stays in view until changed() or a preset that alters
// something clears it.
void ClassroomView::open(const ClassroomSettings& settings, Arrangement arrangement, Scheme scheme,
                         std::string notice) {
  settings_ = settings;
  arrangement_ = arrangement;
  scheme_ = scheme;
  link_notice_ = std::move(notice);
  open();
}

// Only the Moons are redrawn, because draw() places the notices when it draws a Moon. If the
// notices line was hidden, draw() then lays the view out again to make room.
void ClassroomView::copy_link() {
  const Lesson lesson{settings_, arrangement_, scheme_};
  form_.window.copy_link(lesson_query(lesson), lesson_command_line(lesson));
  link_notice_ = shown(tc::kLinkCopied);
  draw(form_, layout_, kMoonA | kMoonB);
}

// Records the words this layout was made for, so surface_changed() can tell when they change. ~0u
// asks for every part, and draw() keeps those the layout shows.
void ClassroomView::relayout() {
  laid_out_words_ = layout_words();
  layout_ = lay_out(form_, arrangement_);
  draw(form_, layout_, ~0u);
}

// Lays out and draws a form passed in, with an arrangement of its own. The result is not stored in
// layout_, so draw() never relays out the window for it. A form that shares form_'s window skips
// being given texts, values and colours.
void ClassroomView::paint(platform::ClassroomForm& form, Arrangement arrangement) {
  if (&form.window != &form_.window) {
    // The copy gets the same texts, values and colours as the window.
    give_texts(form);
    show_values(form);
    give_colours(form);
  }
  const ViewLayout layout = lay_out(form, arrangement);
  draw(form, layout, ~0u);
}

// Keeps the switch in step with the arrangement; every arrangement other than kEverything ticks
// it.
void ClassroomView::arrangement(Arrangement arrangement) {
  arrangement_ = arrangement;
  form_.moons_only.On(arrangement != Arrangement::kEverything);
  relayout();
}

// Only colours change, so no new layout is needed, but every part is redrawn. give_colours() sets
// the Moons' ring colour before that redraw.
void ClassroomView::scheme(Scheme scheme) {
  scheme_ = scheme;
  form_.bright_room.On(scheme == Scheme::kBrightRoom);
  give_colours(form_);
  draw(form_, layout_, ~0u);
}

// The guide takes up or frees room, so the view is laid out again.
void ClassroomView::guide_shown(bool shown) {
  guide_shown_ = shown;
  form_.guide_switch.On(shown);
  relayout();
}

void ClassroomView::give_colours(platform::ClassroomForm& form) {
  const platform::ViewColours c = scheme_colours(scheme_);
  form.window.colours(c);
  form.moon_a.background(c.sky);
  form.moon_b.background(c.sky);
  for (platform::Picture* p :
       {&form.lobe_a, &form.lobe_b, &form.positions, &form.curve, &form.profile, &form.phase})
    p->background(c.paper);
  // The ring where an unlit Moon would be: faint against either sky.
  const platform::Colour ring =
      scheme_ == Scheme::kBrightRoom ? platform::RGB(70, 80, 100) : platform::RGB(72, 82, 112);
  moon_a_.ring_colour(ring);
  moon_b_.ring_colour(ring);
}

// Gathers the texts the layout sizes its rows and columns against. Texts that vary with the
// readings take their widest form, so the layout need not change as the readings change.
LayoutTexts ClassroomView::layout_texts() const {
  LayoutTexts t;
  t.title_a = shown(tc::kMoonA);
  t.title_b = shown(tc::kMoonB);
  // The widest read-out: every number at its widest, and the line that
  // says a facet is at the brightest grey.
  MoonReadout widest;
  widest.maximum = 240.0;
  widest.mean_brightness = 100.0;
  widest.lit_share = 100.0;
  widest.clipped = true;
  t.readout = readout_text(widest);
  t.guide = guide_text();
  // The half-phase sentence at 100 % for both Moons, the widest shares it can show.
  t.phase_readout = half_phase_text(1.0, 1.0);
  // Notices go one to a line.
  for (const std::string& n : notices_.texts()) t.notices += (t.notices.empty() ? "" : "\n") + n;
  t.setting_titles = {shown(tc::kSurfaceA), shown(tc::kSurfaceB), shown(tc::kIntensity),
                      shown(tc::kAngle)};
  // The angle's two ends are used as they stand, without going through shown().
  t.low_ends = {shown(tc::kSmooth), shown(tc::kSmooth), shown(tc::kDim), tc::kAngleLow};
  t.high_ends = {shown(tc::kRough), shown(tc::kRough), shown(tc::kBright), tc::kAngleHigh};
  // A disabled glossiness slider's note takes the place of its ends.
  for (int moon = 0; moon < 2; ++moon)
    if (const ReflectionLaw law = moon == 0 ? settings_.law_a : settings_.law_b;
        !uses_glossiness(law)) {
      // Index 0 is Moon A's slider and index 1 is Moon B's, the same order as setting_titles.
      t.low_ends[static_cast<std::size_t>(moon)] =
          shown(law == ReflectionLaw::kMatte ? tc::kNoGlossMatte : tc::kNoGlossLunar);
      t.high_ends[static_cast<std::size_t>(moon)].clear();
    }
  const std::string glossiness = host_.format_number(2.0, "0.00");
  // The widest numbers are glossiness 2.00 for both sliders, intensity 1000 (a bar of 100 times
  // ten), and the angle −90°, written with the Unicode minus sign U+2212.
  t.widest_numbers = {glossiness, glossiness, host_.format_number(1000, "0"),
                      std::string("\u2212") + "90" + tc::kDegreeUnit};
  t.choice_titles = {shown(tc::kLawA), shown(tc::kLawB), shown(tc::kSeenFrom)};
  t.law_options = {shown(tc::kLawModel), shown(tc::kLawMatte), shown(tc::kLawLunar)};
  t.seen_from_options = {shown(tc::kFromEarth), shown(tc::kCloseUp)};
  t.presets = {shown(tc::kMirror), shown(tc::kPolished), shown(tc::kRoughPreset),
               shown(tc::kLowLight), shown(tc::kFullMoon)};
  t.switches = {shown(tc::kGuideSwitch), shown(tc::kMoonsOnly), shown(tc::kBrightRoom)};
  t.save = shown(tc::kSaveButton);
  t.copy_link = shown(tc::kCopyLink);
  return t;
}

// The measuring closure holds a reference to window, so the request must not be used after that
// window is gone.
LayoutRequest ClassroomView::layout_request(const platform::ClassroomWindow& window,
                                            Arrangement arrangement) const {
  LayoutRequest request;
  request.width = window.view_width();
  request.height = window.view_height();
  request.pixel_ratio = window.pixel_ratio();
  request.measure = [&window](const std::string& text, double px, bool bold) {
    return window.text_width(text, px, bold);
  };
  request.texts = layout_texts();
  request.arrangement = arrangement;
  request.guide_shown = guide_shown_;
  request.saves = window.saves_pictures();
  return request;
}

// Lays out a form and arranges its window. The guide is wrapped here because its caption must fit
// the width the layout chose for it.
ViewLayout ClassroomView::lay_out(platform::ClassroomForm& form, Arrangement arrangement) {
  const LayoutRequest request = layout_request(form.window, arrangement);
  ViewLayout layout = lay_out_classroom(request);
  // The guide broken into the lines the arrangement made room for.
  if (const platform::ViewElement* g = layout.find("guide"); g && g->shown)
    form.guide.Caption(
        joined_lines(wrap_text(request.texts.guide, g->font_px, g->rect.width, request.measure)));
  form.window.arrange(layout);
  // The charts' labels at the arrangement's size, in device pixels.
  const std::pair<const char*, platform::Picture*> charts[] = {
      {"lobe-a", &form.lobe_a}, {"lobe-b", &form.lobe_b},   {"positions", &form.positions},
      {"curve", &form.curve},   {"profile", &form.profile}, {"phase", &form.phase}};
  for (const auto& [name, picture] : charts)
    if (const platform::ViewElement* e = layout.find(name); e && e->font_px > 0)
      picture->text_pixels(e->font_px * layout.pixel_ratio);
  return layout;
}

// Puts Moon A's read-out (when a is true) or Moon B's into its label, wrapped to the width of its
// element. With no element, or a zero font size, the text goes in unwrapped.
void ClassroomView::show_readout(platform::ClassroomForm& form, const ViewLayout& layout, bool a) {
  const std::string text = readout_text(a ? moon_a_.readout() : moon_b_.readout());
  const platform::ViewElement* e = layout.find(a ? "readout-a" : "readout-b");
  platform::Label& label = a ? form.readout_a : form.readout_b;
  if (!e || e->font_px <= 0) {
    label.Caption(text);
    return;
  }
  const platform::ClassroomWindow& window = form.window;
  const std::vector<std::string> lines = wrap_text(
      text, e->font_px, e->rect.width, [&window](const std::string& t, double px, bool bold) {
        return window.text_width(t, px, bold);
      });
  label.Caption(joined_lines(lines));
}

// Gives every control its caption, tooltip and ends in the host's language. The glossiness sliders
// go through give_surface_setting(), so a law without glossiness gets its note.
void ClassroomView::give_texts(platform::ClassroomForm& form) {
  form.window.Caption(shown(tc::kWindowTitle));
  form.title_a.Caption(shown(tc::kMoonA));
  form.title_b.Caption(shown(tc::kMoonB));
  give_surface_setting(form, true);
  give_surface_setting(form, false);
  form.intensity.describe(
      kIntensityDesign, {shown(tc::kIntensity), tc::kIntensityUnit, shown(tc::kDim),
                         shown(tc::kBright), shown(tc::kIntensityTip), shown(tc::kIntensityName)});
  form.angle.describe(kAngleDesign, {shown(tc::kAngle), tc::kDegreeUnit, tc::kAngleLow,
                                     tc::kAngleHigh, shown(tc::kAngleTip), shown(tc::kAngleName)});
  const std::vector<std::string> laws{shown(tc::kLawModel), shown(tc::kLawMatte),
                                      shown(tc::kLawLunar)};
  const std::string law_tip = shown(tc::kSurfaceLawTip);
  form.law_a.describe(shown(tc::kLawA), laws, law_tip);
  form.law_b.describe(shown(tc::kLawB), laws, law_tip);
  form.seen_from.describe(shown(tc::kSeenFrom), {shown(tc::kFromEarth), shown(tc::kCloseUp)},
                          shown(tc::kSeenFromTip));
  form.mirror.texts(shown(tc::kMirror), shown(tc::kMirrorTip));
  form.polished.texts(shown(tc::kPolished), shown(tc::kPolishedTip));
  form.rough.texts(shown(tc::kRoughPreset), shown(tc::kRoughTip));
  form.low_light.texts(shown(tc::kLowLight), shown(tc::kLowLightTip));
  form.full_moon.texts(shown(tc::kFullMoon), shown(tc::kFullMoonTip));
  form.guide.Caption(guide_text());
  form.save.texts(shown(tc::kSaveButton), shown(tc::kSaveTip));
  form.copy_link.texts(shown(tc::kCopyLink), shown(tc::kCopyLinkTip));
  form.guide_switch.texts(shown(tc::kGuideSwitch), shown(tc::kGuideSwitchTip));
  form.moons_only.texts(shown(tc::kMoonsOnly), shown(tc::kMoonsOnlyTip));
  form.bright_room.texts(shown(tc::kBrightRoom), shown(tc::kBrightRoomTip));
}

void ClassroomView::give_surface_setting(platform::ClassroomForm& form, bool a) {
  const ReflectionLaw law = a ? settings_.law_a : settings_.law_b;
  // The second field is the unit, which glossiness leaves empty; intensity and angle fill it with
  // their units in give_texts().
  platform::SettingTexts t{shown(a ? tc::kSurfaceA : tc::kSurfaceB),
                           "",
                           shown(tc::kSmooth),
                           shown(tc::kRough),
                           shown(tc::kSurfaceTip),
                           shown(a ? tc::kSurfaceNameA : tc::kSurfaceNameB)};
  if (!uses_glossiness(law)) {
    // The reason, where the slider's ends were and as its tooltip.
    t.low_end = shown(law == ReflectionLaw::kMatte ? tc::kNoGlossMatte : tc::kNoGlossLunar);
    t.high_end.clear();
    t.tooltip = t.low_end;
  }
  platform::Setting& setting = a ? form.glossiness_a : form.glossiness_b;
  setting.describe(kSurfaceDesign, t);
  // The slider stays disabled while its law ignores glossiness. A change of law runs this again
  // through surface_changed().
  setting.Enabled(uses_glossiness(law));
}

// Joins the texts that change with the settings and whose length the layout depends on: the guide
// and both glossiness sliders' low ends. When this string changes, a new layout is due.
std::string ClassroomView::layout_words() const {
  const LayoutTexts t = layout_texts();
  return t.guide + '\n' + t.low_ends[0] + '\n' + t.low_ends[1];
}

// Builds the guide from one sentence per Moon and a conclusion. The law decides first; a model
// surface with glossiness 20 or less counts as polished, and above 20 as rough, so glossiness 0 is
// polished too.
std::string ClassroomView::guide_text() const {
  enum class Look { kRough, kPolished, kMatte, kLunar };
  const auto look = [](ReflectionLaw law, int glossiness) {
    return law == ReflectionLaw::kMatte   ? Look::kMatte
           : law == ReflectionLaw::kLunar ? Look::kLunar
           : glossiness <= 20             ? Look::kPolished
                                          : Look::kRough;
  };
  const Look a = look(settings_.law_a, settings_.glossiness_a);
  const Look b = look(settings_.law_b, settings_.glossiness_b);
  const auto sentence = [](Look l, bool moon_a) -> const platform::Text& {
    switch (l) {
      case Look::kPolished:
        return moon_a ? tc::kGuidePolishedA : tc::kGuidePolishedB;
      case Look::kMatte:
        return moon_a ? tc::kGuideMatteA : tc::kGuideMatteB;
      case Look::kLunar:
        return moon_a ? tc::kGuideLunarA : tc::kGuideLunarB;
      case Look::kRough:
        break;
    }
    return moon_a ? tc::kGuideRoughA : tc::kGuideRoughB;
  };
  const bool matte_and_lunar =
      (a == Look::kMatte && b == Look::kLunar) || (a == Look::kLunar && b == Look::kMatte);
  // The conclusion is chosen in this order: any polished Moon gives the mirror sentence, a matte
  // and lunar pair gives the edges sentence, two equal looks give the same sentence, and anything
  // else gives the rough sentence. For example, matte A with rough B ends in the rough sentence,
  // and rough with rough ends in the same sentence.
  const platform::Text& conclusion = a == Look::kPolished || b == Look::kPolished ? tc::kGuideMirror
                                     : matte_and_lunar                            ? tc::kGuideEdges
                                     : a == b                                     ? tc::kGuideSame
                                                                                  : tc::kGuideRough;
  return shown(tc::kGuideOpening) + " " + shown(sentence(a, true)) + " " +
         shown(sentence(b, false)) + " " + shown(conclusion);
}

void ClassroomView::give_values_in_words(platform::ClassroomForm& form) {
  form.glossiness_a.value_text(value_words(SettingKind::kGlossiness, settings_.glossiness_a));
  form.glossiness_b.value_text(value_words(SettingKind::kGlossiness, settings_.glossiness_b));
  form.intensity.value_text(value_words(SettingKind::kIntensity, settings_.intensity));
  form.angle.value_text(value_words(SettingKind::kAngle, settings_.angle));
}

// Builds the description of a Moon's picture. The surface word uses finer steps than the guide:
// glossiness 0 is mirror, up to 5 polished, up to 20 smooth and up to 100 medium. A model surface
// at 3 with a lit share of 40 and a mean of 10 gives the name, polished, small spot and a mean of
// "10%".
std::string ClassroomView::moon_description(const platform::Text& name, const MoonSetting& m,
                                            const MoonReadout& r) const {
  const platform::Text& surface = m.law == ReflectionLaw::kMatte   ? tc::kLawMatte
                                  : m.law == ReflectionLaw::kLunar ? tc::kLawLunar
                                  : m.glossiness == 0              ? tc::kMirrorWord
                                  : m.glossiness <= 5              ? tc::kPolishedWord
                                  : m.glossiness <= 20             ? tc::kSmoothWord
                                  : m.glossiness <= 100            ? tc::kMediumWord
                                                                   : tc::kRough;
  // A disc whose mean brightness stays low shows no more than a spot.
  const platform::Text& look = r.lit_share <= 0.0         ? tc::kAllDark
                               : r.mean_brightness < 15.0 ? tc::kSmallSpot
                                                          : tc::kSunlitSideBright;
  const std::string separator = shown(tc::kPartsSeparator);
  return shown(name) + ": " + shown(surface) + separator + shown(look) + separator +
         shown(tc::kMeanWord) + " " + host_.format_number(r.mean_brightness, "0") + tc::kPercent +
         (r.clipped ? separator + shown(tc::kCeilingWord) : std::string());
}

// Writes settings_ and the switches' states into a form's controls. Laws go in as their enum value
// and the place through choice_of().
void ClassroomView::show_values(platform::ClassroomForm& form) {
  form.glossiness_a.Value(settings_.glossiness_a);
  form.glossiness_b.Value(settings_.glossiness_b);
  form.intensity.Value(settings_.intensity);
  form.angle.Value(settings_.angle);
  form.law_a.Value(static_cast<int>(settings_.law_a));
  form.law_b.Value(static_cast<int>(settings_.law_b));
  form.seen_from.Value(choice_of(settings_.seen_from));
  form.guide_switch.On(guide_shown_);
  form.moons_only.On(arrangement_ != Arrangement::kEverything);
  form.bright_room.On(scheme_ == Scheme::kBrightRoom);
  give_values_in_words(form);
}

// The reverse of show_values() for the settings: each slider and choice of form_ is read back,
// with the laws going through law_from().
void ClassroomView::read_controls() {
  settings_.glossiness_a = form_.glossiness_a.Value();
  settings_.glossiness_b = form_.glossiness_b.Value();
  settings_.intensity = form_.intensity.Value();
  settings_.angle = form_.angle.Value();
  settings_.law_a = law_from(form_.law_a.Value());
  settings_.law_b = law_from(form_.law_b.Value());
  settings_.seen_from = seen_from_choice(form_.seen_from.Value());
}

// Any edit clears the link-copied notice. The settings from before the read are kept so
// surface_changed() can see whether a law changed.
void ClassroomView::changed(unsigned parts) {
  link_notice_.clear();
  const ClassroomSettings before = settings_;
  read_controls();
  give_values_in_words(form_);
  surface_changed(before, parts);
}

// Re-describes only the slider whose law changed, so its enabled state and note follow the new
// law.
void ClassroomView::surface_changed(const ClassroomSettings& before, unsigned parts) {
  if (settings_.law_a != before.law_a) give_surface_setting(form_, true);
  if (settings_.law_b != before.law_b) give_surface_setting(form_, false);
  // A new guide or note needs its room: laid out again, and what moved or
  // changed size drawn again too.
  if (std::string words = layout_words(); words != laid_out_words_) {
    laid_out_words_ = std::move(words);
    form_.guide.Caption(guide_text());
    // This before is the old layout; it hides the parameter of the same name for the rest of the
    // block.
    const ViewLayout before = layout_;
    layout_ = lay_out(form_, arrangement_);
    // Parts are added to the redraw when their element moved, resized, was shown or hidden,
    // changed font size, or is missing from either layout.
    for (const auto& [part, name] : kPartNames) {
      const platform::ViewElement* was = before.find(name);
      const platform::ViewElement* is = layout_.find(name);
      if (!was || !is || was->rect != is->rect || was->shown != is->shown ||
          was->font_px != is->font_px)
        parts |= part;
    }
  }
  draw(form_, layout_, parts);
}

// Works out the parts to redraw from the fields that differ from settings_. A preset that changes
// nothing gives 0, and then draw() only redraws what a new layout moved. An intensity change skips
// the lobes, the positions chart and the phase curve.
void ClassroomView::apply(const ClassroomSettings& settings) {
  unsigned parts = 0;
  if (settings.glossiness_a != settings_.glossiness_a) parts |= kMoonA | kLobeA | kPhase;
  if (settings.glossiness_b != settings_.glossiness_b) parts |= kMoonB | kLobeB | kPhase;
  if (settings.law_a != settings_.law_a) parts |= kMoonA | kLobeA | kPhase;
  if (settings.law_b != settings_.law_b) parts |= kMoonB | kLobeB | kPhase;
  if (settings.seen_from != settings_.seen_from) parts |= kMoonA | kMoonB | kPositions | kPhase;
  if (settings.intensity != settings_.intensity) parts |= kMoonA | kMoonB;
  if (settings.angle != settings_.angle) parts |= kMoonA | kMoonB | kPositions | kPhase;
  // Any change at all brings the curve and the profile along.
  if (parts) parts |= kCurve | kProfile;
  const ClassroomSettings before = settings_;
  settings_ = settings;
  // The link notice survives only when nothing changed.
  if (parts) link_notice_.clear();
  show_values(form_);
  surface_changed(before, parts);
}

// Prepares the study again only when the intensity, the angle or the place seen from differ from
// what it was prepared for. A change of glossiness or law reuses the study and its sweep.
const BrightnessStudy& ClassroomView::study() {
  if (!study_.prepared_for(settings_.intensity, settings_.angle, settings_.seen_from)) {
    study_.take_discs(discs_of(moon_a_, moon_b_));
    study_.prepare(settings_.intensity, settings_.angle, settings_.seen_from);
    // Every other glossiness step: 101 points, as fine as the chart shows.
    sweep_ = study_.sweep(2);
  }
  return study_;
}

void ClassroomView::draw_study(platform::ClassroomForm& form, unsigned parts) {
  if (parts & kCurve)
    draw_brightness_curve(form.curve.canvas(), form.curve.pixel_width(), form.curve.pixel_height(),
                          curve_chart(), labels_);
  if (parts & kProfile)
    draw_brightness_profile(form.profile.canvas(), form.profile.pixel_width(),
                            form.profile.pixel_height(), profile_chart(), labels_);
}

CurveChart ClassroomView::curve_chart() {
  const BrightnessStudy& s = study();
  CurveChart chart;
  chart.curve = sweep_;
  // The matte and lunar lines are single levels, each read at glossiness 0. Moons A and B are
  // marked at their bar position and their mean brightness.
  chart.matte = s.readout(ReflectionLaw::kMatte, 0).mean_brightness;
  chart.lunar = s.readout(ReflectionLaw::kLunar, 0).mean_brightness;
  chart.a = {settings_.glossiness_a, moon_mean(settings_.moon_a())};
  chart.b = {settings_.glossiness_b, moon_mean(settings_.moon_b())};
  return chart;
}

ProfileChart ClassroomView::profile_chart() {
  const BrightnessStudy& s = study();
  // Each of the four profiles is sampled at 121 points.
  constexpr int kSamples = 121;
  ProfileChart chart;
  chart.a = s.profile(settings_.law_a, settings_.glossiness_a, kSamples);
  chart.b = s.profile(settings_.law_b, settings_.glossiness_b, kSamples);
  chart.matte = s.profile(ReflectionLaw::kMatte, 0, kSamples);
  chart.lunar = s.profile(ReflectionLaw::kLunar, 0, kSamples);
  return chart;
}

// Built on first use with the discs known at that moment, and kept afterwards; later calls return
// the same curve.
const PhaseCurve& ClassroomView::phase_curve() {
  if (!phase_curve_) phase_curve_.emplace(notices_, discs_of(moon_a_, moon_b_));
  return *phase_curve_;
}

// Replaces %1, %2 and so on with args in order. It goes from the highest index down, so with ten
// or more args "%10" is filled before "%1" could match its first two characters. The search
// resumes after the inserted text, so an argument that contains its own mark is not filled again.
std::string filled(std::string text, const std::vector<std::string>& args) {
  for (std::size_t i = args.size(); i-- > 0;) {
    std::string mark = "%";
    mark += std::to_string(i + 1);
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

// Gives a point every kPhaseStep, that is every 2 degrees of phase.
std::vector<PhasePoint> ClassroomView::phase_points() {
  return phase_curve().points(settings_.law_a, settings_.glossiness_a, settings_.law_b,
                              settings_.glossiness_b, kPhaseStep);
}

PhaseChart ClassroomView::phase_chart() {
  // Turns a magnitude into a brightness ratio, 10^(−0.4 m): m = 0 gives 1 and m = 2.5 gives 0.1.
  const auto relative = [](double magnitude) { return std::pow(10.0, -0.4 * magnitude); };
  PhaseChart chart;
  for (const PhasePoint& p : phase_points()) {
    chart.phases.push_back(p.phase);
    chart.a.push_back(relative(p.a));
    chart.b.push_back(relative(p.b));
    chart.matte.push_back(relative(p.matte));
    chart.lunar.push_back(relative(p.lunar));
    // A point with no measured magnitude gets NaN, which keeps all the lists the same length as
    // phases.
    chart.measured.push_back(p.measured ? relative(*p.measured) : std::nan(""));
  }
  // The phase angle the current settings give.
  chart.current = phase_angle(settings_.seen_from, settings_.angle);
  return chart;
}

// Compares both Moons with the measured Moon at 90° of phase, draws the phase chart, and puts the
// sentence under it, wrapped to the width of its element.
void ClassroomView::draw_phase(platform::ClassroomForm& form) {
  const PhaseCurve& curve = phase_curve();
  const std::string sentence =
      half_phase_text(curve.relative(settings_.law_a, settings_.glossiness_a, 90.0),
                      curve.relative(settings_.law_b, settings_.glossiness_b, 90.0));
  draw_phase_curve(form.phase.canvas(), form.phase.pixel_width(), form.phase.pixel_height(),
                   phase_chart(), labels_);
  form.phase.description(shown(tc::kPhaseTitle) + ": " + sentence);
  // The sentence under the chart, in the lines its place allows.
  const platform::ViewElement* e = layout_.find("phase-readout");
  if (!e || e->font_px <= 0) {
    form.phase_readout.Caption(sentence);
    return;
  }
  const platform::ClassroomWindow& window = form.window;
  form.phase_readout.Caption(joined_lines(wrap_text(
      sentence, e->font_px, e->rect.width, [&window](const std::string& t, double px, bool bold) {
        return window.text_width(t, px, bold);
      })));
}

// Fills the half-phase text: %1 is Moon A's share, %2 Moon B's, and %3 the measured Moon's, taken
// from its magnitude at 90°. It needs measured_magnitude(90.0) to hold a value.
std::string ClassroomView::half_phase_text(double a, double b) const {
  const auto percent = [this](double share) {
    // Shares under 0.095 get one decimal, so 0.05 shows "5.0%" and 0.2 shows "20%". A share of
    // 0.095 or more rounds to 10 or above.
    return host_.format_number(share * 100.0, share < 0.095 ? "0.0" : "0") + tc::kPercent;
  };
  return filled(shown(tc::kHalfPhase), {percent(a), percent(b),
                                        percent(std::pow(10.0, -0.4 * *measured_magnitude(90.0)))});
}

// Goes through study(), so the study is prepared again first if the intensity, the angle or the
// place seen from changed.
double ClassroomView::moon_mean(const MoonSetting& m) {
  return study().readout(m.law, m.glossiness).mean_brightness;
}

// Three lines: the maximum with two decimals, and the mean and the lit share with one decimal
// each. A fourth line follows when the disc reached the ceiling.
std::string ClassroomView::readout_text(const MoonReadout& r) const {
  std::string text = shown(tc::kMaximum);
  text += host_.format_number(r.maximum, "0.00");
  text += '\n';
  text += shown(tc::kMeanBrightness);
  text += host_.format_number(r.mean_brightness, "0.0");
  text += tc::kPercent;
  text += '\n';
  text += shown(tc::kLitShare);
  text += host_.format_number(r.lit_share, "0.0");
  text += tc::kPercent;
  if (r.clipped) {
    text += '\n';
    text += shown(tc::kAtCeiling);
  }
  return text;
}

// Draws the parts asked for that the layout shows. With none left it returns before touching the
// notices, so they stay as they were.
void ClassroomView::draw(platform::ClassroomForm& form, const ViewLayout& layout, unsigned parts) {
  // Only what the arrangement shows.
  for (const auto& [part, name] : kPartNames)
    if (!shown_in(layout, name)) parts &= ~static_cast<unsigned>(part);
  if (parts == 0) return;
  // The notices are rebuilt from nothing on each draw, with the link notice first.
  notices_.clear();
  if (!link_notice_.empty()) notices_.message_box(link_notice_);
  // The disc found by one Moon serves the other.
  const auto draw_moon = [this](ClassroomMoon& moon, platform::Picture& picture, MoonSetting s) {
    moon.take_discs(discs_of(moon_a_, moon_b_));
    moon.draw(picture.canvas(), picture.pixel_width(), picture.pixel_height(), s);
  };
  if (parts & kMoonA) {
    draw_moon(moon_a_, form.moon_a, settings_.moon_a());
    show_readout(form, layout, true);
    form.moon_a.description(moon_description(tc::kMoonA, settings_.moon_a(), moon_a_.readout()));
  }
  if (parts & kMoonB) {
    draw_moon(moon_b_, form.moon_b, settings_.moon_b());
    show_readout(form, layout, false);
    form.moon_b.description(moon_description(tc::kMoonB, settings_.moon_b(), moon_b_.readout()));
  }
  // For the model law, glossiness 20 or less gives narrow and anything above gives wide; matte and
  // lunar have their own words.
  const auto lobe_words = [this](ReflectionLaw law, int glossiness) {
    return shown(law == ReflectionLaw::kMatte   ? tc::kMatteLobe
                 : law == ReflectionLaw::kLunar ? tc::kLunarLobe
                 : glossiness <= 20             ? tc::kNarrow
                                                : tc::kWide);
  };
  // The charts' labels at the size the arrangement gives each.
  const auto text_size = [&layout, this](const char* name) {
    if (const platform::ViewElement* e = layout.find(name))
      labels_.text_px = e->font_px * layout.pixel_ratio;
  };
  if (parts & kLobeA) {
    text_size("lobe-a");
    draw_labelled_lobe(form.lobe_a.canvas(), settings_.law_a,
                       glossiness_from_bar(settings_.glossiness_a), form.lobe_a.pixel_width(),
                       form.lobe_a.pixel_height(), labels_);
    form.lobe_a.description(shown(tc::kLobeOfA) + ": " +
                            lobe_words(settings_.law_a, settings_.glossiness_a));
  }
  if (parts & kLobeB) {
    text_size("lobe-b");
    draw_labelled_lobe(form.lobe_b.canvas(), settings_.law_b,
                       glossiness_from_bar(settings_.glossiness_b), form.lobe_b.pixel_width(),
                       form.lobe_b.pixel_height(), labels_);
    form.lobe_b.description(shown(tc::kLobeOfB) + ": " +
                            lobe_words(settings_.law_b, settings_.glossiness_b));
  }
  if (parts & kPositions) {
    text_size("positions");
    draw_labelled_positions(form.positions.canvas(), settings_.angle, form.positions.pixel_width(),
                            form.positions.pixel_height(), labels_);
    form.positions.description(shown(tc::kPositionsSeen) + shown(tc::kPartsSeparator) +
                               value_words(SettingKind::kAngle, settings_.angle));
  }
  // draw_study() draws the profile too, with this same size. The size is set even when the curve
  // is not drawn.
  text_size("curve");
  draw_study(form, parts);
  if (parts & kCurve)
    form.curve.description(shown(tc::kCurveTitle) + ": " + shown(tc::kMoonA) + " " +
                           host_.format_number(moon_mean(settings_.moon_a()), "0") + tc::kPercent +
                           ", " + shown(tc::kMoonB) + " " +
                           host_.format_number(moon_mean(settings_.moon_b()), "0") + tc::kPercent);
  if (parts & kPhase) {
    text_size("phase");
    draw_phase(form);
  }
  if (parts & kProfile)
    form.profile.description(shown(tc::kProfileTitle) + ": " + shown(tc::kMoonA) + ", " +
                             shown(tc::kMoonB) + ", " + shown(tc::kLawMatte) + ", " +
                             shown(tc::kLawLunar));
  std::string notices;
  for (const std::string& t : notices_.texts()) notices += (notices.empty() ? "" : "\n") + t;
  // The notices label is filled only when a Moon is drawn.
  if (parts & (kMoonA | kMoonB)) {
    // Broken into the lines the arrangement made room for.
    const platform::ViewElement* e = layout.find("notices");
    if (e && e->shown && !notices.empty()) {
      const platform::ClassroomWindow& window = form.window;
      notices = joined_lines(wrap_text(notices, e->font_px, e->rect.width,
                                       [&window](const std::string& t, double px, bool bold) {
                                         return window.text_width(t, px, bold);
                                       }));
    }
    form.notices.Caption(notices);
    // Notices that come or go need their line made or given back.
    if (&form == &form_ && &layout == &layout_ && !relaying_out_ &&
        notices.empty() == shown_in(layout_, "notices")) {
      relaying_out_ = true;
      relayout();
      relaying_out_ = false;
    }
  }
}

}  // namespace moonshade
