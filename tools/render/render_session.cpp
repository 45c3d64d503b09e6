#include "tools/render/render_session.h"

#include <QApplication>
#include <QJsonArray>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/brightness_study.h"
#include "app/classroom_texts.h"
#include "app/classroom_view.h"
#include "app/moon_scene.h"
#include "app/moonshade_app.h"
#include "app/phase_curve.h"
#include "app/texts.h"
#include "hosts/qt/qt_host.h"
#include "hosts/recording/recording.h"
#include "platform/form_with_canvas.h"
#include "platform/forwarding_canvas.h"

namespace moonshade::render {

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Form;
using platform::QtForm;

// One span of a polygon fill, as the fill passed it to Line.
struct Span {
  float y, xa, xb;
  std::int64_t grey;
};

// The MOON window's canvas seen through a log: every call goes on to the real
// canvas, and the fill's spans and the outline lines of the latest picture
// are noted. Every refresh that draws a new picture starts with Cls, so Cls
// starts the log afresh and at the end it holds the last refresh only.
class CanvasLog : public platform::ForwardingCanvas {
 public:
  using ForwardingCanvas::ForwardingCanvas;

  const std::vector<Span>& spans() const { return spans_; }
  int outline_lines() const { return outline_lines_; }

  void Cls() override {
    spans_.clear();
    outline_lines_ = 0;
    ForwardingCanvas::Cls();
  }
  // Lines in the pen's colour are the outlines and device lines.
  void Line(float x1, float y1, float x2, float y2) override {
    ++outline_lines_;
    ForwardingCanvas::Line(x1, y1, x2, y2);
  }
  // Only the fill draws in a colour of its own: a grey RGB(g, g, g).
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    spans_.push_back({y1, x1, x2, colour / platform::RGB(1, 1, 1)});
    ForwardingCanvas::Line(x1, y1, x2, y2, colour);
  }

 private:
  std::vector<Span> spans_;
  int outline_lines_ = 0;
};

// The Qt platform with the MOON window's canvas logged.
class RenderHost : public platform::QtHost {
 public:
  Form& polygoniki() override { return logged_moon_; }
  const CanvasLog& moon_log() const { return log_; }

 private:
  CanvasLog log_{moon_form().canvas()};
  platform::FormWithCanvas logged_moon_{moon_form(), log_};
};

platform::QtScrollBar& scroll_bar(RenderHost& host, Bar bar) {
  switch (bar) {
    case Bar::intensity:
      return host.apostash();
    case Bar::glossiness:
      return host.glossiness();
    case Bar::angle:
      break;
  }
  return host.zthesis();
}

