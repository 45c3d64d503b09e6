#include "platform/picture_size.h"

#include <algorithm>

namespace moonshade::platform {

bool PictureSize::fits() const {
  if (width <= 0 || height <= 0) return true;
  // Divided rather than multiplied, so that no product leaves the range.
  return width <= kMostPicturePixels && height <= kMostPicturePixels / width;
}

double PictureSize::megapixels() const {
  return static_cast<double>(std::max<std::int64_t>(width, 0)) *
         static_cast<double>(std::max<std::int64_t>(height, 0)) / 1e6;
}

double PictureSize::bytes() const {
  return megapixels() * 1e6 * kPictureBytesPerPixel;
}

PictureSize scaled_picture(int width, int height, int scale) {
  // Each side times the scale stays within 2^62.
  const std::int64_t factor = std::max(scale, 0);
  return {std::max(width, 0) * factor, std::max(height, 0) * factor};
}

}  // namespace moonshade::platform
