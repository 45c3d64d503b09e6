// The program's own icon, a half-lit Moon, for its windows.
#pragma once

#include <QIcon>

namespace moonshade::platform {

// Every size built into the program (the pictures made from
// data/moonshade.svg at build time).
QIcon program_icon();

}  // namespace moonshade::platform
