// Qt's drawing routines (fills, blends, text) run on the processor's wide
// vector registers and may return with their upper halves still marked in
// use. On some x86 processors every later instruction on the narrow
// registers, which the graphics package and the canvas use throughout, then
// runs several times slower until that state is cleared: a refresh after
// Qt had erased the canvas took twice as long. The canvases' pictures are
// now drawn by our own code (hosts/raster), so only the controls clear it,
// where a handler starts after Qt has painted the windows.
#pragma once

namespace moonshade::platform {

// Marks the upper halves of the wide vector registers unused, on processors
// that have them; does nothing elsewhere.
void release_wide_registers();

}  // namespace moonshade::platform
