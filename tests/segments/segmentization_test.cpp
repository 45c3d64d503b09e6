// The segment table: creation, closing, deletion with compaction, renaming,
// visibility, and every refusal leaving the package as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"
#include "kernel/check.h"
#include "kernel/notices.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {
namespace {

// kNaN and kInf supply the non-finite arguments for the scale, translation and rotation refusals
// in kRefusals.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using platform::RecordingCanvas;
using platform::RecordingMessages;

// Every test starts from an emptied package with the unnamed segment, row 0, visible, so commands
// entered outside any named segment can be drawn.
class Segments : public ::testing::Test {
 protected:
  void SetUp() override {
    // delete_all_segments empties rows but keeps their visibility flags, as
    // DeleteAllEmptiesEverySegmentAndKeepsTheirSettings shows, so row 0's flag is set explicitly
    // here.
    delete_all_segments(pkg);
    pkg.segments.visible[0] = true;
  }

  // Creates segment n holding `count` lines whose x encodes (n, entry).
  void make_segment(int n, int count) {
    create_segment(pkg, n);
    // Opcode 2 makes each entry a line ending at x = entry_x(n, i), so every stored command can be
    // told apart after it moves.
    for (int i = 1; i <= count; ++i) enter_command(pkg, 2, entry_x(n, i), 0.5);
    close_segment(pkg);
  }

  // For example, segment 2's third entry has x = 0.02 + 0.003 = 0.023; values stay distinct while
  // i is below 10.
  static double entry_x(int n, int i) { return n / 100.0 + i / 1000.0; }
  const SegmentRow& row(int n) const { return pkg.segments.segment_table[n]; }

  // msgs must be declared before pkg, because members are initialised in declaration order and pkg
  // is built from msgs.
  RecordingMessages msgs;
  Package pkg{msgs};
  RecordingCanvas canvas;
};

// Runs the deletion test twice, with segment 1 visible and with it hidden.
class Deletion : public Segments, public ::testing::WithParamInterface<bool> {};

// Segment 1 fills entries 1 to 5 and segment 2 fills entries 6 to 8, so the free index is 9.
// Deleting segment 1 shifts segment 2's three commands down to entries 1 to 3 and leaves the free
// index at 4.
TEST_P(Deletion, ClosesTheGapAndMovesLaterStarts) {
  const bool visible = GetParam();
  make_segment(1, 5);
  make_segment(2, 3);
  set_visibility(pkg, 1, visible);
  ASSERT_EQ(pkg.display.free_index, 9);
  ASSERT_EQ(row(2).start, 6);
  ASSERT_EQ(row(0).start, 9);
  // Cleared so that the check at the end sees only what delete_segment requested.
  pkg.display.new_frame_pending = false;
  std::vector<Command> moved;
  // Copies of entries 6 to 8, taken before the deletion, so the shifted entries can be compared
  // with them.
  for (int n = 6; n <= 8; ++n) moved.push_back(fetch_command(pkg, n));

  delete_segment(pkg, 1);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(fetch_command(pkg, n), moved[n - 1]);
  EXPECT_EQ(pkg.display.free_index, 4);
  EXPECT_EQ(row(2).start, 1);
  EXPECT_EQ(row(2).size, 3);
  EXPECT_EQ(row(0).start, 4);
  EXPECT_EQ(row(1).size, 0);
  EXPECT_EQ(row(1).start, 1);  // left as it was
  // A new frame is requested only when the deleted segment was visible.
  EXPECT_EQ(pkg.display.new_frame_pending, visible);
  EXPECT_TRUE(msgs.texts.empty());

  // The freed name can be used again, at the end of the file.
  make_segment(1, 2);
  EXPECT_EQ(row(1).start, 4);
  EXPECT_EQ(row(1).size, 2);
  EXPECT_TRUE(msgs.texts.empty());
}

// Instances are named Visible or Hidden after the boolean parameter.
INSTANTIATE_TEST_SUITE_P(Visibility, Deletion, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Visible" : "Hidden");
});

