// The settings every drawing surface keeps, with the same rules on the Qt
// surface and on the recording one the other tests draw on.
#include <gtest/gtest.h>

#include <QColor>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/qt/qt_canvas.h"
#include "hosts/recording/recording.h"

namespace moonshade::platform {
namespace {

// A surface of one kind, fresh for each test.
struct Surface {
  const char* name;
  std::unique_ptr<StatefulCanvas> (*make)();
};

std::ostream& operator<<(std::ostream& out, const Surface& s) {
  return out << s.name;
}

std::unique_ptr<StatefulCanvas> qt_surface() {
  return std::make_unique<QtCanvas>(QColor(Qt::white));
}

std::unique_ptr<StatefulCanvas> recording_surface() {
  return std::make_unique<RecordingCanvas>();
}

class EverySurface : public ::testing::TestWithParam<Surface> {
 protected:
  std::unique_ptr<StatefulCanvas> surface = GetParam().make();
};

// Whatever width is asked for, every surface keeps at least one pixel, so
// that the width the tests read on the recording surface is the one the Qt
// surface draws with.
TEST_P(EverySurface, DrawWidthIsAtLeastOnePixel) {
  struct Width {
    const char* name;
    int asked, kept;
  };
  const Width widths[] = {{"zero", 0, 1}, {"negative", -4, 1}, {"one", 1, 1}, {"three", 3, 3}};
  Canvas& canvas = *surface;
  for (const Width& w : widths) {
    SCOPED_TRACE(w.name);
    canvas.DrawWidth(7);
    canvas.DrawWidth(w.asked);
    EXPECT_EQ(canvas.DrawWidth(), w.kept);
    EXPECT_EQ(surface->state().draw_width, w.kept);
  }
}

// A fresh surface has the scale of a 0..1 square with y up, a transparent
// fill and a one-pixel solid pen; every setting is read back as set.
TEST_P(EverySurface, StartsAlikeAndReadsBackWhatWasSet) {
  Canvas& canvas = *surface;
  const CanvasState& state = surface->state();
  EXPECT_EQ(canvas.ScaleLeft(), 0.0f);
  EXPECT_EQ(canvas.ScaleTop(), 1.0f);
  EXPECT_EQ(canvas.ScaleWidth(), 1.0f);
  EXPECT_EQ(canvas.ScaleHeight(), -1.0f);
  EXPECT_EQ(canvas.DrawWidth(), 1);
  EXPECT_EQ(state.draw_style, 0);
  EXPECT_EQ(state.fill_style, 1);

  canvas.Scale(-5, 55, 55, -55);
  canvas.CurrentX(12.5f);
  canvas.CurrentY(-3.25f);
  canvas.ForeColor(RGB(1, 2, 3));
  canvas.FillColor(RGB(4, 5, 6));
  canvas.FillStyle(0);
  canvas.DrawStyle(2);
  canvas.AutoRedraw(true);
  EXPECT_EQ(canvas.ScaleLeft(), -5.0f);
  EXPECT_EQ(canvas.ScaleTop(), 55.0f);
  EXPECT_EQ(canvas.ScaleWidth(), 60.0f);
  EXPECT_EQ(canvas.ScaleHeight(), -110.0f);
  EXPECT_EQ(canvas.CurrentX(), 12.5f);
  EXPECT_EQ(canvas.CurrentY(), -3.25f);
  EXPECT_EQ(canvas.ForeColor(), RGB(1, 2, 3));
  EXPECT_EQ(state.fill, RGB(4, 5, 6));
  EXPECT_EQ(state.fill_style, 0);
  EXPECT_EQ(state.draw_style, 2);
  EXPECT_TRUE(state.auto_redraw);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, EverySurface,
                         ::testing::Values(Surface{"Qt", qt_surface},
                                           Surface{"Recording", recording_surface}),
                         [](const ::testing::TestParamInfo<Surface>& info) {
                           return std::string(info.param.name);
                         });

// The log keeps the width as the caller asked for it, so that a test sees
// what the drawing code passed; the surface keeps the rule.
TEST(RecordingCanvas, LogsTheWidthAskedForAndKeepsTheRule) {
  RecordingCanvas canvas;
  canvas.DrawWidth(0);
  const std::vector<CanvasCall> calls = canvas.calls_named("DrawWidth");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, std::vector<double>{0.0});
  EXPECT_EQ(canvas.DrawWidth(), 1);
}

}  // namespace
}  // namespace moonshade::platform
