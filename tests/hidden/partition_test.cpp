// The plane partition about the last polygon entered, splitting, painting
// and the pairing of painted polygons with their recorded greys.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "hidden_fixture.h"
#include "kernel/check.h"
#include "kernel/notices.h"

namespace moonshade::hidden_test {
namespace {

using Partition = HiddenFixture;

constexpr double kRootDepth = 0.2;
// The root of the split tests: a large square in the plane z = kRootDepth.
const std::vector<Vertex> kRoot = square(-1, -1, 3, kRootDepth);

// The unit square lifted onto the plane z = z0 + gx x + gy y.
struct TiltedQuad {
  double z0, gx, gy;
  double depth(double x, double y) const { return z0 + gx * x + gy * y; }
  std::vector<Vertex> vertices() const {
    return {{0, 0, depth(0, 0)}, {1, 0, depth(1, 0)}, {1, 1, depth(1, 1)}, {0, 1, depth(0, 1)}};
  }
};

void PrintTo(const TiltedQuad& q, std::ostream* os) {
  *os << "z = " << q.z0 << " + " << q.gx << " x + " << q.gy << " y";
}

double signed_area(const std::vector<Command>& v) {
  double twice = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Command& p = v[i];
    const Command& q = v[(i + 1) % v.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

const std::string kSplitNotice(notice_text(Notice::kPolygonSplit));

std::string far_text(int stest, bool crossed, bool changed_before) {
  const std::string side = stest > 0 ? "1" : "-1";
  const std::string other = stest > 0 ? "-1" : "1";
  return "STEST = " + side + " SLAST= " + other + " STEST= " + side +
         "CROSSED=" + (crossed ? "-1" : "0") + "CHANGED_BEFORE = " + (changed_before ? "-1" : "0");
}

class ParallelSquares : public HiddenFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ParallelSquares, FartherOneIsPaintedFirstInEitherEntryOrder) {
  const std::vector<Vertex> far = square(0.1, 0.1, 0.5, 0.2);
  const std::vector<Vertex> near = square(0.4, 0.4, 0.5, 0.7);
  if (GetParam()) {
    enter(far);
    enter(near);
  } else {
    enter(near);
    enter(far);
  }
  flush_polygon_table(hidden_context(pkg));
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].vertices, as_painted(far));
  EXPECT_EQ(polygons[1].vertices, as_painted(near));
  EXPECT_TRUE(msgs.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(NearerLast, ParallelSquares, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "FarEnteredFirst" : "NearEnteredFirst");
});

TEST_F(Partition, PolygonInTheRootsPlaneGoesToTheFrontList) {
  // Within the plane tolerance of the root's plane.
  const std::vector<Vertex> first = square(0.0, 0.0, 0.4, 0.5 + 1e-11);
  const std::vector<Vertex> root = square(0.5, 0.5, 0.4, 0.5);
  enter(first);
  enter(root);
  flush_polygon_table(hidden_context(pkg));
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].vertices, as_painted(root));
  EXPECT_EQ(polygons[1].vertices, as_painted(first));
  EXPECT_TRUE(msgs.texts.empty());
}

struct TouchingCase {
  const char* name;
  TiltedQuad quad;
};

void PrintTo(const TouchingCase& c, std::ostream* os) {
  *os << c.name << ": ";
  PrintTo(c.quad, os);
}

class TouchingVertex : public HiddenFixture, public ::testing::WithParamInterface<TouchingCase> {};

TEST_P(TouchingVertex, PolygonIsNotSplitAndGoesToTheFrontList) {
  const std::vector<Vertex> quad = GetParam().quad.vertices();
  enter(quad);
  enter(kRoot);
  flush_polygon_table(hidden_context(pkg));
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].vertices, as_painted(kRoot));
  EXPECT_EQ(polygons[1].vertices, as_painted(quad));
  EXPECT_TRUE(msgs.texts.empty());
}

