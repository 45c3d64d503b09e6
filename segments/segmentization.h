// Segments: contiguous runs of the display file that are created, shown,
// hidden, renamed and deleted as units. Row 0 is the unnamed segment, and
// its transformation fields are the current image transformation.
#pragma once

#include <array>

namespace moonshade {

struct Package;

// Storage for segment names; names above it are never valid, whatever
// segment_count says.
constexpr int kSegmentRows = 200;  // rows 0..200 of start, size, transform
constexpr int kVisibleRows = 20;   // rows 0..20 of visible

struct SegmentRow {
  int start = 1;
  int size = 0;
  double tx = 0.0, ty = 0.0;
  double sx = 1.0, sy = 1.0;
  double angle = 0.0;

  bool operator==(const SegmentRow&) const = default;
};

struct SegmentState {
  // The highest segment name, as the scene assigns it.
  int segment_count = 10;
  std::array<SegmentRow, kSegmentRows + 1> segment_table{};
  std::array<bool, kVisibleRows + 1> visible{};
  int open_segment = 0;

  bool operator==(const SegmentState&) const = default;
};

// The highest name the table can hold: segment_count limited to storage.
int usable_segment_count(const Package& pkg);

void create_segment(Package& pkg, int n);
void close_segment(Package& pkg);
void delete_segment(Package& pkg, int n);
void delete_all_segments(Package& pkg);
void rename_segment(Package& pkg, int old_name, int new_name);
void set_visibility(Package& pkg, int n, bool on);

}  // namespace moonshade
