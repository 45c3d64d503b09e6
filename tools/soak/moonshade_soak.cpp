// The soak: START, then the same redisplay many times through the intensity
// bar's change handler on the recording platform. Prints the peak memory
// (resident set) after the first 100 redisplays, every 2000 and at the end,
// and whether any redisplay's output (the Moon window's canvas calls and the
// messages) differed from the first one's. Exits 1 when it did.
//
//   moonshade-soak [REDISPLAYS]     (10000 when not given)
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/moonshade_app.h"
#include "hosts/recording/recording.h"

namespace {

using moonshade::platform::CanvasCall;

// The peak resident set of this process so far, in MiB.
double peak_rss_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// The resident set now, in MiB (the second field of /proc/self/statm, in
// pages).
double rss_now_mib() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

void print_memory(long redisplays) {
  const struct mallinfo2 heap = mallinfo2();
  std::printf(
      "after %ld redisplays: peak memory %.1f MiB, resident now %.1f MiB, heap in use %zu "
      "bytes\n",
      redisplays, peak_rss_mib(), rss_now_mib(), heap.uordblks);
  std::fflush(stdout);
}

// Calls equal to the bit, so that a NaN argument equals itself.
bool same_calls(const std::vector<CanvasCall>& a, const std::vector<CanvasCall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].text != b[i].text || a[i].args.size() != b[i].args.size())
      return false;
    if (!a[i].args.empty() &&
        std::memcmp(a[i].args.data(), b[i].args.data(), a[i].args.size() * sizeof(double)) != 0)
      return false;
  }
  return true;
}

struct Output {
  std::vector<CanvasCall> moon;
  std::vector<std::string> messages;

  bool operator==(const Output& other) const {
    return messages == other.messages && same_calls(moon, other.moon);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const long redisplays = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  if (redisplays < 1) {
    std::fprintf(stderr, "usage: %s [REDISPLAYS]\n", argv[0]);
    return 2;
  }

  moonshade::platform::RecordingHost host;
  moonshade::MoonshadeApp app(host);
  app.EISAGOGI_Form_Load();
  host.start.click();

  // Each redisplay's output is compared with the first's and then dropped,
  // so that only the program's own memory is measured.
  auto take_output = [&host] {
    Output out{std::move(host.moon.recording().calls), std::move(host.texts)};
    host.moon.recording().clear_log();
    host.texts.clear();
    // The recording platform's other logs, which the program does not keep.
    for (moonshade::platform::RecordingForm* form :
         {&host.intro, &host.panel, &host.position, &host.chart})
      form->recording().clear_log();
    for (moonshade::platform::RecordingLabel* label : {&host.label1, &host.label2, &host.label5})
      label->caption_log.clear();
    host.text1.visibility_log.clear();
    return out;
  };
  take_output();

  const auto started = std::chrono::steady_clock::now();
  Output first;
  long first_drift = 0;
  for (long i = 1; i <= redisplays; ++i) {
    app.apostash_Change();
    Output out = take_output();
    if (i == 1)
      first = std::move(out);
    else if (first_drift == 0 && !(out == first))
      first_drift = i;
    if (i == 100 || i % 2000 == 0 || i == redisplays) print_memory(i);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("time: %.1f s (%.2f ms per redisplay)\n", seconds, 1000.0 * seconds / redisplays);
  if (first_drift != 0) {
    std::printf("output: DIFFERED from the first redisplay, first at redisplay %ld\n", first_drift);
    return 1;
  }
  std::printf("output: the same as the first redisplay's in all %ld\n", redisplays);
  return 0;
}