// The third vertex or the first one lies in the root's plane.
INSTANTIATE_TEST_SUITE_P(Cases, TouchingVertex,
                         ::testing::Values(TouchingCase{"ThirdVertex", {0.6, -0.2, -0.2}},
                                           TouchingCase{"FirstVertex", {kRootDepth, 0.2, 0.2}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
  const char* name;
  TiltedQuad quad;
  std::size_t behind_count;    // vertices of the piece behind the root
  std::size_t in_front_count;  // vertices of the piece in front of it
  std::vector<std::string> messages;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class Split : public HiddenFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(Split, CutsTheQuadrilateralIntoTwoPiecesAboutTheRootsPlane) {
  const SplitCase& sc = GetParam();
  enter(sc.quad.vertices());
  enter(kRoot);
  flush_polygon_table(hidden_context(pkg));
  EXPECT_EQ(msgs.texts, sc.messages);

  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[1].vertices, as_painted(kRoot));
  const PaintedPolygon& behind = polygons[0];
  const PaintedPolygon& in_front = polygons[2];
  EXPECT_EQ(behind.vertices.size(), sc.behind_count);
  EXPECT_EQ(in_front.vertices.size(), sc.in_front_count);

  const auto on_cut = [&](const Command& c) {
    return std::abs(sc.quad.depth(c.x, c.y) - kRootDepth) < 1e-12;
  };
  for (const PaintedPolygon* piece : {&behind, &in_front}) {
    const double side = piece == &behind ? -1.0 : 1.0;
    const auto& v = piece->vertices;
    EXPECT_EQ(piece->x, v.back().x);
    EXPECT_EQ(piece->y, v.back().y);
    int cut_edges = 0;
    for (std::size_t k = 0; k < v.size(); ++k) {
      EXPECT_GE(side * (sc.quad.depth(v[k].x, v[k].y) - kRootDepth), -1e-12);
      // The edge arriving at vertex k is drawn unless it runs along the cut.
      const bool cut = on_cut(v[k]) && on_cut(v[(k + v.size() - 1) % v.size()]);
      cut_edges += cut ? 1 : 0;
      EXPECT_EQ(v[k].op, cut ? 1 : 2) << "vertex " << k;
    }
    EXPECT_EQ(cut_edges, 1);
  }
  // Together the pieces cover the quadrilateral, both keeping its turn.
  EXPECT_GT(signed_area(behind.vertices), 0.0);
  EXPECT_GT(signed_area(in_front.vertices), 0.0);
  EXPECT_NEAR(signed_area(behind.vertices) + signed_area(in_front.vertices),
              signed_area(as_painted(sc.quad.vertices())), 1e-12);
  EXPECT_EQ(pkg.hidden.polygon_free_index, 1);
  EXPECT_EQ(pkg.hidden.vertex_free_index, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Split,
    ::testing::Values(
        // Only the third vertex is behind: a triangle behind, a pentagon in
        // front rebuilt at the top of the vertex buffer.
        SplitCase{
            "ThirdVertexBehind", {0.9, -0.5, -0.5}, 3, 5, {far_text(1, true, false), kSplitNotice}},
        // The last two are behind: the closing edge crosses too, and the
        // near part fits in the polygon's own place.
        SplitCase{"LastTwoBehind",
                  {0.9, -0.3, -0.8},
                  4,
                  4,
                  {far_text(1, true, false), far_text(1, false, true), kSplitNotice}},
        // The first vertex is behind: the near part is the one behind.
        SplitCase{"FirstVertexBehind",
                  {-0.1, 0.5, 0.5},
                  3,
                  5,
                  {far_text(-1, true, false), far_text(-1, false, true), far_text(-1, false, true),
                   kSplitNotice}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Partition, WalkEndingInTheRootsPlaneCutsAtAFinitePoint) {
  // First and last vertices lie exactly in the root's plane, so the closing
  // edge has plane value 0 at both ends.
  const std::vector<Vertex> quad = {
      {0, 0, kRootDepth}, {1, 0, 0.7}, {1.2, 1.5, 0.05}, {1, 1, kRootDepth}};
  enter(quad);
  enter(kRoot);
  flush_polygon_table(hidden_context(pkg));
  EXPECT_EQ(msgs.texts, std::vector<std::string>(
                            {far_text(1, true, false), far_text(1, false, true), kSplitNotice}));
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 3u);
  for (const auto& polygon : polygons) {
    for (const Command& c : polygon.vertices) {
      EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
    }
  }
  EXPECT_NEAR(signed_area(polygons[0].vertices) + signed_area(polygons[2].vertices),
              signed_area(as_painted(quad)), 1e-12);
}

// A sphere of flat facets, the poles on the y axis, every facet turning its
// vertices counter-clockwise as seen from outside.
std::vector<std::vector<Vertex>> coarse_sphere() {
  constexpr double kRadius = 0.4;
  constexpr double kTilt = 0.35;  // a turn about the x axis shows a pole
  const auto point = [&](double theta_deg, double phi_deg) {
    const double t = theta_deg * std::numbers::pi / 180.0;
    const double f = phi_deg * std::numbers::pi / 180.0;
    const double x = kRadius * std::sin(t) * std::sin(f);
    const double y = kRadius * std::cos(t);
    const double z = kRadius * std::sin(t) * std::cos(f);
    return Vertex{0.5 + x, 0.5 + y * std::cos(kTilt) - z * std::sin(kTilt),
                  y * std::sin(kTilt) + z * std::cos(kTilt)};
  };
  std::vector<std::vector<Vertex>> facets;
  for (double theta = 0; theta < 180; theta += 30) {
    for (double phi = 0; phi < 360; phi += 40) {
      if (theta == 0) {
        facets.push_back({point(30, phi), point(30, phi + 40), point(0, 0)});
      } else if (theta == 150) {
        facets.push_back({point(150, phi + 40), point(150, phi), point(180, 0)});
      } else {
        facets.push_back({point(theta + 30, phi), point(theta + 30, phi + 40),
                          point(theta, phi + 40), point(theta, phi)});
      }
    }
  }
  return facets;
}

TEST_F(Partition, ConvexSolidIsPaintedInEntryOrderWithoutMessages) {
  // The same facets with filling off reach the display file unsorted, in
  // the order they arrive: the reference.
  platform::RecordingMessages reference_msgs;
  Package reference{reference_msgs};
  set_hidden_surface(reference, true);
  for (const auto& facet : coarse_sphere()) {
    enter(facet);
    for (int i = 1; i <= static_cast<int>(facet.size()); ++i) {
      reference.clip.clipped[i].op = pkg.clip.clipped[i].op;
      reference.clip.clipped[i].x = pkg.clip.clipped[i].x;
      reference.clip.clipped[i].y = pkg.clip.clipped[i].y;
      reference.clip.clipped[i].z = pkg.clip.clipped[i].z;
    }
    enter_clipped_polygon(hidden_context(reference), grey_index(reference), reference.clip.clipped,
                          static_cast<int>(facet.size()));
  }
  flush_polygon_table(hidden_context(pkg));

  ASSERT_GT(reference.display.free_index, 40);
  std::vector<Command> expected;
  for (int i = 1; i < reference.display.free_index; ++i) {
    expected.push_back({reference.display.commands[i].op, reference.display.commands[i].x,
                        reference.display.commands[i].y});
  }
  EXPECT_EQ(display(), expected);
  EXPECT_TRUE(msgs.texts.empty());
}

TEST_F(Partition, AttributeCommandsPrecedeAPolygonWhoseCodesDiffer) {
  const std::vector<Vertex> far = square(0.1, 0.1, 0.5, 0.2);
  const std::vector<Vertex> near = square(0.4, 0.4, 0.5, 0.7);
  pkg.hidden.current_colour_code = -4;
  enter(far);
  pkg.hidden.current_colour_code = 0;
  pkg.hidden.current_style_code = -20;
  enter(near);
  pkg.hidden.current_style_code = -16;
  flush_polygon_table(hidden_context(pkg));

  std::vector<int> ops;
  for (const Command& c : display()) ops.push_back(c.op);
  EXPECT_EQ(ops, std::vector<int>({-4, 4, 2, 2, 2, 2, 0, -20, 4, 2, 2, 2, 2}));
  EXPECT_EQ(pkg.hidden.current_colour_code, 0);
  EXPECT_EQ(pkg.hidden.current_style_code, -20);
}

// Splitting never writes past the vertex buffer: with too little room for
// both pieces the polygon stays whole on its near side.
class SplitRoom : public HiddenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SplitRoom, SplitsOnlyWhenBothPiecesFit) {
  const TiltedQuad tilt{0.9, -0.5, -0.5};  // third vertex behind
  const std::vector<Vertex> quad = tilt.vertices();
  enter(quad);
  enter(kRoot);
  const int free_slots = GetParam();
  pkg.hidden.vertex_free_index = kVertexBufferSize + 1 - free_slots;
  flush_polygon_table(hidden_context(pkg));

  // Far part 3 vertices, near part rebuilt with 5.
  const bool fits = free_slots >= 8;
  const std::string refusal(notice_text(Notice::kVertexBufferOverflow));
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>({far_text(1, true, false), fits ? kSplitNotice : refusal}));
  const auto polygons = painted();
  if (fits) {
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[0].vertices.size(), 3u);
    EXPECT_EQ(polygons[2].vertices.size(), 5u);
  } else {
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].vertices, as_painted(kRoot));
    EXPECT_EQ(polygons[1].vertices, as_painted(quad));
  }
}

