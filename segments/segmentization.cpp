// The segment table: create, close, delete, rename and show or hide runs of
// the display file. Every range check and every loop over names uses
// usable_segment_count, so no name past the table's storage is ever touched.
#include "segments/segmentization.h"

#include <algorithm>

#include "kernel/package.h"

namespace moonshade {

namespace {

void say(Package& pkg, const char* text) {
  pkg.messages.message_box(text);
}

}  // namespace

int usable_segment_count(const Package& pkg) {
  return std::clamp(pkg.segments.segment_count, 0, kVisibleRows);
}

void create_segment(Package& pkg, int n) {
  SegmentState& segs = pkg.segments;
  if (segs.open_segment > 0) return say(pkg, "segment still open");
  if (n < 1 || n > usable_segment_count(pkg)) return say(pkg, "invalid nusegmetn name");
  if (segs.segment_table[n].size > 0) return say(pkg, "semgent already exists");

  // Everything derived from the view is recomputed before the segment's
  // commands are made.
  new_view_3d(pkg);

  const SegmentRow& current = segs.segment_table[0];
  SegmentRow& row = segs.segment_table[n];
  row.start = pkg.display.free_index;
  row.size = 0;
  row.angle = current.angle;
  row.sx = current.sx;
  row.sy = current.sy;
  row.tx = current.tx;
  row.ty = current.ty;
  segs.visible[n] = segs.visible[0];
  segs.open_segment = n;
}

void close_segment(Package& pkg) {
  SegmentState& segs = pkg.segments;
  if (segs.open_segment == 0) return say(pkg, "NO SEGMENT OPEN");
  // Commands made before the segment was opened and not yet drawn go.
  delete_segment(pkg, 0);
  // The collected polygons are painted now and still belong to this segment.
  if (pkg.hidden.hidden_surface_on) flush_polygon_table(pkg);
  segs.segment_table[0].start = pkg.display.free_index;
  segs.segment_table[0].size = 0;
  segs.open_segment = 0;
}

void delete_segment(Package& pkg, int n) {
  SegmentState& segs = pkg.segments;
  const int last = usable_segment_count(pkg);
  if (n < 0 || n > last) return say(pkg, "invalid segment name");
  if (n != 0 && n == segs.open_segment) return say(pkg, "segment still open");
  SegmentRow& row = segs.segment_table[n];
  if (row.size == 0) return;

  // Close the gap: move everything after the run down by its size. The run
  // is bounded by the stored entries so no index leaves the arrays.
  DisplayFileState& df = pkg.display;
  const int s0 = std::max(row.start, 1);
  const int k = std::clamp(row.size, 0, std::max(df.free_index - s0, 0));
  for (int j = s0 + k; j < df.free_index; ++j) {
    df.op[j - k] = df.op[j];
    df.x[j - k] = df.x[j];
    df.y[j - k] = df.y[j];
  }
  df.free_index -= k;
  for (int i = 0; i <= last; ++i) {
    if (segs.segment_table[i].start > s0) segs.segment_table[i].start -= k;
  }
  row.size = 0;
  if (segs.visible[n]) request_new_frame(pkg);
}

void delete_all_segments(Package& pkg) {
  SegmentState& segs = pkg.segments;
  // Every stored row, so no stale run survives a later change of segment_count.
  for (SegmentRow& row : segs.segment_table) {
    row.start = 1;
    row.size = 0;
  }
  segs.open_segment = 0;
  pkg.display.free_index = 1;
  request_new_frame(pkg);
}

void rename_segment(Package& pkg, int old_name, int new_name) {
  SegmentState& segs = pkg.segments;
  const int last = usable_segment_count(pkg);
  if (old_name < 1 || new_name < 1 || old_name > last || new_name > last)
    return say(pkg, "invalid segment name");
  // Renaming onto the open segment would leave its later commands outside
  // the run the table records, so that is refused like renaming it away.
  if (old_name == segs.open_segment || new_name == segs.open_segment)
    return say(pkg, "segment still open");
  if (segs.segment_table[new_name].size != 0) return say(pkg, "segment already exists");

  segs.segment_table[new_name] = segs.segment_table[old_name];
  segs.visible[new_name] = segs.visible[old_name];
  segs.segment_table[old_name].size = 0;
}

void set_visibility(Package& pkg, int n, bool on) {
  if (n < 1 || n > usable_segment_count(pkg)) return say(pkg, "INVALID SEGMENT NAME");
  pkg.segments.visible[n] = on;
  if (!on) request_new_frame(pkg);
}

}  // namespace moonshade
