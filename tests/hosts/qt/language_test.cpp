// The windows in the language the environment or --lang asks for: START and
// a change of the glossiness bar on the Qt platform, every text read back
// from the widgets, the message boxes and Qt's own menus and buttons. The
// program runs once under LANG=el_GR.UTF-8 (the Greek suites) and under
// LANG=C and LANG=en_US.UTF-8 (the English ones); see language_main.cpp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_language.h"

namespace moonshade {
namespace {

using platform::Language;
using platform::QtHost;
using platform::QtLanguage;

Language environment_language() {
  return platform::language_from_environment([](const char* name) { return std::getenv(name); });
}

// A session of the program: START, then the user drags the glossiness bar to 40; the message boxes'
// texts are kept.
struct Session {
  // Without `start` the introduction alone is up, as before START.
  explicit Session(std::optional<Language> requested, bool start = true) : language(requested) {
    host.set_message_box_handler([this](const std::string& text) { messages.push_back(text); });
    host.set_end_program_handler([] {});
    host.set_screen_size(QSize(1920, 1080));
    app.EISAGOGI_Form_Load();
    if (!start) return;
    host.start_button().click();
    QApplication::processEvents();
    platform::QtScrollBar& bar = host.glossiness();
    bar.setSliderDown(true);
    bar.setSliderPosition(40);
    bar.setSliderDown(false);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }

  // Every text the five windows show: captions, labels, buttons and the
  // busy notice.
  std::vector<std::string> window_texts() {
    std::vector<std::string> texts;
    for (platform::QtForm* form : {&host.intro_form(), &host.moon_form(), &host.panel_form(),
                                   &host.position_form(), &host.chart_form()}) {
      texts.push_back(form->Caption());
      for (const QLabel* label : form->widget().findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
      for (const QAbstractButton* button : form->widget().findChildren<QAbstractButton*>())
        texts.push_back(button->text().toStdString());
      for (const QLineEdit* line : form->widget().findChildren<QLineEdit*>())
        texts.push_back(line->text().toStdString());
    }
    return texts;
  }

  const QtLanguage language;
  QtHost host;
  MoonshadeApp app{host};
  std::vector<std::string> messages;
};

// A menu's or a button's text without its shortcut key marks and keys.
std::string shown(const QString& text) {
  return text.section('\t', 0, 0).remove('&').toStdString();
}

// The message box's button, as Qt names it in the language installed.
std::string ok_button_text() {
  QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
  return shown(box.button(QMessageBox::Ok)->text());
}

// The entries of a scroll bar's context menu, read while it is open.
std::vector<std::string> scroll_bar_menu(QWidget& bar) {
  std::vector<std::string> entries;
  QTimer::singleShot(0, [&entries] {
    QWidget* popup = QApplication::activePopupWidget();
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
      for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries.push_back(shown(action->text()));
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&bar, &event);
  return entries;
}

std::vector<std::string> line_menu(QLineEdit& line) {
  std::vector<std::string> entries;
  const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) entries.push_back(shown(action->text()));
  return entries;
}

// A word of two or more Latin letters: English left in a Greek window. (A
// lone letter names an axis.)
bool has_latin_word(const std::string& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  return QString::fromStdString(text).contains(word);
}

void expect_greek(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(has_latin_word(text)) << text;
  }
}

void expect_greek_reports(const std::vector<std::string>& messages) {
  static const QRegularExpression report(
      QStringLiteral("^ΜΕΓΙΣΤΗ ΕΝΤΑΣΗ ΑΝΑΚΛΩΜΕΝΟΥ ΦΩΤΟΣ= \\d+,\\d\\d$"));
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& text : messages)
    EXPECT_TRUE(QString::fromStdString(text).contains(report)) << text;
}

void expect_greek_windows(Session& run) {
  EXPECT_EQ(run.language.language(), Language::greek);
  expect_greek(run.window_texts());
  // The scholar as Greek schoolbooks name him.
  const std::string introduction = run.host.intro_label1().Caption();
  EXPECT_NE(introduction.find("του Αλχαζέν"), std::string::npos) << introduction;
  EXPECT_NE(introduction.find("Ο Αλχαζέν"), std::string::npos) << introduction;
  EXPECT_EQ(run.host.intro_form().Caption(), "ΕΙΣΑΓΩΓΗ");
  EXPECT_EQ(run.host.start_button().Caption(), "ΕΝΑΡΞΗ");
  // The read-outs with the decimal comma.
  EXPECT_EQ(run.host.panel_label1().Caption(), "Ένταση = 500,0");
  EXPECT_EQ(run.host.panel_label2().Caption(), "Στιλπνότητα=0,40");
  EXPECT_EQ(run.host.panel_label5().Caption(),
            "Γωνία της ευθείας Ήλιου - Σελήνης με τον άξονα x=2,00");
  expect_greek_reports(run.messages);
}

void expect_todays_english_windows(Session& run) {
  EXPECT_EQ(run.language.language(), Language::english);
  EXPECT_EQ(run.host.intro_form().Caption(), "INTRODUCTION");
  EXPECT_EQ(run.host.moon_form().Caption(), "MOON");
  EXPECT_EQ(run.host.panel_form().Caption(), "CONTROLS");
  EXPECT_EQ(run.host.position_form().Caption(), "Position of Sun, Moon and Earth");
  EXPECT_EQ(run.host.chart_form().Caption(), "Glossiness");
  EXPECT_EQ(run.host.start_button().Caption(), "START");
  EXPECT_EQ(run.host.end_button().Caption(), "END");
  EXPECT_EQ(run.host.intro_label1().Caption(),
            "This software examines Al Haytham's proof that the Moon's surface does not reflect "
            "the way a mirror reflects the light. Al Haytham proved that if that was the case "
            "then the Moon would have been almost invisible.");
  EXPECT_EQ(run.host.intro_label2().Caption(),
            "How the roughness of its surface decides how bright the Moon looks");
  EXPECT_EQ(run.host.busy_box().Text(), "Wait for calculations");
  EXPECT_EQ(run.host.panel_label1().Caption(), "Intensity = 500.0");
  EXPECT_EQ(run.host.panel_label2().Caption(), "Glossiness=0.40");
  EXPECT_EQ(run.host.panel_label5().Caption(), "Angle of the Sun - Moon line with the X-Axis=2.00");
  static const QRegularExpression report(
      QStringLiteral("^MAXIMUM INTENSITY OF REFLECTED LIGHT= \\d+\\.\\d\\d$"));
  ASSERT_EQ(run.messages.size(), 2u);
  for (const std::string& text : run.messages)
    EXPECT_TRUE(QString::fromStdString(text).contains(report)) << text;
  EXPECT_EQ(ok_button_text(), "OK");
}

// ------------------------------------------------------------ LANG=el_GR.UTF-8

class GreekEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(environment_language(), Language::greek) << "run under LANG=el_GR.UTF-8";
  }
};