INSTANTIATE_TEST_SUITE_P(FreeSlots, SplitRoom, ::testing::Values(2, 7, 8),
                         [](const auto& info) { return "Slots" + std::to_string(info.param); });

TEST_F(Partition, SplitOfAFullTableKeepsThePolygonWhole) {
  const std::vector<Vertex> quad = TiltedQuad{0.9, -0.5, -0.5}.vertices();
  enter(quad);
  enter(kRoot);
  // Every further entry is taken.
  pkg.hidden.polygon_free_index = kPolygonTableSize + 1;
  const int vertex_top = pkg.hidden.vertex_free_index;
  build_partition_tree(hidden_context(pkg), 2);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>({far_text(1, true, false),
                                      std::string(notice_text(Notice::kPolygonTableOverflow))}));
  EXPECT_EQ(pkg.hidden.vertex_free_index, vertex_top);
  EXPECT_EQ(pkg.hidden.polygon_free_index, kPolygonTableSize + 1);

  paint_tree(hidden_context(pkg), 2);
  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].vertices, as_painted(kRoot));
  EXPECT_EQ(polygons[1].vertices, as_painted(quad));
}

// The two halves of a split trust the walk they are given; a walk outside
// the buffers or q's stored vertices is a fault of the package itself, which
// stops a checked build and changes nothing in an unchecked one.
struct BrokenWalk {
  const char* name;
  void (*spoil)(SplitWalk&, HiddenState&);
  bool far_part;  // add_split_piece, else finish_split_polygon
};

