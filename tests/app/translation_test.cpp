// Every text the windows' logic shows goes through the host's translation:
// with a host that marks each translated text, no text reaches a window or
// a message box unmarked, and each keeps its number after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "app/texts.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

using platform::RecordingHost;

// "<context|source>" for every text: what reached the windows untranslated
// shows as its bare English.
std::string marked(const platform::Text& text) {
  return std::string("<") + text.context + "|" + text.source + ">";
}

struct MarkingHost : RecordingHost {
  MarkingHost() { translator = marked; }
  // The busy notice's text each time the box is shown.
  std::vector<std::string> busy_texts;
  void message_box(const std::string& text) override {
    busy_texts.push_back(text1.Text());
    RecordingHost::message_box(text);
  }
};

bool starts_with(const std::string& text, const platform::Text& prefix) {
  return text.starts_with(marked(prefix));
}

TEST(Translation, EveryTextTheWindowsShowIsTranslated) {
  MarkingHost host;
  MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  EXPECT_EQ(host.intro_label1.Caption(), marked(texts::kIntroduction));
  EXPECT_EQ(host.intro_label2.Caption(), marked(texts::kCredit));

  host.start.click();
  host.apostash.user_sets(60);
  host.glossiness.user_sets(40);
  host.zthesis.user_sets(-30);

  // The panel's read-outs, from its opening through the three changes.
  const std::vector<std::string> intensity = host.label1.caption_log;
  ASSERT_EQ(intensity.size(), 2u);
  EXPECT_EQ(intensity[0], marked(texts::kIntensityOnLoad) + "500.0");
  EXPECT_EQ(intensity[1], marked(texts::kIntensity) + "600.00");
  for (const std::string& caption : host.label2.caption_log)
    EXPECT_TRUE(starts_with(caption, texts::kGlossiness)) << caption;
  EXPECT_EQ(host.label2.Caption(), marked(texts::kGlossiness) + "0.40");
  for (const std::string& caption : host.label5.caption_log)
    EXPECT_TRUE(starts_with(caption, texts::kAngle)) << caption;
  EXPECT_EQ(host.label5.Caption(), marked(texts::kAngle) + "-30.00" + texts::kDegree);

  // One report for START and one for each change, the busy notice shown
  // with the changes' reports.
  ASSERT_EQ(host.texts.size(), 4u);
  for (const std::string& text : host.texts)
    EXPECT_TRUE(starts_with(text, texts::kMaximumReport)) << text;
  for (std::size_t i = 1; i < host.busy_texts.size(); ++i)
    EXPECT_EQ(host.busy_texts[i], marked(platform::kBusyText));
}

}  // namespace
}  // namespace moonshade
