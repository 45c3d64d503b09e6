#include "platform/qt/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdlib>
#include <iterator>

namespace moonshade::platform {

namespace {

constexpr Text kQtTexts[] = {
    // The message box's button, as Qt's own theme and the GNOME theme name it,
    // and the save dialog's other button.
    MOONSHADE_TEXT("QPlatformTheme", "OK"),
    MOONSHADE_TEXT("QGnomeTheme", "&OK"),
    MOONSHADE_TEXT("QPlatformTheme", "Cancel"),
    MOONSHADE_TEXT("QGnomeTheme", "&Cancel"),
    // A horizontal scroll bar's context menu.
    MOONSHADE_TEXT("QScrollBar", "Scroll here"),
    MOONSHADE_TEXT("QScrollBar", "Left edge"),
    MOONSHADE_TEXT("QScrollBar", "Right edge"),
    MOONSHADE_TEXT("QScrollBar", "Page left"),
    MOONSHADE_TEXT("QScrollBar", "Page right"),
    MOONSHADE_TEXT("QScrollBar", "Scroll left"),
    MOONSHADE_TEXT("QScrollBar", "Scroll right"),
    // The context menu of a read-only line, the busy notice.
    MOONSHADE_TEXT("QLineEdit", "&Copy"),
    MOONSHADE_TEXT("QLineEdit", "Select All"),
};

QLocale::Language qt_language(Language language) {
  return language == Language::greek ? QLocale::Greek : QLocale::English;
}

}  // namespace

std::string translated(const Text& text) {
  return QCoreApplication::translate(text.context, text.source).toStdString();
}

std::span<const Text> qt_texts_shown() {
  return kQtTexts;
}

QtLanguage::QtLanguage(std::optional<Language> requested)
    : language_(requested.value_or(
          language_from_environment([](const char* name) { return std::getenv(name); }))) {
  if (requested) {
    numbers_before_ = QLocale();
    const QLocale user = QLocale::system();
    QLocale::setDefault(
        user.language() == qt_language(language_) ? user : QLocale(qt_language(language_)));
  }
  if (language_ == Language::english) return;

  const QString code = QString::fromLatin1(language_code(language_));
  if (qt_catalogue_.load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    qt_installed_ = QCoreApplication::installTranslator(&qt_catalogue_);
  // Installed last, so asked first.
  if (own_catalogue_.load(QStringLiteral(":/i18n/moonshade_") + code + QStringLiteral(".qm")))
    own_installed_ = QCoreApplication::installTranslator(&own_catalogue_);
}

QtLanguage::~QtLanguage() {
  if (own_installed_) QCoreApplication::removeTranslator(&own_catalogue_);
  if (qt_installed_) QCoreApplication::removeTranslator(&qt_catalogue_);
  if (numbers_before_) QLocale::setDefault(*numbers_before_);
}

}  // namespace moonshade::platform
