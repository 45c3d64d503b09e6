// The segment table: create, close, delete, rename and show or hide runs of
// the display file. Every range check and every loop over names uses
// usable_segment_count, so no name past the table's storage is ever touched.
#include "segments/segmentization.h"

#include <algorithm>

#include "kernel/check.h"
#include "kernel/notices.h"

namespace moonshade {

int usable_segment_count(const SegmentState& segs) {
  return std::clamp(segs.segment_count, 0, kVisibleRows);
}

bool may_create_segment(const SegmentState& segs, platform::Messages& messages, int n) {
  Notice refusal;
  if (segs.open_segment > 0) {
    refusal = Notice::kSegmentStillOpen;
  } else if (n < 1 || n > usable_segment_count(segs)) {
    refusal = Notice::kCreateInvalidName;
  } else if (segs.segment_table[n].size > 0) {
    refusal = Notice::kCreateExists;
  } else {
    return true;
  }
  notify(messages, refusal);
  return false;
}

void open_new_segment(SegmentState& segs, platform::Messages& messages, int free_index, int n) {
  // create_segment has found n valid; any other name is refused here too.
  if (!MOONSHADE_DCHECKED(n >= 1 && n <= usable_segment_count(segs)))
    return notify(messages, Notice::kCreateInvalidName);
  const SegmentRow& current = segs.segment_table[0];
  SegmentRow& row = segs.segment_table[n];
  row.start = free_index;
  row.size = 0;
  row.angle = current.angle;
  row.sx = current.sx;
  row.sy = current.sy;
  row.tx = current.tx;
  row.ty = current.ty;
  segs.visible[n] = segs.visible[0];
  segs.open_segment = n;
}

void finish_closing_segment(SegmentState& segs, int free_index) {
  segs.segment_table[0].start = free_index;
  segs.segment_table[0].size = 0;
  segs.open_segment = 0;
}

void delete_segment(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, int n) {
  const int last = usable_segment_count(segs);
  if (n < 0 || n > last) return notify(messages, Notice::kInvalidSegmentName);
  if (n != 0 && n == segs.open_segment) return notify(messages, Notice::kSegmentStillOpen);
  SegmentRow& row = segs.segment_table[n];
  if (row.size == 0) return;

  // Close the gap: move everything after the run down by its size. The run
  // is bounded by the stored entries so no index leaves the table.
  const int s0 = std::max(row.start, 1);
  const int k = std::clamp(row.size, 0, std::max(df.free_index - s0, 0));
  for (int j = s0 + k; j < df.free_index; ++j) df.commands[j - k] = df.commands[j];
  df.free_index -= k;
  for (int i = 0; i <= last; ++i) {
    if (segs.segment_table[i].start > s0) segs.segment_table[i].start -= k;
  }
  row.size = 0;
  if (segs.visible[n]) request_new_frame(df);
}

void delete_all_segments(SegmentState& segs, DisplayFileState& df) {
  empty_display_file(segs, df);
  segs.open_segment = 0;
}

void empty_display_file(SegmentState& segs, DisplayFileState& df) {
  // Every stored row, so no stale run survives a later change of segment_count.
  for (SegmentRow& row : segs.segment_table) {
    row.start = 1;
    row.size = 0;
  }
  df.free_index = 1;
  request_new_frame(df);
}

void rename_segment(SegmentState& segs, platform::Messages& messages, int old_name, int new_name) {
  const int last = usable_segment_count(segs);
  if (old_name < 1 || new_name < 1 || old_name > last || new_name > last)
    return notify(messages, Notice::kInvalidSegmentName);
  // Renaming onto the open segment would leave its later commands outside
  // the run the table records, so that is refused like renaming it away.
  if (old_name == segs.open_segment || new_name == segs.open_segment)
    return notify(messages, Notice::kSegmentStillOpen);
  if (segs.segment_table[new_name].size != 0) return notify(messages, Notice::kSegmentExists);

  segs.segment_table[new_name] = segs.segment_table[old_name];
  segs.visible[new_name] = segs.visible[old_name];
  segs.segment_table[old_name].size = 0;
}

void set_visibility(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, int n,
                    bool on) {
  if (n < 1 || n > usable_segment_count(segs))
    return notify(messages, Notice::kInvalidSegmentNameCaps);
  segs.visible[n] = on;
  if (!on) request_new_frame(df);
}

}  // namespace moonshade
