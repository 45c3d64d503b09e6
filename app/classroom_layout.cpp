#include "app/classroom_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moonshade {

namespace {

using platform::Arrangement;
using platform::ElementKind;
using platform::ViewElement;
using platform::ViewLayout;
using platform::ViewRect;

// Every size as a share of the shorter side. Text sizes are whole pixels,
// rounded up, so that a host that sets fonts in whole pixels keeps them.
struct Metrics {
  double side;
  double body;     // read-outs, controls, the guide
  double small;    // the smallest: chart labels, slider ends, notices
  double title;    // the Moons' names
  double control;  // a control's height: a finger's width at least
  double gap;
};

Metrics metrics(double side) {
  Metrics m{};
  m.side = side;
  m.body = std::ceil(0.0225 * side);
  m.small = std::ceil(0.0205 * side);
  m.title = std::ceil(0.030 * side);
  m.control = std::max(44.0, std::ceil(2.0 * m.body));
  m.gap = std::max(6.0, std::round(0.011 * side));
  return m;
}

// The picture of a Moon may take at most this share of the shorter side
// while the charts are shown, so that they keep some room.
constexpr double kMoonCap = 0.5;
// A width no line reaches: text broken only at its own line breaks.
constexpr double kUnbroken = 1e300;
// The share of the shorter side below which a landscape arrangement moves the
// shared settings beside the Moons, to give them the height.
constexpr double kLandscapeMoonShare = 0.43;
// The study area's least share of a landscape window's width.
constexpr double kStudyShare = 0.34;
// In portrait, the least share of the shorter side a Moon's picture keeps
// when the charts would otherwise find no room below the Moons.
constexpr double kPortraitMoonShare = 0.415;

struct Item {
  std::string name;
  double width, height;
};

class Builder {
 public:
  explicit Builder(const LayoutRequest& r)
      : r_(r),
        landscape_(r.width >= r.height),
        cw_(std::max(r.width, landscape_ ? kSmallestLongSide : kSmallestShortSide)),
        ch_(std::max(r.height, landscape_ ? kSmallestShortSide : kSmallestLongSide)),
        m_(metrics(std::min(cw_, ch_))) {
    out_.width = cw_;
    out_.height = ch_;
    out_.pixel_ratio = r.pixel_ratio > 0 ? r.pixel_ratio : 1.0;
  }

  ViewLayout build();

 private:
  double measure(const std::string& text, double px, bool bold = false) const {
    return r_.measure ? r_.measure(text, px, bold) : 0.55 * px * static_cast<double>(text.size());
  }
  double widest(const std::vector<std::string>& lines, double px, bool bold = false) const {
    double w = 0;
    for (const std::string& l : lines) w = std::max(w, measure(l, px, bold));
    return w;
  }
  std::vector<std::string> wrapped(const std::string& text, double px, double width,
                                   bool bold = false) const {
    return wrap_text(text, px, width, r_.measure ? r_.measure : TextMeasure(), bold);
  }

  ViewElement& add(std::string name, ElementKind kind, ViewRect rect, double font = 0,
                   bool bold = false) {
    ViewElement e;
    e.name = std::move(name);
    e.kind = kind;
    e.rect = rect;
    e.font_px = font;
    e.bold = bold;
    if (kind == ElementKind::kText) e.ink = rect;
    out_.elements.push_back(std::move(e));
    return out_.elements.back();
  }
  void hide(std::string name, ElementKind kind) { add(std::move(name), kind, {}).shown = false; }
  // Text lines at (x, y), left-aligned, or centred on a box `width` wide.
  void text(const std::string& name, double x, double y, const std::vector<std::string>& lines,
            double px, bool bold = false, double centre_in = 0) {
    const double w = widest(lines, px, bold);
    const double h = line_height(px) * static_cast<double>(std::max<std::size_t>(lines.size(), 1));
    if (centre_in > 0) x += std::max(0.0, (centre_in - w) / 2);
    // The ink is the text as measured; the box a pixel wider for rounding.
    ViewElement& e = add(name, ElementKind::kText, {x, y, std::ceil(w) + 1, h}, px, bold);
    e.ink = {x, y, w, h};
  }

