// The image transformation: matrix building, points fetched through it,
// and refreshes drawing transformed segments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"
#include "kernel/notices.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

using platform::RecordingCanvas;
using platform::RecordingMessages;

// Each test starts from an emptied package with row 0 visible, as in the segment tests.
class Transformation : public ::testing::Test {
 protected:
  void SetUp() override {
    delete_all_segments(pkg);
    pkg.segments.visible[0] = true;
  }

  // The point (x, y) under the unnamed segment's current parameters.
  std::pair<double, double> through_current(double x, double y) {
    // With no name, build_transformation uses row 0's parameters. transform_point then rewrites x
    // and y in place.
    build_transformation(pkg);
    transform_point(x, y, pkg.transform.image_matrix);
    return {x, y};
  }

  RecordingMessages msgs;
  Package pkg{msgs};
  RecordingCanvas canvas;  // the unit square, y up: canvas units equal normalised ones
};

// Holds the scale, rotation angle and translation to set, plus a stored point and where it should
// land.
struct MapCase {
  const char* name;
  double sx, sy, angle, tx, ty;
  double x, y;    // stored point
  double ex, ey;  // where it is drawn
};

void PrintTo(const MapCase& c, std::ostream* os) {
  *os << c.name;
}

class Mapping : public Transformation, public ::testing::WithParamInterface<MapCase> {};

// AllThree traces (0.1, 0.2): scaled by (2, 1) it is (0.2, 0.2), rotated a quarter turn it is
// (-0.2, 0.2), and shifted by 0.5 it is (0.3, 0.2).
TEST_P(Mapping, ScalesThenRotatesThenTranslates) {
  const MapCase& c = GetParam();
  set_scale(pkg, c.sx, c.sy);
  set_rotation(pkg, c.angle);
  set_translation(pkg, c.tx, c.ty);
  const auto [x, y] = through_current(c.x, c.y);
  // The 1e-15 tolerance absorbs cos(pi / 2) not being exactly zero.
  EXPECT_NEAR(x, c.ex, 1e-15);
  EXPECT_NEAR(y, c.ey, 1e-15);
  EXPECT_TRUE(msgs.texts.empty());
}

constexpr double kHalfPi = std::numbers::pi / 2;
INSTANTIATE_TEST_SUITE_P(
    Points, Mapping,
    ::testing::Values(MapCase{"Scale", 2, 1, 0, 0, 0, 0.3, 0.4, 0.6, 0.4},
                      MapCase{"RotateXAxis", 1, 1, kHalfPi, 0, 0, 1, 0, 0, 1},
                      MapCase{"RotateYAxis", 1, 1, kHalfPi, 0, 0, 0, 1, -1, 0},
                      MapCase{"AllThree", 2, 1, kHalfPi, 0.5, 0, 0.1, 0.2, 0.3, 0.2},
                      MapCase{"Translate", 1, 1, 0, -0.25, 0.5, 0.5, 0.25, 0.25, 0.75}),
    [](const auto& info) { return std::string(info.param.name); });

// Opcodes -40, -32, 1, 2 and 3 are moved: (0.125, 0.5) plus (0.5, 0.25) gives (0.625, 0.75).
// Opcodes -31, -16, -5 and 0 keep their stored values.
TEST_F(Transformation, OnlyPointCommandsAreTransformed) {
  set_translation(pkg, 0.5, 0.25);
  build_transformation(pkg);
  for (int op : {-40, -32, -31, -16, -5, 0, 1, 2, 3}) enter_command(pkg, op, 0.125, 0.5);
  const bool moves[] = {true, true, false, false, false, false, true, true, true};
  for (int n = 1; n <= 9; ++n) {
    const Command stored = fetch_command(pkg, n);
    const Command drawn = fetch_transformed(pkg, n);
    EXPECT_EQ(drawn.op, stored.op);
    if (moves[n - 1]) {
      EXPECT_EQ(drawn, (Command{stored.op, 0.625, 0.75})) << stored.op;
    } else {
      EXPECT_EQ(drawn, stored) << stored.op;
    }
  }
}

