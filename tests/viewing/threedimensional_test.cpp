// The camera: parameter checks, the viewing matrix, both projections, the
// depth clipping planes and the 3D drawing operations, observed through the
// public operations and, where that is how they show, the display file.
#include "viewing/threedimensional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "kernel/notices.h"
#include "tests/support/pipeline_fixture.h"

namespace moonshade {
namespace {

using fixture::Entry;
using fixture::expect_entries;
using fixture::polygon_at;
using fixture::route_at;

// Non-finite inputs for the rejection cases and matrix steps; each must be refused with its notice
// rather than stored.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every test gets a fresh Package that reports to recording messages and draws on a recording
// canvas, with prepare_pipeline run before each test.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture::prepare_pipeline(pkg, canvas); }

  // Runs a copy of the point through the viewing matrix alone, with no projection; the view is
  // only read, so the helper can stay const.
  Vec3 transformed(double x, double y, double z) const {
    transform_point_3d(pkg.view, x, y, z);
    return {x, y, z};
  }
  // Chooses the projection from the perspective flag as it stands at the call, not as of the last
  // new_view_3d, and applies no viewing matrix, so the inputs act as viewing coordinates.
  Vec3 projected(double x, double y, double z) const {
    if (pkg.view.perspective)
      project_perspective(pkg.view, x, y, z);
    else
      project_parallel(pkg.view, x, y, z);
    return {x, y, z};
  }

