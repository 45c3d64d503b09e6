// The program in the browser: the page opens on the introduction window, with
// START and CLASSROOM VIEW, as the desktop program does. The page calls back
// through the functions below; the program lives as long as the page.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "app/lesson_link.h"
#include "app/moonshade_app.h"
#include "hosts/web/page_bridge.h"
#include "hosts/web/web_host.h"
#include "platform/language.h"

#ifdef MOONSHADE_PAGE_TESTING
#include "hosts/web/page_testing.h"
#endif

namespace moonshade::platform {
namespace {

// The language the page asks for ("el", "el-GR"), English for any other.
Language page_language() {
  std::array<char, 64> code{};
  ms_page_language(code.data(), static_cast<int>(code.size()));
  std::string name(code.data());
  std::replace(name.begin(), name.end(), '-', '_');
  return language_named(name).value_or(Language::english);
}

// The tests' build of the page hashes the windows' canvas calls when its
// address asks for it; the page's own build never does.
bool hashes_calls() {
#ifdef MOONSHADE_PAGE_TESTING
  return ms_testing_hash_calls() != 0;
#else
  return false;
#endif
}

// The sizes in twips START's layout gives the Moon's, the position
// diagram's and the chart's windows on the browser window now.
std::array<std::pair<int, int>, 3> start_window_sizes(const WebHost& host) {
  return MoonshadeApp::start_window_sizes(host.screen_width_twips(), host.screen_height_twips());
}

// How much of the heap's free memory is written ahead, and how much at a
// step: about what START's first picture takes beyond its canvases' pixels
// and what the classroom view leaves free.
constexpr std::size_t kWarmHeapBytes = std::size_t{8} << 20;
constexpr std::size_t kWarmHeapStep = std::size_t{2} << 20;

struct WebProgram {
  WebPage page{hashes_calls()};
  WebHost host{page, page_language()};
  MoonshadeApp app{host};
  HeapWarmUp heap{kWarmHeapBytes, kWarmHeapStep};
  bool moon_readied = false;

  // One step of the work done ahead while the page has nothing else to do;
  // whether steps remain. The Moon's canvas first, which START's first
  // picture waits on; then the classroom view, whose first opening would
  // otherwise take long; then the other canvases START draws on, and the
  // memory START will take beyond what the classroom view took.
  bool prepare() {
    if (!moon_readied) {
      moon_readied = true;
      if (host.ready_start_pictures(start_window_sizes(host))) return true;
    }
    if (app.prepare_classroom()) return true;
    if (host.ready_start_pictures(start_window_sizes(host))) return true;
    return heap.step();
  }
};

// The page's address's query, whole.
std::string page_query() {
  const int needed = ms_page_query(nullptr, 0);
  std::string query(static_cast<std::size_t>(std::max(needed, 1)), '\0');
  ms_page_query(query.data(), static_cast<int>(query.size()));
  query.resize(std::strlen(query.c_str()));
  return query;
}

WebProgram& program(void* p) {
  return *static_cast<WebProgram*>(p);
}

#ifdef MOONSHADE_PAGE_TESTING
// Writes `text` into `out` of `capacity` bytes, cut at a character's start
// when too long; the length it needs, with its NUL, is returned.
int copy_out(const std::string& text, char* out, int capacity) {
  const int needed = static_cast<int>(text.size()) + 1;
  if (capacity <= 0 || out == nullptr) return needed;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return needed;
}
#endif

}  // namespace
}  // namespace moonshade::platform

using moonshade::platform::program;

extern "C" {

EMSCRIPTEN_KEEPALIVE void ms_input(void* p, int id, int what, double value) {
  program(p).page.input(id, what, value);
}

EMSCRIPTEN_KEEPALIVE void ms_resized(void* p) {
  program(p).host.resized();
}

EMSCRIPTEN_KEEPALIVE void ms_show_pictures(void* p) {
  program(p).page.present_all();
}

EMSCRIPTEN_KEEPALIVE int ms_prepare(void* p) {
  return program(p).prepare() ? 1 : 0;
}

#ifdef MOONSHADE_PAGE_TESTING
// For the page's tests, in their build of the page only: the hashes of the
// windows' canvas calls as JSON (the length needed is returned), and a fresh
// start for them.
EMSCRIPTEN_KEEPALIVE int ms_testing_call_hashes(void* p, char* out, int capacity) {
  return moonshade::platform::copy_out(program(p).host.call_hashes(), out, capacity);
}

EMSCRIPTEN_KEEPALIVE void ms_testing_reset_call_hashes(void* p) {
  program(p).host.reset_call_hashes();
}

// For the benchmark: `count` changes of the glossiness bar as the page
// reports them, each with its whole redisplay until its pictures are on the
// page (its boxes only kept, not shown); the milliseconds of each into `ms`.
EMSCRIPTEN_KEEPALIVE void ms_bench_redisplay(void* p, int count, double* ms) {
  auto& prog = program(p);
  prog.host.acknowledge_messages = true;
  auto& bar = prog.host.glossiness_bar();
  const int first = bar.Value(), other = first < bar.Max() ? first + 1 : first - 1;
  for (int i = 0; i < count; ++i) {
    const double start = emscripten_get_now();
    prog.page.input(bar.id(), kMsValue, i % 2 == 0 ? other : first);
    ms[i] = emscripten_get_now() - start;
  }
  prog.host.acknowledge_messages = false;
}

// The same for the classroom view: Moon A's glossiness slider moved one
// position, every picture it affects drawn and on the page.
EMSCRIPTEN_KEEPALIVE void ms_bench_classroom(void* p, int count, double* ms) {
  auto& prog = program(p);
  if (!prog.host.classroom_window().Visible()) prog.app.open_classroom(false);
  moonshade::platform::WebSetting& setting = prog.host.classroom_window().glossiness_a;
  const int first = setting.position(), other = first > 0 ? first - 1 : first + 1;
  for (int i = 0; i < count; ++i) {
    const double start = emscripten_get_now();
    prog.page.input(setting.id(), kMsPosition, i % 2 == 0 ? other : first);
    ms[i] = emscripten_get_now() - start;
  }
}
#endif  // MOONSHADE_PAGE_TESTING

}  // extern "C"

int main() {
  auto* p = new moonshade::platform::WebProgram;  // lives as long as the page
  ms_attach(p);
  // The address may open a lesson in the classroom view.
  p->app.open(moonshade::query_pairs(moonshade::platform::page_query()));
  p->page.present_all();
  return 0;
}
