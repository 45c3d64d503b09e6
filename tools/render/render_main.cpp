// moonshade-render: runs the program's scene without a display and prints the
// message boxes' texts, or a JSON report, and writes pictures on request.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryFile>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/qt/qt_language.h"
#include "tools/render/picture_files.h"
#include "tools/render/render_options.h"
#include "tools/render/render_session.h"

namespace {

using moonshade::render::RenderOptions;

constexpr const char* kProgram = "moonshade-render: ";

QtMessageHandler default_message_handler = nullptr;

// The number format the environment asks for, the C locale when it names
// none; the first of LC_ALL, LC_NUMERIC and LANG that is set decides.
QLocale locale_from_environment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray name = qgetenv(variable);
    if (name.isEmpty()) continue;
    if (name == "C" || name == "POSIX" || name.startsWith("C.")) return QLocale::c();
    return QLocale(QString::fromLocal8Bit(name));
  }
  return QLocale::c();
}

// Describes the offscreen platform's one screen: the requested size at 96
// dpi (15 twips a pixel), and windows without frames, since no window
// manager draws any, so that each window's picture is the whole window. Qt
// reads the file while the application starts.
bool write_platform_config(QTemporaryFile& file, const RenderOptions& options) {
  if (!file.open()) return false;
  const QByteArray config =
      "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"render\", "
      "\"x\": 0, \"y\": 0, \"width\": " +
      QByteArray::number(options.screen_width) +
      ", \"height\": " + QByteArray::number(options.screen_height) +
      ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
  const bool written = file.write(config) == config.size() && file.flush();
  file.close();
  return written;
}

// Qt's own notices (the offscreen platform's missing features, a missing
// runtime folder) are not for the renderer's user; errors still show.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (default_message_handler)
    default_message_handler(type, context, text);
  else
    std::cerr << text.toStdString() << '\n';
}

// The pictures asked for, each in the format its suffix names (checked
// before the run).
std::vector<moonshade::render::PictureFile> pictures(const RenderOptions& options,
                                                     const moonshade::render::RenderOutput& out) {
  std::vector<moonshade::render::PictureFile> files;
  const std::pair<const std::string*, const QImage*> asked[] = {
      {&options.png, &out.moon_picture}, {&options.screen_png, &out.screen_picture}};
  for (const auto& [path, image] : asked)
    if (!path->empty())
      files.push_back({*path, moonshade::render::picture_format(*path).value_or("png"), *image});
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const moonshade::render::ParsedOptions parsed = moonshade::render::parse_options(args);
  const RenderOptions& options = parsed.options;
  if (options.help) {
    std::cout << moonshade::render::usage();
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << kProgram << parsed.error << '\n';
    return 2;
  }
  if (const auto error = moonshade::render::check_outputs(options)) {
    std::cerr << kProgram << *error << '\n';
    return 2;
  }

  // No display is needed: the offscreen platform, unless the caller names
  // another platform or gives the offscreen one options of their own.
  auto config = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/moonshade-render-XXXXXX.json"));
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    if (write_platform_config(*config, options))
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config->fileName()));
    else
      qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  default_message_handler = qInstallMessageHandler(quiet_qt_messages);
  // The options are the renderer's own: only the program's name reaches Qt.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  config.reset();  // read by now
  QApplication::setApplicationName(QStringLiteral("moonshade"));
  QApplication::setApplicationDisplayName(QStringLiteral("Moonshade"));
  QLocale::setDefault(locale_from_environment());
  // English unless a language is asked for: the environment does not choose.
  std::optional<moonshade::platform::QtLanguage> language;
  if (options.language) language.emplace(options.language);

  // Too large a picture is refused before anything is drawn.
  if (const auto error = moonshade::render::check_picture_sizes(options)) {
    std::cerr << kProgram << *error << '\n';
    return 2;
  }

  const moonshade::render::RenderOutput out = moonshade::render::run_render(options);

  if (const auto error = moonshade::render::write_pictures(pictures(options, out))) {
    std::cerr << kProgram << *error << '\n';
    return 2;
  }
  if (options.json || options.summary) {
    std::cout << QJsonDocument(out.report).toJson(QJsonDocument::Indented).toStdString();
  } else if (options.sweep || options.phase_curve) {
    std::cout << out.table;
    for (const std::string& text : out.messages) std::cerr << kProgram << text << '\n';
  } else {
    for (const std::string& text : out.messages) std::cout << text << '\n';
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