  // ---- controls
  double box_width(int setting) const {
    return std::max(44.0, measure(r_.texts.widest_numbers[setting], m_.body) + 1.2 * m_.body + 28);
  }
  double setting_min_width(int s) const {
    const LayoutTexts& t = r_.texts;
    return std::max(
        {measure(t.setting_titles[s], m_.body, true) + 1,
         measure(t.low_ends[s], m_.small) + measure(t.high_ends[s], m_.small) + 2 * m_.gap,
         5 * m_.body + m_.gap + box_width(s)});
  }
  double setting_height() const {
    return line_height(m_.body) + m_.control + line_height(m_.small);
  }
  void setting(int s, const std::string& name, double x, double y, double w) {
    const LayoutTexts& t = r_.texts;
    const double h = setting_height();
    add(name, ElementKind::kControl, {x, y, w, h}, m_.body);
    text(name + ".title", x, y, {t.setting_titles[s]}, m_.body, true);
    const double box = box_width(s);
    const double row = y + line_height(m_.body);
    add(name + ".slider", ElementKind::kControl, {x, row, w - box - m_.gap, m_.control}, m_.body);
    add(name + ".box", ElementKind::kControl, {x + w - box, row, box, m_.control}, m_.body);
    const double ends = row + m_.control;
    text(name + ".low", x, ends, {t.low_ends[s]}, m_.small);
    const double high = measure(t.high_ends[s], m_.small);
    text(name + ".high", x + w - std::ceil(high) - 1, ends, {t.high_ends[s]}, m_.small);
  }

  double choice_box_width() const {
    return std::max(widest(r_.texts.law_options, m_.body),
                    widest(r_.texts.seen_from_options, m_.body)) +
           1.2 * m_.body + 28;
  }
  double choice_inline_width(int law) const {
    return std::ceil(measure(r_.texts.choice_titles[law], m_.body) + 1 + m_.gap +
                     choice_box_width());
  }
  bool choice_inline(int law, double w) const {
    return measure(r_.texts.choice_titles[law], m_.body) + m_.gap + choice_box_width() <= w;
  }
  double choice_min_width() const { return std::max(choice_box_width(), 6 * m_.body); }
  double choice_height(int law, double w) const {
    if (choice_inline(law, w)) return m_.control;
    const auto lines = wrapped(r_.texts.choice_titles[law], m_.body, w).size();
    return line_height(m_.body) * static_cast<double>(lines) + m_.control;
  }
  void choice(int law, const std::string& name, double x, double y, double w) {
    const std::string& title = r_.texts.choice_titles[law];
    const bool in_line = choice_inline(law, w);
    add(name, ElementKind::kControl, {x, y, w, choice_height(law, w)}, m_.body);
    if (in_line) {
      const double tw = measure(title, m_.body);
      text(name + ".title", x, y + (m_.control - line_height(m_.body)) / 2, {title}, m_.body);
      const double bx = x + std::ceil(tw) + 1 + m_.gap;
      add(name + ".box", ElementKind::kControl,
          {bx, y, std::min(x + w - bx, choice_box_width() + 4 * m_.body), m_.control}, m_.body);
    } else {
      // The title above the box, in as many lines as it needs.
      const std::vector<std::string> lines = wrapped(title, m_.body, w);
      text(name + ".title", x, y, lines, m_.body);
      const double box_y = y + line_height(m_.body) * static_cast<double>(lines.size());
      add(name + ".box", ElementKind::kControl,
          {x, box_y, std::min(w, choice_box_width() + 4 * m_.body), m_.control}, m_.body);
    }
  }

  double button_width(const std::string& caption) const {
    return std::max(m_.control, std::ceil(measure(caption, m_.body) + 1.6 * m_.body));
  }

