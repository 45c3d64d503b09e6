// Every real-number argument of every operation that takes one, given a
// NaN or an infinity: the operation refuses it with the notice that names
// that argument, and the package is left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/notices.h"
#include "tests/support/pipeline_fixture.h"

namespace moonshade {
namespace {

using Args = std::vector<double>;

// An operation, the arguments it is called with when nothing is wrong, the
// names of those arguments, and the notice each one's refusal shows.
struct Operation {
  // Used in test names and in printed rows.
  const char* name;
  // Arguments that the operation takes without a notice; each row replaces exactly one of them.
  Args good;
  // One name per argument, in the same order as good.
  std::vector<const char*> arguments;
  // The notice expected when the argument at the same index is bad; several arguments may share
  // one notice.
  std::vector<Notice> notices;
  std::function<void(Package&, const Args&)> call;
};

// A function-local static, built on first use and kept for the whole run, so the Operation
// pointers kept in Refusal rows stay valid.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"line_abs_3d",
       {0.25, 0.5, 0.0},
       {"x", "y", "z"},
       {Notice::kInvalidPoint, Notice::kInvalidPoint, Notice::kInvalidPoint},
       [](Package& p, const Args& a) { line_abs_3d(p, a[0], a[1], a[2]); }},
      {"polygon_abs_3d",
       {0.1, 0.1, 0.0, 0.9, 0.1, 0.0, 0.5, 0.9, 0.0},
       {"x1", "y1", "z1", "x2", "y2", "z2", "x3", "y3", "z3"},
       std::vector<Notice>(9, Notice::kNonFiniteVertex),
       [](Package& p, const Args& a) {
         // The vertices are placed at indices 1 to 3; index 0 holds a filler 0.
         const double xs[] = {0, a[0], a[3], a[6]};
         const double ys[] = {0, a[1], a[4], a[7]};
         const double zs[] = {0, a[2], a[5], a[8]};
         fixture::expect_polygon(p);
         polygon_abs_3d(p, xs, ys, zs, 3);
       }},
      {"shade_command",
       {0.25, 0.5, 1.0},
       {"x", "y", "z"},
       {Notice::kInvalidPoint, Notice::kInvalidPoint, Notice::kInvalidPoint},
       [](Package& p, const Args& a) { shade_command(p, 3, a[0], a[1], a[2]); }},
      {"enter_command",
       {0.25, 0.5},
       {"x", "y"},
       {Notice::kInvalidPoint, Notice::kInvalidPoint},
       [](Package& p, const Args& a) { enter_command(p, 2, a[0], a[1]); }},
      {"set_translation",
       {0.1, 0.2},
       {"tx", "ty"},
       {Notice::kNonFiniteTranslation, Notice::kNonFiniteTranslation},
       [](Package& p, const Args& a) { set_translation(p, a[0], a[1]); }},
      {"set_scale",
       {2.0, 3.0},
       {"sx", "sy"},
       {Notice::kNonFiniteScale, Notice::kNonFiniteScale},
       [](Package& p, const Args& a) { set_scale(p, a[0], a[1]); }},
      {"set_rotation",
       {0.5},
       {"angle"},
       {Notice::kNonFiniteRotation},
       [](Package& p, const Args& a) { set_rotation(p, a[0]); }},
      {"set_window",
       {0.2, 0.8, 0.1, 0.9},
       {"xmin", "xmax", "ymin", "ymax"},
       std::vector<Notice>(4, Notice::kNonFiniteWindow),
       [](Package& p, const Args& a) { set_window(p, a[0], a[1], a[2], a[3]); }},
      {"set_viewport",
       {0.0, 0.5, 0.0, 0.5},
       {"xmin", "xmax", "ymin", "ymax"},
       std::vector<Notice>(4, Notice::kNonFiniteViewport),
       [](Package& p, const Args& a) { set_viewport(p, a[0], a[1], a[2], a[3]); }},
      {"set_view_reference_point",
       {1.0, 2.0, -3.0},
       {"x", "y", "z"},
       std::vector<Notice>(3, Notice::kInvalidViewReferencePoint),
       [](Package& p, const Args& a) { set_view_reference_point(p, a[0], a[1], a[2]); }},
      {"set_view_plane_normal",
       {0.0, 1.0, -1.0},
       {"a", "b", "c"},
       std::vector<Notice>(3, Notice::kNonFiniteViewPlaneNormal),
       [](Package& p, const Args& a) { set_view_plane_normal(p, a[0], a[1], a[2]); }},
      {"set_view_distance",
       {-1.0},
       {"d"},
       {Notice::kInvalidViewDistance},
       [](Package& p, const Args& a) { set_view_distance(p, a[0]); }},
      {"set_view_up",
       {1.0, 1.0, 0.0},
       {"x", "y", "z"},
       std::vector<Notice>(3, Notice::kNonFiniteViewUp),
       [](Package& p, const Args& a) { set_view_up(p, a[0], a[1], a[2]); }},
      {"set_parallel",
       {0.0, 1.0, 1.0},
       {"x", "y", "z"},
       std::vector<Notice>(3, Notice::kNonFiniteDirectionOfProjection),
       [](Package& p, const Args& a) { set_parallel(p, a[0], a[1], a[2]); }},
      {"set_perspective",
       {0.3, 0.9, 1.5},
       {"x", "y", "z"},
       std::vector<Notice>(3, Notice::kInvalidCentreOfProjection),
       [](Package& p, const Args& a) { set_perspective(p, a[0], a[1], a[2]); }},
      {"set_view_depth",
       {-1.0, 1.0},
       {"front", "back"},
       {Notice::kNonFiniteFrontDistance, Notice::kNonFiniteBackDistance},
       [](Package& p, const Args& a) { set_view_depth(p, a[0], a[1]); }},
      {"set_surface",
       {0.5, 555.0, 0.1},
       {"reflectivity", "refraction_index", "glossiness"},
       {Notice::kNonFiniteReflectivity, Notice::kNonFiniteRefractionIndex,
        Notice::kNonFiniteGlossiness},
       [](Package& p, const Args& a) { set_surface(p, a[0], a[1], a[2]); }},
      {"set_light",
       {5.0, 6.0, 7.0, 500.0, 0.3},
       {"x", "y", "z", "intensity", "ambient"},
       {Notice::kNonFiniteLightPosition, Notice::kNonFiniteLightPosition,
        Notice::kNonFiniteLightPosition, Notice::kNonFiniteLightIntensity,
        Notice::kNonFiniteAmbient},
       [](Package& p, const Args& a) { set_light(p, a[0], a[1], a[2], a[3], a[4]); }},
      {"set_surface_glossiness",
       {0.4},
       {"glossiness"},
       {Notice::kNonFiniteGlossiness},
       [](Package& p, const Args& a) { set_surface_glossiness(p, a[0]); }},
      {"set_light_position",
       {-5.0, 0.0, 2.0},
       {"x", "y", "z"},
       std::vector<Notice>(3, Notice::kNonFiniteLightPosition),
       [](Package& p, const Args& a) { set_light_position(p, a[0], a[1], a[2]); }},
      {"set_light_intensity",
       {250.0},
       {"intensity"},
       {Notice::kNonFiniteLightIntensity},
       [](Package& p, const Args& a) { set_light_intensity(p, a[0]); }},
  };
  // Twenty-one operations with 61 real arguments between them.
  return all;
}

