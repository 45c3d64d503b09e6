// Writing the renderer's pictures: all of them or none.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace moonshade::render {

struct PictureFile {
  std::string path;
  // The image format's name, as picture_format gives it.
  std::string format;
  QImage image;
};

// Writes every picture, each file whole or not at all (written next to it
// and renamed into place). When one cannot be written, the ones written
// before it are taken back: a new file is removed, a replaced one gets its
// former contents again. Returns the line saying which file could not be
// written and why, or nothing when all were written.
std::optional<std::string> write_pictures(const std::vector<PictureFile>& pictures);

}  // namespace moonshade::render
