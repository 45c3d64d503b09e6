// The per-segment image transformation: scale, rotation and translation of
// a segment's picture, applied when it is drawn, never to the stored points.
#pragma once

#include "kernel/display_file.h"
#include "kernel/opcodes.h"
#include "segments/segmentization.h"

namespace moonshade {

// A 3 x 2 matrix in row-vector form, rows 1..3 and columns 1..2 (index 0
// unused); row 3 is the translation.
struct ImageMatrix {
  double m[4][3] = {};

  bool operator==(const ImageMatrix&) const = default;
};

struct TransformState {
  // The identity until a segment's transformation is built.
  ImageMatrix image_matrix{{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
};

// x, y through the image transformation m.
inline void transform_point(double& x, double& y, const ImageMatrix& m) {
  const double x0 = x;
  const double y0 = y;
  x = x0 * m.m[1][1] + y0 * m.m[2][1] + m.m[3][1];
  y = x0 * m.m[1][2] + y0 * m.m[2][2] + m.m[3][2];
}

// fetch_transformed on the display file and the image matrix alone, inline,
// so that the interpreter and the fill keep the command in registers.
inline Command transformed_command(const DisplayFileState& df, const ImageMatrix& m, int n) {
  Command c = stored_command(df, n);
  // Points of moves, lines, polygons and characters; attributes carry none.
  if (opcode::carries_point(c.op)) transform_point(c.x, c.y, m);
  return c;
}

// The current image transformation (row 0 of the segment table); each
// change asks for a new frame. A NaN or infinite value is refused with the
// notice that names it (translation, scale, rotation angle) and changes
// nothing.
void set_translation(SegmentState& segs, DisplayFileState& df, platform::Messages& messages,
                     double tx, double ty);
void set_scale(SegmentState& segs, DisplayFileState& df, platform::Messages& messages, double sx,
               double sy);
void set_rotation(SegmentState& segs, DisplayFileState& df, platform::Messages& messages,
                  double angle);
// The image matrix of segment s: scale, then rotation, then translation.
void build_transformation(TransformState& transform, const SegmentState& segs,
                          platform::Messages& messages, int s);

void identity_matrix(ImageMatrix& m);
void scale_matrix(double sx, double sy, ImageMatrix& m);
void rotate_matrix(double a, ImageMatrix& m);
void translate_matrix(double tx, double ty, ImageMatrix& m);

}  // namespace moonshade
