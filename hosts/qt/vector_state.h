// Qt's drawing routines (fills, blends, text) run on the processor's wide
// vector registers and may return with their upper halves still marked in
// use. On some x86 processors every later instruction on the narrow
// registers, which the graphics package and the canvas use throughout, then
// runs several times slower until that state is cleared: a refresh after
// the canvas is erased took twice as long. The Qt platform clears it where
// control comes back from Qt's drawing to our own code.
#pragma once

namespace moonshade::platform {

// Marks the upper halves of the wide vector registers unused, on processors
// that have them; does nothing elsewhere.
void release_wide_registers();

}  // namespace moonshade::platform
