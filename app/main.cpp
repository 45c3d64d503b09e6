// The program: the introduction window on the screen, the rest follows START.
#include <QApplication>

#include "app/moonshade_app.h"
#include "platform/qt/qt_host.h"

int main(int, char** argv) {
  // The program takes no command line: only the program's name reaches Qt.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QApplication::setApplicationName(QStringLiteral("moonshade"));
  QApplication::setApplicationDisplayName(QStringLiteral("Moonshade"));

  moonshade::platform::QtHost host;
  moonshade::MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  return application.exec();
}
