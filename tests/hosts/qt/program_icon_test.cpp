// The program's own icon, built into it: every size the windows may ask
// for, each a Moon lit from the right.
#include "hosts/qt/program_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

namespace moonshade::platform {
namespace {

TEST(ProgramIcon, HasEverySizeAndShowsTheMoonLitFromTheRight) {
  const QIcon icon = program_icon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Three quarters across the middle row is the sunlit half, a quarter
    // across the shadowed half; the corners lie outside the disc.
    const QColor lit = image.pixelColor(size * 3 / 4, size / 2);
    const QColor dark = image.pixelColor(size / 4, size / 2);
    EXPECT_GT(lit.lightness(), 150);
    EXPECT_LT(dark.lightness(), 90);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  }
}

}  // namespace
}  // namespace moonshade::platform
