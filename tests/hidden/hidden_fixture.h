// Shared helpers for the hidden-surface tests: feeding clipped polygons
// and reading back the polygons that reach the display file.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "hosts/recording/recording.h"
#include "package/operations.h"
#include "package/package.h"

namespace moonshade {

inline void PrintTo(const Command& c, std::ostream* os) {
  *os << "(" << c.op << ", " << c.x << ", " << c.y << ")";
}

}  // namespace moonshade

namespace moonshade::hidden_test {

struct Vertex {
  double x = 0.0, y = 0.0, z = 0.0;
  int op = 2;
};

// One polygon as found in the display file: its command's point and its
// vertices (op, x, y).
struct PaintedPolygon {
  double x = 0.0, y = 0.0;
  std::vector<Command> vertices;
};

class HiddenFixture : public ::testing::Test {
 protected:
  platform::RecordingMessages msgs;
  Package pkg{msgs};

  void SetUp() override {
    set_hidden_surface(pkg, true);
    pkg.fill.polygon_fill_on = true;
  }

  // The grey the shading recorded for the polygon just clipped, as the
  // pipeline hands it on.
  static int grey_index(const Package& p) {
    return p.shading.shading_on ? p.shading.last_record_index : 0;
  }

  // Hands a polygon to the table as the clipper would.
  void enter(const std::vector<Vertex>& vertices) {
    const int n = static_cast<int>(vertices.size());
    for (int i = 1; i <= n; ++i) {
      const Vertex& v = vertices[i - 1];
      pkg.clip.clipped[i].op = v.op;
      pkg.clip.clipped[i].x = v.x;
      pkg.clip.clipped[i].y = v.y;
      pkg.clip.clipped[i].z = v.z;
    }
    pkg.clip.clipped_vertex_count = n;
    enter_clipped_polygon(hidden_context(pkg), grey_index(pkg), pkg.clip.clipped, n);
  }

  std::vector<Command> display() const {
    std::vector<Command> out;
    for (int i = 1; i < pkg.display.free_index; ++i) {
      out.push_back(
          {pkg.display.commands[i].op, pkg.display.commands[i].x, pkg.display.commands[i].y});
    }
    return out;
  }

  // The polygons of the display file in order; attribute commands skipped.
  std::vector<PaintedPolygon> painted() const {
    std::vector<PaintedPolygon> out;
    const std::vector<Command> all = display();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].op < 3) continue;
      PaintedPolygon polygon{all[i].x, all[i].y, {}};
      for (int k = 1; k <= all[i].op && i + k < all.size(); ++k) {
        polygon.vertices.push_back(all[i + k]);
      }
      i += polygon.vertices.size();
      out.push_back(polygon);
    }
    return out;
  }
};

// Vertices as they would be painted: (op, x, y) in order.
inline std::vector<Command> as_painted(const std::vector<Vertex>& vertices) {
  std::vector<Command> out;
  for (const Vertex& v : vertices) out.push_back({v.op, v.x, v.y});
  return out;
}

// A square in the plane z = depth, counter-clockwise as seen by the viewer.
inline std::vector<Vertex> square(double x0, double y0, double side, double depth) {
  return {{x0, y0, depth},
          {x0 + side, y0, depth},
          {x0 + side, y0 + side, depth},
          {x0, y0 + side, depth}};
}

}  // namespace moonshade::hidden_test
