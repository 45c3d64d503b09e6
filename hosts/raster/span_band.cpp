#include "hosts/raster/span_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

// The spans of a run in increasing y: the run itself when the fill handed
// them over so, as it usually does, else their reverse kept in `sorted`.
const Span* in_increasing_y(const std::vector<Span>& spans, std::vector<Span>& sorted) {
  if (spans.size() >= 2 && spans[1].y < spans[0].y) {
    sorted.assign(spans.rbegin(), spans.rend());
    return sorted.data();
  }
  return spans.data();
}

// The part of the image a run covers: from `top` to `bottom` in y, which
// makes `count` pixel rows from row `first` on.
struct RowRange {
  double top, bottom;
  int first, count;
};

// The rows of an image `image_height` rows high that the `n` spans `s`, a
// band `height` apart, reach: half a band above the first and below the
// last; none when they reach no row of the image or lie at no finite y.
std::optional<RowRange> row_range(const Span* s, std::size_t n, double height, int image_height) {
  const double half = height > 0.0 ? height / 2.0 : 0.0;
  double top = s[0].y - half;
  const double bottom = s[n - 1].y + half;
  // Sides that close in going up may meet up to a band above the first span.
  if (n >= 2 && s[0].right - s[0].left < s[1].right - s[1].left) top = s[0].y - height;
  if (!std::isfinite(top) || !std::isfinite(bottom)) return std::nullopt;

  const double first_row = std::max(std::floor(top), 0.0);
  const double last_row =
      std::min(std::max(std::floor(top), std::ceil(bottom) - 1.0), image_height - 1.0);
  if (first_row > last_row) return std::nullopt;
  const int first = static_cast<int>(first_row), last = static_cast<int>(last_row);
  return RowRange{top, bottom, first, last - first + 1};
}

// The run's sides: between spans j and j + 1 the lines through their left
// and their right ends, given by how far each end moves per unit of y.
struct Sides {
  const Span* s;
  std::size_t n;
  const EndPair* slope;

  // The left and right side of pair j at y.
  Ends at(std::size_t j, double y) const {
    return Ends{s[j].left, s[j].right} + to_ends(slope[j]) * (y - s[j].y);
  }
};

void side_slopes(const Span* s, std::size_t n, std::vector<EndPair>& slopes) {
  slopes.resize(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const Ends d = {s[j + 1].left - s[j].left, s[j + 1].right - s[j].right};
    slopes[j] = to_pair(d / (s[j + 1].y - s[j].y));
  }
}

// The y of row boundary k, kept within the run.
double boundary_y(const RowRange& range, int k) {
  return std::clamp<double>(range.first + k, range.top, range.bottom);
}

// The extent at the row boundaries from k on that belong to pair j, which
// has spans on both sides: a y belongs to the first pair whose lower span is
// at or below it. A side may turn at a vertex between spans j and j + 1: it
// then runs along the inner of the lines through the pairs before and after,
// and where that lies outside the line through spans j and j + 1 the side
// follows it. Returns the first boundary of the next pair.
int middle_pair_bounds(const Sides& sides, std::size_t j, const RowRange& range, int k,
                       EndPair* bounds) {
  const double lower = sides.s[j + 1].y;
  // Every y of a middle pair lies between the first and the last span.
  for (; k <= range.count; ++k) {
    const double y = boundary_y(range, k);
    if (!(y <= lower)) break;
    const Ends here = sides.at(j, y), b = sides.at(j - 1, y), a = sides.at(j + 1, y);
    bounds[k] = {std::min(here[0], std::max(b[0], a[0])), std::max(here[1], std::min(b[1], a[1]))};
  }
  return k;
}

// The same for the first or the last pair, the last one taking every
// boundary left. A side that turns between its spans follows the line
// through the one neighbouring pair where that lies outside; above the
// first span and below the last there is no turn.
int end_pair_bounds(const Sides& sides, std::size_t j, const RowRange& range, int k,
                    EndPair* bounds) {
  const Span* s = sides.s;
  const std::size_t n = sides.n;
  const bool last_pair = j + 2 == n, before = j >= 1;
  const double lower = s[j + 1].y;
  for (; k <= range.count; ++k) {
    const double y = boundary_y(range, k);
    if (!last_pair && !(y <= lower)) break;
    Ends here = sides.at(j, y);
    if (n >= 3 && y > s[0].y && y < s[n - 1].y) {
      const Ends turn = sides.at(before ? j - 1 : j + 1, y);
      here = Ends{std::min(here[0], turn[0]), std::max(here[1], turn[1])};
    }
    bounds[k] = to_pair(here);
  }
  return k;
}