  // Items left to right in rows `width` wide; returns the rows' height.
  // With `place`, adds them at (x, y), each row's items centred on the row.
  double flow(const std::vector<Item>& items, double x, double y, double width, bool place,
              bool centre = false) {
    double top = y, row_h = 0;
    std::size_t start = 0;
    auto finish_row = [&](std::size_t end) {
      if (start == end) return;
      double row_w = -m_.gap;
      for (std::size_t i = start; i < end; ++i) row_w += items[i].width + m_.gap;
      double cx = x + (centre ? std::max(0.0, (width - row_w) / 2) : 0);
      if (place)
        for (std::size_t i = start; i < end; ++i) {
          put(items[i], cx, top + (row_h - items[i].height) / 2);
          cx += items[i].width + m_.gap;
        }
      top += row_h + m_.gap;
      row_h = 0;
      start = end;
    };
    double used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const double w = items[i].width;
      if (i > start && used + m_.gap + w > width) {
        finish_row(i);
        used = 0;
      }
      used += (i > start ? m_.gap : 0) + w;
      row_h = std::max(row_h, items[i].height);
    }
    finish_row(items.size());
    return std::max(0.0, top - y - m_.gap);
  }
  void put(const Item& item, double x, double y) {
    const auto setting_index = [](const std::string& n) {
      return n == "setting-glossiness-a"   ? 0
             : n == "setting-glossiness-b" ? 1
             : n == "setting-intensity"    ? 2
                                           : 3;
    };
    if (item.name.rfind("setting-", 0) == 0)
      setting(setting_index(item.name), item.name, x, y, item.width);
    else if (item.name == "law-a" || item.name == "law-b" || item.name == "seen-from")
      choice(item.name == "law-a" ? 0 : item.name == "law-b" ? 1 : 2, item.name, x, y, item.width);
    else
      add(item.name, ElementKind::kControl, {x, y, item.width, item.height}, m_.body);
  }

  // The shared controls under (landscape) or below (portrait) the Moons.
  std::vector<Item> shared_items(bool with_settings = true) const {
    std::vector<Item> items;
    const LayoutTexts& t = r_.texts;
    if (r_.arrangement == Arrangement::kEverything) {
      // Each Moon's own controls, when they are not under it.
      if (moon_controls_in_band_)
        for (int moon = 0; moon < 2; ++moon) {
          items.push_back({moon == 0 ? "setting-glossiness-a" : "setting-glossiness-b",
                           std::max(setting_min_width(moon), 0.22 * std::min(cw_, ch_) * 1.4),
                           setting_height()});
          items.push_back({moon == 0 ? "law-a" : "law-b", choice_inline_width(moon), m_.control});
        }
      for (int s : {2, 3}) {
        if (!with_settings) break;
        items.push_back({s == 2 ? "setting-intensity" : "setting-angle",
                         std::max(setting_min_width(s), 0.22 * std::min(cw_, ch_) * 1.4),
                         setting_height()});
      }
      items.push_back({"seen-from", choice_inline_width(2), m_.control});
      const char* presets[] = {"preset-mirror", "preset-polished", "preset-rough",
                               "preset-low-light", "preset-full-moon"};
      for (int i = 0; i < 5; ++i)
        items.push_back({presets[i], button_width(t.presets[i]), m_.control});
      items.push_back({"guide-switch", button_width(t.switches[0]), m_.control});
    }
    if (r_.arrangement != Arrangement::kMoonsWithReadouts) {
      items.push_back({"moons-only", button_width(t.switches[1]), m_.control});
      items.push_back({"bright-room", button_width(t.switches[2]), m_.control});
      if (r_.saves && r_.arrangement == Arrangement::kEverything)
        items.push_back({"save", button_width(t.save), m_.control});
      if (r_.arrangement == Arrangement::kEverything)
        items.push_back({"copy-link", button_width(t.copy_link), m_.control});
    }
    return items;
  }

