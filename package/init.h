// Layered initialisation: each level first runs the level below, then sets
// its own defaults, so one call to init_package prepares everything.
#pragma once

#include "package/operations.h"
#include "platform/canvas.h"

namespace moonshade {

void init_display_file(Package& pkg);
void init_primitives(Package& pkg);
void init_attributes(Package& pkg, Canvas& canvas);
void init_transformation(Package& pkg, Canvas& canvas);
void init_segments(Package& pkg, Canvas& canvas);
void init_windowing(Package& pkg, Canvas& canvas);
void init_viewing_3d(Package& pkg, Canvas& canvas);
void init_hidden_switch(Package& pkg, Canvas& canvas);
void init_hidden_surfaces(Package& pkg, Canvas& canvas);
void init_package(Package& pkg, Canvas& canvas);

}  // namespace moonshade
