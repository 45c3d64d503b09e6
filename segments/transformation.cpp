// The image transformation: built per segment just before it is drawn and
// applied to every point fetched from the display file.
#include "segments/transformation.h"

#include <cmath>

#include "kernel/notices.h"

namespace moonshade {

void set_translation(SegmentState& segs, DisplayFileState& df, platform::Messages& messages,
                     double tx, double ty) {
  if (!std::isfinite(tx) || !std::isfinite(ty))
    return notify(messages, Notice::kNonFiniteTranslation);
  SegmentRow& current = segs.segment_table[0];
  current.tx = tx;
  current.ty = ty;
  request_new_frame(df);
}

void set_scale(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, double sx,
               double sy) {
  if (!std::isfinite(sx) || !std::isfinite(sy)) return notify(messages, Notice::kNonFiniteScale);
  SegmentRow& current = segs.segment_table[0];
  current.sx = sx;
  current.sy = sy;
  request_new_frame(df);
}

void set_rotation(SegmentState& segs, DisplayFileState& df, platform::Messages& messages,
                  double angle) {
  if (!std::isfinite(angle)) return notify(messages, Notice::kNonFiniteRotation);
  segs.segment_table[0].angle = angle;
  request_new_frame(df);
}

void build_transformation(TransformState& transform, const SegmentState& segs,
                          platform::Messages& messages, int s) {
  if (s < 0 || s > usable_segment_count(segs))
    return notify(messages, Notice::kInvalidSegmentNameCaps);
  const SegmentRow& row = segs.segment_table[s];
  ImageMatrix& m = transform.image_matrix;
  // Scale, then rotate, then translate, all about the normalised origin.
  identity_matrix(m);
  scale_matrix(row.sx, row.sy, m);
  rotate_matrix(row.angle, m);
  translate_matrix(row.tx, row.ty, m);
}

void identity_matrix(ImageMatrix& m) {
  m = ImageMatrix{};
  m.m[1][1] = 1.0;
  m.m[2][2] = 1.0;
}

void scale_matrix(double sx, double sy, ImageMatrix& m) {
  for (int i = 1; i <= 3; ++i) {
    m.m[i][1] *= sx;
    m.m[i][2] *= sy;
  }
}

void rotate_matrix(double a, ImageMatrix& m) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  for (int i = 1; i <= 3; ++i) {
    const double t = m.m[i][1] * c - m.m[i][2] * s;
    m.m[i][2] = m.m[i][1] * s + m.m[i][2] * c;
    m.m[i][1] = t;
  }
}

void translate_matrix(double tx, double ty, ImageMatrix& m) {
  m.m[3][1] += tx;
  m.m[3][2] += ty;
}

}  // namespace moonshade