  // ---- the Moons
  std::vector<std::string> readout_lines(double w) const {
    return wrapped(r_.texts.readout, m_.body, w);
  }
  double readout_height(double w) const {
    return line_height(m_.body) * static_cast<double>(readout_lines(w).size());
  }
  double title_height() const { return line_height(m_.title); }
  bool everything() const { return r_.arrangement == Arrangement::kEverything; }
  // Whether each Moon's surface law and slider stand under its words.
  bool controls_under_moons() const { return everything() && !moon_controls_in_band_; }
  // The words and controls of one Moon in a column `w` wide.
  double moon_words_height(double w) const {
    double h = title_height() + readout_height(w);
    if (controls_under_moons()) h += choice_height(0, w) + setting_height() + m_.gap;
    return h;
  }
  // The width at which no read-out line breaks and the surface law stands
  // beside its title.
  double moon_words_preferred_width() const {
    double w = widest(wrapped(r_.texts.readout, m_.body, kUnbroken), m_.body) + 1;
    if (controls_under_moons())
      for (int law = 0; law < 2; ++law)
        w = std::max(
            w, measure(r_.texts.choice_titles[law], m_.body) + 1 + m_.gap + choice_box_width());
    return std::ceil(w);
  }
  double moon_words_min_width() const {
    double w = std::max({measure(r_.texts.title_a, m_.title, true),
                         measure(r_.texts.title_b, m_.title, true), 8 * m_.body});
    if (controls_under_moons())
      w = std::max({w, setting_min_width(0), setting_min_width(1), choice_min_width()});
    return std::ceil(w);
  }
  // One Moon's words from (x, y) in a column `w` wide; centred above and
  // below a disc, or beside it.
  double moon_words(int moon, double x, double y, double w, bool centred) {
    const std::string id = moon == 0 ? "a" : "b";
    double top = y;
    text("title-" + id, x, top, {moon == 0 ? r_.texts.title_a : r_.texts.title_b}, m_.title, true,
         centred ? w : 0);
    top += title_height();
    return top;
  }
  double moon_controls(int moon, double x, double y, double w, bool centred) {
    const std::string id = moon == 0 ? "a" : "b";
    double top = y;
    text("readout-" + id, x, top, readout_lines(w), m_.body, false, centred ? w : 0);
    top += readout_height(w);
    if (!controls_under_moons()) return top;
    // The surface law right under the read-out, whose lines leave room
    // enough above it.
    choice(moon, "law-" + id, x, top, w);
    top += choice_height(moon, w) + m_.gap;
    setting(moon, "setting-glossiness-" + id, x, top, w);
    return top + setting_height();
  }

  // The height `items` take in rows `width` wide.
  double flow_height(const std::vector<Item>& items, double width) const {
    return const_cast<Builder*>(this)->flow(items, 0, 0, width, false);
  }

  // ---- the charts and the guide in the study area
  void study(double x, double y, double w, double h);

  // A landscape arrangement before it is placed: the shared settings under
  // everything or beside the Moons, and what that leaves the Moons.
  struct LandscapePlan {
    bool settings_beside = false;
    bool controls_in_band = false;
    double band_h = 0, top_h = 0, disc = 0, column = 0, notices_h = 0;
    std::vector<std::string> notices;
  };
  LandscapePlan plan_landscape(bool settings_beside, bool controls_in_band) const;
  void landscape();
  void portrait();

  const LayoutRequest& r_;
  bool landscape_;
  double cw_, ch_;
  Metrics m_;
  ViewLayout out_;
  // Each Moon's own controls go with the shared ones, under everything (a
  // landscape screen too low for them under the Moons).
  mutable bool moon_controls_in_band_ = false;
};