void PrintTo(const BrokenWalk& b, std::ostream* os) {
  *os << b.name;
}

// q = 1 (vertices 1..4) split about p = 2 (vertices 5..8): its near part
// keeps vertices 1..2 and two from the split buffer, its far part is the
// two vertices written at 9..10.
class SplitStep : public HiddenFixture {
 protected:
  SplitWalk sound_walk() {
    enter(TiltedQuad{0.9, -0.5, -0.5}.vertices());
    enter(kRoot);
    HiddenState& h = pkg.hidden;
    SplitWalk w;
    w.p = 2;
    w.q = 1;
    w.first = 1;
    w.last = 4;
    w.v = 2;
    w.stest = 1;
    w.slast = -1;
    w.saved_top = h.vertex_free_index;
    h.polygons[2].next = 0;  // p is the root, as the partition makes it
    append_split_vertex(h, {2, 0.5, 0.5, 0.2});
    append_split_vertex(h, {1, 0.6, 0.5, 0.2});
    h.vertices[h.vertex_free_index++] = {2, 0.7, 0.5, 0.1};
    h.vertices[h.vertex_free_index++] = {2, 0.8, 0.5, 0.1};
    return w;
  }
};

TEST_F(SplitStep, ASoundWalkMakesTwoPolygons) {
  const SplitWalk w = sound_walk();
  add_split_piece(hidden_context(pkg), w);
  finish_split_polygon(hidden_context(pkg), w);
  const HiddenState& h = pkg.hidden;
  EXPECT_EQ(h.polygon_free_index, 4);
  EXPECT_EQ(h.polygons[3].start, 9);
  EXPECT_EQ(h.polygons[3].count, 2);
  EXPECT_EQ(h.polygons[1].start, 1);
  EXPECT_EQ(h.polygons[1].count, 4);
  EXPECT_EQ(h.vertices[3], (PolygonVertex{2, 0.5, 0.5, 0.2}));
  EXPECT_EQ(h.vertices[4], (PolygonVertex{1, 0.6, 0.5, 0.2}));
  // The piece on the far side (the back list), q on the near one.
  EXPECT_EQ(h.polygons[2].back, 3);
  EXPECT_EQ(h.polygons[2].next, 1);
}