// create_segment copies row 0's current scale, rotation and translation into the new row. It
// starts the row at the free index, 1, with size 0, and makes it visible. close_segment then moves
// row 0 to the new free index.
TEST_F(Segments, CreateCopiesTheCurrentParametersAndCloseResetsTheUnnamedRow) {
  set_scale(pkg, 2, 3);
  set_rotation(pkg, 0.5);
  set_translation(pkg, 0.25, -0.75);
  create_segment(pkg, 4);
  EXPECT_EQ(pkg.segments.open_segment, 4);
  // Built from row 0 so that every transform field is compared, with only start and size expected
  // to differ.
  SegmentRow expected = row(0);
  expected.start = 1;
  expected.size = 0;
  EXPECT_EQ(row(4), expected);
  EXPECT_TRUE(pkg.segments.visible[4]);

  enter_command(pkg, 2, 0.5, 0.5);
  EXPECT_EQ(row(4).size, 1);
  close_segment(pkg);
  EXPECT_EQ(pkg.segments.open_segment, 0);
  EXPECT_EQ(row(0).start, 2);
  EXPECT_EQ(row(0).size, 0);
}

// The two unnamed lines do not survive: segment 1 ends with start 1, its own first line sits at
// entry 1, the free index is 3, and a refresh draws only segment 1's two lines.
TEST_F(Segments, CommandsBeforeASegmentAreDiscardedAtItsClose) {
  enter_command(pkg, 2, 0.9, 0.9);
  enter_command(pkg, 2, 0.8, 0.8);
  make_segment(1, 2);
  EXPECT_EQ(pkg.display.free_index, 3);
  EXPECT_EQ(row(1).start, 1);
  EXPECT_EQ(fetch_command(pkg, 1), (Command{2, entry_x(1, 1), 0.5}));

  refresh_picture(pkg, canvas);
  // args[2] is the end x of each line. The canvas records float precision, so the comparisons cast
  // to float.
  const auto lines = canvas.calls_named("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].args[2], static_cast<float>(entry_x(1, 1)));
  EXPECT_FLOAT_EQ(lines[1].args[2], static_cast<float>(entry_x(1, 2)));
}

// Renaming onto an existing name is refused. After segment 1 is deleted, the whole row 2 moves to
// 1, with its rotation, scale and hidden flag, and no frame is requested.
TEST_F(Segments, RenameMovesTheWholeRowWithoutANewFrame) {
  make_segment(1, 2);
  set_rotation(pkg, 1.25);
  set_scale(pkg, 0.5, 2);
  make_segment(2, 3);
  set_visibility(pkg, 2, false);

  rename_segment(pkg, 2, 1);
  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(Notice::kSegmentExists))});

  delete_segment(pkg, 1);
  // The copy is taken after the deletion, because compaction changes segment 2's start.
  const SegmentRow moved = row(2);
  pkg.display.new_frame_pending = false;
  rename_segment(pkg, 2, 1);
  EXPECT_EQ(row(1), moved);
  EXPECT_FALSE(pkg.segments.visible[1]);
  EXPECT_EQ(row(2).size, 0);
  EXPECT_FALSE(pkg.display.new_frame_pending);
}

