// How large a picture would be, worked out before it is drawn, and the
// largest picture the program draws for a file: a picture of many more
// pixels would hold gigabytes while it is drawn and written, for nothing a
// classroom, a slide or a handout can show.
#pragma once

#include <cstdint>

namespace moonshade::platform {

// The most pixels a picture may have: 100 megapixels (400 MB in memory),
// a picture twelve times the pixels of a 4K screen.
inline constexpr std::int64_t kMostPicturePixels = 100'000'000;
// What a pixel of a picture kept in memory takes: red, green, blue and a
// spare byte.
inline constexpr int kPictureBytesPerPixel = 4;

// A picture's size in pixels.
struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;

  // Within kMostPicturePixels (an empty picture too).
  bool fits() const;
  // Its pixels in millions, and its memory in bytes, as estimates to tell
  // the user (exact as long as they fit a double's 53 bits).
  double megapixels() const;
  double bytes() const;
};

// The picture of something `width` x `height` pixels drawn at `scale`
// picture pixels to a pixel in each direction; a side below 1 is empty.
PictureSize scaled_picture(int width, int height, int scale = 1);

}  // namespace moonshade::platform
