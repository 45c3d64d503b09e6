// The display file, the interpreter's dispatch, the conversion to the
// canvas and the refresh with its new-frame rule.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "hosts/recording/recording.h"
#include "kernel/check.h"
#include "kernel/notices.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

using platform::CanvasCall;
using platform::RecordingCanvas;
using platform::RecordingMessages;

// The display-full notice's words, taken from the package's own table so the tests compare against
// exactly what the package shows.
const std::string kFull(notice_text(Notice::kDisplayFileFull));

// Fixture holding one package, the message recorder it reports to and a recording canvas; each
// test drives the package and then reads back the logged canvas calls and notices.
class DisplayFile : public ::testing::Test {
 protected:
  // The state the package's initialisation leaves: empty file, unnamed
  // segment visible, new frame pending.
  void SetUp() override {
    // Deleting every segment leaves the display file empty; entry 0 of the visibility table stands
    // for the unnamed segment, and it is set visible by hand.
    delete_all_segments(pkg);
    pkg.segments.visible[0] = true;
  }

  // The calls of one kind in the log, as argument lists.
  std::vector<std::vector<double>> args_of(const std::string& name) const {
    // Collects only the argument lists, so a test can compare a whole run of calls of one kind in
    // order.
    std::vector<std::vector<double>> out;
    for (const CanvasCall& c : canvas.calls_named(name)) out.push_back(c.args);
    return out;
  }

  RecordingMessages msgs;
  // msgs is declared before pkg, so it is already constructed when the package is built with a
  // reference to it.
  Package pkg{msgs};
  RecordingCanvas canvas;
};

// 100 entries in segment 1 plus capacity minus 100 in segment 2 fill the file exactly, leaving
// free_index one past the last entry.
TEST_F(DisplayFile, FullFileRefusesCommandsUntilASegmentIsDeleted) {
  create_segment(pkg, 1);
  for (int i = 0; i < 100; ++i) enter_command(pkg, 2, 0.1, 0.2);
  close_segment(pkg);
  create_segment(pkg, 2);
  for (int i = 0; i < kDisplayFileCapacity - 100; ++i) enter_command(pkg, 1, 0.3, 0.4);
  EXPECT_EQ(pkg.display.free_index, kDisplayFileCapacity + 1);
  EXPECT_TRUE(msgs.texts.empty());

  const DisplayFileState before_file = pkg.display;
  const SegmentState before_segments = pkg.segments;
  // Each refused entry shows the full notice once and changes neither the file nor the segment
  // tables.
  enter_command(pkg, 2, 0.9, 0.9);
  enter_command(pkg, 2, 0.9, 0.9);
  EXPECT_EQ(msgs.texts, (std::vector<std::string>{kFull, kFull}));
  EXPECT_EQ(pkg.display, before_file);
  EXPECT_EQ(pkg.segments, before_segments);

  close_segment(pkg);
  // Deleting segment 1 frees its 100 entries, room for exactly 100 more; the last of them is
  // expected at the final index and the 101st is refused again.
  delete_segment(pkg, 1);
  msgs.texts.clear();
  for (int i = 0; i < 100; ++i) enter_command(pkg, 2, 0.5, 0.6);
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(fetch_command(pkg, kDisplayFileCapacity), (Command{2, 0.5, 0.6}));
  enter_command(pkg, 2, 0.5, 0.6);
  EXPECT_EQ(msgs.texts, std::vector<std::string>{kFull});
  // With no segment open, the new entries are counted in entry 0, the unnamed segment.
  EXPECT_EQ(pkg.segments.segment_table[0].size, 100);
}

TEST_F(DisplayFile, FetchOutsideTheFileGivesAnEmptyCommand) {
  enter_command(pkg, 2, 0.25, 0.5);
  EXPECT_EQ(fetch_command(pkg, 1), (Command{2, 0.25, 0.5}));
  // Zero, negative, one past the end and both int extremes all give a default Command instead of
  // reading outside the table.
  for (int n : {0, -1, kDisplayFileCapacity + 1, INT_MIN, INT_MAX})
    EXPECT_EQ(fetch_command(pkg, n), Command{}) << n;
}

TEST_F(DisplayFile, InterpreterSkipsIndicesOutsideTheFile) {
  enter_command(pkg, 2, 0.25, 0.5);
  // The last entry is written directly, since the file has no room to reach it through
  // enter_command.
  pkg.display.commands[kDisplayFileCapacity].op = 2;
  pkg.display.commands[kDisplayFileCapacity].x = 0.75;
  pkg.display.commands[kDisplayFileCapacity].y = 1.0;

  // Start -2 with count 4 spans -2..1, so only entry 1 is drawn; start at capacity with count 10
  // reaches only the last entry; INT_MAX twice and a count of 0 draw nothing.
  interpret_display_file(pkg, canvas, -2, 4);
  interpret_display_file(pkg, canvas, kDisplayFileCapacity, 10);
  interpret_display_file(pkg, canvas, INT_MAX, INT_MAX);
  interpret_display_file(pkg, canvas, 1, 0);
  // The second line starts where the first ended, so the pen position carries over from one
  // interpreter call to the next.
  EXPECT_EQ(args_of("Line"),
            (std::vector<std::vector<double>>{{0, 0, 0.25, 0.5}, {0.25, 0.5, 0.75, 1.0}}));
  EXPECT_TRUE(args_of("ForeColor").empty());
}

