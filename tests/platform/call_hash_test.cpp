// The hash of a surface's calls: a hashing surface gives the same hash as
// the recording platform's log of the same calls, and any change in what is
// drawn changes it.
#include "platform/call_hash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hosts/recording/recording.h"

namespace moonshade::platform {
namespace {

struct Step {
  const char* name;
  std::function<void(Canvas&)> call;
};

// Every call the recording canvas logs, with arguments that a float, a
// colour or an integer setting could get wrong on the way to a double.
const std::vector<Step>& steps() {
  static const std::vector<Step> table = {
      {"Scale", [](Canvas& c) { c.Scale(-5.5f, 55.0f, 55.0f, -55.25f); }},
      {"AutoRedraw", [](Canvas& c) { c.AutoRedraw(true); }},
      {"Cls", [](Canvas& c) { c.Cls(); }},
      {"ForeColor", [](Canvas& c) { c.ForeColor(RGB(300, 2, 3)); }},
      {"FillColor", [](Canvas& c) { c.FillColor(RGB(4, 5, 6)); }},
      {"FillStyle", [](Canvas& c) { c.FillStyle(0); }},
      {"DrawStyle", [](Canvas& c) { c.DrawStyle(2); }},
      {"DrawWidth", [](Canvas& c) { c.DrawWidth(0); }},
      {"Line", [](Canvas& c) { c.Line(0.1f, 2.0f, 3.0f, 4.0f); }},
      {"LineInColour", [](Canvas& c) { c.Line(5.0f, 6.0f, 7.0f, 8.0f, RGB(9, 9, 9)); }},
      {"Circle", [](Canvas& c) { c.Circle(10.0f, 11.0f, 12.5f, RGB(0, 0, 255)); }},
      {"CurrentX", [](Canvas& c) { c.CurrentX(13.3f); }},
      {"CurrentY", [](Canvas& c) { c.CurrentY(-14.0f); }},
      {"Print", [](Canvas& c) { c.Print("Φεγγάρι"); }},
      {"AutoRedrawOff", [](Canvas& c) { c.AutoRedraw(false); }},
      {"PrintEmpty", [](Canvas& c) { c.Print(""); }},
  };
  return table;
}

// The steps through a hashing surface over a recording one: the hash it
// keeps, and the log behind it.
struct Drawn {
  std::string hashed;
  std::vector<CanvasCall> logged;
};

Drawn draw(const std::vector<Step>& table) {
  RecordingCanvas recording;
  HashingCanvas hashing(recording);
  // Through the interface, as the program draws.
  Canvas& canvas = hashing;
  for (const Step& s : table) s.call(canvas);
  return {hashing.hash().hex(), recording.calls};
}

TEST(CallHash, HashingSurfaceMatchesTheRecordingLog) {
  const Drawn drawn = draw(steps());
  // The log has every step, so that the comparison covers each of them.
  ASSERT_EQ(drawn.logged.size(), steps().size());
  EXPECT_EQ(drawn.hashed, hash_calls(drawn.logged).hex());
  // And after each step, not only at the end.
  for (std::size_t n = 0; n <= steps().size(); ++n) {
    const std::vector<Step> prefix(steps().begin(), steps().begin() + n);
    const Drawn part = draw(prefix);
    EXPECT_EQ(part.hashed, hash_calls(part.logged).hex()) << "after " << n << " calls";
  }
}

TEST(CallHash, HandsEveryCallOnToItsTarget) {
  RecordingCanvas recording;
  HashingCanvas hashing(recording);
  for (const Step& s : steps()) s.call(hashing);
  std::vector<std::string> names;
  for (const CanvasCall& c : recording.calls) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Scale", "AutoRedraw", "Cls", "ForeColor", "FillColor",
                                             "FillStyle", "DrawStyle", "DrawWidth", "Line", "Line",
                                             "Circle", "CurrentX", "CurrentY", "Print",
                                             "AutoRedraw", "Print"}));
  // Print goes out at the position the target holds.
  EXPECT_EQ(recording.calls[13].args, (std::vector<double>{13.3f, -14.0f}));
  EXPECT_EQ(hashing.CurrentX(), 13.3f);
  EXPECT_EQ(hashing.DrawWidth(), 1);
}