// The user drags the bar's thumb to `value` and lets it go; the bar then
// runs its change handler from the event loop (none when the value is the
// one it already had).
void drag_bar(platform::QtScrollBar& bar, int value) {
  bar.setSliderDown(true);
  bar.setSliderPosition(value);
  bar.setSliderDown(false);
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

// Each bar's value and the value the controls window shows for it, rounded
// to the two decimals it shows.
// Each bar's value and the value the controls show for it, rounded as shown.
QJsonObject settings_of(int intensity, int glossiness, int angle) {
  const auto shown = [](double value) { return std::round(value * 100.0) / 100.0; };
  const auto setting = [](int bar, double value) {
    return QJsonObject{{"bar", bar}, {"shown", value}};
  };
  return QJsonObject{{"intensity", setting(intensity, shown(intensity_from_bar(intensity)))},
                     {"glossiness", setting(glossiness, shown(glossiness_from_bar(glossiness)))},
                     {"angle", setting(angle, angle)}};
}

QJsonObject settings(RenderHost& host) {
  return settings_of(host.apostash().Value(), host.glossiness().Value(), host.zthesis().Value());
}

// The short report: what a reader looks at first.
QJsonObject summary(RenderHost& host, const MoonshadeApp& app,
                    const std::vector<std::string>& messages, std::optional<double> last_maximum) {
  QJsonArray texts;
  for (const std::string& text : messages) texts.append(QString::fromStdString(text));
  return QJsonObject{{"messages", texts},
                     {"maximum_intensity", last_maximum ? QJsonValue(*last_maximum) : QJsonValue()},
                     {"polygon_counter", app.pkg.fill.polygon_counter},
                     {"settings", settings(host)}};
}

QJsonArray rectangle(const Form& form) {
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}

QJsonObject report(RenderHost& host, const MoonshadeApp& app,
                   const std::vector<std::string>& messages, std::optional<double> last_maximum) {
  const Package& pkg = app.pkg;
  QJsonObject json = summary(host, app, messages, last_maximum);

  QJsonArray intensities;
  for (int i = 1; i <= pkg.fill.polygon_counter; ++i) intensities.append(intensity_at(pkg, i));
  json["intensities"] = intensities;

  QJsonArray display_file;
  const int last_entry = last_stored_entry(pkg);
  for (int n = 1; n <= last_entry; ++n) {
    const Command c = fetch_command(pkg, n);
    display_file.append(QJsonArray{c.op, c.x, c.y});
  }
  json["display_file"] = display_file;

  QJsonArray segments;
  const int last_name = std::min({pkg.segments.segment_count, kSegmentRows, kVisibleRows});
  for (int s = 0; s <= last_name; ++s) {
    const SegmentRow& row = pkg.segments.segment_table[s];
    segments.append(QJsonArray{row.start, row.size, pkg.segments.visible[s]});
  }
  json["segments"] = segments;

  Canvas& moon = host.polygoniki().canvas();
  json["moon_scale"] =
      QJsonArray{moon.ScaleLeft(), moon.ScaleTop(), moon.ScaleWidth(), moon.ScaleHeight()};

  json["windows"] = QJsonObject{{"polygoniki", rectangle(host.polygoniki())},
                                {"rithmisi", rectangle(host.rithmisi().form)},
                                {"positioning", rectangle(host.positioning())},
                                {"glossichart", rectangle(host.glossichart())}};

  const platform::ControlsForm panel = host.rithmisi();
  json["labels"] = QJsonObject{{"Label1", QString::fromStdString(panel.Label1.Caption())},
                               {"Label2", QString::fromStdString(panel.Label2.Caption())},
                               {"Label5", QString::fromStdString(panel.Label5.Caption())}};

  QJsonArray spans;
  for (const Span& span : host.moon_log().spans())
    spans.append(QJsonArray{span.y, span.xa, span.xb, static_cast<qint64>(span.grey)});
  json["spans"] = spans;
  json["outline_lines"] = host.moon_log().outline_lines();
  return json;
}

// The screen as the user sees it: the introduction window underneath, then
// the working windows in the order they were shown, each at its place.
QImage compose_screen(RenderHost& host, QSize screen) {
  QImage image(screen, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  QtForm* forms[] = {&host.intro_form(), &host.moon_form(), &host.panel_form(),
                     &host.position_form(), &host.chart_form()};
  for (QtForm* form : forms) {
    QWidget& window = form->widget();
    if (!window.isVisible()) continue;
    painter.drawPixmap(window.geometry().topLeft(), window.grab());
  }
  return image;
}

// One run; the MOON window keeps its picture at `moon_scale` times the
// window's pixels.
RenderOutput run_once(const RenderOptions& options, int moon_scale) {
  RenderOutput out;
  RenderHost host;
  if (moon_scale != 1) host.moon_form().widget().set_pixel_ratio(moon_scale);
  const QSize screen(options.screen_width, options.screen_height);
  host.set_screen_size(screen);
  std::optional<double> last_maximum;
  MoonshadeApp app(host);
  host.set_message_box_handler([&](const std::string& text) {
    out.messages.push_back(text);
    if (text.starts_with(host.translate(texts::kMaximumReport)))
      last_maximum = app.maximum_intensity();
  });
  // END is never pressed; should anything end the program, the run goes on.
  host.set_end_program_handler([] {});

  app.EISAGOGI_Form_Load();
  host.apostash().Value(options.intensity);
  host.glossiness().Value(options.glossiness);
  host.zthesis().Value(options.angle);
  QApplication::processEvents();

  host.start_button().click();
  QApplication::processEvents();
  for (const BarChange& change : options.changes)
    drag_bar(scroll_bar(host, change.bar), change.value);
  QApplication::processEvents();

  if (!options.screen_png.empty()) out.screen_picture = compose_screen(host, screen);
  if (options.json) out.report = report(host, app, out.messages, last_maximum);
  if (options.summary) out.report = summary(host, app, out.messages, last_maximum);
  // The window's own picture, not a copy of it: once the window goes at the
  // end of the run, it is held here alone. Taken last, so that nothing draws
  // on it while both hold it.
  if (!options.png.empty()) out.moon_picture = host.moon_form().widget().image();
  return out;
}

QJsonObject moon_report(const ClassroomMoon& moon, const MoonSetting& s) {
  const MoonReadout& r = moon.readout();
  return {{"settings", settings_of(s.intensity, s.glossiness, s.angle)},
          {"maximum_intensity", r.maximum},
          {"mean_brightness", r.mean_brightness},
          {"lit_share", r.lit_share},
          {"clipped", r.clipped},
          {"facets", static_cast<qint64>(moon.facets().size())}};
}

ReflectionLaw law_named(const std::string& name) {
  return name == "matte"   ? ReflectionLaw::kMatte
         : name == "lunar" ? ReflectionLaw::kLunar
                           : ReflectionLaw::kModel;
}

// How a table is written: its cells apart by a comma and its numbers with a
// '.' whatever the locale, or apart by a semicolon with the decimal sign of
// the numbers' language (QLocale's default, as --lang or the environment
// set it). Never with thousands' separators.
class TableFormat {
 public:
  explicit TableFormat(CsvSeparator separator)
      : separator_(separator == CsvSeparator::semicolon ? ";" : ","),
        numbers_(separator == CsvSeparator::semicolon ? QLocale() : QLocale::c()) {
    numbers_.setNumberOptions(QLocale::OmitGroupSeparator);
  }
  // `value` with `decimals` decimals; empty when it is not a number.
  std::string number(std::optional<double> value, int decimals) const {
    if (!value || !std::isfinite(*value)) return {};
    return numbers_.toString(*value, 'f', decimals).toStdString();
  }
  // The cells as one line of the table.
  std::string row(const std::vector<std::string>& cells) const {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : separator_) + cell;
    return line + "\n";
  }

 private:
  std::string separator_;
  QLocale numbers_;
};

// The disc's brightness against the glossiness at one light and angle.
RenderOutput run_sweep(const RenderOptions& options) {
  RenderOutput out;
  platform::RecordingMessages messages;
  BrightnessStudy study(messages);
  study.prepare(options.intensity, options.angle);
  const std::vector<SweepPoint> points = study.sweep();
  const double matte = study.readout(ReflectionLaw::kMatte, 0).mean_brightness;
  const double lunar = study.readout(ReflectionLaw::kLunar, 0).mean_brightness;
  if (options.json) {
    QJsonArray rows;
    for (const SweepPoint& p : points)
      rows.append(QJsonObject{{"glossiness", glossiness_from_bar(p.glossiness)},
                              {"mean_brightness", p.readout.mean_brightness},
                              {"lit_share", p.readout.lit_share},
                              {"maximum_intensity", p.readout.maximum},
                              {"clipped", p.readout.clipped}});
    QJsonArray notices;
    for (const std::string& text : messages.texts) notices.append(QString::fromStdString(text));
    out.report = {
        {"sweep", QJsonObject{{"settings", settings_of(options.intensity, 0, options.angle)},
                              {"points", rows},
                              {"references", QJsonObject{{"matte", matte}, {"lunar", lunar}}}}},
        {"messages", notices}};
    return out;
  }
  const ReflectionLaw law = law_named(options.law);
  const bool reference = law != ReflectionLaw::kModel;
  const TableFormat table(options.csv_separator);
  std::vector<std::string> header{"glossiness", "mean_brightness", "lit_share", "maximum"};
  if (reference) header.push_back(options.law + "_mean_brightness");
  header.push_back("clipped");
  out.table = table.row(header);
  for (const SweepPoint& p : points) {
    std::vector<std::string> cells{table.number(glossiness_from_bar(p.glossiness), 2),
                                   table.number(p.readout.mean_brightness, 4),
                                   table.number(p.readout.lit_share, 4),
                                   table.number(p.readout.maximum, 2)};
    if (reference) cells.push_back(table.number(law == ReflectionLaw::kMatte ? matte : lunar, 4));
    cells.push_back(p.readout.clipped ? "1" : "0");
    out.table += table.row(cells);
  }
  for (const std::string& text : messages.texts) out.messages.push_back(text);
  return out;
}

QJsonValue report_number(double value) {
  return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

// Each Moon's and both references' brightness against the phase angle,
// seen from the Earth.
RenderOutput run_phase_curve(const RenderOptions& options) {
  RenderOutput out;
  platform::RecordingMessages messages;
  const PhaseCurve curve(messages);
  const ReflectionLaw law = law_named(options.law);
  const std::vector<PhasePoint> points =
      curve.points(law, options.a_glossiness, law, options.b_glossiness, 1);
  if (options.json) {
    QJsonArray rows;
    for (const PhasePoint& p : points) {
      QJsonObject row{{"phase", p.phase},
                      {"a", report_number(p.a)},
                      {"b", report_number(p.b)},
                      {"matte", report_number(p.matte)},
                      {"lunar", report_number(p.lunar)}};
      if (p.measured) row["measured"] = *p.measured;
      rows.append(row);
    }
    const auto glossiness = [](int bar) {
      return QJsonObject{{"bar", bar}, {"shown", std::round(glossiness_from_bar(bar) * 100) / 100}};
    };
    QJsonArray notices;
    for (const std::string& text : messages.texts) notices.append(QString::fromStdString(text));
    out.report = {{"phase_curve", QJsonObject{{"a_glossiness", glossiness(options.a_glossiness)},
                                              {"b_glossiness", glossiness(options.b_glossiness)},
                                              {"law", QString::fromStdString(options.law)},
                                              {"points", rows}}},
                  {"messages", notices}};
    return out;
  }
  // Magnitudes with four decimals; empty where the surface sends no light
  // back or the measured table has no value.
  const TableFormat table(options.csv_separator);
  out.table = table.row({"phase", "a", "b", "matte", "lunar", "measured"});
  for (const PhasePoint& p : points)
    out.table += table.row({std::to_string(p.phase), table.number(p.a, 4), table.number(p.b, 4),
                            table.number(p.matte, 4), table.number(p.lunar, 4),
                            table.number(p.measured, 4)});
  for (const std::string& text : messages.texts) out.messages.push_back(text);
  return out;
}

// A rectangle in pixels of the picture --png writes: [x, y, width, height].
QJsonArray pixel_rect(const platform::ViewRect& r, double pixels) {
  return {r.x * pixels, r.y * pixels, r.width * pixels, r.height * pixels};
}

// Every part the view shows: its name, kind, rectangle in pixels and, for
// text, its size and the box its text takes as drawn.
QJsonArray layout_report(const platform::ViewLayout& layout, int png_scale) {
  const double pixels = layout.pixel_ratio * png_scale;
  QJsonArray elements;
  for (const platform::ViewElement& e : layout.elements) {
    if (!e.shown) continue;
    const char* kind = e.kind == platform::ElementKind::kText      ? "text"
                       : e.kind == platform::ElementKind::kPicture ? "picture"
                       : e.kind == platform::ElementKind::kChart   ? "chart"
                                                                   : "control";
    QJsonObject element{{"name", QString::fromStdString(e.name)},
                        {"kind", kind},
                        {"rect", pixel_rect(e.rect, pixels)}};
    if (e.font_px > 0) element["font_px"] = e.font_px * pixels;
    if (e.kind == platform::ElementKind::kText) element["ink"] = pixel_rect(e.ink, pixels);
    elements.append(element);
  }
  return elements;
}

// The classroom view's window at the screen's size, with both Moons set.
RenderOutput run_classroom(const RenderOptions& options) {
  RenderOutput out;
  platform::QtHost host;
  const QSize screen(options.screen_width, options.screen_height);
  host.set_screen_size(screen);
  host.set_message_box_handler([&](const std::string& text) { out.messages.push_back(text); });
  host.set_end_program_handler([] {});
  MoonshadeApp app(host);
  platform::QtClassroomWindow& window = host.classroom_window();
  window.setMinimumSize(0, 0);
  window.resize(screen);
  app.open_classroom(false);
  ClassroomView& view = *app.classroom();
  if (options.arrangement == "moons-only") view.arrangement(platform::Arrangement::kMoonsOnly);
  if (options.scheme == "bright-room") view.scheme(platform::Scheme::kBrightRoom);
  const ReflectionLaw law = law_named(options.law);
  const SeenFrom seen_from =
      options.seen_from == "close-up" ? SeenFrom::kCloseUp : SeenFrom::kEarth;
  ClassroomSettings settings{options.a_glossiness,
                             options.b_glossiness,
                             options.intensity,
                             options.angle,
                             law,
                             law,
                             seen_from};
  if (const std::optional<Preset> preset = preset_named(options.preset))
    settings = with_preset(settings, *preset);
  view.apply(settings);
  QApplication::processEvents();

  if (!options.png.empty())
    out.moon_picture =
        window.picture(platform::QtClassroomWindow::Part::kWholeView, screen, options.png_scale);
  const ClassroomSettings& s = view.settings();
  const QJsonObject moons{{"a", moon_report(view.moon_a(), s.moon_a())},
                          {"b", moon_report(view.moon_b(), s.moon_b())}};
  if (options.json || options.summary) {
    QJsonArray messages;
    for (const std::string& text : out.messages) messages.append(QString::fromStdString(text));
    out.report = {
        {"view", "classroom"},
        {"screen", QJsonObject{{"width", screen.width()}, {"height", screen.height()}}},
        {"arrangement", QString::fromStdString(options.arrangement)},
        {"scheme", QString::fromStdString(options.scheme)},
        // As the view has them, after any preset.
        {"seen_from", view.settings().seen_from == SeenFrom::kCloseUp ? "close-up" : "earth"},
        {"phase_angle", phase_angle(view.settings().seen_from, view.settings().angle)},
        {"messages", messages},
        {"moons", moons},
        {"layout", layout_report(view.layout(), options.png_scale)}};
  } else {
    // Each Moon named as the window names it.
    for (const auto& [name, moon] : {std::pair{&texts::classroom::kMoonA, &view.moon_a()},
                                     {&texts::classroom::kMoonB, &view.moon_b()}})
      out.messages.push_back(host.translate(*name) + "\n" + view.readout_text(moon->readout()));
  }
  return out;
}

}  // namespace

RenderOutput run_render(const RenderOptions& options) {
  if (options.phase_curve) return run_phase_curve(options);
  if (options.sweep) return run_sweep(options);
  if (options.view == "classroom") return run_classroom(options);
  RenderOutput out = run_once(options, options.png_scale);
  // The screen shows the MOON window at its own pixels: a larger --png is
  // drawn in a run of its own.
  if (options.png_scale != 1 && !options.screen_png.empty()) {
    RenderOptions screen_only = options;
    screen_only.png.clear();
    screen_only.json = screen_only.summary = false;
    out.screen_picture = run_once(screen_only, 1).screen_picture;
  }
  return out;
}

}  // namespace moonshade::render