struct BadValue {
  const char* name;
  double value;
};

// NaN and both infinities; each name ends a test name, for example set_window_xmax_NaN.
constexpr BadValue kBadValues[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"PlusInfinity", std::numeric_limits<double>::infinity()},
    {"MinusInfinity", -std::numeric_limits<double>::infinity()},
};

// One row: an operation, one of its arguments, one bad value for it.
struct Refusal {
  // Points into operations(), whose static storage outlives every test.
  const Operation* operation;
  // An index into the operation's good, arguments and notices.
  std::size_t argument;
  BadValue bad;
};

// Prints a row as, for example, set_light(intensity = PlusInfinity).
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.operation->name << "(" << r.operation->arguments[r.argument] << " = " << r.bad.name
      << ")";
}

// One row for each argument and each bad value: 61 arguments times 3 values give 183 rows.
std::vector<Refusal> all_refusals() {
  std::vector<Refusal> rows;
  for (const Operation& op : operations())
    for (std::size_t i = 0; i < op.good.size(); ++i)
      for (const BadValue& bad : kBadValues) rows.push_back({&op, i, bad});
  return rows;
}

// What a refused call must leave alone: the display file, the segments and
// every setting a program can ask for, and where each module stands.
std::vector<double> settings(const Package& pkg) {
  // The settings are flattened into doubles, so one EXPECT_EQ compares them all. A bad NaN that
  // got stored would fail the comparison even if it landed in the same place, since NaN never
  // equals NaN.
  const ShadingState& s = pkg.shading;
  const ClipState& c = pkg.clip;
  const SegmentRow& current = pkg.segments.segment_table[0];
  const LightRequest& l = s.light_request;
  // Every view parameter, followed by the shading, clipping, transformation, pen, fill and
  // hidden-surface values.
  const ViewParameters view = view_parameters(pkg.view);
  std::vector<double> values(view.begin(), view.end());
  values.insert(values.end(), {s.reflectivity,
                               s.refraction_index,
                               s.surface_glossiness,
                               l.x,
                               l.y,
                               l.z,
                               l.intensity,
                               l.ambient,
                               static_cast<double>(s.shade_sides),
                               static_cast<double>(s.shade_seen),
                               s.shade_normal.x,
                               s.shade_normal.y,
                               s.shade_normal.z,
                               c.window_request.xmin,
                               c.window_request.xmax,
                               c.window_request.ymin,
                               c.window_request.ymax,
                               c.viewport_request.xmin,
                               c.viewport_request.xmax,
                               c.viewport_request.ymin,
                               c.viewport_request.ymax,
                               static_cast<double>(c.clipped_vertex_count),
                               current.tx,
                               current.ty,
                               current.sx,
                               current.sy,
                               current.angle,
                               pkg.primitives.pen_x,
                               pkg.primitives.pen_y,
                               pkg.primitives.pen_z,
                               static_cast<double>(pkg.fill.polygon_counter),
                               static_cast<double>(pkg.hidden.polygon_free_index)});
  return values;
}

