// Placeholder until the module is written.
#include "kernel/package.h"

namespace moonshade {

int usable_segment_count(const Package& pkg) { return {}; }
void create_segment(Package& pkg, int n) {}
void close_segment(Package& pkg) {}
void delete_segment(Package& pkg, int n) {}
void delete_all_segments(Package& pkg) {}
void rename_segment(Package& pkg, int old_name, int new_name) {}
void set_visibility(Package& pkg, int n, bool on) {}

}  // namespace moonshade
