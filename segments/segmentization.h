// Segments: contiguous runs of the display file that are created, shown,
// hidden, renamed and deleted as units. Row 0 is the unnamed segment, and
// its transformation fields are the current image transformation.
#pragma once

#include <array>

#include "kernel/display_file.h"
#include "platform/messages.h"

namespace moonshade {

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
int usable_segment_count(const SegmentState& segs);

// Where the pipeline's commands end: the display file, each command counted
// in the open segment.
struct DisplayOutput {
  DisplayFileState& display;
  SegmentState& segments;
  platform::Messages& messages;

  void enter(int op, double x, double y) const {
    if (store_command(display, messages, op, x, y))
      segments.segment_table[segments.open_segment].size += 1;
  }
};

// Opening and closing a segment take the rest of the package too; these
// are their segment-table steps. may_create_segment says whether segment n
// can be created (and why not, when it cannot); open_new_segment opens it at
// the display file's free entry (a name outside the table stops a checked
// build; an unchecked one refuses it with the notice of an invalid name).
bool may_create_segment(const SegmentState& segs, platform::Messages& messages, int n);
void open_new_segment(SegmentState& segs, platform::Messages& messages, int free_index, int n);
// After the open segment's commands are all in: the unnamed segment starts
// afresh at the free entry.
void finish_closing_segment(SegmentState& segs, int free_index);

void delete_segment(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, int n);
void delete_all_segments(SegmentState& segs, DisplayFileState& df);
// The display file emptied under the segments, as the initialisation levels
// below them do: every segment's run goes with its commands, and the next
// refresh starts a new frame. Names, visibility and transformations stay,
// and an open segment stays open, its commands counted from the first
// entry again.
void empty_display_file(SegmentState& segs, DisplayFileState& df);
void rename_segment(SegmentState& segs, platform::Messages& messages, int old_name, int new_name);
void set_visibility(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, int n,
                    bool on);

}  // namespace moonshade
