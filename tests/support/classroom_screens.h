// What the classroom view's tests share: the screens a school has, and the
// recording platform speaking Greek (the catalogue's texts, as the browser
// platform reads them, and the decimal comma).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "hosts/recording/recording.h"
#include "hosts/web/web_host.h"

namespace moonshade::testing_support {

struct Screen {
  const char* name;
  double width, height;
};

inline constexpr Screen kClassroomScreens[] = {
    {"projector_1024x768", 1024, 768}, {"laptop_1280x800", 1280, 800},
    {"laptop_1366x768", 1366, 768},    {"full_hd_1920x1080", 1920, 1080},
    {"wide_2560x1080", 2560, 1080},    {"uhd_3840x2160", 3840, 2160},
    {"tablet_768x1024", 768, 1024},    {"portrait_1080x1920", 1080, 1920},
};

class GreekHost : public platform::RecordingHost {
 public:
  std::string translate(const platform::Text& text) const override {
    return platform::web_translation(platform::Language::greek, text);
  }
  std::string format_number(double value, std::string_view pattern) const override {
    std::string s = RecordingHost::format_number(value, pattern);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
  }
};

}  // namespace moonshade::testing_support
