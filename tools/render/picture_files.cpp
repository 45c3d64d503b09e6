#include "tools/render/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace moonshade::render {

namespace {

// The reason in the words the system gave, starting in lower case as the
// rest of the line does.
std::string failure(const std::string& path, const QString& reason) {
  QString why = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
  why[0] = why[0].toLower();
  return "could not write " + path + ": " + why.toStdString();
}

// A file this run is about to write, as it was before: its contents, when
// it existed and could be read.
struct Former {
  bool existed = false;
  std::optional<QByteArray> contents;
};

Former former_state(const QString& path) {
  Former former;
  QFile file(path);
  former.existed = file.exists();
  if (former.existed && file.open(QIODevice::ReadOnly)) former.contents = file.readAll();
  return former;
}

// Puts a file written by this run back as it was: removed when it is new,
// its former contents otherwise (when they could be read).
void take_back(const QString& path, const Former& former) {
  if (!former.existed) {
    QFile::remove(path);
    return;
  }
  if (!former.contents) return;
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(*former.contents) == former.contents->size())
    file.commit();
}

}  // namespace

std::optional<std::string> write_pictures(const std::vector<PictureFile>& pictures) {
  // First every file's contents in a temporary file next to it; an error
  // here leaves every target as it was (the temporary files go with their
  // QSaveFile).
  std::vector<std::unique_ptr<QSaveFile>> files;
  std::vector<Former> formers;
  for (const PictureFile& picture : pictures) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.image.save(&buffer, picture.format.c_str()))
      return failure(picture.path, QStringLiteral("the picture could not be encoded as ") +
                                       QString::fromStdString(picture.format));
    const QString path = QString::fromStdString(picture.path);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly) || file->write(data) != data.size())
      return failure(picture.path, file->errorString());
    files.push_back(std::move(file));
    formers.push_back(former_state(path));
  }
  // Then each renamed into place.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]->commit()) continue;
    const std::optional<std::string> error = failure(pictures[i].path, files[i]->errorString());
    for (std::size_t done = 0; done < i; ++done)
      take_back(QString::fromStdString(pictures[done].path), formers[done]);
    return error;
  }
  return std::nullopt;
}

}  // namespace moonshade::render
