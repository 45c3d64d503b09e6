// The invariants the fuzzing harnesses check after every call: they hold
// for the package as the program leaves it, and each check names the fault
// it is there for.
#include "tools/fuzz/package_invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"
#include "package/init.h"

namespace moonshade {
namespace {

using ::testing::HasSubstr;

// Drives a real start through MoonshadeApp on the recording host, then a redisplay, and expects an
// empty string from broken_invariant after each. The invariants must therefore hold for states the
// program itself produces, not only for the hand-built fixture below.
TEST(PackageInvariants, HoldAfterStartAndARedisplay) {
  platform::RecordingHost host;
  MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  host.start.click();
  EXPECT_EQ(fuzz::broken_invariant(app.pkg), "");
  app.redisplay_scene();
  EXPECT_EQ(fuzz::broken_invariant(app.pkg), "");
}

// A package with four commands in the unnamed segment and a triangle in
// the polygon table, all as the package would store them.
struct Fixture {
  // messages is declared before pkg because pkg is built from it, and members are initialized in
  // declaration order. Moving it below pkg would hand the package an object not yet constructed.
  platform::RecordingMessages messages;
  Package pkg{messages};
  platform::RecordingCanvas canvas;

  Fixture() {
    init_package(pkg, canvas);
    // Four commands go in, at x = 0, 0.25, 0.5 and 0.75. The fault table's "past the 4 stored" and
    // "cover 3 of 4" depend on this count of four.
    for (int i = 0; i < 4; ++i) enter_command(pkg, opcode::kLine, 0.25 * i, 0.5);
    HiddenState& h = pkg.hidden;
    // Only vertex slots 1 to 3 are filled and slot 0 is left alone, so a free index of 4 points
    // just past the last stored vertex.
    for (int v = 1; v <= 3; ++v) h.vertices[v] = {opcode::kLine, 0.1 * v, 0.2, 0.0};
    h.vertex_free_index = 4;
    // Polygon 1 starts at vertex 1 and takes all three stored vertices. A polygon free index of 2
    // leaves it the only polygon in use, which is the one the polygon faults break.
    h.polygons[1].start = 1;
    h.polygons[1].count = 3;
    h.polygon_free_index = 2;
  }
};

// Each fault is applied to a fresh Fixture, so exactly one field is wrong when broken_invariant
// runs. The report must contain that fault's substring, which shows each check names its own fault
// rather than some other one.
TEST(PackageInvariants, EachFaultIsNamed) {
  {
    // The untouched fixture must pass first; otherwise a fault's message could come from the
    // fixture itself rather than from the one change made below.
    Fixture intact;
    EXPECT_EQ(fuzz::broken_invariant(intact.pkg), "");
  }
  // name labels the trace, make breaks one field of the package, and named is a substring the
  // report must hold.
  struct Fault {
    const char* name;
    std::function<void(Package&)> make;
    const char* named;
  };
  const Fault faults[] = {
      {"display free index below the table", [](Package& p) { p.display.free_index = 0; },
       "display free index = 0"},
      {"display free index past the table",
       [](Package& p) { p.display.free_index = kDisplayFileCapacity + 2; }, "display free index"},
      {"vertex free index past the buffer",
       [](Package& p) { p.hidden.vertex_free_index = kVertexBufferSize + 2; }, "vertex free index"},
      {"split count at zero", [](Package& p) { p.hidden.split_count = 0; }, "split count"},
      {"polygon counter past the intensity list",
       [](Package& p) { p.fill.polygon_counter = kIntensityListSize + 2; }, "polygon counter"},
      {"a run past the stored commands",
       [](Package& p) { p.segments.segment_table[2] = {.start = 4, .size = 3}; },
       "segment 2 runs 4 + 3 past the 4 stored"},
      {"two runs sharing entries",
       [](Package& p) {
         // Growing segment 0 to three entries while segment 2 starts at entry 3 puts entry 3 in
         // both runs, the entry the expected message names.
         p.segments.segment_table[0].size = 3;
         p.segments.segment_table[2] = {.start = 3, .size = 2};
       },
       "two segments share entry 3"},
      {"an entry in no run", [](Package& p) { p.segments.segment_table[0].size = 3; },
       "the segments cover 3 of 4"},
      {"a run above the usable names",
       [](Package& p) { p.segments.segment_table[kVisibleRows + 1].size = 1; },
       "lies above the usable names"},
      {"a polygon's vertices past those stored", [](Package& p) { p.hidden.polygons[1].count = 4; },
       "polygon 1 has vertices 1 + 4 outside the 3 stored"},
      {"a polygon without vertices", [](Package& p) { p.hidden.polygons[1].count = 0; },
       "polygon 1 has vertices"},
      {"a link out of the table", [](Package& p) { p.hidden.polygons[1].back = 2; },
       "polygon 1 links to 0 and 2"},
  };
  // SCOPED_TRACE adds the fault's name to any failure inside this iteration, since all iterations
  // share one EXPECT line.
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    Fixture f;
    fault.make(f.pkg);
    EXPECT_THAT(fuzz::broken_invariant(f.pkg), HasSubstr(fault.named));
  }
}

// Uses the same change as "an entry in no run". check_invariants must abort the process rather
// than return, and its message must be prefixed with the operation name it was given.
TEST(PackageInvariantsDeathTest, ABrokenOneAbortsNamingTheCall) {
  Fixture f;
  f.pkg.segments.segment_table[0].size = 3;
  EXPECT_DEATH(fuzz::check_invariants(f.pkg, "some_operation"),
               "broken invariant after some_operation: the segments cover 3 of 4");
}

}  // namespace
}  // namespace moonshade
