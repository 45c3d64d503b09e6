// User units to device pixels: where a point lands, and that every way of
// converting it lands it on the same pixel.
#include "platform/device_mapping.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace moonshade::platform {
namespace {

CanvasState scaled(float left, float top, float width, float height) {
  CanvasState state;
  state.left = left;
  state.top = top;
  state.width = width;
  state.height = height;
  return state;
}

// x from 0 to 200 and y from 100 down to 0 on a 400 x 50 picture: two
// pixels per unit across, half a pixel per unit down, y flipped.
TEST(DeviceMapping, OffsetFromTheOriginTimesPixelsPerUnit) {
  const DeviceMapping mapping(scaled(0, 100, 200, -100), 400, 50);
  EXPECT_EQ(mapping.x(0), 0.0);
  EXPECT_EQ(mapping.x(50), 100.0);
  EXPECT_EQ(mapping.y(100), 0.0);
  EXPECT_EQ(mapping.y(30), 35.0);
  EXPECT_EQ(mapping.y(-20), 60.0);
  // A radius is measured along x, whatever its sign.
  EXPECT_EQ(mapping.radius(10), 20.0);
  EXPECT_EQ(mapping.radius(-10), 20.0);
}

struct Scale {
  const char* name;
  float left, top, width, height;
  int image_width, image_height;
};

std::ostream& operator<<(std::ostream& out, const Scale& s) {
  return out << s.name;
}

class MappingLanes : public ::testing::TestWithParam<Scale> {};

// A span's ends (two x at once), a line's ends (x and y at once) and a
// single coordinate must land on the same pixel, or the fill's spans and the
// outlines would part by a pixel: every lane equals the one-value
// conversion bit for bit.
TEST_P(MappingLanes, PairsConvertExactlyAsSingleValues) {
  const Scale& s = GetParam();
  const DeviceMapping mapping(scaled(s.left, s.top, s.width, s.height), s.image_width,
                              s.image_height);
  const float values[] = {-1.0e6f,     -3.3333333f, -0.1f, 0.0f,      1.0f / 3.0f,
                          0.70710677f, 1.2345678f,  17.0f, 123.4567f, 9.87654e5f};
  for (float a : values) {
    for (float b : values) {
      const DeviceMapping::Pair point = mapping.point(a, b), xs = mapping.xs(a, b);
      EXPECT_EQ(point[0], mapping.x(a)) << a << ", " << b;
      EXPECT_EQ(point[1], mapping.y(b)) << a << ", " << b;
      EXPECT_EQ(xs[0], mapping.x(a)) << a << ", " << b;
      EXPECT_EQ(xs[1], mapping.x(b)) << a << ", " << b;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, MappingLanes,
    ::testing::Values(Scale{"unit_square_y_up", 0.0f, 1.0f, 1.0f, -1.0f, 1037, 777},
                      Scale{"centred_y_up", -1.3333334f, 1.0f, 2.6666667f, -2.0f, 1282, 961},
                      Scale{"offset_y_down", 12.5f, -7.25f, 300.3f, 155.7f, 640, 333},
                      Scale{"no_picture", -5.0f, 55.0f, 60.0f, -110.0f, 0, 0}),
    [](const ::testing::TestParamInfo<Scale>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
