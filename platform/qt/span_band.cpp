#include "platform/qt/span_band.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moonshade::platform {

namespace {

using Span = SpanBand::Span;

// A left and a right end, worked on together.
using Ends = double __attribute__((vector_size(16)));
using EndPair = SpanBand::EndPair;

Ends to_ends(const EndPair& p) {
  return Ends{p.left, p.right};
}
EndPair to_pair(const Ends& e) {
  return {e[0], e[1]};
}

}  // namespace

std::vector<SpanBand::Row> SpanBand::rows(int image_height) const {
  std::vector<Row> out;
  rows_into(image_height, out);
  return out;
}

void SpanBand::rows_into(int image_height, std::vector<Row>& out) const {
  out.clear();
  const std::size_t n = spans_.size();
  if (n == 0) return;
  // The spans in increasing y; the fill usually hands them over so.
  const Span* s = spans_.data();
  if (n >= 2 && s[1].y < s[0].y) {
    sorted_.assign(spans_.rbegin(), spans_.rend());
    s = sorted_.data();
  }
  const double half = height_ > 0.0 ? height_ / 2.0 : 0.0;
  double top = s[0].y - half;
  const double bottom = s[n - 1].y + half;
  // Sides that close in going up may meet up to a band above the first span.
  if (n >= 2 && s[0].right - s[0].left < s[1].right - s[1].left) top = s[0].y - height_;
  if (!std::isfinite(top) || !std::isfinite(bottom)) return;

  const double first_row = std::max(std::floor(top), 0.0);
  const double last_row =
      std::min(std::max(std::floor(top), std::ceil(bottom) - 1.0), image_height - 1.0);
  if (first_row > last_row) return;
  const int first = static_cast<int>(first_row), last = static_cast<int>(last_row);
  if (n == 1) {
    for (int row = first; row <= last; ++row) out.push_back({row, s[0].left, s[0].right});
    return;
  }

  // The change of the left and right ends per unit of y between spans j
  // and j + 1, and the lines through them.
  slopes_.resize(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const Ends d = {s[j + 1].left - s[j].left, s[j + 1].right - s[j].right};
    slopes_[j] = to_pair(d / (s[j + 1].y - s[j].y));
  }
  const auto line = [&](std::size_t j, double y) {
    return Ends{s[j].left, s[j].right} + to_ends(slopes_[j]) * (y - s[j].y);
  };

  // The run's extent at the top of each of its rows and at the bottom of
  // the last one, and how far each row's sides are widened.
  const int rows = last - first + 1;
  bounds_.resize(static_cast<std::size_t>(rows) + 1);
  widen_.resize(static_cast<std::size_t>(rows));
  // Between spans j and j + 1 a side is the line through them. A y belongs
  // to the first pair whose lower span is at or below it, the last pair
  // taking the rest; the pairs are walked in turn, each with the row
  // boundaries and the row centres that belong to it.
  int k = 0, c = 0;
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const bool last_pair = j + 2 == n;
    const double lower = s[j + 1].y;
    // A side may turn at a vertex between spans j and j + 1: it then runs
    // along the lines through the spans on either side, the inner of the
    // two where there are spans on both sides, else the one there is; where
    // that lies outside the line through spans j and j + 1 the side follows
    // it. Above the first span and below the last there is no turn.
    const bool before = j >= 1, after = j + 2 < n;
    if (before && after) {
      // Every y of a middle pair lies between the first and the last span.
      for (; k <= rows; ++k) {
        const double y = std::clamp<double>(first + k, top, bottom);
        if (!(y <= lower)) break;
        const Ends here = line(j, y), b = line(j - 1, y), a = line(j + 1, y);
        bounds_[static_cast<std::size_t>(k)] = {std::min(here[0], std::max(b[0], a[0])),
                                                std::max(here[1], std::min(b[1], a[1]))};
      }
    } else {
      for (; k <= rows; ++k) {
        const double y = std::clamp<double>(first + k, top, bottom);
        if (!last_pair && !(y <= lower)) break;
        Ends here = line(j, y);
        if (n >= 3 && y > s[0].y && y < s[n - 1].y) {
          const Ends turn = line(before ? j - 1 : j + 1, y);
          here = Ends{std::min(here[0], turn[0]), std::max(here[1], turn[1])};
        }
        bounds_[static_cast<std::size_t>(k)] = to_pair(here);
      }
    }
    // A slanting side is widened by up to half a pixel: the spans put it
    // only as closely as the fill followed it.
    const EndPair widen = {std::min(0.5, std::abs(s[j + 1].left - s[j].left)),
                           std::min(0.5, std::abs(s[j + 1].right - s[j].right))};
    for (; c < rows; ++c) {
      const double y = std::clamp(first + c + 0.5, s[0].y, s[n - 1].y);
      if (!last_pair && !(y <= lower)) break;
      widen_[static_cast<std::size_t>(c)] = widen;
    }
  }

  // Every row is written in place; the rows where the sides have met are
  // left out.
  out.resize(static_cast<std::size_t>(rows));
  std::size_t count = 0;
  for (int r = 0; r < rows; ++r) {
    const EndPair e1 = bounds_[static_cast<std::size_t>(r)];
    const EndPair e2 = bounds_[static_cast<std::size_t>(r) + 1];
    // Beyond the point where the sides meet nothing is covered.
    const bool open1 = e1.left <= e1.right, open2 = e2.left <= e2.right;
    if (!open1 && !open2) continue;
    const double left = open1 && open2 ? std::min(e1.left, e2.left) : open1 ? e1.left : e2.left;
    const double right = open1 && open2 ? std::max(e1.right, e2.right)
                         : open1        ? e1.right
                                        : e2.right;
    const EndPair& widen = widen_[static_cast<std::size_t>(r)];
    out[count++] = {first + r, left - widen.left, right + widen.right};
  }
  out.resize(count);
}

}  // namespace moonshade::platform
