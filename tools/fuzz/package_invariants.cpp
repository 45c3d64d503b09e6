#include "tools/fuzz/package_invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace moonshade::fuzz {

namespace {

std::string outside(const char* what, int value, int low, int high) {
  return std::string(what) + " = " + std::to_string(value) + ", outside " + std::to_string(low) +
         ".." + std::to_string(high);
}

std::string broken_free_index(const Package& pkg) {
  const HiddenState& h = pkg.hidden;
  const ClipState& c = pkg.clip;
  struct Range {
    const char* what;
    int value, low, high;
  };
  const Range ranges[] = {
      {"display free index", pkg.display.free_index, 1, kDisplayFileCapacity + 1},
      {"polygon free index", h.polygon_free_index, 1, kPolygonTableSize + 1},
      {"vertex free index", h.vertex_free_index, 1, kVertexBufferSize + 1},
      {"split count", h.split_count, 1, kSplitBufferSize + 1},
      {"polygon counter", pkg.fill.polygon_counter, 1, kIntensityListSize + 1},
      {"painted count", h.painted_count, 0, kPolygonTableSize},
      {"clipped vertex count", c.clipped_vertex_count, 0, kClippedPolygonCapacity},
      {"closing stage", c.closing_stage, 0, kStageCount},
      {"open segment", pkg.segments.open_segment, 0, usable_segment_count(pkg.segments)},
  };
  for (const Range& r : ranges) {
    if (r.value < r.low || r.value > r.high) return outside(r.what, r.value, r.low, r.high);
  }
  if (pkg.fill.polygon_intensity_list.size() != kIntensityListSize + 1)
    return "the intensity list changed its size";
  return {};
}

// The runs of segments 0..last, and every row above it empty: a row the
// table no longer names must not hold commands either.
std::string broken_segments(const Package& pkg) {
  const SegmentState& segs = pkg.segments;
  const int last = usable_segment_count(segs);
  const int stored = pkg.display.free_index - 1;
  std::vector<std::pair<int, int>> runs;
  for (int s = 0; s <= kSegmentRows; ++s) {
    const SegmentRow& row = segs.segment_table[s];
    auto name = [s] { return "segment " + std::to_string(s); };
    if (row.size < 0) return name() + " has size " + std::to_string(row.size);
    if (row.size == 0) continue;
    if (s > last) return name() + " lies above the usable names but holds commands";
    if (row.start < 1 || row.start > stored || row.size > stored - row.start + 1)
      return name() + " runs " + std::to_string(row.start) + " + " + std::to_string(row.size) +
             " past the " + std::to_string(stored) + " stored commands";
    runs.emplace_back(row.start, row.size);
  }
  std::sort(runs.begin(), runs.end());
  int covered = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0 && runs[i - 1].first + runs[i - 1].second > runs[i].first)
      return "two segments share entry " + std::to_string(runs[i].first);
    covered += runs[i].second;
  }
  if (covered != stored)
    return "the segments cover " + std::to_string(covered) + " of " + std::to_string(stored) +
           " stored commands";
  return {};
}

std::string broken_polygon_table(const Package& pkg) {
  const HiddenState& h = pkg.hidden;
  const int entries = h.polygon_free_index - 1;
  const int vertices = h.vertex_free_index - 1;
  for (int i = 1; i <= entries; ++i) {
    const PolygonEntry& e = h.polygons[i];
    auto name = [i] { return "polygon " + std::to_string(i); };
    if (e.count < 1 || e.start < 1 || e.start > vertices || e.count > vertices - e.start + 1)
      return name() + " has vertices " + std::to_string(e.start) + " + " + std::to_string(e.count) +
             " outside the " + std::to_string(vertices) + " stored";
    if (e.next < 0 || e.next > entries || e.back < 0 || e.back > entries)
      return name() + " links to " + std::to_string(e.next) + " and " + std::to_string(e.back) +
             ", outside the table";
  }
  return {};
}

}  // namespace

std::string broken_invariant(const Package& pkg) {
  for (auto* check : {broken_free_index, broken_segments, broken_polygon_table}) {
    if (std::string broken = check(pkg); !broken.empty()) return broken;
  }
  return {};
}

void check_invariants(const Package& pkg, const char* after) {
  const std::string broken = broken_invariant(pkg);
  if (broken.empty()) return;
  std::fprintf(stderr, "broken invariant after %s: %s\n", after, broken.c_str());
  std::abort();
}

}  // namespace moonshade::fuzz