void Builder::study(double x, double y, double w, double h) {
  // In the order they give way when the room is short.
  const char* charts[] = {"lobe-a", "lobe-b", "curve", "phase", "positions", "profile"};
  constexpr int kCharts = static_cast<int>(std::size(charts));
  if (!everything() || w <= 0 || h <= 0) {
    hide("guide", ElementKind::kText);
    for (const char* c : charts) hide(c, ElementKind::kChart);
    hide("phase-readout", ElementKind::kText);
    return;
  }
  double top = y;
  if (r_.guide_shown) {
    const std::vector<std::string> lines = wrapped(r_.texts.guide, m_.body, w);
    const double gh = line_height(m_.body) * static_cast<double>(lines.size());
    if (gh <= h) {
      text("guide", x, top, lines, m_.body);
      top += gh + m_.gap;
    } else {
      hide("guide", ElementKind::kText);
    }
  } else {
    hide("guide", ElementKind::kText);
  }
  const double avail = y + h - top;
  const double min_h = kChartLines * m_.small, min_w = kChartColumns * m_.small;
  const int cols = std::clamp(static_cast<int>((w + m_.gap) / (min_w + m_.gap)), 1, 3);
  const int rows_fit = std::max(0, static_cast<int>((avail + m_.gap) / (min_h + m_.gap)));
  int shown = std::min(kCharts, cols * rows_fit);
  // One chart alone: the curve, which sums up the others.
  const bool curve_alone = shown == 1;
  const int rows = (shown + cols - 1) / std::max(cols, 1);
  double row_h = rows > 0 ? (avail - (rows - 1) * m_.gap) / rows : 0;
  const double col_w = (w - (cols - 1) * m_.gap) / cols;
  row_h = std::min(row_h, std::max(min_h, 0.9 * col_w));
  int placed = 0;
  for (int i = 0; i < kCharts; ++i) {
    const bool show = curve_alone ? std::string(charts[i]) == "curve" : i < shown;
    const bool phase = std::string(charts[i]) == "phase";
    if (!show) {
      hide(charts[i], ElementKind::kChart);
      if (phase) hide("phase-readout", ElementKind::kText);
      continue;
    }
    const int row = placed / cols, col = placed % cols;
    const int in_row = std::min(cols, shown - row * cols);
    const double cell_w = (w - (in_row - 1) * m_.gap) / in_row;
    const double cell_x = x + col * (cell_w + m_.gap), cell_y = top + row * (row_h + m_.gap);
    double chart_h = row_h;
    if (phase) {
      // The sentence on half phase under the curve, in the cell's width.
      const std::vector<std::string> lines = wrapped(r_.texts.phase_readout, m_.small, cell_w);
      const double text_h = line_height(m_.small) * static_cast<double>(lines.size());
      if (!r_.texts.phase_readout.empty() && row_h - text_h - m_.gap >= 0.8 * min_h) {
        chart_h = row_h - text_h - m_.gap;
        text("phase-readout", cell_x, cell_y + chart_h + m_.gap, lines, m_.small);
      } else {
        hide("phase-readout", ElementKind::kText);
      }
    }
    add(charts[i], ElementKind::kChart, {cell_x, cell_y, cell_w, chart_h}, m_.small);
    ++placed;
  }
}

