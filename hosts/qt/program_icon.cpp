/*
 * Gathers every PNG file in the :/icons resource folder into one icon, each added at the pixel
 * size its header gives.
 */
#include "hosts/qt/program_icon.h"

#include <QDir>
#include <QImageReader>

namespace moonshade::platform {

QIcon program_icon() {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icons"));
  // Only files, not subfolders, are listed, in the order entryList sorts them by default.
  for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
    icon.addFile(folder.filePath(name), QImageReader(folder.filePath(name)).size());
  return icon;
}

}  // namespace moonshade::platform
