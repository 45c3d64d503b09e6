// Test support for the output pipeline: a package prepared the way the
// initialisation prepares it (unit window and viewport, default camera,
// depth clipping off), and readers of what reached the display file.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "hosts/recording/recording.h"
#include "package/init.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade::fixture {

// The package as the initialisation leaves it: unit window and viewport,
// default camera, depth clipping, shading and hidden surfaces off.
inline void prepare_pipeline(Package& pkg, platform::Canvas& canvas) {
  init_package(pkg, canvas);
}

// What every caller does before a polygon: each stage waits for its first
// vertex.
inline void expect_polygon(Package& pkg) {
  await_new_polygon(pkg);
}

inline void route_at(Package& pkg, int op, double x, double y, double z = 0.0) {
  pkg.primitives.pen_x = x;
  pkg.primitives.pen_y = y;
  pkg.primitives.pen_z = z;
  route_command(pkg, op);
}

// A polygon from 0-based vertex lists, sent the way the scene sends one.
inline void polygon_at(Package& pkg, const std::vector<double>& xs, const std::vector<double>& ys,
                       const std::vector<double>& zs) {
  std::vector<double> x1{0.0}, y1{0.0}, z1{0.0};
  x1.insert(x1.end(), xs.begin(), xs.end());
  y1.insert(y1.end(), ys.begin(), ys.end());
  z1.insert(z1.end(), zs.begin(), zs.end());
  expect_polygon(pkg);
  polygon_abs_3d(pkg, x1.data(), y1.data(), z1.data(), static_cast<int>(xs.size()));
}

struct Entry {
  int op;
  double x, y;
};

// Display-file entries from index `from` up to free_index - 1.
inline std::vector<Entry> entries_from(const Package& pkg, int from) {
  std::vector<Entry> out;
  for (int i = from; i < pkg.display.free_index; ++i) {
    const Command c = fetch_command(pkg, i);
    out.push_back({c.op, c.x, c.y});
  }
  return out;
}

inline void expect_entries(const Package& pkg, int from, const std::vector<Entry>& expected) {
  const std::vector<Entry> got = entries_from(pkg, from);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "entry " << i);
    EXPECT_EQ(got[i].op, expected[i].op);
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-12);
  }
}

}  // namespace moonshade::fixture
