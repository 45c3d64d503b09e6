// The one-based tables and the debug checks that guard them.
#include <gtest/gtest.h>

#include "kernel/check.h"
#include "kernel/one_based.h"

namespace moonshade {
namespace {

// One table small enough to be stored inline and one that lives on the heap:
// both number their entries from 1 and keep an entry 0.
template <class Table>
void expect_numbered_from_one(Table& table) {
  EXPECT_FALSE(table.is_entry(0));
  EXPECT_TRUE(table.is_entry(1));
  EXPECT_TRUE(table.is_entry(Table::kLast));
  EXPECT_FALSE(table.is_entry(Table::kLast + 1));
  table[0] = -1;
  table[1] = 10;
  table[Table::kLast] = 20;
  EXPECT_EQ(table[0], -1);
  EXPECT_EQ(table[1], 10);
  EXPECT_EQ(table[Table::kLast], 20);
  Table copy = table;
  EXPECT_EQ(copy, table);
  copy[1] = 11;
  EXPECT_NE(copy, table);
}

TEST(OneBased, SmallTableIsNumberedFromOne) {
  OneBased<int, 6> table;
  EXPECT_EQ(table[3], 0) << "entries start as values";
  expect_numbered_from_one(table);
}

TEST(OneBased, LargeTableIsNumberedFromOne) {
  OneBased<double, 20000> table;
  EXPECT_EQ(table[12345], 0.0) << "entries start as values";
  expect_numbered_from_one(table);
}

TEST(OneBasedDeathTest, AnIndexPastTheTableStopsACheckedBuild) {
  if (!kChecked) GTEST_SKIP() << "the checks are on in Debug and sanitizer builds";
  OneBased<int, 3> table;
  EXPECT_DEATH(table[4] = 1, "check failed: i >= 0 && i <= N");
  EXPECT_DEATH(table[-1] = 1, "check failed: i >= 0 && i <= N");
}

TEST(CheckDeathTest, AGuardStopsACheckedBuildAndKeepsAnUncheckedOneSafe) {
  const auto guarded_read = [](int index) {
    if (!MOONSHADE_DCHECKED(index >= 1)) return -1;
    return index;
  };
  EXPECT_EQ(guarded_read(2), 2);
  if (kChecked) {
    EXPECT_DEATH(guarded_read(0), "check failed: index >= 1");
  } else {
    EXPECT_EQ(guarded_read(0), -1);
  }
}

}  // namespace
}  // namespace moonshade