  // Declared before pkg because members are built in declaration order and pkg is built with a
  // reference to msgs.
  platform::RecordingMessages msgs;
  platform::RecordingCanvas canvas;
  Package pkg{msgs};
};

// The 1e-12 tolerance absorbs rounding from normalising and from the shear and perspective
// divisions.
void expect_vec(const Vec3& got, double x, double y, double z) {
  EXPECT_NEAR(got.x, x, 1e-12);
  EXPECT_NEAR(got.y, y, 1e-12);
  EXPECT_NEAR(got.z, z, 1e-12);
}

// ------------------------------------------------------------ parameter checks

struct RejectedCall {
  // Used both as the generated test's name and by PrintTo.
  const char* name;
  // The one refused call, run on the test's package.
  std::function<void(Package&)> call;
  // The notice whose text must be the only message.
  Notice notice;
};

// gtest prints a parameter in failure output through this overload; otherwise it would print the
// struct's raw bytes.
void PrintTo(const RejectedCall& c, std::ostream* os) {
  *os << c.name;
}

class RejectedParameter : public ViewTest, public ::testing::WithParamInterface<RejectedCall> {};

// Exactly one message, no change to any viewing parameter, no display-file entry and no pen
// movement.
TEST_P(RejectedParameter, ShowsItsMessageAndChangesNothing) {
  // Start from non-default values, so that any write would show.
  set_view_plane_normal(pkg, 0, 1, 1);
  set_view_up(pkg, 1, 0, 0);
  // This also sets the perspective flag, so the snapshot shows a refused set_parallel that still
  // clears it.
  set_perspective(pkg, 0.1, 0.2, 3);
  set_view_depth(pkg, 1, 2);
  // Set directly so that a refused line_abs_3d or polygon_abs_3d that still moved the pen would
  // show.
  pkg.primitives.pen_x = 0.3;
  const ViewParameters before = view_parameters(pkg.view);
  // No entry may be added to the display file, so free_index must not move.
  const int free_before = pkg.display.free_index;
  // Drops the messages from the setup above, so only the refused call's notice is left to compare.
  msgs.texts.clear();

  GetParam().call(pkg);

  EXPECT_EQ(msgs.texts, std::vector<std::string>{std::string(notice_text(GetParam().notice))});
  EXPECT_EQ(view_parameters(pkg.view), before);
  EXPECT_EQ(pkg.display.free_index, free_before);
  EXPECT_EQ(pkg.primitives.pen_x, 0.3);
}

// Shared vertex arrays for the polygon cases; the two-vertex case passes a count of 2.
const double kPolygonXs[] = {0, 0.1, 0.2};
const double kPolygonYs[] = {0, 0.1, 0.2};
const double kPolygonZs[] = {0, 0, 0};
// Four zeros, as many entries as the xs and ys of the cases below that pass a count of 3.
const double kPolygonZs4[] = {0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Checks, RejectedParameter,
    ::testing::Values(
        RejectedCall{"tiny_normal", [](Package& p) { set_view_plane_normal(p, 0, 0, 1e-11); },
                     Notice::kInvalidViewPlaneNormal},
        RejectedCall{"zero_normal", [](Package& p) { set_view_plane_normal(p, 0, 0, 0); },
                     Notice::kInvalidViewPlaneNormal},
        RejectedCall{"nan_normal", [](Package& p) { set_view_plane_normal(p, kNaN, 0, 1); },
                     Notice::kNonFiniteViewPlaneNormal},
        RejectedCall{"zero_up", [](Package& p) { set_view_up(p, 0, 0, 0); }, Notice::kNoViewUp},
        RejectedCall{"tiny_up", [](Package& p) { set_view_up(p, 3e-11, -3e-11, 3e-11); },
                     Notice::kNoViewUp},
        RejectedCall{"zero_direction", [](Package& p) { set_parallel(p, 0, 0, 0); },
                     Notice::kNoDirectionOfProjection},
        RejectedCall{"infinite_direction", [](Package& p) { set_parallel(p, kInf, 0, 1); },
                     Notice::kNonFiniteDirectionOfProjection},
        RejectedCall{"front_behind_back", [](Package& p) { set_view_depth(p, 5, 4); },
                     Notice::kFrontBehindBack},
        RejectedCall{"nan_depth", [](Package& p) { set_view_depth(p, kNaN, 4); },
                     Notice::kNonFiniteFrontDistance},
        RejectedCall{"two_vertex_polygon",
                     [](Package& p) { polygon_abs_3d(p, kPolygonXs, kPolygonYs, kPolygonZs, 2); },
                     Notice::kBadPolygon},
        RejectedCall{"polygon_with_an_infinite_vertex",
                     [](Package& p) {
                       const double xs[] = {0, 0.1, kInf, 0.3}, ys[] = {0, 0.1, 0.2, 0.1};
                       polygon_abs_3d(p, xs, ys, kPolygonZs4, 3);
                     },
                     Notice::kNonFiniteVertex},
        RejectedCall{"polygon_with_a_nan_last_vertex",
                     [](Package& p) {
                       const double xs[] = {0, 0.1, 0.2, 0.3}, ys[] = {0, 0.1, 0.2, 0.1};
                       // The NaN is in the fourth entry while the count is 3, and the case expects
                       // it to be refused as the last vertex.
                       const double zs[] = {0, 0, 0, kNaN};
                       polygon_abs_3d(p, xs, ys, zs, 3);
                     },
                     Notice::kNonFiniteVertex},
        RejectedCall{"nan_reference_point",
                     [](Package& p) { set_view_reference_point(p, 0, kNaN, 0); },
                     Notice::kInvalidViewReferencePoint},
        RejectedCall{"infinite_reference_point",
                     [](Package& p) { set_view_reference_point(p, -kInf, 0, 0); },
                     Notice::kInvalidViewReferencePoint},
        RejectedCall{"nan_distance", [](Package& p) { set_view_distance(p, kNaN); },
                     Notice::kInvalidViewDistance},
        RejectedCall{"infinite_distance", [](Package& p) { set_view_distance(p, kInf); },
                     Notice::kInvalidViewDistance},
        RejectedCall{"nan_centre", [](Package& p) { set_perspective(p, 0, 0, kNaN); },
                     Notice::kInvalidCentreOfProjection},
        RejectedCall{"infinite_centre", [](Package& p) { set_perspective(p, kInf, 0, 1); },
                     Notice::kInvalidCentreOfProjection},
        RejectedCall{"nan_point", [](Package& p) { line_abs_3d(p, kNaN, 0, 0); },
                     Notice::kInvalidPoint},
        RejectedCall{"infinite_point", [](Package& p) { line_abs_3d(p, 0, 0, -kInf); },
                     Notice::kInvalidPoint}),
    [](const auto& info) { return std::string(info.param.name); });

// The matrix's own steps refuse a NaN or infinite translation or rotation,
// keeping the matrix as it was.
TEST_F(ViewTest, MatrixStepsRefuseValuesThatAreNotNumbers) {
  // The quarter-turn cases below show that the first number acts as the sine and the second as the
  // cosine; 0.6, 0.8 is such a pair, and with the translation it gives a matrix far from the
  // identity, so a stray write would show.
  rotate_x_3d(pkg.view, msgs, 0.6, 0.8);
  translate_3d(pkg.view, msgs, 1, 2, 3);
  ASSERT_TRUE(msgs.texts.empty());
  // Flattens every row, row and column 0 included, so the comparison covers the whole array.
  const auto matrix = [this] {
    std::vector<double> m;
    for (const auto& row : pkg.view.view_matrix) m.insert(m.end(), std::begin(row), std::end(row));
    return m;
  };
  const std::vector<double> before = matrix();
  // Each step passes exactly one NaN or infinite value; the rest are finite.
  const std::function<void(ViewState&, platform::Messages&)> steps[] = {
      [](ViewState& v, platform::Messages& m) { translate_3d(v, m, kNaN, 0, 0); },
      [](ViewState& v, platform::Messages& m) { translate_3d(v, m, 0, 0, kInf); },
      [](ViewState& v, platform::Messages& m) { rotate_x_3d(v, m, kNaN, 1); },
      [](ViewState& v, platform::Messages& m) { rotate_y_3d(v, m, 0, -kInf); },
      [](ViewState& v, platform::Messages& m) { rotate_z_3d(v, m, kInf, 0); }};
  // Messages are cleared per step, so each step must give its own single notice and leave the
  // matrix as it was.
  for (const auto& step : steps) {
    msgs.texts.clear();
    step(pkg.view, msgs);
    EXPECT_EQ(msgs.texts, std::vector<std::string>{
                              std::string(notice_text(Notice::kInvalidViewTransformation))});
    EXPECT_EQ(matrix(), before);
  }
}

TEST_F(ViewTest, AcceptedParametersAreStored) {
  // The normal is stored normalised: (0, 0, 2) becomes (0, 0, 1), and (3, 0, -4), of length 5,
  // becomes (0.6, 0, -0.8).
  set_view_plane_normal(pkg, 0, 0, 2);
  expect_vec(pkg.view.view_plane_normal, 0, 0, 1);
  set_view_plane_normal(pkg, 3, 0, -4);
  expect_vec(pkg.view.view_plane_normal, 0.6, 0, -0.8);

  set_view_up(pkg, 0, 2, 0);  // not normalised
  expect_vec(pkg.view.view_up, 0, 2, 0);

  // set_perspective sets the flag and set_parallel clears it; each keeps its own vector as given,
  // so (0, 0, 5) is not normalised.
  set_perspective(pkg, 1, 2, 3);
  EXPECT_TRUE(pkg.view.perspective);
  expect_vec(pkg.view.center_of_projection, 1, 2, 3);
  set_parallel(pkg, 0, 0, 5);
  EXPECT_FALSE(pkg.view.perspective);
  expect_vec(pkg.view.direction_of_projection, 0, 0, 5);

  set_view_depth(pkg, 5, 5);  // equal planes are allowed
  // Only a front distance beyond the back is refused (kFrontBehindBack in the rejected cases).
  EXPECT_EQ(pkg.view.front_distance, 5);
  EXPECT_EQ(pkg.view.back_distance, 5);

  // None of the accepted calls above may have produced a notice.
  EXPECT_TRUE(msgs.texts.empty());
}

// ------------------------------------------------------------ the view's lists

// The view's two lists: what a program asks for, what the transform uses.
enum class Lists { kParameters, kTransform, kBoth };

// A field of ViewState (one number of it), how to change it, and which of
// the view's lists must show the change.
struct ViewField {
  // The generated test's name, with an axis suffix for a component of a Vec3 field.
  std::string name;
  // Gives the field a value different from the one it has.
  std::function<void(ViewState&)> change;
  // Which list or lists must differ after the change.
  Lists in;
};

void PrintTo(const ViewField& f, std::ostream* os) {
  *os << f.name;
}

// Always returns a value different from x: 7 gives 8, anything else gives 7, so even a NaN becomes
// 7 and compares unequal.
double other_than(double x) {
  return x == 7.0 ? 8.0 : 7.0;
}

// One row per number of ViewState: three per Vec3 field, one per flag, twelve for the matrix
// entries the transform reads.
std::vector<ViewField> view_fields() {
  // Naming every field stops this compiling when ViewState gains one, until
  // it has rows below (and a place in the lists they check).
  [[maybe_unused]] const auto& [view_epsilon, view_huge, view_reference_point, view_plane_normal,
                                view_distance, view_up, direction_of_projection,
                                center_of_projection, perspective, front_distance, back_distance,
                                front_clipping_request, back_clipping_request, view_matrix,
                                view_center_of_projection, view_direction_of_projection, shear_x,
                                shear_y] = ViewState{};

  std::vector<ViewField> rows;
  // A pointer to member lets one lambda build the row for any double field of ViewState.
  auto number = [&rows](const std::string& name, double ViewState::*field, Lists in) {
    rows.push_back({name, [field](ViewState& v) { v.*field = other_than(v.*field); }, in});
  };
  // Adds three rows, named such as view_up_x, each changing one component.
  auto point = [&rows](const std::string& name, Vec3 ViewState::*field, Lists in) {
    for (const auto& [axis, component] :
         {std::pair{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}})
      rows.push_back({name + "_" + axis,
                      [field, component](ViewState& v) {
                        // .* groups from the left, so this is (v.*field).*component, the component
                        // inside the chosen Vec3.
                        double& x = v.*field.*component;
                        x = other_than(x);
                      },
                      in});
  };
  // A flag is changed by negating it, which always gives the other value.
  auto flag = [&rows](const std::string& name, bool ViewState::*field, Lists in) {
    rows.push_back({name, [field](ViewState& v) { v.*field = !(v.*field); }, in});
  };

  number("view_epsilon", &ViewState::view_epsilon, Lists::kTransform);
  number("view_huge", &ViewState::view_huge, Lists::kTransform);
  // The values a program sets through the setters belong to the parameters list alone.
  point("view_reference_point", &ViewState::view_reference_point, Lists::kParameters);
  point("view_plane_normal", &ViewState::view_plane_normal, Lists::kParameters);
  number("view_distance", &ViewState::view_distance, Lists::kParameters);
  point("view_up", &ViewState::view_up, Lists::kParameters);
  point("direction_of_projection", &ViewState::direction_of_projection, Lists::kParameters);
  point("center_of_projection", &ViewState::center_of_projection, Lists::kParameters);
  // The one field in both lists, which matches the projection choice taking effect without
  // new_view_3d.
  flag("perspective", &ViewState::perspective, Lists::kBoth);
  number("front_distance", &ViewState::front_distance, Lists::kParameters);
  number("back_distance", &ViewState::back_distance, Lists::kParameters);
  flag("front_clipping_request", &ViewState::front_clipping_request, Lists::kParameters);
  flag("back_clipping_request", &ViewState::back_clipping_request, Lists::kParameters);
  // Rows 1..4, columns 1..3: the entries the transform reads.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j)
      rows.push_back(
          {"view_matrix_" + std::to_string(i) + "_" + std::to_string(j),
           [i, j](ViewState& v) { v.view_matrix[i][j] = other_than(v.view_matrix[i][j]); },
           Lists::kTransform});
  // Values that new_view_3d derives in viewing coordinates: the tests below read them after it
  // runs.
  point("view_center_of_projection", &ViewState::view_center_of_projection, Lists::kTransform);
  point("view_direction_of_projection", &ViewState::view_direction_of_projection,
        Lists::kTransform);
  // The oblique parallel projection's shear factors, also derived by new_view_3d.
  number("shear_x", &ViewState::shear_x, Lists::kTransform);
  number("shear_y", &ViewState::shear_y, Lists::kTransform);
  return rows;
}

// A plain parameterised test with no package: it works on a default ViewState alone.
class ViewLists : public ::testing::TestWithParam<ViewField> {};

// A field missing from a list, or one listed in place of another, leaves
// that list as it was when the field changes.
TEST_P(ViewLists, ShowAChangeOfTheFieldWhereItBelongs) {
  ViewState v;
  // Both lists snapshot before the change, so each must differ afterwards exactly when the field
  // belongs to it.
  const ViewParameters parameters = view_parameters(v);
  const ViewTransformValues transform = view_transform_values(v);

  GetParam().change(v);

  const Lists in = GetParam().in;
  // A field listed only for the transform must leave view_parameters equal; any other field must
  // change it.
  EXPECT_EQ(view_parameters(v) != parameters, in != Lists::kTransform) << "view_parameters";
  EXPECT_EQ(view_transform_values(v) != transform, in != Lists::kParameters)
      << "view_transform_values";
}

// view_fields() runs while the tests are registered, so the structured binding in it is checked at
// compile time before any test runs.
INSTANTIATE_TEST_SUITE_P(EveryField, ViewLists, ::testing::ValuesIn(view_fields()),
                         [](const auto& info) { return info.param.name; });

// ------------------------------------------------------------ matrix

TEST_F(ViewTest, DefaultsGiveTheIdentityAndAnOrthographicProjection) {
  // The fixture's setup must not have produced a notice.
  EXPECT_TRUE(msgs.texts.empty());
  // With default settings both the matrix and the projection return each point unchanged, its
  // depth included.
  for (const Vec3& p : {Vec3{0.3, -2, 7}, Vec3{-1, 0.5, -4}, Vec3{12, 3, 0}}) {
    expect_vec(transformed(p.x, p.y, p.z), p.x, p.y, p.z);
    expect_vec(projected(p.x, p.y, p.z), p.x, p.y, p.z);
  }
}

struct Rotation {
  const char* name;
  std::function<void(Package&)> apply;
  // The point fed to the matrix and where it must land.
  Vec3 from, to;
};

void PrintTo(const Rotation& r, std::ostream* os) {
  *os << r.name;
}

class MatrixOperation : public ViewTest, public ::testing::WithParamInterface<Rotation> {};

// new_transformation_3d resets the matrix to the identity first, so each operation is checked on
// its own.
TEST_P(MatrixOperation, ComposesOntoTheIdentity) {
  new_transformation_3d(pkg.view);
  GetParam().apply(pkg);
  const Vec3 f = GetParam().from;
  const Vec3 t = GetParam().to;
  expect_vec(transformed(f.x, f.y, f.z), t.x, t.y, t.z);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MatrixOperation,
    ::testing::Values(Rotation{"z_quarter_turn",
                               [](Package& p) { rotate_z_3d(p.view, p.messages, 1, 0); },
                               {1, 0, 0},
                               {0, 1, 0}},
                      Rotation{"x_quarter_turn",
                               [](Package& p) { rotate_x_3d(p.view, p.messages, 1, 0); },
                               {0, 1, 0},
                               {0, 0, 1}},
                      Rotation{"y_quarter_turn",
                               [](Package& p) { rotate_y_3d(p.view, p.messages, 1, 0); },
                               {0, 0, 1},
                               {1, 0, 0}},
                      Rotation{"translate",
                               [](Package& p) { translate_3d(p.view, p.messages, 1, 2, 3); },
                               {0.5, 0, -1},
                               {1.5, 2, 2}},
                      Rotation{"translate_then_rotate",
                               [](Package& p) {
                                 // Steps compose in call order: the origin goes to (1, 0, 0), then
                                 // the quarter turn about z takes it to (0, 1, 0).
                                 translate_3d(p.view, p.messages, 1, 0, 0);
                                 rotate_z_3d(p.view, p.messages, 1, 0);
                               },
                               {0, 0, 0},
                               {0, 1, 0}},
                      Rotation{"unnormalised_pair_used_as_given",
                               [](Package& p) { rotate_z_3d(p.view, p.messages, 0, 2); },
                               {1, 1, 0},
                               {2, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, NormalAlongXTurnsTheWorldAboutY) {
  set_view_plane_normal(pkg, 1, 0, 0);
  // The only notice is about the default direction of projection, not about the normal itself.
  new_view_3d(pkg);
  // The default direction of projection (0, 0, 1) now runs along the view
  // plane.
  EXPECT_EQ(msgs.texts, std::vector<std::string>{
                            std::string(notice_text(Notice::kProjectionParallelViewPlane))});
  // Each point (x, y, z) goes to (z, y, -x); for example (1, 2, 3) goes to (3, 2, -1).
  for (const Vec3& p : {Vec3{1, 2, 3}, Vec3{-0.5, 0.25, 4}})
    expect_vec(transformed(p.x, p.y, p.z), p.z, p.y, -p.x);
}

TEST_F(ViewTest, ViewPlaneReferencePointMovesToTheOrigin) {
  set_view_reference_point(pkg, 1, 2, 3);
  set_view_distance(pkg, 0.5);  // along the normal (0, 0, -1)
  new_view_3d(pkg);
  // (1, 2, 3) plus 0.5·(0, 0, -1) is (1, 2, 2.5), the view plane's point on the normal, which
  // lands at the origin.
  expect_vec(transformed(1, 2, 2.5), 0, 0, 0);
  expect_vec(transformed(1, 2, 3), 0, 0, 0.5);  // the reference point is on the viewer's side
}

TEST_F(ViewTest, UpAlongTheNormalIsReportedAndKeepsThePreviousProjection) {
  set_view_reference_point(pkg, 1, 2, 3);
  set_parallel(pkg, 1, 0, 1);
  new_view_3d(pkg);
  // The first view, with direction (1, 0, 1), is the one whose shear must survive.
  ASSERT_DOUBLE_EQ(pkg.view.shear_x, 1);

  set_parallel(pkg, 0, 1, 1);
  set_view_up(pkg, 0, 0, 1);
  // The up vector (0, 0, 1) lies along the default normal, so this view must be refused with one
  // notice.
  new_view_3d(pkg);

  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(Notice::kViewUpAlongNormal))});
  // No projection was prepared: the old shear factors stay in force.
  EXPECT_DOUBLE_EQ(pkg.view.shear_x, 1);
  // Still the 0 set by the first view.
  EXPECT_DOUBLE_EQ(pkg.view.shear_y, 0);
  // The matrix keeps its translation.
  expect_vec(transformed(1, 2, 3), 0, 0, 0);
}

// ------------------------------------------------------------ projections

TEST_F(ViewTest, ObliqueParallelProjectionShears) {
  set_parallel(pkg, 1, 0, 1);
  new_view_3d(pkg);
  // Direction (1, 0, 1) gives shear_x = 1/1 and shear_y = 0/1.
  EXPECT_DOUBLE_EQ(pkg.view.shear_x, 1);
  EXPECT_DOUBLE_EQ(pkg.view.shear_y, 0);
  // x becomes x − shear_x·z = 0 − 1·1 = −1; y and z stay as they were.
  expect_vec(projected(0, 0, 1), -1, 0, 1);
}

TEST_F(ViewTest, DirectionParallelToTheViewPlaneKeepsTheOldShear) {
  set_parallel(pkg, 1, 0, 1);
  new_view_3d(pkg);
  // (1, 0, 0) has no depth component, so no shear can be formed from it.
  set_parallel(pkg, 1, 0, 0);
  new_view_3d(pkg);
  EXPECT_EQ(msgs.texts, std::vector<std::string>{
                            std::string(notice_text(Notice::kProjectionParallelViewPlane))});
  EXPECT_DOUBLE_EQ(pkg.view.shear_x, 1);
  // The transformed direction is stored even though the projection was refused.
  expect_vec(pkg.view.view_direction_of_projection, 1, 0, 0);
}

TEST_F(ViewTest, PerspectiveProjectsTowardsTheCentre) {
  set_perspective(pkg, 0, 0, 2);
  new_view_3d(pkg);
  EXPECT_TRUE(msgs.texts.empty());
  // Centre depth 2: x goes to 1·2/(2+2) = 0.5 and the depth to −2/(2+2) = −0.5.
  expect_vec(projected(1, 1, -2), 0.5, 0.5, -0.5);
  // A point at the centre's depth goes to the huge stand-in, not to a
  // division by zero.
  const Vec3 at_centre_depth = projected(1, 0, 2);
  // At z equal to the centre's depth the divisor zc − z is zero, so x and the depth are set to
  // view_huge.
  EXPECT_EQ(at_centre_depth.x, pkg.view.view_huge);
  EXPECT_EQ(at_centre_depth.y, 0);
  EXPECT_EQ(at_centre_depth.z, pkg.view.view_huge);
}

TEST_F(ViewTest, CentreBehindTheViewPlaneIsReportedAndStillUsed) {
  set_perspective(pkg, 0, 0, -1);
  new_view_3d(pkg);
  EXPECT_EQ(msgs.texts,
            std::vector<std::string>{std::string(notice_text(Notice::kCentreBehindViewPlane))});
  // The centre is kept as given even though it is reported.
  EXPECT_EQ(pkg.view.view_center_of_projection.z, -1);
  // zc = -1: x -> x·zc / (zc − z).
  expect_vec(projected(1, 1, -2), -1, -1, -2);

  // A centre exactly on the view plane is accepted.
  msgs.texts.clear();
  // A centre exactly on the view plane (depth 0) gives no notice.
  set_perspective(pkg, 0, 0, 0);
  new_view_3d(pkg);
  EXPECT_TRUE(msgs.texts.empty());
}

TEST_F(ViewTest, ProjectionChoiceIsReadAtEveryCommand) {
  set_perspective(pkg, 0, 0, 2);
  new_view_3d(pkg);
  set_parallel(pkg, 0, 0, 1);  // no new_view_3d: parallel at once
  // Parallel at once, so (0.5, 0.5) is kept as given.
  route_at(pkg, 1, 0.5, 0.5, -2);
  // Perspective again, still towards the centre prepared above, not (0, 0, 4).
  set_perspective(pkg, 0, 0, 4);
  route_at(pkg, 1, 0.5, 0.5, -2);
  // The second entry is 0.5·2/(2+2) = 0.25, from the centre prepared at depth 2; the unprepared
  // centre at 4 would give 0.5·4/6 ≈ 0.333.
  expect_entries(pkg, 1, {Entry{1, 0.5, 0.5}, Entry{1, 0.25, 0.25}});
}

// ------------------------------------------------------------ new_view_3d

TEST_F(ViewTest, NewViewAdoptsTheRequestedWindow) {
  set_window(pkg, 0, 2, 0, 2);
  // No entry is added here, so after_first equals the free index after this call.
  route_at(pkg, 1, 1.5, 1.5);  // still the unit window: the point itself is clipped
  const int after_first = pkg.display.free_index;
  new_view_3d(pkg);
  route_at(pkg, 1, 1.5, 1.5);
  // After new_view_3d the window (0, 2, 0, 2) maps 1.5 to 1.5/2 = 0.75.
  expect_entries(pkg, after_first, {Entry{1, 0.75, 0.75}});
}

// ------------------------------------------------------------ depth planes

TEST_F(ViewTest, DepthPlanesInParallelProjection) {
  set_view_depth(pkg, 1, 3);
  set_front_plane_clipping(pkg, true);
  set_back_plane_clipping(pkg, true);
  new_view_3d(pkg);
  // Distances 1 and 3 become depths −1 and −3 in parallel projection.
  EXPECT_EQ(pkg.clip.depth.front_z, -1);
  EXPECT_EQ(pkg.clip.depth.back_z, -3);

  // Entering the depth range across the front plane: the move is dropped,
  // a move to the crossing comes first, then the line.
  route_at(pkg, 1, 0.5, 0.5, 0);
  // Depth 0 lies in front of the front plane at −1 and −2 lies between the planes, so the line
  // enters the depth range.
  line_abs_3d(pkg, 0.5, 0.5, -2);
  expect_entries(pkg, 1, {Entry{1, 0.5, 0.5}, Entry{2, 0.5, 0.5}});
}

TEST_F(ViewTest, DepthPlanesInPerspectiveUseTheProjectedDepth) {
  set_perspective(pkg, 0, 0, 2);
  set_view_depth(pkg, 1, 3);
  set_front_plane_clipping(pkg, true);
  set_back_plane_clipping(pkg, true);
  new_view_3d(pkg);
  // The planes are projected as depths, z/(zc − z) with zc = 2: −1/3 for the front and −3/(2+3) =
  // −3/5 for the back.
  EXPECT_DOUBLE_EQ(pkg.clip.depth.front_z, -1.0 / 3.0);
  EXPECT_DOUBLE_EQ(pkg.clip.depth.back_z, -3.0 / 5.0);

  // A triangle per world depth, its projection wholly inside the window:
  // it survives whole or vanishes whole.
  struct Case {
    double z;
    bool kept;
  };
  // Projected depths: −2/4 = −0.5 lies between the planes; −4/6 ≈ −0.667 lies beyond the back;
  // −0.5/2.5 = −0.2 lies in front of the front.
  for (const Case c : {Case{-2, true}, Case{-4, false}, Case{-0.5, false}}) {
    SCOPED_TRACE(c.z);
    const int before = pkg.display.free_index;
    polygon_at(pkg, {0.1, 0.4, 0.2}, {0.1, 0.1, 0.4}, {c.z, c.z, c.z});
    // A kept triangle adds four entries, its polygon command and its three vertices.
    EXPECT_EQ(pkg.display.free_index - before, c.kept ? 4 : 0);
  }
}

TEST_F(ViewTest, DepthPlanesUseTheCentreInViewingCoordinates) {
  set_view_reference_point(pkg, 0, 0, 1);  // world z = 1 is the view plane
  set_perspective(pkg, 0, 0, 3);           // so the centre is at viewing depth 2
  set_view_depth(pkg, 1, 3);
  set_front_plane_clipping(pkg, true);
  set_back_plane_clipping(pkg, true);
  // The centre at world z 3 minus the reference point at 1 is viewing depth 2, so the planes match
  // the previous test.
  new_view_3d(pkg);
  EXPECT_DOUBLE_EQ(pkg.clip.depth.front_z, -1.0 / 3.0);
  EXPECT_DOUBLE_EQ(pkg.clip.depth.back_z, -3.0 / 5.0);

  // World z = -1 is viewing depth -2, projected -0.5: between the planes.
  polygon_at(pkg, {0.1, 0.4, 0.2}, {0.1, 0.1, 0.4}, {-1, -1, -1});
  // The display file starts at 1 here and the one kept triangle adds its four entries.
  EXPECT_EQ(pkg.display.free_index, 1 + 4);
}

TEST_F(ViewTest, DepthPlaneAtTheCentresDepthGetsTheHugeStandIn) {
  set_perspective(pkg, 0, 0, 2);
  set_view_depth(pkg, -2, 3);  // front plane at viewing depth 2, the centre's
  // No clipping request is set, yet new_view_3d still works out both plane depths.
  new_view_3d(pkg);
  // A front distance of −2 puts the plane at depth 2, the centre's own depth, where the divisor is
  // zero.
  EXPECT_EQ(pkg.clip.depth.front_z, pkg.view.view_huge);
  EXPECT_DOUBLE_EQ(pkg.clip.depth.back_z, -3.0 / 5.0);
}

TEST_F(ViewTest, ClippingRequestsWaitForNewView) {
  set_view_depth(pkg, 1, 3);
  set_front_plane_clipping(pkg, true);
  set_back_plane_clipping(pkg, true);
  // No new_view_3d: depth plays no part yet.
  route_at(pkg, 1, 0.5, 0.5, 10);
  line_abs_3d(pkg, 0.25, 0.5, -10);
  expect_entries(pkg, 1, {Entry{1, 0.5, 0.5}, Entry{2, 0.25, 0.5}});
}

// ------------------------------------------------------------ drawing

TEST_F(ViewTest, PolygonRoutesItsCommandThenEveryVertex) {
  polygon_at(pkg, {0.1, 0.6, 0.3}, {0.2, 0.2, 0.7}, {0, 0, 0});
  EXPECT_TRUE(msgs.texts.empty());
  // The first entry carries code 3 with the last vertex's position, then each vertex follows as an
  // entry with code 2.
  expect_entries(pkg, 1,
                 {Entry{3, 0.3, 0.7}, Entry{2, 0.1, 0.2}, Entry{2, 0.6, 0.2}, Entry{2, 0.3, 0.7}});
  // The pen ends at the last vertex.
  EXPECT_EQ(pkg.primitives.pen_x, 0.3);
  // The pen's y also ends at the last vertex, 0.7.
  EXPECT_EQ(pkg.primitives.pen_y, 0.7);
}

TEST_F(ViewTest, LineSetsThePenAndDrawsFromThePreviousPoint) {
  route_at(pkg, 1, 0.2, 0.2);
  line_abs_3d(pkg, 0.7, 0.4, -3);
  // The pen takes the line's depth as well as its x and y.
  EXPECT_EQ(pkg.primitives.pen_z, -3);
  // The move routed first is the start of the line; the line's entry carries only its end point
  // (0.7, 0.4).
  expect_entries(pkg, 1, {Entry{1, 0.2, 0.2}, Entry{2, 0.7, 0.4}});
}

}  // namespace
}  // namespace moonshade