// A recording canvas copied or assigned keeps the log and the settings it
// was given, and from then on logs only what is drawn on it.
TEST(RecordingCanvas, ACopyLogsIntoItsOwnLog) {
  RecordingCanvas original;
  original.Scale(0, 0, 10, 10);
  original.Line(1, 2, 3, 4);
  RecordingCanvas copy(original);
  copy.Cls();
  RecordingCanvas assigned;
  assigned.Circle(1, 1, 1, 0);
  assigned = original;
  assigned.CurrentX(5);
  original.DrawWidth(3);

  const auto names = [](const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const CanvasCall& call : c.calls) out.push_back(call.name);
    return out;
  };
  EXPECT_EQ(names(original), (std::vector<std::string>{"Scale", "Line", "DrawWidth"}));
  EXPECT_EQ(names(copy), (std::vector<std::string>{"Scale", "Line", "Cls"}));
  EXPECT_EQ(names(assigned), (std::vector<std::string>{"Scale", "Line", "CurrentX"}));
  EXPECT_EQ(copy.ScaleWidth(), 10.0f);
  EXPECT_EQ(assigned.CurrentX(), 5.0f);
  EXPECT_EQ(original.CurrentX(), 0.0f);
}

// The byte layout is fixed so that every build computes the same value: the
// name, a zero byte, the arguments' doubles least significant byte first,
// the text's UTF-8 and a zero byte (worked out independently of this code).
TEST(CallHash, FixedLayout) {
  CallHash hash;
  EXPECT_EQ(hash.hex(), "cbf29ce484222325");
  hash.add("Line", {1.0, 2.0, -3.5, 0.25});
  hash.add("Print", {13.0, 14.0}, "Φεγγάρι");
  EXPECT_EQ(hash.hex(), "7fa3b5e481680956");
  hash.reset();
  EXPECT_EQ(hash.hex(), "cbf29ce484222325");
  EXPECT_EQ(hash.value(), CallHash::kOffsetBasis);
}

TEST(CallHash, OrderOfTheCallsChangesIt) {
  const std::string reference = draw(steps()).hashed;
  for (std::size_t i = 0; i + 1 < steps().size(); ++i) {
    std::vector<Step> swapped = steps();
    std::swap(swapped[i], swapped[i + 1]);
    EXPECT_NE(draw(swapped).hashed, reference)
        << swapped[i].name << " and " << swapped[i + 1].name << " swapped";
  }
}

// Each argument of each logged call, moved to the next double or changed in
// sign, and each text, changes the hash.
TEST(CallHash, EveryArgumentAndTextChangesIt) {
  const std::vector<CanvasCall> logged = draw(steps()).logged;
  const std::string reference = hash_calls(logged).hex();
  for (std::size_t i = 0; i < logged.size(); ++i) {
    for (std::size_t a = 0; a < logged[i].args.size(); ++a) {
      for (const double changed : {std::nextafter(logged[i].args[a], 1e300), -logged[i].args[a]}) {
        if (changed == logged[i].args[a] &&
            std::signbit(changed) == std::signbit(logged[i].args[a]))
          continue;
        std::vector<CanvasCall> altered = logged;
        altered[i].args[a] = changed;
        EXPECT_NE(hash_calls(altered).hex(), reference)
            << logged[i].name << " argument " << a << " as " << changed;
      }
    }
    std::vector<CanvasCall> retexted = logged;
    retexted[i].text += "x";
    EXPECT_NE(hash_calls(retexted).hex(), reference) << logged[i].name << " with a text";
    std::vector<CanvasCall> renamed = logged;
    renamed[i].name += "s";
    EXPECT_NE(hash_calls(renamed).hex(), reference) << logged[i].name << " renamed";
  }
  // A call dropped, or one argument fewer.
  std::vector<CanvasCall> dropped(logged.begin(), logged.end() - 1);
  EXPECT_NE(hash_calls(dropped).hex(), reference);
  std::vector<CanvasCall> shorter = logged;
  shorter[9].args.pop_back();  // the line in a colour loses its colour
  EXPECT_NE(hash_calls(shorter).hex(), reference);
}

}  // namespace
}  // namespace moonshade::platform