class NonFiniteArgument : public ::testing::TestWithParam<Refusal> {
 protected:
  // Every row starts from the same prepared pipeline, so the good arguments mean the same in every
  // test.
  void SetUp() override { fixture::prepare_pipeline(pkg, canvas); }

  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};
};

TEST_P(NonFiniteArgument, IsRefusedByNameAndChangesNothing) {
  const Refusal& r = GetParam();
  // A copy of the good arguments with exactly one replaced, so the expected notice can come from
  // that argument alone.
  Args args = r.operation->good;
  args[r.argument] = r.bad.value;
  // Snapshots taken before the call; the display file and the segments are compared as whole
  // states with ==.
  const DisplayFileState display = pkg.display;
  const SegmentState segments = pkg.segments;
  const std::vector<double> before = settings(pkg);

  r.operation->call(pkg, args);

  // Exactly one message, the text of the notice named for the bad argument; a second message or
  // another notice fails the row.
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(r.operation->notices[r.argument]))});
  EXPECT_TRUE(pkg.display == display) << "the display file changed";
  EXPECT_TRUE(pkg.segments == segments) << "the segments changed";
  EXPECT_EQ(settings(pkg), before);
}

INSTANTIATE_TEST_SUITE_P(Table, NonFiniteArgument, ::testing::ValuesIn(all_refusals()),
                         [](const auto& info) {
                           const Refusal& r = info.param;
                           return std::string(r.operation->name) + "_" +
                                  r.operation->arguments[r.argument] + "_" + r.bad.name;
                         });

// The good arguments of the table are good: with them each operation shows
// nothing, so that a row's notice comes from its bad argument alone.
TEST(NonFiniteTable, GoodArgumentsAreTakenWithoutANotice) {
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.name);
    // These lengths must match, or the row index would run past the arguments or the notices.
    ASSERT_EQ(op.arguments.size(), op.good.size());
    ASSERT_EQ(op.notices.size(), op.good.size());
    platform::RecordingMessages msgs;
    platform::RecordingCanvas canvas;
    // A fresh package for each operation, so one operation's good call cannot change what the next
    // one sees.
    const auto pkg = std::make_unique<Package>(msgs);
    fixture::prepare_pipeline(*pkg, canvas);
    op.call(*pkg, op.good);
    // On failure, prints the first message shown.
    EXPECT_TRUE(msgs.texts.empty()) << (msgs.texts.empty() ? "" : msgs.texts.front());
  }
}

}  // namespace
}  // namespace moonshade