Builder::LandscapePlan Builder::plan_landscape(bool settings_beside, bool controls_in_band) const {
  LandscapePlan plan;
  const double g = m_.gap;
  plan.settings_beside = settings_beside;
  plan.controls_in_band = controls_in_band;
  moon_controls_in_band_ = controls_in_band;
  const double band_w = cw_ - 2 * g;
  plan.band_h = flow_height(shared_items(!settings_beside), band_w);
  plan.notices = r_.texts.notices.empty() ? std::vector<std::string>{}
                                          : wrapped(r_.texts.notices, m_.small, band_w);
  plan.notices_h = line_height(m_.small) * static_cast<double>(plan.notices.size());
  plan.top_h = ch_ - 2 * g - (plan.band_h > 0 ? plan.band_h + g : 0) -
               (plan.notices_h > 0 ? plan.notices_h + g : 0);
  const double words_min = moon_words_min_width();
  // The columns are as wide as their words want (no read-out line broken,
  // the surface law beside its title) when the width allows, and at least
  // as wide as the disc.
  const double words_wanted = std::max(words_min, moon_words_preferred_width());
  double study_min = kStudyShare * cw_;
  if (settings_beside)
    study_min = std::max({study_min, setting_min_width(2), setting_min_width(3)});
  const double width_left = everything() ? (cw_ - 5 * g - study_min) / 2 : (cw_ - 3 * g) / 2;
  // The words' column first; the disc takes the height they leave, and a
  // disc wider than the column widens it (which only shortens the words).
  const double column = std::max(words_min, std::min(words_wanted, width_left));
  plan.disc = std::min(width_left, plan.top_h - moon_words_height(column) - g);
  if (everything()) plan.disc = std::min(plan.disc, kMoonCap * m_.side);
  plan.disc = std::max(plan.disc, 0.0);
  plan.column = std::max(plan.disc, column);
  // The settings beside the Moons need their width.
  if (settings_beside &&
      cw_ - 5 * g - 2 * plan.column < std::max(setting_min_width(2), setting_min_width(3)))
    plan.disc = -1;
  return plan;
}

void Builder::landscape() {
  const double g = m_.gap;
  // The shared settings under everything, or at the top of the charts' side
  // when that leaves the Moons larger (a narrower screen).
  LandscapePlan plan = plan_landscape(false, false);
  if (everything() && plan.disc < kLandscapeMoonShare * m_.side) {
    // A lower screen: the shared settings beside the Moons, or every slider
    // under everything, whichever leaves the Moons larger.
    for (const LandscapePlan& other : {plan_landscape(true, false), plan_landscape(false, true)})
      if (other.disc > plan.disc + 1) plan = other;
  }
  moon_controls_in_band_ = plan.controls_in_band;
  const double disc = plan.disc, column = plan.column;
  // The Moons' columns, centred when the charts are not shown.
  double x = g;
  if (!everything()) x = std::max(g, (cw_ - 2 * column - g) / 2);
  for (int moon = 0; moon < 2; ++moon) {
    double y = moon_words(moon, x, g, column, true);
    add(moon == 0 ? "moon-a" : "moon-b", ElementKind::kPicture,
        {x + (column - disc) / 2, y, disc, disc});
    y += disc + g / 2;
    moon_controls(moon, x, y, column, true);
    x += column + g;
  }
  x += g;
  double study_top = g;
  const double study_w = cw_ - g - x;
  if (plan.settings_beside) {
    // Side by side when the width allows, else one above the other.
    const double both = setting_min_width(2) + g + setting_min_width(3);
    if (both <= study_w) {
      const double half = (study_w - g) / 2;
      setting(2, "setting-intensity", x, study_top, half);
      setting(3, "setting-angle", x + half + g, study_top, half);
      study_top += setting_height() + g;
    } else {
      setting(2, "setting-intensity", x, study_top, study_w);
      study_top += setting_height() + g;
      setting(3, "setting-angle", x, study_top, study_w);
      study_top += setting_height() + g;
    }
  }
  study(x, study_top, study_w, plan.top_h - (study_top - g));
  const double band_w = cw_ - 2 * g;
  if (plan.band_h > 0)
    flow(shared_items(!plan.settings_beside), g,
         ch_ - g - plan.band_h - (plan.notices_h > 0 ? plan.notices_h + g : 0), band_w, true,
         !everything());
  if (!plan.notices.empty())
    text("notices", g, ch_ - g - plan.notices_h, plan.notices, m_.small);
  else
    hide("notices", ElementKind::kText);
}

