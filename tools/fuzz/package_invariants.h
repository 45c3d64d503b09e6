// What must hold of a package between any two of its operations, whatever
// they were called with. The harnesses check it after every call.
#pragma once

#include <string>

#include "package/operations.h"

namespace moonshade::fuzz {

// The first broken invariant, described; empty when all hold:
// - the free indices of the display file, the polygon table, the vertex
//   buffer and the split buffer lie in their tables (or one past the last
//   entry), and so do the other counters of the tables (the polygon
//   counter at most one past the intensity list);
// - the segments' runs lie within the stored commands, no two of them
//   share an entry, and together they cover the whole display file;
// - every entry of the polygon table has its vertices among the stored
//   vertices, and its links name entries of the table.
std::string broken_invariant(const Package& pkg);

// Aborts, naming the broken invariant and the operation just called, when
// one does not hold.
void check_invariants(const Package& pkg, const char* after);

}  // namespace moonshade::fuzz
