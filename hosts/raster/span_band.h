// The rows of device pixels that a polygon fill's spans stand for.
//
// The fill samples a polygon at scan lines one band apart, and a band may be
// several pixels high. The spans of one polygon arrive one after another, a
// band apart and in one colour: such a run is kept until it ends and is then
// turned into pixel rows. Between two spans the polygon's sides are those the
// spans show, bent outwards where the spans before or after show that a side
// turns at a vertex between them; above the first span the sides are followed
// up to a band further when they close in, so that the tip of a polygon whose
// topmost span was empty is covered; below the last span the run reaches half
// a band. Every row covers the pixels its part of the run touches, a slanting
// side up to half a pixel more, so that neighbouring polygons leave no
// background between them where their samples fall apart.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace moonshade::platform {

class SpanBand {
 public:
  // A span in device pixels: from x `left` to x `right` on the line y.
  struct Span {
    double left = 0.0, right = 0.0, y = 0.0;
    std::uint32_t colour = 0;
  };
  // A left and a right value.
  struct EndPair {
    double left = 0.0, right = 0.0;
  };
  // A pixel row of the run and the x range it covers, before clipping; the
  // row takes every pixel that range touches.
  struct Row {
    int row = 0;
    double left = 0.0, right = 0.0;
  };

  // The band's height in device pixel rows.
  void set_height(double rows) { height_ = rows; }
  double height() const { return height_; }

  bool empty() const { return spans_.empty(); }
  std::uint32_t colour() const { return spans_.empty() ? 0 : spans_.front().colour; }

  // True when `span` goes on the run: same colour, one band (within 1%) from
  // the last span, in the run's direction.
  bool continues(const Span& span) const {
    const std::size_t n = spans_.size();
    if (n == 0 || !(height_ > 0.0) || span.colour != spans_[n - 1].colour) return false;
    const double step = span.y - spans_[n - 1].y;
    if (!(std::abs(std::abs(step) - height_) <= 0.01 * height_)) return false;
    return n < 2 || (spans_[n - 1].y - spans_[n - 2].y > 0.0) == (step > 0.0);
  }
  // Adds `span` to the run, its ends in increasing x.
  void add(const Span& span) {
    spans_.push_back(span);
    if (span.left > span.right) std::swap(spans_.back().left, spans_.back().right);
  }
  void clear() { spans_.clear(); }
  // A new picture begins: the runs rasterised since the last call are those
  // the next picture's runs are compared with.
  void next_picture() { memo_.next_picture(); }

  // The rows of an image `image_height` rows high that the run covers, in
  // increasing order.
  std::vector<Row> rows(int image_height) const;
  // The same rows into `out`, whose storage is reused.
  void rows_into(int image_height, std::vector<Row>& out) const;

  // Calls fill(row, first_column, last_column) for every row the run covers
  // within an image of width x height pixels, the columns within the image.
  template <class Fill>
  void rasterise(int width, int height, Fill&& fill) const {
    for (const Row& r : memo_.rows(*this, height)) {
      const double first = r.left, last = r.right;
      if (!(first <= last) || last < 0.0 || first >= width) continue;
      fill(r.row, first < 0.0 ? 0 : static_cast<int>(first),
           last >= width - 1.0 ? width - 1 : static_cast<int>(last));
    }
  }

 private:
  // The rows of the runs of the picture before, kept so that a picture drawn
  // again with the same spans in other colours (a new glossiness) does not
  // work them out again. A run takes the rows of the run in its place in the
  // picture before when their spans' ends and lines, the band and the
  // image's height are the same to the bit; else they are worked out.
  class RowMemo {
   public:
    const std::vector<Row>& rows(const SpanBand& run, int image_height);
    void next_picture();

   private:
    struct Entry {
      std::size_t first_span, spans, first_row, rows;
      double band;
      int image_height;
    };
    struct Picture {
      std::vector<Entry> entries;
      std::vector<Span> spans;
      std::vector<Row> rows;
      void clear() {
        entries.clear();
        spans.clear();
        rows.clear();
      }
    };
    bool same_run(const Entry& e, const SpanBand& run, int image_height) const;
    // At most this many spans and rows are kept per picture: a canvas
    // drawn on for ever without being erased keeps no more.
    static constexpr std::size_t kMaxSpans = std::size_t{1} << 15;
    static constexpr std::size_t kMaxRows = std::size_t{1} << 17;
    Picture before_, now_;
    std::vector<Row> rows_;
  };

  double height_ = 0.0;
  std::vector<Span> spans_;
  // Working storage kept from run to run, so that drawing a run allocates
  // nothing once earlier runs have made room.
  mutable std::vector<Span> sorted_;
  // How far the left and right ends move per unit of y between spans j and
  // j + 1; the run's extent at its row boundaries; each row's widening.
  mutable std::vector<EndPair> slopes_, bounds_, widen_;
  mutable RowMemo memo_;
};

}  // namespace moonshade::platform