struct ClampCase {
  const char* name;
  double x, y;
  double cx, cy;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.name;
}

class Conversion : public DisplayFile, public ::testing::WithParamInterface<ClampCase> {};

// Canvas from x -10 (left) to 30, y 50 (top) down to 10.
TEST_P(Conversion, MoveLandsOnTheCanvas) {
  // This scale maps logical x to -10 + 40x and y to 10 + 40y: (0.25, 0.75) lands on (0, 40), while
  // points outside 0..1 are clamped to the canvas edges.
  canvas.Scale(-10, 50, 30, 10);
  device_move(pkg.display, canvas, GetParam().x, GetParam().y);
  EXPECT_DOUBLE_EQ(pkg.display.device_x, GetParam().cx);
  EXPECT_DOUBLE_EQ(pkg.display.device_y, GetParam().cy);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A NaN in both coordinates is expected to land on (30, 50), the right and top edges.
INSTANTIATE_TEST_SUITE_P(Clamp, Conversion,
                         ::testing::Values(ClampCase{"Inside", 0.25, 0.75, 0, 40},
                                           ClampCase{"PastRightAndBottom", 1.5, -0.2, 30, 10},
                                           ClampCase{"PastLeftAndTop", -0.5, 1.7, -10, 50},
                                           // never off-canvas
                                           ClampCase{"NotANumber", kNaN, kNaN, 30, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayFile, FirstLineStartsAtCanvasOriginInTheLineStyle) {
  canvas.Scale(-10, 50, 30, 10);
  pkg.display.line_style = 3;
  device_line(pkg.display, canvas, 0.25, 0.75);
  device_line(pkg.display, canvas, 1.5, -0.2);
  ASSERT_EQ(canvas.calls.size(), 5u);  // Scale, then style and line twice
  EXPECT_EQ(canvas.calls[1].name, "DrawStyle");
  EXPECT_EQ(canvas.calls[1].args, std::vector<double>{3});
  // The first line starts at canvas (0, 0), not at (-10, 10) where logical (0, 0) would land; the
  // second starts at (0, 40) and ends at the clamped (30, 10).
  EXPECT_EQ(args_of("Line"), (std::vector<std::vector<double>>{{0, 0, 0, 40}, {0, 40, 30, 10}}));
}

TEST_F(DisplayFile, StyleEntryIsPassedOver) {
  enter_command(pkg, -20, 0, 0);
  enter_command(pkg, -31, 0, 0);
  enter_command(pkg, -16, 0, 0);
  // Each of these three op codes leaves the canvas log empty.
  interpret_display_file(pkg, canvas, 1, 3);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(DisplayFile, ColourEntrySetsTheCurrentGrey) {
  // Each of ops -5, 0 and -15 gives one ForeColor of RGB(7, 7, 7), taken from the current grey
  // level.
  pkg.primitives.grey_level = 7;
  enter_command(pkg, -5, 0, 0);
  enter_command(pkg, 0, 0, 0);
  enter_command(pkg, -15, 0, 0);
  interpret_display_file(pkg, canvas, 1, 3);
  const double grey = static_cast<double>(platform::RGB(7, 7, 7));
  EXPECT_EQ(args_of("ForeColor"), (std::vector<std::vector<double>>{{grey}, {grey}, {grey}}));
}

// The display file keeps its free index itself; one before its entries is
// a fault of the package, which stops a checked build. An unchecked one
// stores nothing and leaves the index as it found it.
class DisplayFileDeathTest : public DisplayFile, public ::testing::WithParamInterface<int> {};

TEST_P(DisplayFileDeathTest, FreeIndexBeforeTheEntriesStopsACheckedBuildAndStoresNothing) {
  enter_command(pkg, 2, 0.1, 0.2);
  pkg.display.free_index = GetParam();
  // store_command is called on the file state directly, bypassing enter_command; in an unchecked
  // build it returns false and shows no notice at all.
  const auto step = [&] { return store_command(pkg.display, msgs, 2, 0.5, 0.5); };
  if (kChecked) {
    EXPECT_DEATH(step(), "check failed: df.free_index >= 1");
    return;
  }
  const DisplayFileState before = pkg.display;
  EXPECT_FALSE(step());
  EXPECT_EQ(pkg.display, before);
  EXPECT_TRUE(msgs.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(FreeIndices, DisplayFileDeathTest, ::testing::Values(0, -1),
                         [](const auto& info) {
                           return info.param == 0 ? std::string("Zero") : std::string("Negative");
                         });

struct CharacterCase {
  const char* name;
  int op;
  // The op is the negated code point and the text is that character's UTF-8 form, so codes wider
  // than one byte are covered too.
  std::string text;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
  *os << c.name;
}

class Character : public DisplayFile, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(Character, PrintsOneCharacterWithoutMovingThePen) {
  canvas.Scale(-10, 50, 30, 10);
  enter_command(pkg, 1, 0.5, 0.5);
  enter_command(pkg, GetParam().op, 0.25, 0.75);
  enter_command(pkg, 2, 1, 1);
  interpret_display_file(pkg, canvas, 1, 3);

  const auto prints = canvas.calls_named("Print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, GetParam().text);
  // The character prints at (0, 40), where (0.25, 0.75) lands, and the next line still runs from
  // (10, 30), the point of the earlier move.
  EXPECT_EQ(prints[0].args, (std::vector<double>{0, 40}));
  EXPECT_EQ(args_of("Line"), (std::vector<std::vector<double>>{{10, 30, 30, 50}}));
}

INSTANTIATE_TEST_SUITE_P(Codes, Character,
                         ::testing::Values(CharacterCase{"Parenthesis", -40, "("},
                                           CharacterCase{"Space", -32, " "},
                                           CharacterCase{"GreekOmega", -937, "\u03A9"},
                                           CharacterCase{"EuroSign", -8364, "\u20AC"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayFile, PolygonVerticesAreDrawnByTheLoop) {
  // (3, C), (2, A), (2, B), (2, C): the vertex entries follow as lines.
  enter_command(pkg, 3, 0.5, 0.75);
  enter_command(pkg, 2, 0.25, 0.25);
  enter_command(pkg, 2, 0.75, 0.25);
  enter_command(pkg, 2, 0.5, 0.75);
  interpret_display_file(pkg, canvas, 1, 4);
  const auto lines = args_of("Line");
  ASSERT_EQ(lines.size(), 3u);
  // Where the first edge starts is the polygon handler's business; the
  // edges end at A, B and C.
  EXPECT_EQ(std::vector<double>(lines[0].begin() + 2, lines[0].end()),
            (std::vector<double>{0.25, 0.25}));
  // The vertex entries chain: each edge starts where the previous one ended.
  EXPECT_EQ(lines[1], (std::vector<double>{0.25, 0.25, 0.75, 0.25}));
  EXPECT_EQ(lines[2], (std::vector<double>{0.75, 0.25, 0.5, 0.75}));
}

TEST_F(DisplayFile, UnnamedSegmentIsDrawnOnceThenGone) {
  enter_command(pkg, 1, 0.25, 0.25);
  enter_command(pkg, 2, 0.75, 0.5);
  refresh_picture(pkg, canvas);
  ASSERT_GE(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].name, "Cls");
  EXPECT_EQ(args_of("Line"), (std::vector<std::vector<double>>{{0.25, 0.25, 0.75, 0.5}}));
  // Refreshing consumes the unnamed segment, so free_index returns to 1 and its size to 0.
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_EQ(pkg.segments.segment_table[0].size, 0);

  // What was drawn has to disappear: the next refresh clears and draws nothing.
  canvas.clear_log();
  refresh_picture(pkg, canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].name, "Cls");
}

TEST_F(DisplayFile, RefreshWithoutNewFrameDrawsOverAndSkipsHiddenAndEmptySegments) {
  set_scale(pkg, 0.5, 0.5);
  create_segment(pkg, 1);
  enter_command(pkg, 1, 0, 0);
  enter_command(pkg, 2, 1, 1);
  close_segment(pkg);
  set_scale(pkg, 0.25, 1);
  create_segment(pkg, 2);
  enter_command(pkg, 2, 1, 0.5);
  close_segment(pkg);
  set_visibility(pkg, 2, false);
  create_segment(pkg, 3);  // visible but empty
  close_segment(pkg);
  // The first refresh uses up the pending new frame, so the second one must draw over what is
  // already there without a Cls.
  refresh_picture(pkg, canvas);

  canvas.clear_log();
  // Resetting the matrix ensures that what it holds afterwards was built by the second refresh
  // alone.
  pkg.transform.image_matrix = ImageMatrix{};
  refresh_picture(pkg, canvas);
  EXPECT_TRUE(canvas.calls_named("Cls").empty());
  // Segment 2 is hidden and segment 3 is empty, so only segment 1's line appears, scaled by 0.5.
  EXPECT_EQ(args_of("Line"), (std::vector<std::vector<double>>{{0, 0, 0.5, 0.5}}));
  // Only segment 1's transformation was built.
  ImageMatrix expected;
  identity_matrix(expected);
  scale_matrix(0.5, 0.5, expected);
  EXPECT_EQ(pkg.transform.image_matrix, expected);
}

TEST(MaxMin, FirstArgumentWinsTies) {
  EXPECT_EQ(max_of(2.5, -1), 2.5);
  EXPECT_EQ(max_of(-1, 2.5), 2.5);
  EXPECT_EQ(min_of(2.5, -1), -1);
  EXPECT_EQ(min_of(-1, 2.5), -1);
  // Equal values: max gives a, min gives b (seen on signed zeros).
  EXPECT_TRUE(std::signbit(max_of(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(min_of(-0.0, 0.0)));
}

}  // namespace
}  // namespace moonshade
