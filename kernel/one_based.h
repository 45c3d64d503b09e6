// A table of N entries numbered 1..N, as the package's tables are numbered
// throughout. Entry 0 exists (some tables use it as "no entry"), so storage
// is N + 1; an index outside 0..N stops a checked build. A small table keeps
// its entries in itself, a large one on the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "kernel/check.h"

namespace moonshade {

template <class T, int N>
class OneBased {
  static constexpr std::size_t kSize = static_cast<std::size_t>(N) + 1;
  static constexpr bool kInline = kSize * sizeof(T) <= 8192;

 public:
  static constexpr int kLast = N;

  OneBased() {
    if constexpr (!kInline) entries_.resize(kSize);
  }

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

  void fill(const T& value) { std::fill(entries_.begin(), entries_.end(), value); }

  bool operator==(const OneBased&) const = default;

 private:
  std::conditional_t<kInline, std::array<T, kSize>, std::vector<T>> entries_{};
};

}  // namespace moonshade
