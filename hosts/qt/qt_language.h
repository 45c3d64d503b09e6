// The language of the Qt windows: the program's catalogue and Qt's own for
// the language the user asks for, and the texts in it.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <optional>
#include <span>
#include <string>

#include "platform/language.h"
#include "platform/text.h"

namespace moonshade::platform {

// `text` in the language whose catalogues the application has, as UTF-8;
// its source when there is no translation of it.
std::string translated(const Text& text);

// Qt's own texts that the program's windows can show: the message box's
// buttons, the context menus of the scroll bars and of the busy notice, and
// the file dialog of Save picture.
// Qt ships no catalogue for some languages (Greek among them); the program's
// own catalogue translates these for them.
std::span<const Text> qt_texts_shown();

// While it lives, the application speaks one language: the program's own
// catalogue for it (built into the program) and Qt's (from Qt's translations
// folder, when Qt ships one) are installed, the program's asked first.
// English, the language of the texts, needs neither.
class QtLanguage {
 public:
  // The language asked for by name (the command line's --lang), else the one
  // the environment asks for. A language asked for by name also gives the
  // numbers its format (the user's own locale when that is of the same
  // language); otherwise numbers follow the user's locale. Needs a
  // QCoreApplication.
  explicit QtLanguage(std::optional<Language> requested);
  ~QtLanguage();
  QtLanguage(const QtLanguage&) = delete;
  QtLanguage& operator=(const QtLanguage&) = delete;

  Language language() const { return language_; }

 private:
  Language language_;
  QTranslator qt_catalogue_;
  QTranslator own_catalogue_;
  bool qt_installed_ = false;
  bool own_installed_ = false;
  std::optional<QLocale> numbers_before_;  // restored at the end
};

}  // namespace moonshade::platform
