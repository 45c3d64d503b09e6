// The program: the introduction window on the screen, the rest follows START.
// `moonshade --classroom` opens the classroom view directly instead, on the
// setup the other options give.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/moonshade_app.h"
#include "hosts/qt/program_icon.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_language.h"

int main(int argc, char** argv) {
  const moonshade::ProgramOptions options =
      moonshade::parse_program_options(std::vector<std::string>(argv + 1, argv + argc));
  if (options.help) {
    std::cout << moonshade::program_usage();
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << "moonshade: " << options.error << '\n';
    return 2;
  }

  // The options are the program's own: only the program's name reaches Qt.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QApplication::setApplicationName(QStringLiteral("moonshade"));
  QApplication::setApplicationDisplayName(QStringLiteral("Moonshade"));
  // The desktop entry, which names the program in the menus and the task bar.
  QGuiApplication::setDesktopFileName(QStringLiteral(MOONSHADE_APP_ID));
  QApplication::setWindowIcon(moonshade::platform::program_icon());
  const moonshade::platform::QtLanguage language(options.language);

  moonshade::platform::QtHost host;
  moonshade::MoonshadeApp app(host);
  // The classroom view when the options ask for it, on their setup.
  app.open(moonshade::opening_pairs(options));
  return application.exec();
}