void Builder::portrait() {
  const double g = m_.gap;
  const std::vector<Item> items = shared_items();
  const double band_w = cw_ - 2 * g;
  // With the Moons alone, their switches stand beside Moon B, under its
  // words; otherwise the shared controls go under everything.
  const bool band_below = everything();
  const double band_h = band_below ? flow(items, 0, 0, band_w, false) : 0;
  const std::vector<std::string> notices = r_.texts.notices.empty()
                                               ? std::vector<std::string>{}
                                               : wrapped(r_.texts.notices, m_.small, band_w);
  const double notices_h = line_height(m_.small) * static_cast<double>(notices.size());
  const double below = (band_h > 0 ? band_h + g : 0) + (notices_h > 0 ? notices_h + g : 0);
  double words_min = moon_words_min_width();
  if (!band_below)
    for (const Item& item : items) words_min = std::max(words_min, item.width);
  // Two rows, each a disc with its words beside it.
  const double rows_h = ch_ - 2 * g - below;
  double disc = std::min(cw_ - 3 * g - words_min, (rows_h - g) / 2);
  if (everything()) {
    // Room below the Moons for the guide when it is shown, else for one row
    // of charts, as long as the Moons stay large; when neither fits, the
    // Moons take that room too rather than leave it empty.
    const double guide_h =
        r_.guide_shown ? line_height(m_.body) *
                             static_cast<double>(wrapped(r_.texts.guide, m_.body, band_w).size())
                       : 0.0;
    const double below_moons = (r_.guide_shown ? guide_h : kChartLines * m_.small) + g + 1;
    const double least = kPortraitMoonShare * m_.side;
    const double with_room = std::min({disc, kMoonCap * m_.side, (rows_h - g - below_moons) / 2});
    disc = with_room >= least ? with_room : std::min(disc, kMoonCap * m_.side);
  }
  disc = std::max(disc, 0.0);
  const double words_x = g + disc + g, words_w = cw_ - g - words_x;
  double y = g;
  for (int moon = 0; moon < 2; ++moon) {
    double words_h = moon_words_height(words_w);
    if (!band_below && moon == 1) words_h += g + flow(items, 0, 0, words_w, false);
    const double row_h = std::max(disc, words_h);
    add(moon == 0 ? "moon-a" : "moon-b", ElementKind::kPicture, {g, y, disc, disc});
    const double words_top = y + std::max(0.0, (disc - words_h) / 2);
    const double after_title = moon_words(moon, words_x, words_top, words_w, false);
    const double after = moon_controls(moon, words_x, after_title, words_w, false);
    if (!band_below && moon == 1) flow(items, words_x, after + g, words_w, true);
    y += row_h + g;
  }
  study(g, y, cw_ - 2 * g, ch_ - g - below - y);
  if (band_h > 0)
    flow(items, g, ch_ - g - band_h - (notices_h > 0 ? notices_h + g : 0), band_w, true);
  if (!notices.empty())
    text("notices", g, ch_ - g - notices_h, notices, m_.small);
  else
    hide("notices", ElementKind::kText);
}

ViewLayout Builder::build() {
  if (landscape_)
    landscape();
  else
    portrait();
  // What this arrangement leaves out.
  for (const ElementName& e : kClassroomElements)
    if (!out_.find(e.name)) hide(e.name, e.kind);
  return std::move(out_);
}

}  // namespace

ViewLayout lay_out_classroom(const LayoutRequest& request) {
  return Builder(request).build();
}

std::vector<std::string> wrap_text(const std::string& text, double pixels, double width,
                                   const TextMeasure& measure, bool bold) {
  const auto w = [&](const std::string& s) {
    return measure ? measure(s, pixels, bold) : 0.55 * pixels * static_cast<double>(s.size());
  };
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    // Most paragraphs fit whole: one measure instead of one a word.
    if (w(paragraph) <= width) {
      lines.push_back(paragraph);
      start = end + 1;
      continue;
    }
    std::string line;
    std::size_t i = 0;
    while (i <= paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(' ', i), paragraph.size());
      const std::string word = paragraph.substr(i, space - i);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && w(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      i = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string joined_lines(const std::vector<std::string>& lines) {
  std::string s;
  for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
  return s;
}

}  // namespace moonshade