// Hiding requests a new frame, so the next refresh clears and redraws only segment 2. Showing
// requests none, so the refresh draws without a Cls, and both lines are drawn again.
TEST_F(Segments, HidingClearsAtTheNextRefreshAndShowingDrawsOver) {
  make_segment(1, 1);
  make_segment(2, 1);
  refresh_picture(pkg, canvas);
  ASSERT_EQ(canvas.calls_named("Line").size(), 2u);

  canvas.clear_log();
  set_visibility(pkg, 1, false);
  refresh_picture(pkg, canvas);
  ASSERT_EQ(canvas.calls_named("Cls").size(), 1u);
  const auto lines = canvas.calls_named("Line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].args[2], static_cast<float>(entry_x(2, 1)));

  canvas.clear_log();
  set_visibility(pkg, 1, true);
  EXPECT_FALSE(pkg.display.new_frame_pending);
  refresh_picture(pkg, canvas);
  EXPECT_TRUE(canvas.calls_named("Cls").empty());
  EXPECT_EQ(canvas.calls_named("Line").size(), 2u);
}

// An open segment is closed as well. Rows 0 to 2 all return to start 1 and size 0, and their
// visibility flags stay as they were.
TEST_F(Segments, DeleteAllEmptiesEverySegmentAndKeepsTheirSettings) {
  make_segment(1, 2);
  set_visibility(pkg, 1, false);
  create_segment(pkg, 2);
  enter_command(pkg, 2, 0.1, 0.1);
  // Cleared so that the check below sees the request made by delete_all_segments.
  pkg.display.new_frame_pending = false;

  delete_all_segments(pkg);
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_EQ(pkg.segments.open_segment, 0);
  EXPECT_TRUE(pkg.display.new_frame_pending);
  for (int n = 0; n <= 2; ++n) {
    EXPECT_EQ(row(n).start, 1);
    EXPECT_EQ(row(n).size, 0);
  }
  EXPECT_FALSE(pkg.segments.visible[1]);
  EXPECT_TRUE(pkg.segments.visible[2]);
}

// A segment_count of 50 is capped at kVisibleRows usable names, so each operation refuses
// kVisibleRows + 1 with its own notice, while kVisibleRows itself still works.
TEST_F(Segments, NamesBeyondTheTableStorageAreInvalid) {
  pkg.segments.segment_count = 50;
  const int top = kVisibleRows;
  EXPECT_EQ(usable_segment_count(pkg.segments), top);

  create_segment(pkg, top + 1);
  set_visibility(pkg, top + 1, true);
  delete_segment(pkg, top + 1);
  rename_segment(pkg, 1, top + 1);
  build_transformation(pkg, top + 1);
  // The notices follow the call order: create gives kCreateInvalidName, visibility and
  // transformation give the capitalised notice, and delete and rename give kInvalidSegmentName.
  EXPECT_EQ(msgs.texts,
            (std::vector<std::string>{std::string(notice_text(Notice::kCreateInvalidName)),
                                      std::string(notice_text(Notice::kInvalidSegmentNameCaps)),
                                      std::string(notice_text(Notice::kInvalidSegmentName)),
                                      std::string(notice_text(Notice::kInvalidSegmentName)),
                                      std::string(notice_text(Notice::kInvalidSegmentNameCaps))}));

  msgs.texts.clear();
  make_segment(top, 1);
  refresh_picture(pkg, canvas);
  EXPECT_EQ(canvas.calls_named("Line").size(), 1u);
  delete_segment(pkg, top);
  EXPECT_EQ(pkg.display.free_index, 1);
  EXPECT_TRUE(msgs.texts.empty());

  // A negative count leaves no usable names, but commands in the unnamed segment are still drawn.
  pkg.segments.segment_count = -3;
  EXPECT_EQ(usable_segment_count(pkg.segments), 0);
  enter_command(pkg, 2, 0.5, 0.5);
  canvas.clear_log();
  refresh_picture(pkg, canvas);  // the unnamed segment is still drawn
  EXPECT_EQ(canvas.calls_named("Line").size(), 1u);
}

// Every refusal shows its one message and changes nothing.
struct Refusal {
  // Used as the instance name and as the printed parameter.
  const char* name;
  // Run against the fixture's package while segment 3 is open.
  std::function<void(Package&)> action;
  Notice notice;
};

// Lets gtest print a case by its name instead of the bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

class Refusals : public Segments, public ::testing::WithParamInterface<Refusal> {};

// Segments 1 and 2 are closed and segment 3 is open with one command. Snapshots of the display
// file, the segment table and the image matrix must all be unchanged after the action, which shows
// exactly one notice.
TEST_P(Refusals, ShowMessageAndChangeNothing) {
  make_segment(1, 2);
  make_segment(2, 1);
  create_segment(pkg, 3);  // open
  enter_command(pkg, 2, 0.3, 0.3);
  pkg.display.new_frame_pending = false;  // a refusal asks for no new frame either
  const DisplayFileState file = pkg.display;
  const SegmentState segments = pkg.segments;
  const ImageMatrix matrix = pkg.transform.image_matrix;

  GetParam().action(pkg);
  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(GetParam().notice))});
  EXPECT_EQ(pkg.display, file);
  EXPECT_EQ(pkg.segments, segments);
  EXPECT_EQ(pkg.transform.image_matrix, matrix);
}