TEST_F(GreekEnvironment, WindowsReadOutsAndReportsAreGreek) {
  Session run(std::nullopt);
  expect_greek_windows(run);
}

// The classroom view opened from the introduction: its title, every label,
// button and choice, and the read-outs and number boxes with the decimal
// comma. (The notice line is empty when the package has nothing to say.)
TEST_F(GreekEnvironment, ClassroomViewIsGreek) {
  Session run(std::nullopt, false);
  EXPECT_EQ(run.host.classroom_button().Caption(), "ΠΡΟΒΟΛΗ ΓΙΑ ΤΗΝ ΤΑΞΗ");
  run.host.classroom_button().click();
  QApplication::processEvents();
  platform::QtClassroomWindow& window = run.host.classroom_window();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Moonshade – προβολή για την τάξη");

  std::vector<std::string> texts;
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts.push_back(label->text().toStdString());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    texts.push_back(button->text().toStdString());
  for (const QComboBox* box : window.findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
  // The tooltips too, but for the keys and the file format, Latin on a
  // Greek keyboard and in a file's name as well.
  static const QRegularExpression keys_and_format(QStringLiteral("Ctrl\\+[A-Z]|PNG"));
  for (const QWidget* widget : window.findChildren<QWidget*>())
    if (!widget->toolTip().isEmpty())
      texts.push_back(QString(widget->toolTip()).remove(keys_and_format).toStdString());
  EXPECT_GT(texts.size(), 20u);
  expect_greek(texts);

  // The read-outs are broken into lines as wide as the window has room for:
  // the words compared whatever the breaks between them.
  static const QRegularExpression readout(
      QStringLiteral("^Μέγιστη ένταση ανακλώμενου φωτός: \\d+,\\d\\d "
                     "Μέση φωτεινότητα του δίσκου: \\d+,\\d % "
                     "Φωτισμένο μέρος του δίσκου: \\d+,\\d %"
                     // At the start both Moons have facets at the brightest grey.
                     "( Στο όριο: λιγότερο φως)?$"));
  for (const QLabel* label : {&window.readout_a(), &window.readout_b()}) {
    const QString words = label->text().simplified().replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(words.contains(readout)) << label->text().toStdString();
  }
  EXPECT_EQ(window.glossiness_a().box().text().toStdString(), "2,00");
  EXPECT_EQ(window.glossiness_b().box().text().toStdString(), "0,01");
  EXPECT_EQ(window.guide_switch().text().toStdString(), "Τι να προσέξετε");
}

TEST_F(GreekEnvironment, QtsOwnButtonAndMenusAreGreek) {
  Session run(std::nullopt);
  EXPECT_EQ(ok_button_text(), "Εντάξει");
  const std::vector<std::string> bar_menu = scroll_bar_menu(run.host.glossiness());
  EXPECT_EQ(bar_menu.size(), 7u);
  expect_greek(bar_menu);
  const std::vector<std::string> busy_menu = line_menu(run.host.busy_box());
  EXPECT_FALSE(busy_menu.empty());
  expect_greek(busy_menu);
  for (const platform::Text& text : platform::qt_texts_shown()) {
    const std::string greek = platform::translated(text);
    EXPECT_NE(greek, text.source) << text.context << " " << text.source;
    expect_greek({shown(QString::fromStdString(greek))});
  }
}

TEST_F(GreekEnvironment, LangEnSpeaksTodaysEnglishWithTheDecimalPoint) {
  Session run(Language::english);
  expect_todays_english_windows(run);
}

// ------------------------------------------------- LANG=C, LANG=en_US.UTF-8

class EnglishEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(environment_language(), Language::english) << "run under LANG=C or en_US.UTF-8";
  }
};

TEST_F(EnglishEnvironment, EveryTextIsTodaysEnglish) {
  Session run(std::nullopt);
  expect_todays_english_windows(run);
  const std::vector<std::string> bar_menu = scroll_bar_menu(run.host.glossiness());
  EXPECT_EQ(bar_menu.front(), "Scroll here");
}

TEST_F(EnglishEnvironment, LangElSpeaksGreekWithTheDecimalComma) {
  Session run(Language::greek);
  expect_greek_windows(run);
  EXPECT_EQ(ok_button_text(), "Εντάξει");
}

// After a language ends, the next run speaks the environment's again.
TEST_F(EnglishEnvironment, TheLanguageEndsWithItsRun) {
  { Session greek(Language::greek); }
  Session run(std::nullopt);
  expect_todays_english_windows(run);
}

}  // namespace
}  // namespace moonshade
