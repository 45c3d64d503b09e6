// moonshade-render run as a separate program: its printed texts, its JSON
// report against the same scene run here on the recording platform, the
// layout for a given screen, its pictures and its handling of bad input.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

namespace moonshade {
namespace {

// An exit_code of -1 marks a run that did not end normally, a crash or a kill after the timeout,
// as render sets it.
struct Outcome {
  int exit_code = -1;
  QString out;
  QString err;
};

// Runs the renderer with no platform or locale chosen by the environment,
// unless `env` sets one, in the folder `cwd` (the test's own when empty).
Outcome render(const QStringList& args, const QStringList& env = {}, const QString& cwd = {}) {
  // Starts from the test's own environment and removes the platform and locale variables, so the
  // renderer's output does not depend on the machine running the tests.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
    environment.remove(QString::fromLatin1(name));
  // Each setting is split at its first '='; section('=', 1) runs to the end, so a value that
  // itself holds '=' is kept whole. These are applied after the removals, so a case can put back a
  // locale it needs.
  for (const QString& setting : env)
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!cwd.isEmpty()) process.setWorkingDirectory(cwd);
  // The renderer's path comes from the MOONSHADE_RENDER macro, set when the test is built.
  process.start(QStringLiteral(MOONSHADE_RENDER), args);
  // A run is given two minutes. A hung renderer is killed, which makes the exit status a crash and
  // so exit_code -1 below.
  if (!process.waitForFinished(120000)) process.kill();
  Outcome run;
  // exitCode only means something after a normal exit, so any other ending is folded into -1,
  // which no test expects.
  run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Splits at newlines and drops the single empty piece a trailing newline leaves. "a\nb\n" gives
// two lines, and empty output gives an empty list rather than one empty line.
QStringList lines(const QString& text) {
  QStringList all = text.split('\n');
  if (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
  return all;
}

// Appends --json and expects status 0 and a JSON object. These are EXPECTs, not ASSERTs, so on bad
// output the caller still gets an object: the empty one QJsonDocument returns, whose missing keys
// then fail the caller's own checks.
QJsonObject json_report(const QStringList& args) {
  const Outcome run = render(QStringList(args) << "--json");
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(run.out.toUtf8(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_TRUE(doc.isObject());
  return doc.object();
}

// A bar change after START.
struct Step {
  // One of "intensity", "glossiness" or "angle", as bar_index reads it; any other name is taken as
  // the angle.
  const char* control;
  int value;
};

struct Scenario {
  const char* name;
  // Replay turns these pixels into twips at 15 a pixel; args passes them as WIDTHxHEIGHT.
  int screen_w, screen_h;  // pixels
  int intensity, glossiness, angle;
  std::vector<Step> steps;

  // Builds the renderer's command line in the order the scene is played. Each step becomes a
  // "--then CONTROL=VALUE" pair, so {"glossiness", 40} adds "--then glossiness=40".
  QStringList args() const {
    QStringList list{"--screen",     QStringLiteral("%1x%2").arg(screen_w).arg(screen_h),
                     "--intensity",  QString::number(intensity),
                     "--glossiness", QString::number(glossiness),
                     "--angle",      QString::number(angle)};
    for (const Step& step : steps)
      list << "--then" << QStringLiteral("%1=%2").arg(step.control).arg(step.value);
    return list;
  }
};

// gtest calls PrintTo to show a parameter, so a failing scenario is reported as the command line
// that reproduces it.
void PrintTo(const Scenario& scenario, std::ostream* os) {
  *os << scenario.args().join(' ').toStdString();
}

// The same scene in this process on the recording platform, 15 twips a
// pixel. The Moon canvas's log is cleared before the last action that
// changes anything, so it holds the last refresh only.
class Replay {
 public:
  // The host is sized in twips, 15 to a pixel, so a 1920x1080 screen becomes 28800 by 16200.
  explicit Replay(const Scenario& s) : host(s.screen_w * 15, s.screen_h * 15) {
    // The form is loaded before the bars get their starting values through Value, and only then is
    // START clicked, matching the renderer's own order.
    app.EISAGOGI_Form_Load();
    host.apostash.Value(s.intensity);
    host.glossiness.Value(s.glossiness);
    host.zthesis.Value(s.angle);
    // Finds the last step that changes a bar; a step setting a bar to the value it already has
    // does not count. For SameValueTwiceThenAngle the bars start at {80, 0, -70}: step 0 sets
    // intensity to 10 (a change, 0), step 1 sets it to 10 again (no change), and step 2 sets the
    // angle to 70 (a change, 2).
    std::size_t last_change = s.steps.size();  // none: START is the last
    int bars[3] = {s.intensity, s.glossiness, s.angle};
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
      int& bar = bars[bar_index(s.steps[i].control)];
      if (bar != s.steps[i].value) last_change = i;
      bar = s.steps[i].value;
    }
    // When no step changes anything, START is the last change, so the log is cleared just before
    // the click.
    if (last_change == s.steps.size()) host.moon.recording().clear_log();
    host.start.click();
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
      // Clearing right before the last changing step leaves only that step's drawing, plus any
      // later steps that change nothing, as the report's spans describe.
      if (i == last_change) host.moon.recording().clear_log();
      // The steps go through user_sets after START, while the starting values went through Value
      // before it.
      scroll_bar(s.steps[i].control).user_sets(s.steps[i].value);
    }
  }

  // host is declared before app because app is built from it in its member initializer, and
  // members are built in declaration order.
  platform::RecordingHost host;
  MoonshadeApp app{host};

 private:
  // Any control other than "intensity" or "glossiness" maps to 2, the angle bar, so an unknown
  // name in a scenario is silently treated as the angle.
  static int bar_index(const std::string& control) {
    return control == "intensity" ? 0 : control == "glossiness" ? 1 : 2;
  }
  // Maps a step's control name to the host's scroll bar through the same index used for the bars
  // array.
  platform::RecordingScrollBar& scroll_bar(const std::string& control) {
    switch (bar_index(control)) {
      case 0:
        return host.apostash;
      case 1:
        return host.glossiness;
      default:
        return host.zthesis;
    }
  }
};

// With no options the renderer must print exactly one line, that line must begin with the
// maximum-intensity text, and it must equal the single text the recording host collected for the
// same defaults.
TEST(Render, DefaultRunPrintsTheOneMaximumReport) {
  const Outcome run = render({});
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QStringList printed = lines(run.out);
  ASSERT_EQ(printed.size(), 1);
  EXPECT_TRUE(printed[0].startsWith("MAXIMUM INTENSITY OF REFLECTED LIGHT= "));

  // 50, 5 and 2 are the default bars, the same ones the settings test expects.
  Replay replay({"Default", 1920, 1080, 50, 5, 2, {}});
  ASSERT_EQ(replay.host.texts.size(), 1u);
  EXPECT_EQ(printed[0].toStdString(), replay.host.texts[0]);
}

class ReportAgrees : public ::testing::TestWithParam<Scenario> {};

// Runs the scenario twice, once in the renderer with --json and once here with Replay. Every part
// of the report is then compared with the package and canvas state the in-process run leaves
// behind.
TEST_P(ReportAgrees, WithThePackageStateOfTheSameRun) {
  const Scenario& scenario = GetParam();
  const QJsonObject json = json_report(scenario.args());
  Replay replay(scenario);
  const Package& pkg = replay.app.pkg;

  QStringList messages;
  for (const std::string& text : replay.host.texts) messages << QString::fromStdString(text);
  // Messages must agree in order, not merely as a set.
  EXPECT_EQ(json["messages"].toVariant().toStringList(), messages);

  // ASSERT, not EXPECT, because the loop below indexes the intensities array up to this counter.
  ASSERT_EQ(json["polygon_counter"].toInt(), pkg.fill.polygon_counter);
  const QJsonArray intensities = json["intensities"].toArray();
  ASSERT_EQ(intensities.size(), pkg.fill.polygon_counter);
  double maximum = 0;
  // intensity_at counts from 1 while the JSON array counts from 0, hence i - 1.
  for (int i = 1; i <= pkg.fill.polygon_counter; ++i) {
    EXPECT_EQ(intensities[i - 1].toDouble(), intensity_at(pkg, i)) << "entry " << i;
    maximum = std::max(maximum, intensity_at(pkg, i));
  }
  EXPECT_EQ(json["maximum_intensity"].toDouble(-1), maximum);

  const QJsonArray display_file = json["display_file"].toArray();
  // free_index is the next unused slot and the entries run from 1, so there are free_index - 1
  // stored commands.
  ASSERT_EQ(display_file.size(), pkg.display.free_index - 1);
  for (int n = 1; n < pkg.display.free_index; ++n) {
    const QJsonArray entry = display_file[n - 1].toArray();
    const Command c = fetch_command(pkg, n);
    ASSERT_EQ(entry.size(), 3);
    EXPECT_EQ(entry[0].toInt(), c.op) << "entry " << n;
    EXPECT_EQ(entry[1].toDouble(), c.x) << "entry " << n;
    EXPECT_EQ(entry[2].toDouble(), c.y) << "entry " << n;
  }

  const QJsonArray segments = json["segments"].toArray();
  // The table holds segment 0 as well as segments 1 to segment_count, hence segment_count + 1
  // rows.
  ASSERT_EQ(segments.size(), pkg.segments.segment_count + 1);
  for (int s = 0; s <= pkg.segments.segment_count; ++s) {
    const QJsonArray row = segments[s].toArray();
    EXPECT_EQ(row[0].toInt(), pkg.segments.segment_table[s].start) << "segment " << s;
    EXPECT_EQ(row[1].toInt(), pkg.segments.segment_table[s].size) << "segment " << s;
    EXPECT_EQ(row[2].toBool(), pkg.segments.visible[s]) << "segment " << s;
  }
  // Between events segment 1 holds the Moon and segment 2 is free.
  EXPECT_GT(segments[1].toArray()[1].toInt(), 0);
  // Segment 1 must be visible as well as non-empty.
  EXPECT_TRUE(segments[1].toArray()[2].toBool());
  EXPECT_EQ(segments[2].toArray()[1].toInt(), 0);

  // The Moon canvas's scale is compared exactly, with no tolerance, since both runs should reach
  // the same numbers.
  platform::RecordingCanvas& moon = replay.host.moon.recording();
  const QJsonArray scale = json["moon_scale"].toArray();
  ASSERT_EQ(scale.size(), 4);
  EXPECT_EQ(scale[0].toDouble(), moon.ScaleLeft());
  EXPECT_EQ(scale[1].toDouble(), moon.ScaleTop());
  EXPECT_EQ(scale[2].toDouble(), moon.ScaleWidth());
  EXPECT_EQ(scale[3].toDouble(), moon.ScaleHeight());

  const QJsonObject labels = json["labels"].toObject();
  EXPECT_EQ(labels["Label1"].toString().toStdString(), replay.host.label1.Caption());
  EXPECT_EQ(labels["Label2"].toString().toStdString(), replay.host.label2.Caption());
  EXPECT_EQ(labels["Label5"].toString().toStdString(), replay.host.label5.Caption());

  // The Moon canvas's Line calls are split by argument count. Four-argument calls are counted as
  // outline lines; five-argument ones become spans in the report's order: the row coordinate, the
  // two x ends, and the colour divided by RGB(1, 1, 1) as the grey level.
  std::vector<std::vector<double>> spans;
  int outline_lines = 0;
  for (const platform::CanvasCall& call : moon.calls_named("Line")) {
    if (call.args.size() == 4) ++outline_lines;
    if (call.args.size() == 5)
      spans.push_back({call.args[1], call.args[0], call.args[2],
                       call.args[4] / static_cast<double>(platform::RGB(1, 1, 1))});
  }
  // Without at least one span the comparison below would pass with nothing compared.
  ASSERT_FALSE(spans.empty());
  EXPECT_EQ(json["outline_lines"].toInt(), outline_lines);
  const QJsonArray json_spans = json["spans"].toArray();
  // The cast is needed because QJsonArray sizes are qsizetype while the vector's size is
  // std::size_t.
  ASSERT_EQ(json_spans.size(), static_cast<qsizetype>(spans.size()));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const QJsonArray span = json_spans[static_cast<qsizetype>(i)].toArray();
    ASSERT_EQ(span.size(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(span[k].toDouble(), spans[i][k]) << "span " << i;
  }
}

// Each scenario is named for its test; args and PrintTo show it as a command line.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ReportAgrees,
    ::testing::Values(Scenario{"GlossinessChanged", 1920, 1080, 50, 5, 2, {{"glossiness", 40}}},
                      // A move to the value the bar already has changes nothing.
                      Scenario{"SameValueTwiceThenAngle",
                               1024,
                               768,
                               80,
                               0,
                               -70,
                               {{"intensity", 10}, {"intensity", 10}, {"angle", 70}}},
                      Scenario{"StartOnly", 800, 600, 100, 200, 30, {}},
                      // Hundreds of the fill's lines to a pixel row of the Moon
                      // window: both platforms draw the same few of them.
                      Scenario{"NarrowTallScreen", 1, 8192, 50, 5, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An 800x600 screen is 12000 by 9000 twips, and the four windows tile it exactly: 5850 + 6150 =
// 12000 across, and 4680 + 4320 = 9000 down.
TEST(Render, EightHundredBySixHundredScreenGivesItsLayout) {
  const QJsonObject json = json_report({"--screen", "800x600"});
  const QJsonObject windows = json["windows"].toObject();
  struct Want {
    const char* name;
    int left, top, width, height;
  };
  for (const Want& want :
       {Want{"polygoniki", 0, 0, 5850, 4680}, Want{"rithmisi", 5850, 0, 6150, 4680},
        Want{"positioning", 0, 4680, 5850, 4320}, Want{"glossichart", 5850, 4680, 6150, 4320}}) {
    SCOPED_TRACE(want.name);
    const QJsonArray r = windows[want.name].toArray();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].toInt(), want.left);
    EXPECT_EQ(r[1].toInt(), want.top);
    EXPECT_EQ(r[2].toInt(), want.width);
    EXPECT_EQ(r[3].toInt(), want.height);
  }
  const QJsonArray scale = json["moon_scale"].toArray();
  ASSERT_EQ(scale.size(), 4);
  // The left edge is minus half the width (-233.33 for 466.67), and the top is half the negative
  // height (175 for -350). The Moon window's origin is therefore at its centre, with y growing
  // upward.
  EXPECT_NEAR(scale[0].toDouble(), -233.33, 0.01);
  EXPECT_NEAR(scale[1].toDouble(), 175.0, 0.01);
  EXPECT_NEAR(scale[2].toDouble(), 466.67, 0.01);
  EXPECT_NEAR(scale[3].toDouble(), -350.0, 0.01);
}

// Each test gets its own QTemporaryDir, removed with everything in it when the test ends.
class Pictures : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST_F(Pictures, MoonPictureHasTheWindowsSizeAndTheDiscIsPainted) {
  // A single option changes the scene, so the picture and the JSON report below come from the same
  // scene.
  const QStringList args{"--glossiness", "120", "--png", path("moon.png")};
  const Outcome run = render(args);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QImage moon(path("moon.png"), "PNG");
  ASSERT_FALSE(moon.isNull());
  const QJsonObject json = json_report({"--glossiness", "120"});
  const QJsonArray window = json["windows"].toObject()["polygoniki"].toArray();
  // The picture's pixels times 15 equal the Moon window's twips, so the picture is drawn at one
  // pixel per 15 twips.
  EXPECT_EQ(moon.width() * 15, window[2].toInt());
  EXPECT_EQ(moon.height() * 15, window[3].toInt());

  // The top-left corner is outside the disc; the middle of every span the
  // fill drew is painted.
  const QRgb background = moon.pixel(0, 0);
  const QJsonArray scale = json["moon_scale"].toArray();
  const QJsonArray spans = json["spans"].toArray();
  ASSERT_FALSE(spans.isEmpty());
  int painted = 0;
  for (const QJsonValue& value : spans) {
    const QJsonArray span = value.toArray();
    // A span's middle is mapped into the picture through the Moon scale. col = (x - left) / width
    // * picture width, so x = 0 with left -233.33 and width 466.67 lands on the middle column.
    // With the negative height, the top coordinate maps to row 0 and the bottom to the last row.
    const double x = (span[1].toDouble() + span[2].toDouble()) / 2;
    const int col = int((x - scale[0].toDouble()) / scale[2].toDouble() * moon.width());
    const int row =
        int((span[0].toDouble() - scale[1].toDouble()) / scale[3].toDouble() * moon.height());
    // ASSERT, so a middle mapped outside the picture stops the test before pixel() is called with
    // it.
    ASSERT_TRUE(moon.valid(col, row)) << col << "," << row;
    if (moon.pixel(col, row) != background) ++painted;
  }
  // Every span's middle must differ from the corner's colour, not just most of them.
  EXPECT_EQ(painted, spans.size());
}

// The Moon window sits at the screen's top-left, as the 800x600 layout shows for polygoniki.
// Cropping the screen picture to the Moon picture's size must therefore give exactly the Moon
// picture. The conversion makes the two images comparable even if the two files load in different
// pixel formats.
TEST_F(Pictures, ScreenPictureShowsTheMoonWindowAtItsPlace) {
  const Outcome run = render({"--screen", "1024x768", "--then", "angle=-30", "--png",
                              path("moon.png"), "--screen-png", path("screen.png")});
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QImage screen(path("screen.png"), "PNG");
  const QImage moon(path("moon.png"), "PNG");
  ASSERT_EQ(screen.size(), QSize(1024, 768));
  ASSERT_FALSE(moon.isNull());
  EXPECT_EQ(screen.copy(QRect(QPoint(0, 0), moon.size())).convertToFormat(moon.format()), moon);
  // The lower row holds the white charts.
  EXPECT_EQ(screen.pixel(2, 766), qRgb(255, 255, 255));
}

// The classroom view puts two Moons side by side, one at glossiness 150 and the other at 0, seen
// close up.
TEST_F(Pictures, ClassroomViewHasTheScreensSizeAndEachMoonsReadouts) {
  // Close up, as the MOON window sees the Moon.
  const QStringList view{"--view", "classroom",      "--screen", "1366x768",    "--a-glossiness",
                         "150",    "--b-glossiness", "0",        "--seen-from", "close-up"};
  const Outcome run = render(QStringList(view) << "--png" << path("classroom.png"));
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(path("classroom.png"), "PNG").size(), QSize(1366, 768));
  // The plain output starts with Moon A's heading and its maximum.
  EXPECT_TRUE(run.out.startsWith("Moon A\nMaximum reflected intensity: ")) << run.out.toStdString();

  const QJsonObject json = json_report(view);
  EXPECT_EQ(json["view"].toString(), "classroom");
  const QJsonObject a = json["moons"].toObject()["a"].toObject();
  const QJsonObject b = json["moons"].toObject()["b"].toObject();
  // Reads one setting's bar from a Moon's report; -1 comes back when any key on the way is
  // missing, so an absent setting fails rather than reading as 0.
  const auto bar = [](const QJsonObject& moon, const char* name) {
    return moon["settings"].toObject()[name].toObject()["bar"].toInt(-1);
  };
  EXPECT_EQ(bar(a, "glossiness"), 150);
  EXPECT_EQ(bar(b, "glossiness"), 0);
  // Both share the light, at the classroom's own default intensity.
  for (const QJsonObject& moon : {a, b}) {
    // Neither Moon was given an intensity or an angle, so both show the classroom's own defaults.
    EXPECT_EQ(bar(moon, "intensity"), 10);
    EXPECT_EQ(bar(moon, "angle"), 2);
  }
  EXPECT_GT(a["mean_brightness"].toDouble(), b["mean_brightness"].toDouble());
  EXPECT_GT(a["lit_share"].toDouble(), 0.0);
  // Moon B reports the maximum the MOON window reports for the same bars.
  const QJsonObject classic = json_report({"--intensity", "10", "--glossiness", "0"});
  EXPECT_EQ(b["maximum_intensity"].toDouble(), classic["maximum_intensity"].toDouble());
}

// Each classroom preset by its name sets what its button sets, and each
// Moon's report says whether some facet is at the brightest grey.
TEST(Render, ClassroomPresetsSetWhatTheirButtonsSet) {
  // Reads one setting's bar from a Moon's report; -1 comes back when any key on the way is
  // missing.
  const auto bar = [](const QJsonObject& moon, const char* name) {
    return moon["settings"].toObject()[name].toObject()["bar"].toInt(-1);
  };
  struct Expected {
    const char* name;
    const char* bar;
    bool moon_b;
    int value;
  };
  // Every run also passes --b-glossiness 40 and --intensity 70, so each expected value differs
  // from what the options alone would give, and a preset that did nothing would fail. full-moon is
  // listed twice because it sets intensity on Moon A and the angle on Moon B.
  for (const Expected& e :
       {Expected{"mirror", "glossiness", true, 0}, Expected{"polished", "glossiness", true, 1},
        Expected{"rough", "glossiness", true, 200}, Expected{"low-light", "intensity", false, 10},
        Expected{"full-moon", "intensity", false, 15}, Expected{"full-moon", "angle", true, 85}}) {
    const QJsonObject json =
        json_report({"--view", "classroom", "--screen", "1024x768", "--b-glossiness", "40",
                     "--intensity", "70", "--preset", e.name});
    const QJsonObject moons = json["moons"].toObject();
    EXPECT_EQ(bar(moons[e.moon_b ? "b" : "a"].toObject(), e.bar), e.value) << e.name;
    // Whatever the preset, both Moons' reports must carry clipped as a JSON bool.
    for (const char* moon : {"a", "b"})
      EXPECT_TRUE(moons[moon].toObject()["clipped"].isBool()) << e.name << " " << moon;
  }
  // A bright light on a rough Moon reaches the ceiling; the mirror beside
  // it does not.
  const QJsonObject bright = json_report(
      {"--view", "classroom", "--screen", "1024x768", "--intensity", "30", "--preset", "mirror"});
  // Moon A, rough under intensity 30, must report clipped, while Moon B under the mirror preset
  // must not.
  EXPECT_TRUE(bright["moons"].toObject()["a"].toObject()["clipped"].toBool());
  EXPECT_FALSE(bright["moons"].toObject()["b"].toObject()["clipped"].toBool());
}

// The sweep says of each glossiness whether some facet is at the brightest
// grey, as its last CSV column (after the reference's) and in its report;
// only a point whose maximum is the brightest grey can be.
TEST(Render, SweepSaysWhereTheDiscReachesTheBrightestGrey) {
  // The same sweep is run three ways: as a CSV table with --law matte, as a JSON report, and as
  // the plain table.
  const QStringList args{"--sweep", "--intensity", "30", "--angle", "2"};
  // --law matte adds the matte_mean_brightness column before clipped, giving six columns.
  const Outcome csv = render(QStringList(args) << "--law"
                                               << "matte");
  ASSERT_EQ(csv.exit_code, 0) << csv.err.toStdString();
  const QStringList rows = lines(csv.out);
  // 202 rows: a header and 201 points, one for each glossiness the JSON report lists.
  ASSERT_EQ(rows.size(), 202);
  EXPECT_EQ(rows[0], "glossiness,mean_brightness,lit_share,maximum,matte_mean_brightness,clipped");
  const QJsonArray points = json_report(args)["sweep"].toObject()["points"].toArray();
  ASSERT_EQ(points.size(), 201);
  int clipped = 0;
  for (qsizetype i = 0; i < points.size(); ++i) {
    const QJsonObject p = points[i].toObject();
    ASSERT_TRUE(p["clipped"].isBool());
    const QStringList columns = rows[i + 1].split(',');
    ASSERT_EQ(columns.size(), 6);
    // Each row's last column is "1" or "0" and must match the report's clipped for the same point;
    // rows are offset by one for the header.
    EXPECT_EQ(columns.last(), p["clipped"].toBool() ? "1" : "0") << i;
    if (p["clipped"].toBool()) {
      ++clipped;
      // A clipped point must have a maximum of at least 240.
      EXPECT_GE(p["maximum_intensity"].toDouble(), 240.0) << i;
    }
  }
  // The mirror keeps the light away; the rough surfaces reach the ceiling.
  EXPECT_FALSE(points[0].toObject()["clipped"].toBool());
  EXPECT_TRUE(points[200].toObject()["clipped"].toBool());
  EXPECT_GT(clipped, 0);
  // Without --law the table has only five columns, ending at clipped.
  const QStringList plain = lines(render(args).out);
  EXPECT_EQ(plain[0], "glossiness,mean_brightness,lit_share,maximum,clipped");
}

// The layout the classroom report gives: every part inside the picture,
// text a room can read, no two texts on each other, in each arrangement,
// language and scale.
struct ClassroomCase {
  const char* name;
  QStringList args;
  QSize picture;
  // The least share of the shorter side a Moon's picture takes.
  double moon_share;
};

class ClassroomLayout : public ::testing::TestWithParam<ClassroomCase> {
 protected:
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Reads a layout rect given as [x, y, width, height], in that order.
QRectF rect_of(const QJsonValue& value) {
  const QJsonArray r = value.toArray();
  return {r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()};
}

// Checks the classroom layout the JSON report gives: every element inside the picture, a font
// large enough, no two texts overlapping, the Moons square and large enough, and the expected
// element names present.
TEST_P(ClassroomLayout, EveryPartFitsAndTextIsReadable) {
  const ClassroomCase& c = GetParam();
  const QJsonObject json = json_report(QStringList{"--view", "classroom"} << c.args);
  const QJsonArray layout = json["layout"].toArray();
  ASSERT_FALSE(layout.isEmpty());
  // c.picture already includes any --png-scale, so the layout is in the picture's own pixels.
  const QRectF picture(QPointF(0, 0), QSizeF(c.picture));
  // Fonts are measured against the shorter side: on a 1024x768 screen side is 768, so text must be
  // at least 15.36 px.
  const double side = std::min(c.picture.width(), c.picture.height());
  std::vector<std::pair<QString, QRectF>> inks;
  std::set<QString> names;
  for (const QJsonValue& v : layout) {
    const QJsonObject e = v.toObject();
    const QString name = e["name"].toString();
    SCOPED_TRACE(name.toStdString());
    names.insert(name);
    const QRectF r = rect_of(e["rect"]);
    // Half a pixel of slack on each side lets a rect rounded to the picture's edge still count as
    // inside.
    EXPECT_TRUE(picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r));
    const QString kind = e["kind"].toString();
    EXPECT_TRUE(kind == "text" || kind == "picture" || kind == "control" || kind == "chart");
    if (kind != "picture") {
      EXPECT_GE(e["font_px"].toDouble(), 0.02 * side);
    }
    // Only text elements take part in the overlap check, using their ink rects rather than their
    // layout rects.
    if (kind == "text") inks.emplace_back(name, rect_of(e["ink"]));
    if (name == "moon-a" || name == "moon-b") {
      EXPECT_GE(r.width(), c.moon_share * side);
      // A Moon's picture must be square as well as wide enough.
      EXPECT_DOUBLE_EQ(r.width(), r.height());
    }
  }
  // Every pair of texts is checked. One of each pair is shrunk half a pixel on every side, so inks
  // that only touch at an edge are not counted as overlapping.
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j)
      EXPECT_FALSE(inks[i].second.adjusted(0.5, 0.5, -0.5, -0.5).intersects(inks[j].second))
          << inks[i].first.toStdString() << " on " << inks[j].first.toStdString();
  // These four parts must be present in every case, including moons-only.
  for (const char* name : {"moon-a", "moon-b", "readout-a", "readout-b"})
    EXPECT_TRUE(names.count(name)) << name;
  const bool moons_only = c.args.contains("moons-only");
  // The intensity setting appears exactly once, except in moons-only, which must leave it out.
  EXPECT_EQ(names.count("setting-intensity"), moons_only ? 0u : 1u);
}

TEST_P(ClassroomLayout, ThePictureHasTheScreensSizeTimesTheScale) {
  const ClassroomCase& c = GetParam();
  const Outcome run =
      render(QStringList{"--view", "classroom"} << c.args << "--png" << path("classroom.png"));
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  // The picture is the screen size times the scale: 1366x768 at --png-scale 2 gives 2732x1536.
  EXPECT_EQ(QImage(path("classroom.png"), "PNG").size(), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassroomLayout,
    ::testing::Values(
        ClassroomCase{"Projector", {"--screen", "1024x768"}, {1024, 768}, 0.36},
        ClassroomCase{// The Greek read-outs wrap to more lines, which the Moons give up.
                      "ProjectorInGreek",
                      {"--screen", "1024x768", "--lang", "el"},
                      {1024, 768},
                      0.29},
        ClassroomCase{"FullHdMoonsOnly",
                      {"--screen", "1920x1080", "--arrangement", "moons-only"},
                      {1920, 1080},
                      0.62},
        ClassroomCase{"TabletBrightRoom",
                      {"--screen", "768x1024", "--scheme", "bright-room", "--lang", "el"},
                      {768, 1024},
                      0.41},
        ClassroomCase{"LaptopTwiceForAHandout",
                      {"--screen", "1366x768", "--png-scale", "2"},
                      {2732, 1536},
                      0.41}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused command line: option is the option the error line must name, and accepts the words
// it must hold about what is accepted.
struct BadInput {
  const char* name;
  QStringList args;  // "DIR" stands for the test's folder
  const char* option;
  const char* accepts;
  // What the folder holds before the run (and still holds after it).
  void (*prepare)(const QDir& dir) = nullptr;
};

// Shows a case as its command line in gtest's messages.
void PrintTo(const BadInput& input, std::ostream* os) {
  *os << input.args.join(' ').toStdString();
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// Each is found before the scene runs, and the run is made in the test's
// folder, so that relative names land there.
TEST_P(BadInputs, ExitWithStatusTwoOneLineAndNoFile) {
  // Each case runs in its own empty folder.
  QTemporaryDir dir;
  if (GetParam().prepare) GetParam().prepare(QDir(dir.path()));
  // The listing is taken after prepare and includes System entries, so a pipe made by make_pipe
  // counts as one of its entries.
  const QStringList before =
      QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
  // Every run asks for both pictures, so a bad input must stop the run before either is written.
  // The case's own arguments come after these, so in BothPicturesToOneFile its --screen-png
  // DIR/moon.png meets the --png DIR/moon.png given here.
  QStringList args{"--png", dir.filePath("moon.png"), "--screen-png", dir.filePath("screen.png")};
  // replace works on a copy, leaving the parameter's list as it was for the other runs.
  for (const QString& arg : GetParam().args) args << QString(arg).replace("DIR", dir.path());
  // The run is made in the case's folder, so the relative names moon.png, ./moon.png and link.png
  // resolve there.
  const Outcome run = render(args, {}, dir.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.out.isEmpty());
  const QStringList said = lines(run.err);
  ASSERT_EQ(said.size(), 1) << run.err.toStdString();
  EXPECT_TRUE(said[0].contains(GetParam().option)) << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(GetParam().accepts)) << said[0].toStdString();
  // Comparing the listing with the one taken before shows nothing was created and nothing was
  // removed.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
            before);
}

// A pipe named like a picture, and links that a picture would be written
// through.
void make_pipe(const QDir& dir) {
  // ASSERT inside a void helper records the failure and returns from the helper only; the test
  // then goes on with the folder as it is.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600), 0);
}
void link_into_a_missing_folder(const QDir& dir) {
  // The link's target is relative to the link's own folder, so it points at none/moon.png inside
  // the test's folder, and none does not exist.
  ASSERT_TRUE(QFile::link("none/moon.png", dir.filePath("link.png")));
}
void link_to_moon_png(const QDir& dir) {
  // link.png points at moon.png in the same folder, so BothPicturesToOneFileThroughALink names one
  // file in two ways.
  ASSERT_TRUE(QFile::link("moon.png", dir.filePath("link.png")));
}

// Each row gives the case name, its arguments, the option the error line must name and words it
// must hold. A prepare function, when there is one, builds what the folder must hold before the
// run.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"UnknownOption", {"--colour", "red"}, "--colour", "--glossiness"},
        BadInput{"UnknownPreset",
                 {"--view", "classroom", "--preset", "eclipse"},
                 "--preset",
                 "mirror, polished, rough, low-light or full-moon"},
        BadInput{
            "PresetWithoutValue", {"--view", "classroom", "--preset"}, "--preset", "full-moon"},
        BadInput{
            "PresetWithoutTheClassroom", {"--preset", "mirror"}, "--preset", "--view classroom"},
        BadInput{"StrayArgument", {"moon.png"}, "moon.png", "--screen-png"},
        BadInput{"FractionalIntensity", {"--intensity", "5.5"}, "--intensity", "10 to 100"},
        BadInput{"GlossinessTooHigh", {"--glossiness", "201"}, "--glossiness", "0 to 200"},
        BadInput{"AngleTooLow", {"--angle", "-71"}, "--angle", "-70 to 70"},
        BadInput{"AngleWithoutValue", {"--angle"}, "--angle", "-70 to 70"},
        BadInput{"StepForAnUnknownControl", {"--then", "brightness=40"}, "--then", "CONTROL=VALUE"},
        BadInput{"StepWithoutValue", {"--then", "glossiness"}, "--then", "CONTROL=VALUE"},
        BadInput{"StepOutOfRange", {"--then", "angle=90"}, "--then", "CONTROL=VALUE"},
        BadInput{"ScreenNotWidthByHeight", {"--screen", "800by600"}, "--screen", "WIDTHxHEIGHT"},
        BadInput{"ScreenOfNoWidth", {"--screen", "0x600"}, "--screen", "WIDTHxHEIGHT"},
        BadInput{
            "PngInAMissingFolder", {"--png", "DIR/no-such-folder/moon.png"}, "--png", "written"},
        BadInput{"ScreenPngOntoAFolder", {"--screen-png", "DIR"}, "--screen-png", "written"},
        BadInput{
            "BothPicturesToOneFile", {"--screen-png", "DIR/moon.png"}, "--screen-png", "--png"},
        BadInput{"PictureOfAnUnknownFormat", {"--png", "DIR/moon.xyz"}, "--png", "format"},
        BadInput{"PictureWithoutSuffix", {"--screen-png", "DIR/screen"}, "--screen-png", "format"},
        BadInput{"PngScaleZero", {"--png-scale", "0"}, "--png-scale", "1 to 8"},
        BadInput{"PngScaleTooLarge", {"--png-scale", "9"}, "--png-scale", "1 to 8"},
        BadInput{"SummaryAndJson", {"--summary", "--json"}, "--summary", "--json"},
        BadInput{"UnknownView", {"--view", "moon"}, "--view", "classroom"},
        BadInput{"MoonGlossinessWithoutTheClassroom",
                 {"--a-glossiness", "20"},
                 "--a-glossiness",
                 "--view classroom"},
        BadInput{"ClassroomMoonTooGlossy",
                 {"--view", "classroom", "--b-glossiness", "201"},
                 "--b-glossiness",
                 "0 to 200"},
        BadInput{"ClassroomWithAStep",
                 {"--view", "classroom", "--then", "angle=3"},
                 "--then",
                 "--a-glossiness"},
        BadInput{"ClassroomWithAScreenPicture", {"--view", "classroom"}, "--screen-png", "--png"},
        BadInput{"ClassroomOnTooSmallAScreen",
                 {"--view", "classroom", "--screen", "1024x500"},
                 "--screen",
                 "800x600"},
        BadInput{"ClassroomOnTooNarrowAnUprightScreen",
                 {"--view", "classroom", "--screen", "500x900"},
                 "--screen",
                 "600x800 upright"},
        BadInput{"ArrangementWithoutTheClassroom",
                 {"--arrangement", "moons-only"},
                 "--arrangement",
                 "--view classroom"},
        BadInput{"UnknownArrangement",
                 {"--view", "classroom", "--arrangement", "charts"},
                 "--arrangement",
                 "moons-only"},
        BadInput{"UnknownScheme",
                 {"--view", "classroom", "--scheme", "dark"},
                 "--scheme",
                 "bright-room"},
        BadInput{"UnknownPlaceToSeeFrom",
                 {"--view", "classroom", "--seen-from", "mars"},
                 "--seen-from",
                 "earth or close-up"},
        BadInput{"SeenFromWithoutTheClassroom",
                 {"--seen-from", "earth"},
                 "--seen-from",
                 "--view classroom"},
        BadInput{"PhaseBeyondTheNewMoon",
                 {"--view", "classroom", "--phase", "181"},
                 "--phase",
                 "0 to 180"},
        BadInput{"NegativePhase", {"--view", "classroom", "--phase", "-1"}, "--phase", "0 to 180"},
        BadInput{"PhaseAndAngle",
                 {"--view", "classroom", "--phase", "30", "--angle", "3"},
                 "--phase",
                 "--angle"},
        BadInput{"PhaseCurveWithAPicture", {"--phase-curve"}, "--phase-curve", "not --png"},
        BadInput{"PhaseCurveWithTheClassroom",
                 {"--phase-curve", "--view", "classroom"},
                 "--phase-curve",
                 "--a-glossiness, --b-glossiness, --law, --lang and --json"},
        BadInput{"LanguageNotSpoken", {"--lang", "fr"}, "--lang", "en (English) or el (Greek)"},
        BadInput{"LanguageWithoutValue", {"--lang"}, "--lang", "en (English) or el (Greek)"},
        BadInput{
            "PngOntoAPipe", {"--png", "DIR/pipe.png"}, "--png", "not a regular file", make_pipe},
        BadInput{"PngNameTooLong",
                 {"--png", "DIR/" + QString(300, 'm') + ".png"},
                 "--png",
                 "name is longer"},
        BadInput{"PngThroughALinkIntoAMissingFolder",
                 {"--png", "DIR/link.png"},
                 "--png",
                 "folder does not exist",
                 link_into_a_missing_folder},
        BadInput{"BothPicturesToOneFileNamedTwoWays",
                 {"--png", "moon.png", "--screen-png", "./moon.png"},
                 "--screen-png",
                 "--png"},
        BadInput{"BothPicturesToOneFileThroughALink",
                 {"--png", "moon.png", "--screen-png", "link.png"},
                 "--screen-png",
                 "--png",
                 link_to_moon_png}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture file that cannot be written stops the run with status 2, names
// the file and the reason, and leaves the folder as it was: the other
// picture is not left behind, an existing file keeps its contents.
struct WriteFailure {
  // The test's name for the case.
  const char* name;
  QStringList args;  // "DIR" stands for the test's folder
  const char* file;  // named on the error line, "DIR" as above
  // Any of these reasons may be given: a folder the system refuses files in
  // passes the access check for root and fails only when the file is made.
  QStringList reasons;
};

void PrintTo(const WriteFailure& failure, std::ostream* os) {
  *os << failure.args.join(' ').toStdString();
}

class WriteFailures : public ::testing::TestWithParam<WriteFailure> {};

// A failed picture write must stop with status 2 and a single error line that names the file and
// ends with a reason. The folder must be left as it was before the run.
TEST_P(WriteFailures, LeaveTheFolderAsItWas) {
  QTemporaryDir dir;
  // A file and a folder are made before the run: old.png holds known contents, and sub.png is a
  // folder named like a picture.
  const QByteArray old_contents = "an older picture";
  {
    QFile old(dir.filePath("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(old_contents);
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub.png"));
  QStringList args;
  for (const QString& arg : GetParam().args) args << QString(arg).replace("DIR", dir.path());
  // The paths in these cases are absolute, so the run stays in the test's own working folder.
  const Outcome run = render(args);
  EXPECT_EQ(run.exit_code, 2);
  const QStringList said = lines(run.err);
  ASSERT_EQ(said.size(), 1) << run.err.toStdString();
  // The file is looked for with DIR replaced by the folder's path, as the error line gives it.
  EXPECT_TRUE(said[0].contains(QString(GetParam().file).replace("DIR", dir.path())))
      << said[0].toStdString();
  // The reason must end the line, and any one of the case's reasons is enough.
  EXPECT_TRUE(std::any_of(GetParam().reasons.begin(), GetParam().reasons.end(),
                          [&](const QString& reason) { return said[0].endsWith(reason); }))
      << said[0].toStdString();

  // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
  // make the listing differ.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList({"old.png", "sub.png"}));
  // The sub.png folder must still be empty: nothing was written into it.
  EXPECT_EQ(QDir(dir.filePath("sub.png")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList());
  QFile old(dir.filePath("old.png"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // old.png must keep its contents even when a picture was meant to replace it.
  EXPECT_EQ(old.readAll(), old_contents);
}

// In FirstPictureWouldReplaceAFile, the Moon picture would overwrite old.png, but the screen
// picture cannot be made in /proc. old.png must keep its contents all the same.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFailures,
    ::testing::Values(WriteFailure{"ScreenPictureIntoAFolderOfNoFiles",
                                   {"--png", "DIR/moon.png", "--screen-png",
                                    "/proc/moonshade-screen.png"},
                                   "/proc/moonshade-screen.png",
                                   {"no such file or directory", "permission denied",
                                    "its folder is not writable"}},
                      WriteFailure{"FirstPictureWouldReplaceAFile",
                                   {"--png", "DIR/old.png", "--png-scale", "2", "--screen-png",
                                    "/proc/moonshade-screen.bmp"},
                                   "/proc/moonshade-screen.bmp",
                                   {"no such file or directory", "permission denied",
                                    "its folder is not writable"}},
                      WriteFailure{"MoonPictureOntoAFolder",
                                   {"--png", "DIR/sub.png", "--screen-png", "DIR/screen.png"},
                                   "DIR/sub.png",
                                   {"it is a folder"}},
                      WriteFailure{"ScreenPictureInAMissingFolder",
                                   {"--png", "DIR/moon.jpg", "--screen-png", "DIR/none/screen.png"},
                                   "DIR/none/screen.png",
                                   {"its folder does not exist"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The suffix picks the format whatever its case: an uppercase .JPG gives a JPEG, and .bmp a BMP.
TEST_F(Pictures, SuffixNamesTheFormat) {
  const Outcome run = render({"--png", path("moon.JPG"), "--screen-png", path("screen.bmp")});
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  struct Want {
    const char* file;
    QByteArray magic;
  };
  for (const Want& want :
       {Want{"moon.JPG", QByteArray("\xFF\xD8\xFF")}, Want{"screen.bmp", "BM"}}) {
    QFile file(path(want.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << want.file;
    EXPECT_EQ(file.read(want.magic.size()), want.magic) << want.file;
  }
  EXPECT_FALSE(QImage(path("moon.JPG")).isNull());
  // Without --screen the screen picture is 1920x1080.
  EXPECT_EQ(QImage(path("screen.bmp")).size(), QSize(1920, 1080));
}

// How many of the spans in the report show their own grey at their middle
// in `moon`, a picture of the MOON window at any number of pixels.
int spans_in_their_grey(const QImage& moon, const QJsonObject& json) {
  // The scale and spans come from a report of the same scene, so the mapping holds for a picture
  // of any size.
  const QJsonArray scale = json["moon_scale"].toArray();
  int matching = 0;
  for (const QJsonValue& value : json["spans"].toArray()) {
    const QJsonArray span = value.toArray();
    const double x = (span[1].toDouble() + span[2].toDouble()) / 2;
    // This is the same mapping as the painted-disc test: x from the scale's left over its width,
    // and y from its top over its negative height.
    const int col = int((x - scale[0].toDouble()) / scale[2].toDouble() * moon.width());
    const int row =
        int((span[0].toDouble() - scale[1].toDouble()) / scale[3].toDouble() * moon.height());
    // The grey is clamped to 0 to 255 so qRgb gets a valid channel value.
    const int grey = std::clamp(span[3].toInt(), 0, 255);
    // A span whose middle falls outside the picture counts as a miss, not a failure.
    if (moon.valid(col, row) && moon.pixel(col, row) == qRgb(grey, grey, grey)) ++matching;
  }
  return matching;
}

// The same scene is drawn at scale 1 and at scale 2; the two pictures must be the same drawing at
// different sizes.
TEST_F(Pictures, PngScaleDrawsTheSamePictureAtMorePixels) {
  const QStringList scene{"--glossiness", "40", "--then", "angle=-30"};
  ASSERT_EQ(render(QStringList(scene)
                   << "--png" << path("one.png") << "--screen-png" << path("screen-one.png"))
                .exit_code,
            0);
  ASSERT_EQ(render(QStringList(scene)
                   << "--png-scale"
                   << "2"
                   << "--png" << path("two.png") << "--screen-png" << path("screen-two.png"))
                .exit_code,
            0);
  const QImage one(path("one.png")), two(path("two.png"));
  ASSERT_FALSE(one.isNull());
  // Scale 2 must give exactly twice the width and twice the height.
  EXPECT_EQ(two.size(), one.size() * 2);
  // The fill's spans are where the report puts them, in their own grey, at
  // both sizes; a drawing moved or at another scale misses most of them.
  const QJsonObject json = json_report(scene);
  const int spans = int(json["spans"].toArray().size());
  // More than 100 spans make the 90% threshold meaningful: with 300 spans, more than 270 must
  // match at each size.
  ASSERT_GT(spans, 100);
  EXPECT_GT(spans_in_their_grey(one, json), spans * 9 / 10);
  EXPECT_GT(spans_in_their_grey(two, json), spans * 9 / 10);
  // The screen keeps the window's own pixels.
  EXPECT_EQ(QImage(path("screen-two.png")), QImage(path("screen-one.png")));
}

// The number a label of the controls window ends with ("Glossiness=0.40").
double label_number(const QJsonObject& json, const char* label) {
  // Captures the last number on the label, followed only by non-digits to the end.
  // "Glossiness=0.40" gives "0.40", which is 0.4. A decimal comma would not match as one number,
  // and only English labels are read here.
  static const QRegularExpression number(QStringLiteral("(-?[0-9]+(\\.[0-9]+)?)\\D*$"));
  const QRegularExpressionMatch match = number.match(json["labels"].toObject()[label].toString());
  // With no match the capture is empty and reads as 0, so the EXPECT above carries the failure.
  EXPECT_TRUE(match.hasMatch()) << label;
  return match.captured(1).toDouble();
}

// Two runs: defaults, and one whose steps change every bar after START. The settings must hold the
// final bars and the values the labels show.
TEST(Render, SettingsHoldEachBarAndTheValueTheControlsShow) {
  struct Case {
    const char* name;
    QStringList args;
    int intensity, glossiness, angle;  // the bars at the end
  };
  for (const Case& c : {Case{"Defaults", {}, 50, 5, 2},
                        Case{"AfterChanges",
                             {"--intensity", "30", "--glossiness", "120", "--then", "glossiness=33",
                              "--then", "angle=-30", "--then", "intensity=77"},
                             77,
                             33,
                             -30}}) {
    SCOPED_TRACE(c.name);
    const QJsonObject json = json_report(c.args);
    const QJsonObject settings = json["settings"].toObject();
    // QJsonObject keeps its keys sorted, so exactly three keys must appear, in this order.
    EXPECT_EQ(settings.keys(), QStringList({"angle", "glossiness", "intensity"}));
    const QJsonObject intensity = settings["intensity"].toObject();
    const QJsonObject glossiness = settings["glossiness"].toObject();
    const QJsonObject angle = settings["angle"].toObject();
    EXPECT_EQ(intensity["bar"].toInt(), c.intensity);
    EXPECT_EQ(glossiness["bar"].toInt(), c.glossiness);
    EXPECT_EQ(angle["bar"].toInt(), c.angle);
    // The shown values follow from the bars: intensity is ten times its bar (50 gives 500),
    // glossiness is its bar over 100 (5 gives 0.05), and the angle is the bar itself.
    EXPECT_EQ(intensity["shown"].toDouble(), 10.0 * c.intensity);
    EXPECT_EQ(glossiness["shown"].toDouble(), c.glossiness / 100.0);
    EXPECT_EQ(angle["shown"].toDouble(), c.angle);
    // Each shown value must also be the number at the end of its label in the controls window.
    EXPECT_EQ(intensity["shown"].toDouble(), label_number(json, "Label1"));
    EXPECT_EQ(glossiness["shown"].toDouble(), label_number(json, "Label2"));
    EXPECT_EQ(angle["shown"].toDouble(), label_number(json, "Label5"));
  }
}

// --summary must print only four of the full report's keys, each with the value the full report
// gives it.
TEST(Render, SummaryIsTheReportsShortPart) {
  const QStringList scene{"--intensity", "20", "--then", "glossiness=60"};
  const Outcome run = render(QStringList(scene) << "--summary");
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  // The summary is not parse-checked here; output that is not JSON gives an empty object, which
  // the key comparison then rejects.
  const QJsonObject summary = QJsonDocument::fromJson(run.out.toUtf8()).object();
  const QJsonObject full = json_report(scene);
  const QStringList keys{"maximum_intensity", "messages", "polygon_counter", "settings"};
  EXPECT_EQ(summary.keys(), keys);
  for (const QString& key : keys) EXPECT_EQ(summary[key], full[key]) << key.toStdString();
  // A positive counter shows the summary is of a scene that ran.
  EXPECT_GT(summary["polygon_counter"].toInt(), 0);
}

TEST(Render, NumbersFollowTheLocaleTheEnvironmentSets) {
  // Every locale variable is removed here, so this is the C locale, with '.' as its decimal sign.
  const QString c_locale = render({}).out;
  ASSERT_TRUE(c_locale.contains('.'));
  struct Case {
    QStringList env;
    char separator;
  };
  // The POSIX precedence is tested: LC_ALL over LC_NUMERIC over LANG. C under LC_ALL and en_GB
  // under LC_NUMERIC both win over a German LANG, so both give '.'.
  for (const Case& c : {Case{{"LC_ALL=de_DE.UTF-8"}, ','}, Case{{"LANG=fr_FR.UTF-8"}, ','},
                        Case{{"LC_ALL=C", "LANG=de_DE.UTF-8"}, '.'},
                        Case{{"LC_NUMERIC=en_GB.UTF-8", "LANG=de_DE.UTF-8"}, '.'}}) {
    SCOPED_TRACE(c.env.join(' ').toStdString());
    const Outcome run = render({}, c.env);
    EXPECT_EQ(run.exit_code, 0);
    // The whole output must equal the C output with every '.' replaced, so a dot anywhere outside
    // a number would also fail this.
    EXPECT_EQ(run.out, QString(c_locale).replace('.', c.separator));
  }
}

// The renderer speaks English whatever the environment's language, and the
// language --lang names when asked, numbers included; the scene is the same.
TEST(Render, SpeaksEnglishUnlessALanguageIsNamed) {
  // The language environment variables alone must not change the language.
  const QString english = "MAXIMUM INTENSITY OF REFLECTED LIGHT= ";
  for (const QStringList& env :
       {QStringList{"LANG=el_GR.UTF-8"}, QStringList{"LANGUAGE=el", "LC_MESSAGES=el_GR.UTF-8"}}) {
    SCOPED_TRACE(env.join(' ').toStdString());
    const Outcome run = render({}, env);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out.startsWith(english)) << run.out.toStdString();
  }

  const QStringList scene{"--then", "glossiness=40"};
  const QJsonObject report = json_report(scene);
  // With --lang el the messages must be the English ones with the Greek phrase and a decimal
  // comma.
  const QJsonObject greek = json_report(QStringList(scene) << "--lang"
                                                           << "el");
  const QJsonArray messages = greek["messages"].toArray();
  // The step adds a second message to the one from START.
  ASSERT_EQ(messages.size(), 2);
  for (int i = 0; i < messages.size(); ++i)
    EXPECT_EQ(messages[i].toString(), report["messages"][i]
                                          .toString()
                                          .replace(english, "ΜΕΓΙΣΤΗ ΕΝΤΑΣΗ ΑΝΑΚΛΩΜΕΝΟΥ ΦΩΤΟΣ= ")
                                          .replace('.', ','));
  // The glossiness label is in Greek with a decimal comma.
  EXPECT_EQ(greek["labels"]["Label2"].toString(), "Στιλπνότητα=0,40");
  EXPECT_EQ(greek["maximum_intensity"], report["maximum_intensity"]);
  // The numbers that do not depend on language must be identical in both reports.
  for (const char* key : {"intensities", "display_file", "segments", "windows", "spans"})
    EXPECT_EQ(greek[key], report[key]) << key;

  const QJsonObject english_asked = json_report(QStringList(scene) << "--lang"
                                                                   << "en");
  // Asking for English gives exactly the report given when no language is named.
  EXPECT_EQ(english_asked, report);
}

// Options --phase-curve does not take are refused, not passed over; these
// runs have no picture beside them, so the option named is the one given.
TEST(Render, PhaseCurveRefusesWhatItDoesNotTake) {
  // Each run must be refused with status 2 and nothing printed. In {"--sweep", "--phase-curve"}
  // the refused option is --sweep, so the error must say "not --sweep"; in the others it is the
  // one after --phase-curve.
  for (const QStringList& args :
       {QStringList{"--phase-curve", "--angle", "30"}, QStringList{"--sweep", "--phase-curve"},
        QStringList{"--phase-curve", "--intensity", "20"},
        QStringList{"--phase-curve", "--summary"},
        QStringList{"--phase-curve", "--seen-from", "earth"}}) {
    const Outcome run = render(args);
    EXPECT_EQ(run.exit_code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QString refused = args[0] == "--phase-curve" ? args[1] : args[0];
    EXPECT_TRUE(run.err.contains("--phase-curve") && run.err.contains("not " + refused))
        << run.err.toStdString();
  }
}

// The phase curve's table: one row a degree, magnitudes relative to full
// with a '.' whatever the language and locale, the measured Moon's at its
// rows, and the same numbers in the report.
TEST(Render, PhaseCurvePrintsMagnitudesAgainstThePhase) {
  // Moon A is rough at glossiness 200 and Moon B polished at 1.
  const QStringList args{"--phase-curve", "--a-glossiness", "200", "--b-glossiness", "1"};
  // Asked in Greek, in a Greek locale, the table must still use '.'.
  const Outcome run = render(args + QStringList{"--lang", "el"}, {"LC_ALL=el_GR.UTF-8"});
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QStringList rows = lines(run.out);
  // 162 rows: the header and one row per degree from 0 to 160.
  ASSERT_EQ(rows.size(), 162);
  EXPECT_EQ(rows[0], "phase,a,b,matte,lunar,measured");
  // At phase 0 every column is 0, as magnitudes are relative to full.
  EXPECT_EQ(rows[1], "0,0.0000,0.0000,0.0000,0.0000,0.0000");
  for (int phase = 0; phase <= 160; ++phase) {
    const QStringList cells = rows[phase + 1].split(',');
    ASSERT_EQ(cells.size(), 6) << rows[phase + 1].toStdString();
    EXPECT_EQ(cells[0].toInt(), phase);
    // A magnitude may be a little below 0: the polished Moon's glint grows
    // just after full (the facets nearest the line of sight lie some
    // degrees off it).
    for (const QString& cell : cells.mid(1))
      EXPECT_TRUE(QRegularExpression("^-?\\d+\\.\\d{4}$").match(cell).hasMatch())
          << phase << ": " << rows[phase + 1].toStdString();
  }
  // The measured Moon at the table's rows and between them.
  EXPECT_TRUE(rows[91].endsWith(",2.6300")) << rows[91].toStdString();
  // Row 161 is phase 160, and row 156 phase 155; each row number is the phase plus one.
  EXPECT_TRUE(rows[161].endsWith(",7.5000")) << rows[161].toStdString();
  EXPECT_TRUE(rows[156].endsWith(",6.7000")) << rows[156].toStdString();
  // Half phase: a matte sphere sends back 1/pi of full, 1.24 magnitudes.
  EXPECT_NEAR(rows[91].split(',')[3].toDouble(), -2.5 * std::log10(1 / M_PI), 0.02);

  // The report's points must match the table's cells to within 0.00005, half the last printed
  // digit.
  const QJsonObject json = json_report(args)["phase_curve"].toObject();
  const QJsonArray points = json["points"].toArray();
  ASSERT_EQ(points.size(), 161);
  for (int phase = 0; phase <= 160; ++phase) {
    const QJsonObject p = points[phase].toObject();
    const QStringList cells = rows[phase + 1].split(',');
    EXPECT_EQ(p["phase"].toInt(-1), phase);
    int column = 1;
    for (const char* key : {"a", "b", "matte", "lunar", "measured"})
      EXPECT_NEAR(p[key].toDouble(-1), cells[column++].toDouble(), 0.00005) << key << phase;
  }
  EXPECT_EQ(json["a_glossiness"].toObject()["bar"].toInt(), 200);
  // The b Moon's bar of 1 is shown as 0.01, its bar over 100.
  EXPECT_EQ(json["b_glossiness"].toObject()["shown"].toDouble(), 0.01);
}

// The classroom view seen from the Earth at a phase: the angle it sets,
// the phase angle it reports, and the full Moon brighter than the half.
TEST(Render, ClassroomAtAPhaseSeenFromTheEarth) {
  // Only the phase changes between the three reports.
  const auto classroom = [](const char* phase) {
    return json_report({"--view", "classroom", "--phase", phase, "--a-glossiness", "200"});
  };
  const QJsonObject half = classroom("90"), full = classroom("0"), new_moon = classroom("180");
  const auto moon_a = [](const QJsonObject& report) {
    return report["moons"].toObject()["a"].toObject();
  };
  EXPECT_EQ(half["seen_from"].toString(), "earth");
  EXPECT_DOUBLE_EQ(half["phase_angle"].toDouble(), 90.0);
  // Phase 0 sets the angle bar to 90, and phase 180 sets it to -90.
  EXPECT_EQ(moon_a(full)["settings"].toObject()["angle"].toObject()["bar"].toInt(), 90);
  EXPECT_EQ(moon_a(new_moon)["settings"].toObject()["angle"].toObject()["bar"].toInt(), -90);
  // The full Moon's mean brightness must exceed one and a half times the half Moon's.
  EXPECT_GT(moon_a(full)["mean_brightness"].toDouble(),
            1.5 * moon_a(half)["mean_brightness"].toDouble());
  EXPECT_EQ(moon_a(new_moon)["lit_share"].toDouble(), 0.0);
  // lit_share reads as a percentage here: the half-lit Moon lands between 40 and 60.
  EXPECT_GT(moon_a(half)["lit_share"].toDouble(), 40.0);
  EXPECT_LT(moon_a(half)["lit_share"].toDouble(), 60.0);
}

// `env` with the C library's locales made for these tests, where there are
// any: the C library's own number formatting (printf) follows them.
QStringList with_c_locales(QStringList env) {
#ifdef MOONSHADE_LOCPATH
  // LOCPATH points the C library at locales built for these tests; without the macro the system's
  // own locales are used.
  env << QStringLiteral("LOCPATH=" MOONSHADE_LOCPATH);
#endif
  return env;
}

// The tables read with Python's CSV reader: every row as a list of cells.
QList<QStringList> csv_rows(const QString& table, char delimiter) {
  // Python's csv reader parses the table independently, with the delimiter passed as argv[1], and
  // writes back the rows as JSON.
  QProcess reader;
  reader.start(QStringLiteral(MOONSHADE_PYTHON),
               {"-c",
                "import csv, json, sys\n"
                "rows = list(csv.reader(sys.stdin, delimiter=sys.argv[1]))\n"
                "json.dump(rows, sys.stdout)\n",
                QString(QChar::fromLatin1(delimiter))});
  // Closing the write channel gives the reader end of input, so it does not wait for more.
  reader.write(table.toUtf8());
  reader.closeWriteChannel();
  // The reader is given 30 seconds.
  if (!reader.waitForFinished(30000)) reader.kill();
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  QList<QStringList> rows;
  // Output that is not JSON gives an empty array, so no rows come back and the caller's row count
  // fails.
  for (const QJsonValue& row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
    rows.append(row.toVariant().toStringList());
  return rows;
}

// A table in the form asked for, whatever the environment's language: the
// same header and the same numbers as the plain table in the C locale, with
// the separator and decimal sign of its form.
struct TableCase {
  // The test's name for the case.
  const char* name;
  QStringList args;
  QStringList env;
  // The separator Python's reader is told to split on.
  char delimiter;
  QChar decimal;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << (c.env.join(' ') + ' ' + c.args.join(' ')).toStdString();
}

class Tables : public ::testing::TestWithParam<TableCase> {};

// The table in the form a case asks for must equal the plain table in the C locale, once its
// decimal sign is turned back into '.'.
TEST_P(Tables, ReadAsTheirFormSaysInAnyLocale) {
  const TableCase& c = GetParam();
  // A case's locale is added back after render strips the locale variables, together with the
  // test-built C locales where there are any.
  const Outcome run = render(c.args, with_c_locales(c.env));
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QList<QStringList> rows = csv_rows(run.out, c.delimiter);
  // Every case is either a sweep or a phase curve.
  const bool sweep = c.args.contains("--sweep");
  // The plain form of the same table, in the C locale.
  const Outcome reference = render({sweep ? "--sweep" : "--phase-curve"});
  ASSERT_EQ(reference.exit_code, 0) << reference.err.toStdString();
  const QList<QStringList> plain = csv_rows(reference.out, ',');
  // The counts are the sweep's and the curve's: 202 and 162.
  ASSERT_EQ(rows.size(), sweep ? 202 : 162);
  ASSERT_EQ(rows.size(), plain.size());
  EXPECT_EQ(rows[0], plain[0]);
  // Without --law the sweep has five columns; the curve has six.
  EXPECT_EQ(rows[0].size(), sweep ? 5 : 6);
  // Numbers have the form's decimal sign; the whole numbers (the phase,
  // whether a point is clipped) none; a cell with no value stays empty.
  const QRegularExpression number(
      QStringLiteral("^-?[0-9]+(%1[0-9]+)?$").arg(QRegularExpression::escape(QString(c.decimal))));
  int decimals = 0;
  for (qsizetype r = 1; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), rows[0].size()) << r << ": " << rows[r].join('|').toStdString();
    for (qsizetype column = 0; column < rows[r].size(); ++column) {
      const QString& cell = rows[r][column];
      // Empty cells are skipped, whatever the column.
      if (cell.isEmpty()) continue;
      EXPECT_TRUE(number.match(cell).hasMatch()) << r << ": " << cell.toStdString();
      if (cell.contains(c.decimal)) ++decimals;
      // Turning the form's decimal sign back into '.' must give exactly the plain cell, digit for
      // digit.
      EXPECT_EQ(QString(cell).replace(c.decimal, '.'), plain[r][column]) << r << "," << column;
    }
  }
  // The sweep's first four columns and the curve's magnitudes are decimal.
  EXPECT_GE(decimals, sweep ? 4 * 201 : 4 * 161);
}

// Each row gives the arguments, the environment, the separator to split on and the decimal sign
// expected. The comma form keeps '.' whatever the locale, while the semicolon form takes ',' from
// Greek or from a Greek environment unless English is asked for.
INSTANTIATE_TEST_SUITE_P(
    Table, Tables,
    ::testing::Values(
        TableCase{"SweepInAGreekEnvironment", {"--sweep"}, {"LANG=el_GR.UTF-8"}, ',', '.'},
        TableCase{"SweepCommaAsked",
                  {"--sweep", "--csv-separator", "comma"},
                  {"LC_NUMERIC=el_GR.UTF-8"},
                  ',',
                  '.'},
        TableCase{"SweepSemicolonInGreek",
                  {"--sweep", "--csv-separator", "semicolon", "--lang", "el"},
                  {},
                  ';',
                  ','},
        TableCase{"SweepSemicolonInGreekInAGreekEnvironment",
                  {"--sweep", "--csv-separator", "semicolon", "--lang", "el"},
                  {"LANG=el_GR.UTF-8"},
                  ';',
                  ','},
        TableCase{"SweepSemicolonInEnglishInAGreekEnvironment",
                  {"--sweep", "--csv-separator", "semicolon", "--lang", "en"},
                  {"LANG=el_GR.UTF-8"},
                  ';',
                  '.'},
        TableCase{"SweepSemicolonWithTheEnvironmentsNumbers",
                  {"--sweep", "--csv-separator", "semicolon"},
                  {"LANG=el_GR.UTF-8"},
                  ';',
                  ','},
        TableCase{"PhaseCurveSemicolonInGreek",
                  {"--phase-curve", "--csv-separator", "semicolon", "--lang", "el"},
                  {"LANG=el_GR.UTF-8"},
                  ';',
                  ','}),
    [](const auto& info) { return std::string(info.param.name); });

// The sweep's report is JSON in any locale, its numbers those of the table.
TEST(Render, SweepReportIsTheSameInAGreekEnvironment) {
  // The sweep's JSON report in a Greek locale must parse and must equal the report made in the C
  // locale.
  const Outcome greek = render({"--sweep", "--json"}, with_c_locales({"LANG=el_GR.UTF-8"}));
  ASSERT_EQ(greek.exit_code, 0) << greek.err.toStdString();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(greek.out.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(doc.object(), json_report({"--sweep"}));
}

// An option that would change nothing is refused, naming what it cannot be
// combined with; beside what it acts on it is taken.
struct OptionCase {
  // The test's name for the case.
  const char* name;
  QStringList args;
  // 0 for a run that is taken, and 2 for one that is refused.
  int exit_code;
  // Words the error line holds (none when the run is taken).
  QStringList said;
};

void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << c.args.join(' ').toStdString();
}

class EveryOption : public ::testing::TestWithParam<OptionCase> {};

// A run that is taken must print something; one that is refused must print nothing and give one
// error line holding each of the expected words.
TEST_P(EveryOption, ActsOrIsRefused) {
  const OptionCase& c = GetParam();
  const Outcome run = render(c.args);
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err.toStdString();
  if (c.exit_code == 0) {
    EXPECT_FALSE(run.out.isEmpty());
    return;
  }
  EXPECT_TRUE(run.out.isEmpty());
  const QStringList said = lines(run.err);
  ASSERT_EQ(said.size(), 1) << run.err.toStdString();
  for (const QString& words : c.said)
    EXPECT_TRUE(said[0].contains(words)) << words.toStdString() << " in " << said[0].toStdString();
}

// Each row gives the arguments, the status expected and the words the error line must hold.
// SweepSemicolonTableWithLang is the one that is taken: --lang is allowed beside the semicolon
// form.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryOption,
    ::testing::Values(
        OptionCase{"SweepWithGlossiness",
                   {"--sweep", "--glossiness", "40"},
                   2,
                   {"--sweep", "not --glossiness"}},
        OptionCase{
            "SweepWithScreen", {"--sweep", "--screen", "800x600"}, 2, {"--sweep", "not --screen"}},
        OptionCase{"SweepWithPngScale",
                   {"--sweep", "--png-scale", "2"},
                   2,
                   {"--sweep", "not --png-scale"}},
        OptionCase{"SweepReportWithPngScale",
                   {"--sweep", "--json", "--png-scale", "2"},
                   2,
                   {"--sweep", "not --png-scale"}},
        OptionCase{"SweepWithSummary", {"--sweep", "--summary"}, 2, {"--sweep", "not --summary"}},
        OptionCase{"SweepCommaTableWithLang",
                   {"--sweep", "--lang", "el"},
                   2,
                   {"--lang", "--csv-separator semicolon"}},
        OptionCase{"SweepReportWithLang",
                   {"--sweep", "--json", "--lang", "el"},
                   2,
                   {"--lang", "--csv-separator semicolon"}},
        OptionCase{"SweepSemicolonTableWithLang",
                   {"--sweep", "--csv-separator", "semicolon", "--lang", "el"},
                   0,
                   {}},
        OptionCase{"SeparatorForAReport",
                   {"--sweep", "--json", "--csv-separator", "semicolon"},
                   2,
                   {"--csv-separator", "--json"}},
        OptionCase{"SeparatorWithoutATable",
                   {"--csv-separator", "semicolon"},
                   2,
                   {"--csv-separator", "--sweep", "--phase-curve"}},
        OptionCase{"UnknownSeparator",
                   {"--sweep", "--csv-separator", "tab"},
                   2,
                   {"--csv-separator", "comma or semicolon", "\"tab\""}},
        OptionCase{"ClassroomWithGlossiness",
                   {"--view", "classroom", "--glossiness", "40"},
                   2,
                   {"--glossiness", "--view classroom", "--a-glossiness"}},
        OptionCase{"PngScaleWithoutPng", {"--png-scale", "2"}, 2, {"--png-scale", "--png"}},
        OptionCase{"ClassroomPngScaleWithoutPng",
                   {"--view", "classroom", "--png-scale", "2"},
                   2,
                   {"--png-scale", "--png"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture above the bound is refused before anything is drawn, naming its
// size and the bound, and nothing is written. The runs are limited to a few
// gigabytes of memory, so that a renderer that went on to draw them would
// stop soon rather than take the machine's memory.
struct LargePicture {
  // The test's name for the case.
  const char* name;
  QStringList args;  // "DIR" stands for the test's folder
  const char* size;  // as the error line names it
};

void PrintTo(const LargePicture& c, std::ostream* os) {
  *os << c.args.join(' ').toStdString();
}

class LargePictures : public ::testing::TestWithParam<LargePicture> {};

// Each run must end normally with status 2, nothing printed and one error line naming the
// picture's size and the bound. The folder must stay empty.
TEST_P(LargePictures, AreRefusedWithTheirSizeAndTheBound) {
  QTemporaryDir dir;
  QStringList args;
  for (const QString& arg : GetParam().args) args << QString(arg).replace("DIR", dir.path());
  // The environment is stripped as render strips it. The process is built here because it needs
  // the child process modifier below.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
    environment.remove(QString::fromLatin1(name));
  QProcess process;
  process.setProcessEnvironment(environment);
#if !defined(__SANITIZE_ADDRESS__)
  // The modifier runs in the child before the program starts, so only the renderer's address space
  // is limited, to 3 << 30 bytes (3 GiB). It is left out under AddressSanitizer, whose shadow
  // memory reserves far more address space than that.
  process.setChildProcessModifier([] {
    const rlimit limit{std::uint64_t{3} << 30, std::uint64_t{3} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
  });
#endif
  process.start(QStringLiteral(MOONSHADE_RENDER), args);
  if (!process.waitForFinished(120000)) process.kill();
  // A normal exit is required, so a renderer stopped by the limit or by the timeout fails here.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
  const QStringList said = lines(QString::fromUtf8(process.readAllStandardError()));
  ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
  EXPECT_TRUE(said[0].contains(GetParam().size)) << said[0].toStdString();
  // The bound is 100 megapixels. The sizes just above it are 11232 x 8984 = 100,908,288 pixels and
  // 12800 x 8000 = 102,400,000 pixels. 1600x1000 at scale 8 gives the second, and 8192 at scale 8
  // gives the classroom's 65536.
  EXPECT_TRUE(said[0].contains("100 megapixels")) << said[0].toStdString();
  // The folder must be empty, so in ScreenPictureBesideATooLargeMoon the screen picture is not
  // written either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargePictures,
    ::testing::Values(
        LargePicture{"LargestMoonPicture",
                     {"--screen", "8192x8192", "--png-scale", "8", "--png", "DIR/moon.png"},
                     "42600x34080"},
        LargePicture{"MoonPictureOfANarrowScreen",
                     {"--screen", "1x8192", "--png-scale", "8", "--png", "DIR/moon.png"},
                     "42600x34080"},
        LargePicture{"MoonPictureJustAboveTheBound",
                     {"--screen", "2160x2160", "--png-scale", "8", "--png", "DIR/moon.png"},
                     "11232x8984"},
        LargePicture{"ScreenPictureBesideATooLargeMoon",
                     {"--screen", "8192x8192", "--png-scale", "8", "--png", "DIR/moon.png",
                      "--screen-png", "DIR/screen.png"},
                     "42600x34080"},
        LargePicture{"LargestClassroomPicture",
                     {"--view", "classroom", "--screen", "8192x8192", "--png-scale", "8", "--png",
                      "DIR/classroom.png"},
                     "65536x65536"},
        LargePicture{"ClassroomPictureJustAboveTheBound",
                     {"--view", "classroom", "--screen", "1600x1000", "--png-scale", "8", "--png",
                      "DIR/classroom.png"},
                     "12800x8000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Render, HelpPrintsTheUsageAndRunsNothing) {
  // An out-of-range intensity beside --help must still give status 0 and no error line.
  const Outcome run = render({"--intensity", "999", "--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.err.isEmpty());
  for (const char* option : {"--intensity", "--glossiness", "--angle", "--then", "--screen",
                             "--png", "--png-scale", "--screen-png", "--lang", "--json",
                             "--summary", "settings", "--csv-separator", "100 megapixels"})
    EXPECT_TRUE(run.out.contains(option)) << option;
  // No maximum line is printed, so no scene ran.
  EXPECT_FALSE(run.out.contains("MAXIMUM"));
}

}  // namespace
}  // namespace moonshade

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The QCoreApplication is created before any test runs; QProcess and the other Qt classes used
  // by the tests run inside it.
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
