#include "hosts/qt/qt_language.h"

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
    // Qt's own file dialog, where the desktop has no dialog of its own (Save
    // picture): its labels, buttons with their tooltips and the names screen
    // readers hear, the list's columns, its context menus and its questions.
    // The overwrite question's buttons are the message box's.
    MOONSHADE_TEXT("QFileDialog", "Look in:"),
    MOONSHADE_TEXT("QFileDialog", "File &name:"),
    MOONSHADE_TEXT("QFileDialog", "Files of type:"),
    MOONSHADE_TEXT("QFileDialog", "&Save"),
    MOONSHADE_TEXT("QFileDialog", "Back"),
    MOONSHADE_TEXT("QFileDialog", "Go back"),
    MOONSHADE_TEXT("QFileDialog", "Forward"),
    MOONSHADE_TEXT("QFileDialog", "Go forward"),
    MOONSHADE_TEXT("QFileDialog", "Parent Directory"),
    MOONSHADE_TEXT("QFileDialog", "Go to the parent directory"),
    MOONSHADE_TEXT("QFileDialog", "Create New Folder"),
    MOONSHADE_TEXT("QFileDialog", "Create a New Folder"),
    MOONSHADE_TEXT("QFileDialog", "List View"),
    MOONSHADE_TEXT("QFileDialog", "Change to list view mode"),
    MOONSHADE_TEXT("QFileDialog", "Detail View"),
    MOONSHADE_TEXT("QFileDialog", "Change to detail view mode"),
    MOONSHADE_TEXT("QFileDialog", "Sidebar"),
    MOONSHADE_TEXT("QFileDialog", "List of places and bookmarks"),
    MOONSHADE_TEXT("QFileDialog", "Files"),
    MOONSHADE_TEXT("QFileDialog", "Recent Places"),
    MOONSHADE_TEXT("QFileDialog", "&Rename"),
    MOONSHADE_TEXT("QFileDialog", "&Delete"),
    MOONSHADE_TEXT("QFileDialog", "Show &hidden files"),
    MOONSHADE_TEXT("QFileDialog", "&New Folder"),
    MOONSHADE_TEXT("QFileDialog", "New Folder"),
    // Before a column's name in the list header's menu ("Show Size").
    MOONSHADE_TEXT("QFileDialog", "Show "),
    MOONSHADE_TEXT("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    MOONSHADE_TEXT("QFileDialog",
                   "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    MOONSHADE_TEXT("QFileDialog",
                   "%1\nFile not found.\nPlease verify the correct file name was given."),
    MOONSHADE_TEXT("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    MOONSHADE_TEXT("QFileDialog", "Are you sure you want to delete '%1'?"),
    MOONSHADE_TEXT("QFileDialog", "Could not delete directory."),
    MOONSHADE_TEXT("QFileSystemModel", "Name"),
    MOONSHADE_TEXT("QFileSystemModel", "Size"),
    // Asked for with the note "All other platforms"; a catalogue entry
    // without a note answers it.
    MOONSHADE_TEXT("QFileSystemModel", "Type"),
    MOONSHADE_TEXT("QFileSystemModel", "Date Modified"),
    MOONSHADE_TEXT("QFileSystemModel", "Computer"),
    MOONSHADE_TEXT("QAbstractFileIconProvider", "Folder"),
    MOONSHADE_TEXT("QAbstractFileIconProvider", "Drive"),
    MOONSHADE_TEXT("QPlatformTheme", "&Yes"),
    MOONSHADE_TEXT("QPlatformTheme", "&No"),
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