class SplitStepDeathTest : public SplitStep, public ::testing::WithParamInterface<BrokenWalk> {};

TEST_P(SplitStepDeathTest, StopsACheckedBuildAndChangesNothingOtherwise) {
  SplitWalk w = sound_walk();
  HiddenState& h = pkg.hidden;
  GetParam().spoil(w, h);

  const auto step = [&] {
    if (GetParam().far_part)
      add_split_piece(hidden_context(pkg), w);
    else
      finish_split_polygon(hidden_context(pkg), w);
  };
  if (kChecked) {
    EXPECT_DEATH(step(), "check failed: walk_of_stored_polygons");
    return;
  }
  const auto vertices = h.vertices;
  const int polygons = h.polygon_free_index, start = h.polygons[1].start;
  const int count = h.polygons[1].count, front = h.polygons[2].next, back = h.polygons[2].back;
  step();
  EXPECT_EQ(h.vertices, vertices);
  EXPECT_EQ(h.polygon_free_index, polygons);
  EXPECT_EQ(h.polygons[1].start, start);
  EXPECT_EQ(h.polygons[1].count, count);
  EXPECT_EQ(h.polygons[2].next, front);
  EXPECT_EQ(h.polygons[2].back, back);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, SplitStepDeathTest,
    ::testing::Values(
        BrokenWalk{"NearPartStartsBeforeTheBuffer", [](SplitWalk& w, HiddenState&) { w.first = 0; },
                   false},
        BrokenWalk{"NearPartEndsPastTheBuffer",
                   [](SplitWalk& w, HiddenState&) { w.v = kVertexBufferSize + 2; }, false},
        BrokenWalk{"NearPartEndsBeforeItStarts", [](SplitWalk& w, HiddenState&) { w.v = 0; },
                   false},
        BrokenWalk{"SplitPiecesPastTheSplitBuffer",
                   [](SplitWalk&, HiddenState& h) { h.split_count = kSplitBufferSize + 9; }, false},
        BrokenWalk{"NoSuchPolygon", [](SplitWalk& w, HiddenState&) { w.q = kPolygonTableSize + 1; },
                   false},
        BrokenWalk{"FarPartOverQsOwnVertices", [](SplitWalk& w, HiddenState&) { w.saved_top = 2; },
                   true},
        BrokenWalk{"FarPartPastTheBuffer",
                   [](SplitWalk&, HiddenState& h) { h.vertex_free_index = kVertexBufferSize + 7; },
                   true},
        BrokenWalk{"NoFarPart",
                   [](SplitWalk& w, HiddenState& h) { w.saved_top = h.vertex_free_index; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Partition, SplitBufferRefusesVerticesPastItsEnd) {
  pkg.hidden.split_count = kSplitBufferSize;
  append_split_vertex(pkg.hidden, {2, 0.25, 0.5, 0.75});
  append_split_vertex(pkg.hidden, {1, 9.0, 9.0, 9.0});
  EXPECT_EQ(pkg.hidden.split_count, kSplitBufferSize + 1);
  EXPECT_EQ(pkg.hidden.split[kSplitBufferSize].x, 0.25);
  EXPECT_EQ(pkg.hidden.split_refusal, Notice::kSplitBufferOverflow);
}

// Greys are recorded in entry order; the fill takes them in painting order.
struct GreyPolygon {
  std::vector<Vertex> vertices;
  int record_index;  // 0: not shaded
  double grey;
};

class GreyPairing : public HiddenFixture {
 protected:
  void enter_shaded(const GreyPolygon& polygon) {
    pkg.shading.last_record_index = polygon.record_index;
    if (polygon.record_index > 0) {
      pkg.fill.polygon_intensity_list[polygon.record_index] = polygon.grey;
    }
    enter(polygon.vertices);
  }
  std::vector<double> list(int from, int to) const {
    const auto& greys = pkg.fill.polygon_intensity_list;
    return std::vector<double>(greys.begin() + from, greys.begin() + to + 1);
  }
};

class ReorderedGreys : public GreyPairing, public ::testing::WithParamInterface<int> {};

TEST_P(ReorderedGreys, FollowTheirPolygonsFromTheFirstRecordedIndex) {
  const int first = GetParam();
  for (int i = 1; i < first; ++i) pkg.fill.polygon_intensity_list[i] = 7.0 * i;
  pkg.shading.shading_on = true;
  // Twin in the root's plane, one behind it, and the root.
  const GreyPolygon twin{square(0.0, 0.0, 0.4, 0.5), first, 30};
  const GreyPolygon behind{square(0.3, 0.3, 0.4, 0.1), first + 1, 60};
  const GreyPolygon root{square(0.5, 0.5, 0.4, 0.5), first + 2, 90};
  for (const auto& p : {twin, behind, root}) enter_shaded(p);
  flush_polygon_table(hidden_context(pkg));

  const auto polygons = painted();
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0].vertices, as_painted(behind.vertices));
  EXPECT_EQ(polygons[1].vertices, as_painted(root.vertices));
  EXPECT_EQ(polygons[2].vertices, as_painted(twin.vertices));
  EXPECT_EQ(list(first, first + 2), std::vector<double>({behind.grey, root.grey, twin.grey}));
  for (int i = 1; i < first; ++i) EXPECT_EQ(pkg.fill.polygon_intensity_list[i], 7.0 * i);
}

INSTANTIATE_TEST_SUITE_P(FirstIndex, ReorderedGreys, ::testing::Values(1, 7),
                         [](const auto& info) { return "Index" + std::to_string(info.param); });

TEST_F(GreyPairing, WithShadingOffTheListIsLeftAlone) {
  const GreyPolygon twin{square(0.0, 0.0, 0.4, 0.5), 1, 30};
  const GreyPolygon root{square(0.5, 0.5, 0.4, 0.5), 2, 90};
  enter_shaded(twin);
  enter_shaded(root);
  flush_polygon_table(hidden_context(pkg));
  ASSERT_EQ(painted().size(), 2u);
  EXPECT_EQ(list(1, 2), std::vector<double>({twin.grey, root.grey}));
}

TEST_F(GreyPairing, SplitPiecesTakeTheGreyOfTheirPolygon) {
  pkg.shading.shading_on = true;
  const GreyPolygon quad{TiltedQuad{0.9, -0.5, -0.5}.vertices(), 1, 45};
  const GreyPolygon root{kRoot, 2, 90};
  enter_shaded(quad);
  enter_shaded(root);
  flush_polygon_table(hidden_context(pkg));
  ASSERT_EQ(painted().size(), 3u);
  EXPECT_EQ(list(1, 3), std::vector<double>({quad.grey, root.grey, quad.grey}));
}

TEST_F(GreyPairing, UnshadedPolygonTakesTheGreyPaintedBeforeIt) {
  pkg.shading.shading_on = true;
  const GreyPolygon behind{square(0.3, 0.3, 0.4, 0.1), 1, 60};
  const GreyPolygon twin{square(0.0, 0.0, 0.4, 0.5), 0, 0};
  const GreyPolygon root{square(0.5, 0.5, 0.4, 0.5), 2, 90};
  for (const auto& p : {behind, twin, root}) enter_shaded(p);
  flush_polygon_table(hidden_context(pkg));
  ASSERT_EQ(painted().size(), 3u);
  EXPECT_EQ(painted()[2].vertices, as_painted(twin.vertices));
  EXPECT_EQ(list(1, 3), std::vector<double>({behind.grey, root.grey, root.grey}));
}

}  // namespace
}  // namespace moonshade::hidden_test
