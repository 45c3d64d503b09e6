// The page's elements as the program knows them, and the page's units.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hosts/web/web_canvas.h"

namespace moonshade::platform {

// The page's elements as the program knows them: their numbers, the input
// each one reports, and the drawing surfaces to put on the page.
class WebPage {
 public:
  using Input = std::function<void(int what, double value)>;

  // Whether the windows' canvas calls are to be hashed (for the page's
  // tests; nothing is spent on it otherwise).
  explicit WebPage(bool hash_calls = false) : hash_calls_(hash_calls) {}
  bool hashes_calls() const { return hash_calls_; }

  // A new element of `kind` in `parent` (-1: the page).
  int make(int kind, int parent, const std::string& dom_id, const std::string& text = {});
  void on_input(int id, Input input);
  // The user's input, from the page.
  void input(int id, int what, double value);

  void add_surface(WebCanvas& canvas) { surfaces_.push_back(&canvas); }
  // Every surface whose pixels changed goes to the page.
  void present_all();
  // The browser window's size changed: every surface reads its size again.
  void sizes_may_change();

  WebTextRaster& text() { return text_; }

  // Runs whenever a window shows or hides.
  void on_windows_change(std::function<void()> listener) { windows_change_ = std::move(listener); }
  void windows_changed() {
    if (windows_change_) windows_change_();
  }

 private:
  bool hash_calls_;
  std::function<void()> windows_change_;
  int next_id_ = 0;
  std::vector<Input> inputs_;
  std::vector<WebCanvas*> surfaces_;
  WebTextRaster text_;
};

// Twips in the page's CSS pixels.
inline double css(int twips) {
  return twips / static_cast<double>(kWebTwipsPerPixel);
}

// The nearest whole number to a finite value the page reported, kept well
// inside an int's range whatever the page says.
inline int whole(double value) {
  return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// The heap's next `bytes` of free memory written once, ahead of the
// drawing that will need them: a browser gives a page's memory its pages at
// their first write, on some systems slowly enough that a first picture
// pays more for them than for its drawing. Each step writes `step` bytes
// more, from the same place, as one block that goes back to the heap: the
// heap's next allocations fall on the pages written.
class HeapWarmUp {
 public:
  HeapWarmUp(std::size_t bytes, std::size_t step)
      : bytes_(bytes), step_(std::max<std::size_t>(step, 1)) {}
  // Writes the next step; whether steps remain.
  bool step();
  std::size_t written() const { return written_; }

 private:
  std::size_t bytes_, step_, written_ = 0;
};

// A text cache grows no larger than this many texts; it is emptied when full.
constexpr std::size_t kCachedTexts = 1024;

}  // namespace moonshade::platform
