#include "platform/qt/span_band.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moonshade::platform {

namespace {

using Span = SpanBand::Span;

// A left and a right end, worked on together.
using Ends = double __attribute__((vector_size(16)));

// The spans in increasing y and, for each pair j, j + 1 of them, the
// change of their left and right ends per unit of y.
struct Sides {
  const std::vector<Span>& s;
  const std::vector<std::array<double, 2>>& slopes;

  // The lines through the left and the right ends of spans j and j + 1, at y.
  Ends at(std::size_t j, double y) const {
    const Ends e0 = {s[j].left, s[j].right}, k = {slopes[j][0], slopes[j][1]};
    return e0 + k * (y - s[j].y);
  }
};

// The pair of spans i, i + 1 whose lines give the run's sides at y: the
// first i with s[i + 1].y >= y, or the last pair. The spans' y increase, so
// the search may start from the pair found for a nearby y (`from`).
std::size_t pair_at(const std::vector<Span>& s, double y, std::size_t from = 0) {
  if (std::isnan(y)) from = 0;
  std::size_t i = std::min(from, s.size() < 2 ? 0 : s.size() - 2);
  while (i > 0 && s[i].y >= y) --i;
  while (i + 2 < s.size() && s[i + 1].y < y) ++i;
  return i;
}

// The run's extent at y, spans in increasing y, at least two of them, i
// their pair at y.
// Between spans i and i + 1 the side is the line through them. A side may
// turn at a vertex between the two: it then runs along the lines through the
// spans on either side, the inner of the two where there are spans on both
// sides, else the one there is; where that lies outside the line through
// spans i and i + 1 the side follows it.
void extent(const Sides& sides, double y, std::size_t i, double& left, double& right) {
  const std::vector<Span>& s = sides.s;
  const std::size_t n = s.size();
  const Ends here = sides.at(i, y);
  left = here[0];
  right = here[1];
  if (y <= s[0].y || y >= s[n - 1].y || n < 3) return;
  double l = 0.0, r = 0.0;
  if (i >= 1 && i + 2 < n) {
    const Ends before = sides.at(i - 1, y), after = sides.at(i + 1, y);
    l = std::max(before[0], after[0]);
    r = std::min(before[1], after[1]);
  } else {
    const Ends other = sides.at(i >= 1 ? i - 1 : i + 1, y);
    l = other[0];
    r = other[1];
  }
  left = std::min(left, l);
  right = std::max(right, r);
}

}  // namespace

bool SpanBand::continues(const Span& span) const {
  if (spans_.empty() || !(height_ > 0.0) || span.colour != spans_.back().colour) return false;
  const double step = span.y - spans_.back().y;
  if (!(std::abs(std::abs(step) - height_) <= 0.01 * height_)) return false;
  if (spans_.size() < 2) return true;
  const double direction = spans_.back().y - spans_[spans_.size() - 2].y;
  return (direction > 0.0) == (step > 0.0);
}

std::vector<SpanBand::Row> SpanBand::rows(int image_height) const {
  std::vector<Row> out;
  rows_into(image_height, out);
  return out;
}

void SpanBand::rows_into(int image_height, std::vector<Row>& out) const {
  out.clear();
  if (spans_.empty()) return;
  std::vector<Span>& s = sorted_;
  s.assign(spans_.begin(), spans_.end());
  if (s.size() >= 2 && s[1].y < s[0].y) std::reverse(s.begin(), s.end());
  for (Span& span : s)
    if (span.left > span.right) std::swap(span.left, span.right);
  const std::size_t n = s.size();
  slopes_.resize(n > 0 ? n - 1 : 0);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const double dy = s[j + 1].y - s[j].y;
    slopes_[j] = {(s[j + 1].left - s[j].left) / dy, (s[j + 1].right - s[j].right) / dy};
  }
  const Sides sides{s, slopes_};
  const double half = height_ > 0.0 ? height_ / 2.0 : 0.0;

  double top = s.front().y - half;
  const double bottom = s.back().y + half;
  // Sides that close in going up may meet up to a band above the first span.
  if (n >= 2 && s[0].right - s[0].left < s[1].right - s[1].left) top = s.front().y - height_;
  if (!std::isfinite(top) || !std::isfinite(bottom)) return;

  const double first_row = std::max(std::floor(top), 0.0);
  const double last_row =
      std::min(std::max(std::floor(top), std::ceil(bottom) - 1.0), image_height - 1.0);
  if (first_row > last_row) return;
  // Rows go down the run, so each search for a pair starts where the last
  // one ended; a row's bottom is the next row's top, whose extent is kept.
  std::size_t pair = 0, widen_pair = 0;
  double kept_y = std::nan(""), kept_left = 0.0, kept_right = 0.0;
  for (int row = static_cast<int>(first_row); row <= last_row; ++row) {
    if (n == 1) {
      out.push_back({row, s[0].left, s[0].right});
      continue;
    }
    // The part of the run within the row, at its top and bottom.
    const double a = std::clamp<double>(row, top, bottom);
    const double b = std::clamp<double>(row + 1.0, top, bottom);
    double l1 = kept_left, r1 = kept_right, l2 = 0.0, r2 = 0.0;
    if (!(a == kept_y)) {
      pair = pair_at(s, a, pair);
      extent(sides, a, pair, l1, r1);
    }
    pair = pair_at(s, b, pair);
    extent(sides, b, pair, l2, r2);
    kept_y = b;
    kept_left = l2;
    kept_right = r2;
    // Beyond the point where the sides meet nothing is covered.
    const bool open1 = l1 <= r1, open2 = l2 <= r2;
    if (!open1 && !open2) continue;
    const double left = open1 && open2 ? std::min(l1, l2) : open1 ? l1 : l2;
    const double right = open1 && open2 ? std::max(r1, r2) : open1 ? r1 : r2;
    // A slanting side is widened by up to half a pixel: the spans put it
    // only as closely as the fill followed it.
    widen_pair = pair_at(s, std::clamp(row + 0.5, s.front().y, s.back().y), widen_pair);
    const std::size_t i = widen_pair;
    const double widen_left = std::min(0.5, std::abs(s[i + 1].left - s[i].left));
    const double widen_right = std::min(0.5, std::abs(s[i + 1].right - s[i].right));
    out.push_back({row, left - widen_left, right + widen_right});
  }
}

}  // namespace moonshade::platform
