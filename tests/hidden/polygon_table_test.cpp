// The polygon table: back-face removal, entry, its limits and the flush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hidden_fixture.h"
#include "kernel/notices.h"

namespace moonshade::hidden_test {
namespace {

using Table = HiddenFixture;

// One polygon that entering must discard, with the filling setting to try it under; the name
// labels the generated test.
struct DroppedCase {
  const char* name;
  std::vector<Vertex> polygon;
  bool fill;
};

// Lets gtest label a failing parameter by its name rather than by dumping the vertex vector.
void PrintTo(const DroppedCase& c, std::ostream* os) {
  *os << c.name;
}

class DroppedPolygons : public HiddenFixture, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(DroppedPolygons, LeaveNoTraceWithFillingOnOrOff) {
  pkg.fill.polygon_fill_on = GetParam().fill;
  enter(GetParam().polygon);
  EXPECT_TRUE(display().empty());
  // A free index of 1 means nothing was stored: entries start at slot 1, and 0 ends the chain of
  // next links (see polygons[1].next below).
  EXPECT_EQ(pkg.hidden.polygon_free_index, 1);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 1);
  // Dropping a back or edge-on face is silent, with no notice.
  EXPECT_TRUE(msgs.texts.empty());
}

// Taken in order (0,0), (0,1), (1,0), this turns clockwise in x-y, so it is a back face and is
// dropped; the front-facing triangles elsewhere turn the other way.
const std::vector<Vertex> kClockwise = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
// All three vertices on the line y = 0.5: seen edge-on.
const std::vector<Vertex> kEdgeOn = {{0.25, 0.5, 0}, {0.75, 0.5, 0.25}, {0.5, 0.5, 0.75}};

INSTANTIATE_TEST_SUITE_P(Cases, DroppedPolygons,
                         ::testing::Values(DroppedCase{"ClockwiseFilled", kClockwise, true},
                                           DroppedCase{"ClockwiseOutlined", kClockwise, false},
                                           DroppedCase{"EdgeOnFilled", kEdgeOn, true},
                                           DroppedCase{"EdgeOnOutlined", kEdgeOn, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With filling off, nothing is kept in the table: each polygon is written to the display file as
// it is entered, so both free indexes stay at 1.
TEST_F(Table, WithFillingOffFrontFacesGoStraightToTheDisplayFileInArrivalOrder) {
  pkg.fill.polygon_fill_on = false;
  const std::vector<Vertex> triangle = {{0.1, 0.1, 0.3}, {0.9, 0.1, 0.3}, {0.5, 0.8, 0.3, 1}};
  const std::vector<Vertex> far_square = square(0.2, 0.2, 0.5, -0.4);
  enter(triangle);
  enter(far_square);

  // Each polygon becomes a leading command at its last vertex followed by its vertices as painted;
  // the triangle's leading command has code 3 and the square's has code 4.
  std::vector<Command> expected = {{3, 0.5, 0.8}};
  for (const Command& c : as_painted(triangle)) expected.push_back(c);
  expected.push_back({4, far_square.back().x, far_square.back().y});
  for (const Command& c : as_painted(far_square)) expected.push_back(c);
  EXPECT_EQ(display(), expected);
  EXPECT_EQ(pkg.hidden.polygon_free_index, 1);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 1);
}

TEST_F(Table, RefusesThe4500thPolygonAndEveryFurtherOne) {
  // The entries before the last free one are taken.
  pkg.hidden.polygon_free_index = kPolygonTableSize - 1;
  const std::vector<Vertex> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  enter(triangle);
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.hidden.polygons[kPolygonTableSize - 1].count, 3);

  // Each of these two refused triangles raises its own overflow notice and stores no vertices:
  // vertex_free_index is 4, that is 1 plus the 3 vertices of the accepted triangle.
  enter(triangle);
  enter(triangle);
  const std::string overflow(notice_text(Notice::kPolygonTableOverflow));
  EXPECT_EQ(msgs.texts, std::vector<std::string>({overflow, overflow}));
  EXPECT_EQ(pkg.hidden.polygon_free_index, kPolygonTableSize);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 4);
  // The free index stops at kPolygonTableSize, and that slot is never filled.
  EXPECT_EQ(pkg.hidden.polygons[kPolygonTableSize].count, 0);
}

TEST_F(Table, FlushOfAnEmptyTableChangesNothing) {
  flush_polygon_table(hidden_context(pkg));
  EXPECT_TRUE(display().empty());
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.hidden.polygon_free_index, 1);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 1);
}