// How far the sides of the rows from c on whose centres belong to pair j
// are widened: a slanting side by up to half a pixel, since the spans put it
// only as closely as the fill followed it. Returns the first row of the
// next pair.
int pair_widening(const Sides& sides, std::size_t j, const RowRange& range, int c, EndPair* widen) {
  const Span* s = sides.s;
  const std::size_t n = sides.n;
  const bool last_pair = j + 2 == n;
  const double lower = s[j + 1].y;
  const EndPair by = {std::min(0.5, std::abs(s[j + 1].left - s[j].left)),
                      std::min(0.5, std::abs(s[j + 1].right - s[j].right))};
  for (; c < range.count; ++c) {
    const double y = std::clamp(range.first + c + 0.5, s[0].y, s[n - 1].y);
    if (!last_pair && !(y <= lower)) break;
    widen[c] = by;
  }
  return c;
}

// Every row from the extent at its top and bottom boundaries, widened,
// written in place into `out`; the rows where the sides have met are left
// out.
void covered_rows(const RowRange& range, const EndPair* bounds, const EndPair* widen,
                  std::vector<SpanBand::Row>& out) {
  out.resize(static_cast<std::size_t>(range.count));
  std::size_t count = 0;
  for (int r = 0; r < range.count; ++r) {
    const EndPair e1 = bounds[r];
    const EndPair e2 = bounds[r + 1];
    // Beyond the point where the sides meet nothing is covered.
    const bool open1 = e1.left <= e1.right, open2 = e2.left <= e2.right;
    if (!open1 && !open2) continue;
    const double left = open1 && open2 ? std::min(e1.left, e2.left) : open1 ? e1.left : e2.left;
    const double right = open1 && open2 ? std::max(e1.right, e2.right)
                         : open1        ? e1.right
                                        : e2.right;
    out[count++] = {range.first + r, left - widen[r].left, right + widen[r].right};
  }
  out.resize(count);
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
  const Span* s = in_increasing_y(spans_, sorted_);
  const std::optional<RowRange> range = row_range(s, n, height_, image_height);
  if (!range) return;

  // One span alone covers its rows as it is.
  if (n == 1) {
    for (int row = range->first; row < range->first + range->count; ++row)
      out.push_back({row, s[0].left, s[0].right});
    return;
  }

  // The run's extent at the top of each of its rows and at the bottom of the
  // last one, and how far each row's sides are widened, pair of spans by
  // pair: each pair takes the row boundaries and the row centres that
  // belong to it.
  side_slopes(s, n, slopes_);
  const Sides sides{s, n, slopes_.data()};
  bounds_.resize(static_cast<std::size_t>(range->count) + 1);
  widen_.resize(static_cast<std::size_t>(range->count));
  int k = 0, c = 0;
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const bool middle = j >= 1 && j + 2 < n;
    k = middle ? middle_pair_bounds(sides, j, *range, k, bounds_.data())
               : end_pair_bounds(sides, j, *range, k, bounds_.data());
    c = pair_widening(sides, j, *range, c, widen_.data());
  }

  // The rows themselves.
  covered_rows(*range, bounds_.data(), widen_.data(), out);
}

bool SpanBand::RowMemo::same_run(const Entry& e, const SpanBand& run, int image_height) const {
  const std::vector<Span>& spans = run.spans_;
  if (e.spans != spans.size() || e.image_height != image_height ||
      std::memcmp(&e.band, &run.height_, sizeof(double)) != 0)
    return false;
  const Span* kept = before_.spans.data() + e.first_span;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // The ends and the line, compared as bits: the colour makes no row.
    static_assert(offsetof(Span, right) == offsetof(Span, left) + sizeof(double) &&
                  offsetof(Span, y) == offsetof(Span, right) + sizeof(double));
    if (std::memcmp(&kept[i].left, &spans[i].left, 3 * sizeof(double)) != 0) return false;
  }
  return true;
}

const std::vector<SpanBand::Row>& SpanBand::RowMemo::rows(const SpanBand& run, int image_height) {
  const std::size_t place = now_.entries.size();
  if (place < before_.entries.size() && same_run(before_.entries[place], run, image_height)) {
    const Entry& e = before_.entries[place];
    const auto first = before_.rows.begin() + static_cast<std::ptrdiff_t>(e.first_row);
    rows_.assign(first, first + static_cast<std::ptrdiff_t>(e.rows));
  } else {
    run.rows_into(image_height, rows_);
  }
  if (now_.spans.size() + run.spans_.size() <= kMaxSpans &&
      now_.rows.size() + rows_.size() <= kMaxRows) {
    now_.entries.push_back({now_.spans.size(), run.spans_.size(), now_.rows.size(), rows_.size(),
                            run.height_, image_height});
    now_.spans.insert(now_.spans.end(), run.spans_.begin(), run.spans_.end());
    now_.rows.insert(now_.rows.end(), rows_.begin(), rows_.end());
  }
  return rows_;
}

void SpanBand::RowMemo::next_picture() {
  std::swap(before_, now_);
  now_.clear();
}

}  // namespace moonshade::platform
