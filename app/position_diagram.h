// The diagram of the positions of Sun, Moon and Earth seen from above: the
// Moon at the centre, the Earth below it and the Sun on a circle of radius
// 50 at the angle of the Sun - Moon line with the x axis.
#pragma once

#include "platform/canvas.h"

namespace moonshade {

// Clears `canvas` and draws the three bodies as filled circles for a Sun
// angle in degrees; a positive angle puts the Sun below the Moon.
void draw_position_diagram(platform::Canvas& canvas, int angle);

}  // namespace moonshade
