// libFuzzer harness: the program's handlers on the recording platform. An
// input gives the screen's size and the three bars' values (any int, as a
// broken host or a stored setting could give them), then the program shows
// its introduction and START runs; a few more events follow (scene_ops.h).
// After each, the package's invariants must hold and the last message must
// be the report of the maximum intensity.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/moonshade_app.h"
#include "app/texts.h"
#include "hosts/recording/recording.h"
#include "tools/fuzz/fuzz_input.h"
#include "tools/fuzz/package_invariants.h"
#include "tools/fuzz/scene_ops.h"

namespace moonshade::fuzz {
namespace {

struct Scene {
  platform::RecordingHost host;
  MoonshadeApp app{host};

  platform::RecordingScrollBar& bar(int which) {
    switch (which % 3) {
      case 0:
        return host.apostash;
      case 1:
        return host.glossiness;
      default:
        return host.zthesis;
    }
  }

  void changed(int which) {
    switch (which % 3) {
      case 0:
        return app.apostash_Change();
      case 1:
        return app.glossiness_Change();
      default:
        return app.zthesis_Change();
    }
  }

  // Every picture ends with the report; the logs are dropped so that memory
  // stays that of one event.
  void check(const char* after, bool reports) {
    check_invariants(app.pkg, after);
    if (reports &&
        (host.texts.empty() || host.texts.back().rfind(texts::kMaximumReport.source, 0) != 0)) {
      std::fprintf(stderr, "no report of the maximum intensity after %s\n", after);
      std::abort();
    }
    host.texts.clear();
    for (platform::RecordingForm* form :
         {&host.intro, &host.moon, &host.panel, &host.position, &host.chart})
      form->recording().clear_log();
  }

  void run(Input& in) {
    host.screen_w = in.integer();
    host.screen_h = in.integer();
    for (int b = 0; b < 3; ++b) bar(b).Value(in.integer());
    app.EISAGOGI_Form_Load();
    check("the introduction's Form_Load", false);
    host.start.click();
    check("START", true);
    for (int events = 0; events < kMaxSceneEvents && !in.empty(); ++events) {
      const auto event = static_cast<SceneEvent>(in.byte() % kSceneEventCount);
      switch (event) {
        case SceneEvent::kBarValue: {
          const int which = in.byte();
          bar(which).Value(in.integer());
          changed(which);
          check("a bar's change handler", true);
          break;
        }
        case SceneEvent::kUserMovesBar: {
          platform::RecordingScrollBar& b = bar(in.byte());
          const long long target = static_cast<long long>(b.Value()) + in.integer();
          const int value = static_cast<int>(std::clamp<long long>(target, INT_MIN, INT_MAX));
          // The user cannot leave the bar's range; only a change redisplays.
          const bool redisplays = std::clamp(value, b.Min(), b.Max()) != b.Value();
          b.user_sets(value);
          check("a bar moved by the user", redisplays);
          break;
        }
        case SceneEvent::kStart:
          host.start.click();
          check("START again", true);
          break;
        case SceneEvent::kScreen:
          host.screen_w = in.integer();
          host.screen_h = in.integer();
          app.lay_out_windows();
          check("lay_out_windows", false);
          break;
        case SceneEvent::kEnd:
          host.end.click();
          if (!host.ended) {
            std::fprintf(stderr, "END did not end the program\n");
            std::abort();
          }
          return;
        case SceneEvent::kCount:
          break;
      }
    }
  }
};

}  // namespace
}  // namespace moonshade::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  moonshade::fuzz::Input in(data, size);
  auto scene = std::make_unique<moonshade::fuzz::Scene>();
  scene->run(in);
  return 0;
}
