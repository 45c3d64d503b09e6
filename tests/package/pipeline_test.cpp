// The command pipeline's entry and the attribute primitives, observed in
// what reaches the display file.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/notices.h"
#include "kernel/primitives.h"
#include "shading/shading.h"
#include "tests/support/pipeline_fixture.h"

namespace moonshade {
namespace {

using fixture::Entry;
using fixture::expect_entries;
using fixture::route_at;

class PrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::prepare_pipeline(pkg, canvas);
    pkg.primitives.pen_x = 0.3;
    pkg.primitives.pen_y = 0.4;
    pkg.primitives.pen_z = -0.5;
  }

  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};
};

struct Attribute {
  const char* name;
  std::function<void(Package&)> call;
  int op;
};

void PrintTo(const Attribute& a, std::ostream* os) {
  *os << a.name;
}

class AttributeCommand : public PrimitivesTest, public ::testing::WithParamInterface<Attribute> {};

TEST_P(AttributeCommand, GoesStraightIntoTheDisplayFileWithoutAPoint) {
  // A view that would move any point, to show that attributes skip it.
  set_view_plane_normal(pkg, 1, 0, 0);
  new_view_3d(pkg);
  GetParam().call(pkg);
  expect_entries(pkg, 1, {Entry{GetParam().op, 0, 0}});
  EXPECT_EQ(pkg.primitives.pen_x, 0.3);
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, AttributeCommand,
    ::testing::Values(Attribute{"colour_1", [](Package& p) { set_colour_index(p, 1); }, 0},
                      Attribute{"colour_16", [](Package& p) { set_colour_index(p, 16); }, -15},
                      Attribute{"colour_18_lands_among_line_styles",
                                [](Package& p) { set_colour_index(p, 18); }, -17},
                      Attribute{"style_1", [](Package& p) { set_line_style(p, 1); }, -16},
                      Attribute{"style_16", [](Package& p) { set_line_style(p, 16); }, -31},
                      Attribute{"style_from_another_base",
                                [](Package& p) {
                                  p.primitives.line_style_base = -20;
                                  set_line_style(p, 3);
                                },
                                -22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrimitivesTest, LineStyle17IsACharacterSentDownThePipeline) {
  // The view moves points 0.25 to the right, so a character entered at the
  // moved point went through the viewing and the clipper.
  set_view_reference_point(pkg, -0.25, 0, 0);
  new_view_3d(pkg);
  route_at(pkg, 1, 0.25, 0.75);  // the clipper's previous point, inside
  set_line_style(pkg, 17);
  expect_entries(pkg, 1, {Entry{1, 0.5, 0.75}, Entry{-32, 0.5, 0.75}});

  // Outside the window the character itself is dropped; leaving the window
  // yields a move to the edge.
  route_at(pkg, 1, 0.6, 0.75);
  const int before = pkg.display.free_index;
  pkg.primitives.pen_x = 0.9;
  set_line_style(pkg, 17);
  expect_entries(pkg, before, {Entry{1, 1, 0.75}});
}

TEST_F(PrimitivesTest, PointIsTransformedThenProjectedAndThePenIsKept) {
  // A turned view with an oblique projection: the two steps do not commute.
  set_view_plane_normal(pkg, 1, 0, 0);
  set_parallel(pkg, -1, 0, 1);
  new_view_3d(pkg);
  double x = 0.5, y = 0.25, z = 0.25;
  to_projected(pkg, x, y, z);
  ASSERT_GT(x, 0);
  ASSERT_LT(x, 1);

  route_at(pkg, 1, 0.5, 0.25, 0.25);
  expect_entries(pkg, 1, {Entry{1, x, y}});
  EXPECT_EQ(pkg.primitives.pen_x, 0.5);
  EXPECT_EQ(pkg.primitives.pen_y, 0.25);
  EXPECT_EQ(pkg.primitives.pen_z, 0.25);
}

TEST_F(PrimitivesTest, PerspectiveProjectsTheTransformedPoint) {
  set_view_reference_point(pkg, 0, 0, 1);  // world z = 1 is the view plane
  set_perspective(pkg, 0, 0, 3);           // centre 2 in front of it
  new_view_3d(pkg);
  double x = 0.4, y = 0.8, z = -1;
  to_projected(pkg, x, y, z);

  route_at(pkg, 1, 0.4, 0.8, -1);
  expect_entries(pkg, 1, {Entry{1, x, y}});
  EXPECT_DOUBLE_EQ(x, 0.4 * 2 / (2 - (-2)));
}

TEST_F(PrimitivesTest, ShadingSeesTheVerticesInViewingCoordinates) {
  // Looking along +z turns x and z over, so a triangle that runs clockwise
  // in the world runs anticlockwise, facing the viewer, in viewing
  // coordinates. Only then does the shading give it a style and a colour.
  for (int i = 0; i <= 16; ++i) pkg.shading.level_table[i] = i;  // as the scene sets it
  set_shading(pkg, true);
  set_view_plane_normal(pkg, 0, 0, 1);
  set_parallel(pkg, 0, 0, -1);
  new_view_3d(pkg);
  ASSERT_TRUE(msgs.texts.empty());
  fixture::polygon_at(pkg, {-0.1, -0.9, -0.5}, {0.1, 0.1, 0.9}, {1, 1, 1});

  const std::vector<Entry> got = fixture::entries_from(pkg, 1);
  ASSERT_EQ(got.size(), 2u + 4u);
  EXPECT_GE(got[0].op, -31);  // a line style
  EXPECT_LE(got[0].op, -16);
  EXPECT_GE(got[1].op, -15);  // a colour
  EXPECT_LE(got[1].op, 0);
  EXPECT_EQ(got[2].op, 3);  // then the polygon, shaded before it was clipped
}

TEST_F(PrimitivesTest, AttributeDuringAPolygonIsEnteredAheadOfIt) {
  fixture::expect_polygon(pkg);
  route_at(pkg, 3, 0.5, 0.9);
  set_colour_index(pkg, 4);  // not taken as a vertex
  line_abs_3d(pkg, 0.1, 0.1, 0);
  line_abs_3d(pkg, 0.9, 0.1, 0);
  line_abs_3d(pkg, 0.5, 0.9, 0);
  expect_entries(pkg, 1,
                 {Entry{-3, 0, 0}, Entry{3, 0.5, 0.9}, Entry{2, 0.1, 0.1}, Entry{2, 0.9, 0.1},
                  Entry{2, 0.5, 0.9}});
}

// A character command keeps its code in the opcode's 16 bits, codes 32 to
// 32768. A larger code would come out of them as another command (40000 as
// a polygon of 25,536 vertices, 65535 as a move), so it is refused with a
// notice and nothing is stored, whether it is entered into the display file
// or sent down the pipeline.
struct CharacterCode {
  const char* name;
  int code;
  bool stored;
};

void PrintTo(const CharacterCode& c, std::ostream* os) {
  *os << c.name;
}

class CharacterCodes : public PrimitivesTest, public ::testing::WithParamInterface<CharacterCode> {
 protected:
  void expect_stored_or_refused(int from) {
    const int op = -GetParam().code;
    if (GetParam().stored) {
      expect_entries(pkg, from, {Entry{op, 0.25, 0.75}});
      EXPECT_TRUE(msgs.texts.empty());
    } else {
      EXPECT_EQ(pkg.display.free_index, from);
      EXPECT_EQ(msgs.texts,
                std::vector<std::string>{std::string(notice_text(Notice::kInvalidCharacterCode))});
    }
  }
};

TEST_P(CharacterCodes, EnteredIntoTheDisplayFile) {
  enter_command(pkg, -GetParam().code, 0.25, 0.75);
  expect_stored_or_refused(1);
}

TEST_P(CharacterCodes, SentDownThePipeline) {
  route_at(pkg, 1, 0.25, 0.75);  // the clipper's previous point, inside
  const int from = pkg.display.free_index;
  route_at(pkg, -GetParam().code, 0.25, 0.75);
  expect_stored_or_refused(from);
  if (GetParam().stored) return;
  // A refused character goes no further: outside the window it does not
  // take the clipper there (which would enter moves to the window's edge).
  msgs.texts.clear();
  route_at(pkg, -GetParam().code, 1.5, 0.75);
  route_at(pkg, 2, 0.5, 0.75);
  expect_entries(pkg, from, {Entry{2, 0.5, 0.75}});
}

INSTANTIATE_TEST_SUITE_P(Codes, CharacterCodes,
                         ::testing::Values(CharacterCode{"Space", 32, true},
                                           CharacterCode{"EuroSign", 0x20AC, true},
                                           CharacterCode{"HighestStored", 32768, true},
                                           CharacterCode{"OnePastTheHighest", 32769, false},
                                           CharacterCode{"FortyThousand", 40000, false},
                                           CharacterCode{"LastOf16Bits", 65535, false},
                                           CharacterCode{"SixteenBitsAndOne", 65536 + 40, false},
                                           CharacterCode{"LastCodePoint", 0x10FFFF, false},
                                           CharacterCode{"LargestInt", 2147483647, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A polygon command keeps its vertex count in the same 16 bits; one that
// does not fit is refused with the notice of a bad polygon rather than
// stored as a character.
TEST_F(PrimitivesTest, PolygonCommandPastSixteenBitsIsNotStored) {
  enter_command(pkg, 32767, 0.25, 0.75);
  enter_command(pkg, 32768, 0.25, 0.75);
  enter_command(pkg, 40000, 0.25, 0.75);
  expect_entries(pkg, 1, {Entry{32767, 0.25, 0.75}});
  const std::string bad(notice_text(Notice::kBadPolygon));
  EXPECT_EQ(msgs.texts, (std::vector<std::string>{bad, bad}));
}

}  // namespace
}  // namespace moonshade
