// A forwarding surface hands every call on unchanged and reads its settings
// from the surface behind it.
#include "platform/forwarding_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/recording/recording.h"

namespace moonshade::platform {
namespace {

struct Logged {
  std::string name;
  std::vector<double> args;
  std::string text;
  bool operator==(const Logged&) const = default;
};

TEST(ForwardingCanvas, HandsEveryCallOnInOrderWithItsArguments) {
  RecordingCanvas target;
  ForwardingCanvas forwarding(target);
  Canvas& canvas = forwarding;
  canvas.Scale(-5, 55, 55, -55);
  canvas.AutoRedraw(true);
  canvas.Cls();
  canvas.ForeColor(RGB(1, 2, 3));
  canvas.FillColor(RGB(4, 5, 6));
  canvas.FillStyle(0);
  canvas.DrawStyle(2);
  canvas.DrawWidth(3);
  canvas.Line(1, 2, 3, 4);
  canvas.Line(5, 6, 7, 8, RGB(9, 9, 9));
  canvas.Circle(10, 11, 12, RGB(0, 0, 255));
  canvas.CurrentX(13);
  canvas.CurrentY(14);
  canvas.Print("text");

  const std::vector<Logged> expected = {
      {"Scale", {-5, 55, 55, -55}, {}},
      {"AutoRedraw", {1}, {}},
      {"Cls", {}, {}},
      {"ForeColor", {static_cast<double>(RGB(1, 2, 3))}, {}},
      {"FillColor", {static_cast<double>(RGB(4, 5, 6))}, {}},
      {"FillStyle", {0}, {}},
      {"DrawStyle", {2}, {}},
      {"DrawWidth", {3}, {}},
      {"Line", {1, 2, 3, 4}, {}},
      {"Line", {5, 6, 7, 8, static_cast<double>(RGB(9, 9, 9))}, {}},
      {"Circle", {10, 11, 12, static_cast<double>(RGB(0, 0, 255))}, {}},
      {"CurrentX", {13}, {}},
      {"CurrentY", {14}, {}},
      {"Print", {13, 14}, "text"},
  };
  std::vector<Logged> logged;
  for (const CanvasCall& c : target.calls) logged.push_back({c.name, c.args, c.text});
  EXPECT_EQ(logged, expected);
}

// It keeps no settings of its own: what it reads back is the target's,
// including what was set on the target directly.
TEST(ForwardingCanvas, ReadsTheTargetsSettings) {
  RecordingCanvas target;
  ForwardingCanvas forwarding(target);
  target.Scale(-5, 55, 55, -55);
  target.CurrentX(1.5f);
  target.CurrentY(2.5f);
  target.ForeColor(RGB(7, 8, 9));
  target.DrawWidth(0);
  EXPECT_EQ(forwarding.ScaleLeft(), -5.0f);
  EXPECT_EQ(forwarding.ScaleTop(), 55.0f);
  EXPECT_EQ(forwarding.ScaleWidth(), 60.0f);
  EXPECT_EQ(forwarding.ScaleHeight(), -110.0f);
  EXPECT_EQ(forwarding.CurrentX(), 1.5f);
  EXPECT_EQ(forwarding.CurrentY(), 2.5f);
  EXPECT_EQ(forwarding.ForeColor(), RGB(7, 8, 9));
  EXPECT_EQ(forwarding.DrawWidth(), 1);
  target.picture_rows = 220;
  const ShownRows shown = forwarding.shown_rows();
  EXPECT_EQ(shown.low, -55.0);
  EXPECT_EQ(shown.high, 55.0);
  EXPECT_EQ(shown.row, 0.5);
  EXPECT_EQ(&forwarding.target(), &target);
}

}  // namespace
}  // namespace moonshade::platform
