// moonshade-call-hashes run as a separate program: what it prints is the
// hash of what the program draws on the recording platform at the screen
// it is given, step by step, and bad arguments are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

struct Outcome {
  int exit_code = -1;
  std::string out;
};

// Runs the tool with `args` (no quoting needed); stderr goes to `out` as
// well when `with_errors`.
Outcome run(const std::string& args, bool with_errors = false) {
  const std::string command =
      std::string(MOONSHADE_CALL_HASHES) + " " + args + (with_errors ? " 2>&1" : " 2>/dev/null");
  Outcome outcome;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.out += buffer;
  const int status = pclose(pipe);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The five windows' hashes as the tool prints them.
std::string hashes(platform::RecordingHost& host) {
  std::string out = "{";
  for (const auto& [name, form] :
       std::vector<std::pair<const char*, platform::RecordingForm*>>{{"intro", &host.intro},
                                                                     {"moon", &host.moon},
                                                                     {"controls", &host.panel},
                                                                     {"position", &host.position},
                                                                     {"chart", &host.chart}}) {
    if (out.size() > 1) out += ",";
    out += std::string("\"") + name + "\":\"" +
           platform::hash_calls(form->recording().calls).hex() + "\"";
    form->recording().clear_log();
  }
  return out + "}";
}

struct Case {
  const char* name;
  int width, height;  // pixels
  int glossiness;     // the bar's new value; -1 for none
};

class CallHashesTool : public testing::TestWithParam<Case> {};

// The same steps here, on a recording host whose screen is the tool's
// pixels at 15 twips each: START's calls, then the glossiness change's.
TEST_P(CallHashesTool, PrintsTheHashesOfTheRecordingPlatformsCalls) {
  const Case& c = GetParam();
  platform::RecordingHost host(c.width * 15, c.height * 15);
  MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  hashes(host);
  app.EISAGOGI_Command1_Click();
  std::string expected = "{\"start\":" + hashes(host);
  std::string args = "--screen " + std::to_string(c.width) + "x" + std::to_string(c.height);
  if (c.glossiness >= 0) {
    host.glossiness.Value(c.glossiness);
    app.glossiness_Change();
    expected += ",\"glossiness\":" + hashes(host);
    args += " --glossiness " + std::to_string(c.glossiness);
  }
  expected += ",\"messages\":[";
  for (std::size_t i = 0; i < host.texts.size(); ++i)
    expected += (i ? ",\"" : "\"") + host.texts[i] + "\"";
  expected += "]}\n";
  // START's report, and the glossiness change's.
  EXPECT_EQ(host.texts.size(), c.glossiness >= 0 ? 2u : 1u);
  // START drew the Moon: its hash is not that of no calls.
  EXPECT_EQ(expected.find("\"moon\":\"cbf29ce484222325\""), std::string::npos);

  const Outcome outcome = run(args);
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.out, expected);
  // Nothing of one run carries into the next.
  EXPECT_EQ(run(args).out, outcome.out);
}

INSTANTIATE_TEST_SUITE_P(Screens, CallHashesTool,
                         testing::Values(Case{"FullHd", 1920, 1080, 25},
                                         Case{"Laptop", 1366, 768, 0}, Case{"Small", 800, 600, 200},
                                         Case{"StartOnly", 1920, 1080, -1}),
                         [](const auto& info) { return info.param.name; });

// Other screens draw other pictures, and each glossiness its own.
TEST(CallHashesTool, ScreenAndGlossinessReachTheDrawing) {
  const std::string full_hd = run("--screen 1920x1080 --glossiness 25").out;
  const std::string other_bar = run("--screen 1920x1080 --glossiness 26").out;
  const std::string other_screen = run("--screen 1280x1024 --glossiness 25").out;
  ASSERT_FALSE(full_hd.empty());
  const auto part = [](const std::string& out, const char* key) {
    return out.substr(out.find(key), out.find('}', out.find(key)) - out.find(key));
  };
  EXPECT_EQ(part(full_hd, "\"start\""), part(other_bar, "\"start\""));
  EXPECT_NE(part(full_hd, "\"glossiness\""), part(other_bar, "\"glossiness\""));
  EXPECT_NE(part(full_hd, "\"start\""), part(other_screen, "\"start\""));
}

struct BadArguments {
  const char* name;
  const char* args;
  const char* says;
};

class CallHashesRefuses : public testing::TestWithParam<BadArguments> {};

TEST_P(CallHashesRefuses, ExitsTwoWithAReason) {
  const Outcome outcome = run(GetParam().args, true);
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_NE(outcome.out.find(GetParam().says), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("{\"start\""), std::string::npos) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CallHashesRefuses,
    testing::Values(
        BadArguments{"NoScreen", "", "--screen WxH is needed"},
        BadArguments{"NoScreenWithGlossiness", "--glossiness 5", "--screen WxH is needed"},
        BadArguments{"ScreenWithoutHeight", "--screen 1920", "not '1920'"},
        BadArguments{"ScreenZero", "--screen 0x1080", "not '0x1080'"},
        BadArguments{"ScreenNegative", "--screen 1920x-5", "not '1920x-5'"},
        BadArguments{"ScreenTrailing", "--screen 1920x1080px", "not '1920x1080px'"},
        BadArguments{"ScreenMissingValue", "--screen", "--screen needs a value"},
        BadArguments{"GlossinessAboveBar", "--screen 800x600 --glossiness 201", "not '201'"},
        BadArguments{"GlossinessBelowBar", "--screen 800x600 --glossiness -1", "not '-1'"},
        BadArguments{"GlossinessNotANumber", "--screen 800x600 --glossiness high", "not 'high'"},
        BadArguments{"Unknown", "--screen 800x600 --angle 5", "unknown argument '--angle'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace moonshade
