// A table of N entries numbered 1..N, as the package's tables are numbered
// throughout. Entry 0 exists (some tables use it as "no entry"), so storage
// is N + 1; an index outside 0..N stops a checked build.
#pragma once

#include <cstddef>
#include <vector>

#include "kernel/check.h"

namespace moonshade {

template <class T, int N>
class OneBased {
 public:
  static constexpr int kLast = N;

  OneBased() : entries_(static_cast<std::size_t>(N) + 1) {}
  explicit OneBased(const T& value) : entries_(static_cast<std::size_t>(N) + 1, value) {}

  T& operator[](int i) {
    MOONSHADE_DCHECK(i >= 0 && i <= N);
    return entries_[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    MOONSHADE_DCHECK(i >= 0 && i <= N);
    return entries_[static_cast<std::size_t>(i)];
  }
  // True for the numbered entries 1..N.
  static constexpr bool is_entry(int i) { return i >= 1 && i <= N; }

  void fill(const T& value) { entries_.assign(entries_.size(), value); }

  bool operator==(const OneBased&) const = default;

 private:
  std::vector<T> entries_;
};

}  // namespace moonshade