// Segment 2 keeps the scale (3, 4) it was created with. Name 11 is refused and leaves that matrix
// in place, and the omitted name builds from row 0's current scale (5, 6).
TEST_F(Transformation, InvalidSegmentLeavesTheMatrixAndOmittedNameIsTheUnnamedSegment) {
  set_scale(pkg, 3, 4);
  create_segment(pkg, 2);
  close_segment(pkg);
  set_scale(pkg, 5, 6);
  build_transformation(pkg, 2);
  const ImageMatrix segment_two = pkg.transform.image_matrix;
  build_transformation(pkg, 11);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(Notice::kInvalidSegmentNameCaps))});
  EXPECT_EQ(pkg.transform.image_matrix, segment_two);

  build_transformation(pkg);
  ImageMatrix expected;
  identity_matrix(expected);
  scale_matrix(5, 6, expected);
  EXPECT_EQ(pkg.transform.image_matrix, expected);
  EXPECT_NE(segment_two, expected);
}

// The scale change only requests a new frame, leaving the stored commands as they were. Segment 1
// draws unscaled, while segment 2 draws with x doubled: its line runs from (0.2, 0.2) to (0.6,
// 0.4), and its opcode -40 prints at (0.4, 0.2). The expected values are float-cast because the
// canvas records floats.
TEST_F(Transformation, ScaleChangeLeavesTheFileAndClearsAtTheNextRefresh) {
  create_segment(pkg, 1);
  enter_command(pkg, 1, 0.1, 0.2);
  enter_command(pkg, 2, 0.3, 0.4);
  enter_command(pkg, -40, 0.2, 0.2);
  close_segment(pkg);
  refresh_picture(pkg, canvas);
  ASSERT_FALSE(pkg.display.new_frame_pending);
  const DisplayFileState stored = pkg.display;

  set_scale(pkg, 2, 1);
  EXPECT_TRUE(pkg.display.new_frame_pending);
  EXPECT_EQ(pkg.display.commands, stored.commands);
  EXPECT_EQ(pkg.display.free_index, stored.free_index);

  // The existing segment keeps the scale it was created with; a new one
  // picks up the change.
  create_segment(pkg, 2);
  enter_command(pkg, 1, 0.1, 0.2);
  enter_command(pkg, 2, 0.3, 0.4);
  enter_command(pkg, -40, 0.2, 0.2);
  close_segment(pkg);
  canvas.clear_log();
  refresh_picture(pkg, canvas);
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls[0].name, "Cls");
  const auto lines = canvas.calls_named("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(lines[1].args, (std::vector<double>{0.2f, 0.2f, 0.6f, 0.4f}));
  const auto prints = canvas.calls_named("Print");
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_EQ(prints[0].args, (std::vector<double>{0.2f, 0.2f}));
  EXPECT_EQ(prints[1].args, (std::vector<double>{0.4f, 0.2f}));
}

// Each setter requests a new frame by itself, and all five values end up in segment_table[0].
TEST_F(Transformation, SettersWriteTheUnnamedRowAndAskForANewFrame) {
  using Setter = void (*)(Package&);
  const Setter setters[] = {[](Package& p) { set_scale(p, 2, 3); },
                            [](Package& p) { set_rotation(p, 0.5); },
                            [](Package& p) { set_translation(p, 0.25, 0.75); }};
  for (Setter set : setters) {
    pkg.display.new_frame_pending = false;
    set(pkg);
    EXPECT_TRUE(pkg.display.new_frame_pending);
  }
  const SegmentRow& current = pkg.segments.segment_table[0];
  EXPECT_EQ(current.sx, 2);
  EXPECT_EQ(current.sy, 3);
  EXPECT_EQ(current.angle, 0.5);
  EXPECT_EQ(current.tx, 0.25);
  EXPECT_EQ(current.ty, 0.75);
}

}  // namespace
}  // namespace moonshade
