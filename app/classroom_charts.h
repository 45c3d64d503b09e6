// The classroom view's charts, labelled: the reflection lobe of one Moon's
// surface and the positions of Sun, Moon and Earth.
#pragma once

#include "platform/canvas.h"

namespace moonshade {

// The glossiness chart for glossiness k with the incoming light, the mirror
// direction and the surface named.
void draw_labelled_lobe(platform::Canvas& canvas, double k);

// The Sun, the Moon and the Earth seen from above, named, with the sunlight
// and the line of sight; the same units across and down on a picture of
// width x height pixels, the Sun inside the picture at every angle.
void draw_labelled_positions(platform::Canvas& canvas, int angle, int width, int height);

// The rectangle of diagram units draw_labelled_positions shows on a
// picture of width x height pixels: left, top, right, bottom.
struct DiagramRect {
  double left, top, right, bottom;
};
DiagramRect positions_rect(int width, int height);

}  // namespace moonshade