TEST_F(Table, EntryKeepsPlaneCodesAndLinkToThePreviousEntry) {
  pkg.hidden.current_colour_code = -3;
  pkg.hidden.current_style_code = -18;
  enter({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const std::vector<Vertex> tilted = {{0, 0, 0.25}, {1, 0, 1.25}, {0, 1, 0.25, 1}};
  enter(tilted);

  const HiddenState& h = pkg.hidden;
  // The plane constant is taken at the first vertex.
  EXPECT_EQ(h.polygons[1].plane.a, 0.0);
  EXPECT_EQ(h.polygons[1].plane.b, 0.0);
  EXPECT_EQ(h.polygons[1].plane.c, 1.0);
  EXPECT_EQ(h.polygons[1].plane.d, 0.0);

  // The tilted triangle lies in z = x + 0.25, so every vertex satisfies the stored plane to within
  // rounding.
  for (const Vertex& v : tilted) {
    EXPECT_NEAR(h.polygons[2].plane.a * v.x + h.polygons[2].plane.b * v.y +
                    h.polygons[2].plane.c * v.z + h.polygons[2].plane.d,
                0.0, 1e-12);
  }
  EXPECT_GT(h.polygons[2].plane.c, 0.0);
  // The first triangle used vertex slots 1 to 3, so this one starts at 4; its next link points
  // back to entry 1, whose 0 ends the chain.
  EXPECT_EQ(h.polygons[2].start, 4);
  EXPECT_EQ(h.polygons[2].count, 3);
  EXPECT_EQ(h.polygons[2].next, 1);
  EXPECT_EQ(h.polygons[1].next, 0);
  EXPECT_EQ(h.polygons[2].back, 0);
  EXPECT_EQ(h.polygons[2].colour_code, -3);
  EXPECT_EQ(h.polygons[2].style_code, -18);
  for (int i = 0; i < 3; ++i) {
    // Each stored vertex keeps the op flag and depth it was entered with.
    EXPECT_EQ(h.vertices[4 + i].op, tilted[i].op);
    EXPECT_EQ(h.vertices[4 + i].z, tilted[i].z);
  }
}

// A polygon cut short by a full vertex buffer is shortened to what was
// stored, or dropped when fewer than three vertices made it.
struct OverflowCase {
  const char* name;
  int max_vertices;
  int kept;  // vertices the pentagon keeps; 0 when it is dropped
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << c.name;
}

class VertexOverflow : public HiddenFixture, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(VertexOverflow, PaintsOnlyVerticesThatWereStored) {
  // The triangle fills slots 1 to 3 and the pentagon starts at 4. A limit of 6 keeps slots 4 to 6,
  // a limit of 7 keeps slots 4 to 7, and a limit of 5 keeps only 4 and 5. Two vertices are too
  // few, so that polygon is dropped and vertex_free_index goes back to 4.
  pkg.hidden.max_vertices = GetParam().max_vertices;
  const std::vector<Vertex> triangle = {{0, 0, 0.2}, {1, 0, 0.2}, {0, 1, 0.2}};
  const std::vector<Vertex> pentagon = {
      {0.1, 0.1, 0.8}, {0.9, 0.1, 0.8}, {0.9, 0.5, 0.8}, {0.5, 0.9, 0.8}, {0.1, 0.5, 0.8}};
  enter(triangle);
  enter(pentagon);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>({std::string(notice_text(Notice::kVertexBufferOverflow))}));
  EXPECT_EQ(pkg.hidden.polygon_free_index, GetParam().kept > 0 ? 3 : 2);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 4 + GetParam().kept);

  flush_polygon_table(hidden_context(pkg));
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), GetParam().kept > 0 ? 2u : 1u);
  EXPECT_EQ(polygons[0].vertices, as_painted(triangle));
  if (GetParam().kept > 0) {
    std::vector<Vertex> kept(pentagon.begin(), pentagon.begin() + GetParam().kept);
    // Shortening adds a closing edge from the last kept vertex back to the first; op 1 on the
    // first vertex means that edge is not drawn.
    kept.front().op = 1;  // the new closing edge is not drawn
    EXPECT_EQ(polygons[1].vertices, as_painted(kept));
    // The painted polygon starts at its last kept vertex.
    EXPECT_EQ(polygons[1].x, kept.back().x);
    EXPECT_EQ(polygons[1].y, kept.back().y);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VertexOverflow,
                         ::testing::Values(OverflowCase{"Shortened", 6, 3},
                                           OverflowCase{"ShortenedToFour", 7, 4},
                                           OverflowCase{"Dropped", 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Table, NeverStoresPastTheVertexBufferWhateverTheAssignedLimit) {
  // A limit above the buffer size still stops at the buffer's end: kVertexBufferSize / 3 triangles
  // fill it exactly.
  pkg.hidden.max_vertices = kVertexBufferSize + 500;
  const std::vector<Vertex> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < kVertexBufferSize / 3; ++i) enter(triangle);
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.hidden.vertex_free_index, kVertexBufferSize + 1);

  const int entries = pkg.hidden.polygon_free_index;
  // The next triangle is refused whole, with one notice, and neither index moves.
  enter(triangle);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>({std::string(notice_text(Notice::kVertexBufferOverflow))}));
  EXPECT_EQ(pkg.hidden.polygon_free_index, entries);
  EXPECT_EQ(pkg.hidden.vertex_free_index, kVertexBufferSize + 1);
}

// A flush paints what the table holds and resets both free indexes to 1, so a second flush adds
// nothing to the display.
TEST_F(Table, OnePolygonIsPaintedAloneAndTheFlushEmptiesTheTable) {
  const std::vector<Vertex> quad = square(0.25, 0.25, 0.5, 0.1);
  enter(quad);
  flush_polygon_table(hidden_context(pkg));

  std::vector<Command> expected = {{4, quad.back().x, quad.back().y}};
  for (const Command& c : as_painted(quad)) expected.push_back(c);
  EXPECT_EQ(display(), expected);
  EXPECT_TRUE(msgs.texts.empty());
  EXPECT_EQ(pkg.hidden.polygon_free_index, 1);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 1);

  flush_polygon_table(hidden_context(pkg));
  EXPECT_EQ(display(), expected);
}

}  // namespace
}  // namespace moonshade::hidden_test
