#include "app/lesson_link.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/classroom_texts.h"

namespace moonshade {

namespace {

using platform::Arrangement;
using platform::Scheme;

// A name and the value it stands for.
template <typename T>
struct Named {
  const char* name;
  T value;
};

constexpr Named<ReflectionLaw> kLaws[] = {{"model", ReflectionLaw::kModel},
                                          {"matte", ReflectionLaw::kMatte},
                                          {"lunar", ReflectionLaw::kLunar}};
constexpr Named<SeenFrom> kPlaces[] = {{"earth", SeenFrom::kEarth},
                                       {"close-up", SeenFrom::kCloseUp}};
constexpr Named<Arrangement> kArrangements[] = {{"everything", Arrangement::kEverything},
                                                {"moons-only", Arrangement::kMoonsOnly}};
constexpr Named<Scheme> kSchemes[] = {{"night-sky", Scheme::kNightSky},
                                      {"bright-room", Scheme::kBrightRoom}};

template <typename T, std::size_t N>
std::optional<T> named(const Named<T> (&names)[N], std::string_view name) {
  for (const Named<T>& n : names)
    if (name == n.name) return n.value;
  return std::nullopt;
}

template <typename T, std::size_t N>
const char* name_of(const Named<T> (&names)[N], T value) {
  for (const Named<T>& n : names)
    if (n.value == value) return n.name;
  return names[0].name;
}

// A number as a link writes it: decimal digits with an optional sign and an
// optional '.' and fraction, nothing else (no exponent, no spaces, not too
// long). Read by hand: the same in every locale and every standard library.
std::optional<double> number(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  if (text.empty() || text.size() > kLongest) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double whole = 0, fraction = 0, scale = 1;
  bool point = false, digits = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point)
        fraction += (c - '0') / (scale *= 10);
      else
        whole = whole * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return negative ? -(whole + fraction) : whole + fraction;
}

// The design's value for a number shown as value * design.shown: the
// nearest step, kept in range; `clamped` says whether it was out of range.
int design_value(const platform::SettingDesign& d, double shown, bool& clamped) {
  const double steps = shown / d.shown;
  clamped = steps < d.min - 1e-9 || steps > d.max + 1e-9;
  return static_cast<int>(std::clamp<long>(std::lround(steps), d.min, d.max));
}

// A value as the view shows it, with a '.' in every language.
std::string shown_number(const platform::SettingDesign& d, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", d.decimals, value * d.shown);
  return text;
}

// The key's own name for either of its names, or nothing.
std::optional<std::string_view> key_named(std::string_view name) {
  for (const LessonKey& k : kLessonKeys)
    if (name == k.key || name == k.option) return k.key;
  return std::nullopt;
}

// What is given, as the notice names it: cut short, so that a link of any
// length makes a short notice.
std::string as_given(const std::string& key, const std::string& value, bool with_value) {
  constexpr std::size_t kShortest = 24;
  const auto cut = [](const std::string& text) {
    if (text.size() <= kShortest) return text;
    std::size_t n = kShortest;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n) + "\u2026";
  };
  return with_value ? cut(key) + "=" + cut(value) : cut(key);
}

void note(std::vector<std::string>& list, std::string what) {
  constexpr std::size_t kMost = 4;
  if (std::find(list.begin(), list.end(), what) != list.end()) return;
  if (list.size() < kMost)
    list.push_back(std::move(what));
  else if (list.size() == kMost)
    list.push_back("\u2026");
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
               hex_digit(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

KeyValues query_pairs(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  KeyValues pairs;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
      pairs.emplace_back(decoded(part), std::string());
    else
      pairs.emplace_back(decoded(part.substr(0, equals)), decoded(part.substr(equals + 1)));
  }
  return pairs;
}

ReadLesson read_lesson(const KeyValues& pairs, const Lesson& start) {
  ReadLesson read;
  read.lesson = start;
  ClassroomSettings& s = read.lesson.settings;
  std::optional<Preset> preset;
  for (const auto& pair : pairs) {
    const std::string& name = pair.first;
    const std::string& value = pair.second;
    const std::optional<std::string_view> key = key_named(name);
    if (!key) {
      note(read.ignored, as_given(name, value, false));
      continue;
    }
    bool good = true;
    const auto setting = [&](const platform::SettingDesign& d, int& into) {
      const std::optional<double> n = number(value);
      if (!n) {
        good = false;
        return;
      }
      bool clamped = false;
      into = design_value(d, *n, clamped);
      if (clamped) note(read.clamped, std::string(*key));
    };
    const auto choose = [&](const auto& names, auto& into) {
      if (const auto v = named(names, value))
        into = *v;
      else
        good = false;
    };
    if (*key == "view")
      good = value == "classroom";
    else if (*key == "a")
      setting(kSurfaceDesign, s.glossiness_a);
    else if (*key == "b")
      setting(kSurfaceDesign, s.glossiness_b);
    else if (*key == "light")
      setting(kIntensityDesign, s.intensity);
    else if (*key == "angle")
      setting(kAngleDesign, s.angle);
    else if (*key == "a-law")
      choose(kLaws, s.law_a);
    else if (*key == "b-law")
      choose(kLaws, s.law_b);
    else if (*key == "seen-from")
      choose(kPlaces, s.seen_from);
    else if (*key == "arrangement")
      choose(kArrangements, read.lesson.arrangement);
    else if (*key == "scheme")
      choose(kSchemes, read.lesson.scheme);
    else if (*key == "preset")
      good = (preset = preset_named(value)).has_value();
    if (good)
      read.classroom = true;
    else
      note(read.ignored, as_given(name, value, true));
  }
  if (preset) s = with_preset(s, *preset);
  return read;
}

std::string lesson_notice(const ReadLesson& read, const platform::Host& host) {
  const auto sentence = [&host](const platform::Text& text, const std::vector<std::string>& what) {
    std::string list;
    for (const std::string& w : what) list += (list.empty() ? "" : ", ") + w;
    return filled(host.translate(text), {list});
  };
  std::string notice;
  if (!read.clamped.empty()) notice = sentence(texts::classroom::kLinkClamped, read.clamped);
  if (!read.ignored.empty()) {
    if (!notice.empty()) notice += ' ';
    notice += sentence(texts::classroom::kLinkIgnored, read.ignored);
  }
  return notice;
}

std::string lesson_query(const Lesson& lesson) {
  const ClassroomSettings& s = lesson.settings;
  return std::string("view=classroom") + "&a=" + shown_number(kSurfaceDesign, s.glossiness_a) +
         "&b=" + shown_number(kSurfaceDesign, s.glossiness_b) +
         "&light=" + shown_number(kIntensityDesign, s.intensity) +
         "&angle=" + shown_number(kAngleDesign, s.angle) + "&a-law=" + name_of(kLaws, s.law_a) +
         "&b-law=" + name_of(kLaws, s.law_b) + "&seen-from=" + name_of(kPlaces, s.seen_from) +
         "&arrangement=" + name_of(kArrangements, lesson.arrangement) +
         "&scheme=" + name_of(kSchemes, lesson.scheme);
}

std::string lesson_command_line(const Lesson& lesson) {
  std::string line = "moonshade --classroom";
  for (const auto& [key, value] : query_pairs(lesson_query(lesson))) {
    if (key == "view") continue;
    for (const LessonKey& k : kLessonKeys)
      if (key == k.key) line += std::string(" --") + k.option + " " + value;
  }
  return line;
}

}  // namespace moonshade
