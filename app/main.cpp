// The program: the introduction window on the screen, the rest follows START.
// `moonshade --classroom` opens the classroom view directly instead.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/moonshade_app.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  bool classroom = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--classroom") == 0) {
      classroom = true;
    } else {
      std::cerr << "moonshade: unknown option " << argv[i] << "\nUsage: moonshade [--classroom]\n";
      return 2;
    }
  }
  // Only the program's name reaches Qt.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QApplication::setApplicationName(QStringLiteral("moonshade"));
  QApplication::setApplicationDisplayName(QStringLiteral("Moonshade"));

  moonshade::platform::QtHost host;
  moonshade::MoonshadeApp app(host);
  if (classroom)
    app.open_classroom(true);
  else
    app.EISAGOGI_Form_Load();
  return application.exec();
}
