// The language tests run in the locale that a --locale=NAME argument names:
// LANG=NAME, with no other variable that chooses a language or a number
// format, set before Qt starts. Offscreen unless a platform is named in the
// environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--locale=")) continue;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"}) unsetenv(name);
    setenv("LANG", argv[i] + arg.find('=') + 1, 1);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
