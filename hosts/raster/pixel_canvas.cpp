#include "hosts/raster/pixel_canvas.h"

#include <utility>

namespace moonshade::platform {

PixelCanvas::PixelCanvas(Colour background) : RasterCanvas(PixelOrder::kRgbaBytes, background) {}

PixelRows PixelCanvas::rows() {
  return {pixels_.data(), width(), height(), width()};
}

void PixelCanvas::resize(int width, int height) {
  if (width <= 0 || height <= 0 ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxPixels)
    width = height = 0;
  if (width == this->width() && height == this->height()) return;
  flush_run();
  // Zeroed, then filled by fill_rows's doubling copies: far quicker than a
  // fill loop in the browser, which runs code it has just met unoptimised.
  std::vector<std::uint32_t> fresh(static_cast<std::size_t>(width) * height);
  const PixelRows to{fresh.data(), width, height, width};
  fill_rows(to, background_pixel());
  copy_rows(rows(), to);
  pixels_ = std::move(fresh);
  picture_resized(width, height);
  note_drawn();
}

const std::uint32_t* PixelCanvas::pixels() {
  flush_run();
  return width() > 0 ? pixels_.data() : nullptr;
}

}  // namespace moonshade::platform