// CreateWhileOpenCheckedFirst shows that, while a segment is open, create_segment reports the open
// segment even for name 11, which it would otherwise refuse as invalid.
const Refusal kRefusals[] = {
    {"CreateWhileOpen", [](Package& p) { create_segment(p, 4); }, Notice::kSegmentStillOpen},
    {"CreateWhileOpenCheckedFirst", [](Package& p) { create_segment(p, 11); },
     Notice::kSegmentStillOpen},
    {"DeleteBelowRange", [](Package& p) { delete_segment(p, -1); }, Notice::kInvalidSegmentName},
    {"DeleteAboveRange", [](Package& p) { delete_segment(p, 11); }, Notice::kInvalidSegmentName},
    {"DeleteOpen", [](Package& p) { delete_segment(p, 3); }, Notice::kSegmentStillOpen},
    {"RenameFromZero", [](Package& p) { rename_segment(p, 0, 4); }, Notice::kInvalidSegmentName},
    {"RenameAboveRange", [](Package& p) { rename_segment(p, 1, 11); }, Notice::kInvalidSegmentName},
    {"RenameOpen", [](Package& p) { rename_segment(p, 3, 4); }, Notice::kSegmentStillOpen},
    {"RenameOntoOpen", [](Package& p) { rename_segment(p, 1, 3); }, Notice::kSegmentStillOpen},
    {"RenameOntoExisting", [](Package& p) { rename_segment(p, 1, 2); }, Notice::kSegmentExists},
    {"ShowUnnamed", [](Package& p) { set_visibility(p, 0, true); },
     Notice::kInvalidSegmentNameCaps},
    {"HideAboveRange", [](Package& p) { set_visibility(p, 11, false); },
     Notice::kInvalidSegmentNameCaps},
    {"TransformAboveRange", [](Package& p) { build_transformation(p, 11); },
     Notice::kInvalidSegmentNameCaps},
    {"TransformBelowRange", [](Package& p) { build_transformation(p, -1); },
     Notice::kInvalidSegmentNameCaps},
    {"ScaleNotANumber", [](Package& p) { set_scale(p, kNaN, 2); }, Notice::kNonFiniteScale},
    {"ScaleInfinite", [](Package& p) { set_scale(p, 2, -kInf); }, Notice::kNonFiniteScale},
    {"TranslationInfinite", [](Package& p) { set_translation(p, kInf, 0); },
     Notice::kNonFiniteTranslation},
    {"TranslationNotANumber", [](Package& p) { set_translation(p, 0, kNaN); },
     Notice::kNonFiniteTranslation},
    {"RotationInfinite", [](Package& p) { set_rotation(p, kInf); }, Notice::kNonFiniteRotation},
    {"RotationNotANumber", [](Package& p) { set_rotation(p, kNaN); }, Notice::kNonFiniteRotation},
};

INSTANTIATE_TEST_SUITE_P(Messages, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Refusals that need no segment open.
TEST_F(Segments, CreateRefusesBadAndTakenNames) {
  // With no segment open, names 0 and 11 and the taken name 1 are refused by create. close_segment
  // then reports that nothing is open, and both snapshots stay equal.
  make_segment(1, 1);
  const DisplayFileState file = pkg.display;
  const SegmentState segments = pkg.segments;
  create_segment(pkg, 0);
  create_segment(pkg, 11);
  create_segment(pkg, 1);
  close_segment(pkg);
  EXPECT_EQ(msgs.texts,
            (std::vector<std::string>{std::string(notice_text(Notice::kCreateInvalidName)),
                                      std::string(notice_text(Notice::kCreateInvalidName)),
                                      std::string(notice_text(Notice::kCreateExists)),
                                      std::string(notice_text(Notice::kNoSegmentOpen))}));
  EXPECT_EQ(pkg.display, file);
  EXPECT_EQ(pkg.segments, segments);
}

// open_new_segment takes a name create_segment has found valid; any other
// is a fault of the package, which stops a checked build. An unchecked one
// says the name is invalid and changes nothing, whatever the name.
struct BrokenName {
  const char* name;
  // Passed straight to open_new_segment, skipping create_segment's checks.
  int n;
};

void PrintTo(const BrokenName& b, std::ostream* os) {
  *os << b.name;
}

// The DeathTest suffix makes gtest run this suite before the others, as it requires for death
// tests.
class OpenSegmentDeathTest : public Segments, public ::testing::WithParamInterface<BrokenName> {};

TEST_P(OpenSegmentDeathTest, StopsACheckedBuildAndChangesNothingOtherwise) {
  make_segment(1, 2);
  const auto step = [&] {
    open_new_segment(pkg.segments, msgs, pkg.display.free_index, GetParam().n);
  };
  // In a checked build every listed name must end the process with output matching this pattern.
  if (kChecked) {
    EXPECT_DEATH(step(), "check failed: n >= 1");
    return;
  }
  // In an unchecked build, the segment table must be unchanged and exactly one kCreateInvalidName
  // notice must be shown.
  const SegmentState segments = pkg.segments;
  step();
  EXPECT_EQ(pkg.segments, segments);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(Notice::kCreateInvalidName))});
}

// Names: the unnamed 0, -1, 11, and one past the visibility table and past the segment table.
INSTANTIATE_TEST_SUITE_P(Names, OpenSegmentDeathTest,
                         ::testing::Values(BrokenName{"TheUnnamedSegment", 0},
                                           BrokenName{"BeforeTheTable", -1},
                                           BrokenName{"PastTheNames", 11},
                                           BrokenName{"PastTheVisibilityTable", kVisibleRows + 1},
                                           BrokenName{"PastTheTable", kSegmentRows + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade
