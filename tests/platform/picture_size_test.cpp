// The size of a picture worked out before it is drawn, and the bound it is
// held to.
#include "platform/picture_size.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace moonshade::platform {
namespace {

struct SizeCase {
  const char* name;
  int width, height, scale;
  std::int64_t picture_width, picture_height;
  bool fits;
};

class PictureSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizes, AreTheScaledSidesAndFitUpToTheBound) {
  const SizeCase& c = GetParam();
  const PictureSize size = scaled_picture(c.width, c.height, c.scale);
  EXPECT_EQ(size.width, c.picture_width);
  EXPECT_EQ(size.height, c.picture_height);
  EXPECT_EQ(size.fits(), c.fits);
  EXPECT_DOUBLE_EQ(size.megapixels(), double(c.picture_width) * double(c.picture_height) / 1e6);
  EXPECT_DOUBLE_EQ(size.bytes(), size.megapixels() * 1e6 * kPictureBytesPerPixel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureSizes,
    ::testing::Values(
        SizeCase{"AScreen", 1920, 1080, 1, 1920, 1080, true},
        SizeCase{"ExactlyTheBound", 10000, 10000, 1, 10000, 10000, true},
        SizeCase{"OnePixelRowAbove", 10000, 10001, 1, 10000, 10001, false},
        SizeCase{"TheBoundAsOneRow", 100'000'000, 1, 1, 100'000'000, 1, true},
        SizeCase{"OneRowOneBeyond", 100'000'001, 1, 1, 100'000'001, 1, false},
        SizeCase{"ScaledToTheBound", 1250, 1000, 8, 10000, 8000, true},
        SizeCase{"ScaledBeyond", 1600, 1000, 8, 12800, 8000, false},
        SizeCase{"TheLargestMoonWindowAtEightTimes", 5325, 4260, 8, 42600, 34080, false},
        SizeCase{"SidesWhoseProductLeavesSixtyFourBits", INT_MAX, INT_MAX, INT_MAX,
                 std::int64_t{INT_MAX} * INT_MAX, std::int64_t{INT_MAX} * INT_MAX, false},
        SizeCase{"NoWidth", 0, 100'000'000, 8, 0, 800'000'000, true},
        SizeCase{"NegativeSidesAreEmpty", -5, 7, 2, 0, 14, true},
        SizeCase{"NoScale", 1920, 1080, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace moonshade::platform
