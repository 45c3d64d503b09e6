// The hashes of the canvas calls the program makes on the recording
// platform, for comparing another build's drawing with this one's (the
// browser tests do): START on a screen of the given size, then, when asked,
// a change of the glossiness bar. Each hash covers one window's calls since
// the step before.
//
//   moonshade-call-hashes --screen WxH [--glossiness BAR]
//
// WxH is the screen in pixels (15 twips each); BAR a value of the glossiness
// bar. Prints one line of JSON:
//   {"start":{"intro":H,"moon":H,"controls":H,"position":H,"chart":H},
//    "glossiness":{...}}
//    "messages":[TEXT,...]}
// the second part only with --glossiness; the messages are the texts of the
// message boxes shown, in order. Exits 2 on a bad argument.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

namespace {

using moonshade::platform::RecordingForm;
using moonshade::platform::RecordingHost;

constexpr int kMaxScreenPixels = 100000;

struct Options {
  int width = 0, height = 0;
  std::optional<int> glossiness;
};

// Decimal digits only, within [min, max].
std::optional<int> number_in(std::string_view text, int min, int max) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status != std::errc() || stop != end || value < min || value > max)
    return std::nullopt;
  return value;
}

void usage(std::FILE* to) {
  std::fprintf(to, "usage: moonshade-call-hashes --screen WxH [--glossiness BAR]\n");
}

int bad_argument(const std::string& why) {
  std::fprintf(stderr, "moonshade-call-hashes: %s\n", why.c_str());
  usage(stderr);
  return 2;
}

void clear_logs(RecordingHost& host) {
  for (const auto& [name, form] : host.named_windows()) form->recording().clear_log();
}

// A JSON string of UTF-8 text.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  bool screen_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    }
    if (a != "--screen" && a != "--glossiness") return bad_argument("unknown argument '" + a + "'");
    if (i + 1 == args.size()) return bad_argument(a + " needs a value");
    const std::string& value = args[++i];
    if (a == "--screen") {
      const std::size_t x = value.find('x');
      const std::optional<int> w =
          x == std::string::npos
              ? std::nullopt
              : number_in(std::string_view(value).substr(0, x), 1, kMaxScreenPixels);
      const std::optional<int> h =
          x == std::string::npos
              ? std::nullopt
              : number_in(std::string_view(value).substr(x + 1), 1, kMaxScreenPixels);
      if (!w || !h)
        return bad_argument("--screen takes WIDTHxHEIGHT in pixels, each from 1 to " +
                            std::to_string(kMaxScreenPixels) + ", not '" + value + "'");
      options.width = *w;
      options.height = *h;
      screen_given = true;
    } else {
      const auto bar = moonshade::platform::kGlossinessBar;
      options.glossiness = number_in(value, bar.min, bar.max);
      if (!options.glossiness)
        return bad_argument("--glossiness takes a whole number from " + std::to_string(bar.min) +
                            " to " + std::to_string(bar.max) + ", not '" + value + "'");
    }
  }
  if (!screen_given) return bad_argument("--screen WxH is needed");

  RecordingHost host(options.width * moonshade::platform::kTwipsPerPixel,
                     options.height * moonshade::platform::kTwipsPerPixel);
  moonshade::MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  clear_logs(host);
  app.EISAGOGI_Command1_Click();
  std::string out = "{\"start\":" + host.logged_window_hashes();

  if (options.glossiness) {
    clear_logs(host);
    host.glossiness.Value(*options.glossiness);
    app.glossiness_Change();
    out += ",\"glossiness\":" + host.logged_window_hashes();
  }
  out += ",\"messages\":[";
  for (std::size_t i = 0; i < host.texts.size(); ++i)
    out += (i ? "," : "") + json_string(host.texts[i]);
  std::printf("%s]}\n", out.c_str());
  return 0;
}
