// Texts of a fixture for the translation check: one translated, one new.
#pragma once

#include "platform/text.h"

inline constexpr moonshade::platform::Text kTranslated =
    MOONSHADE_TEXT("Fixture", "A translated text");
inline constexpr moonshade::platform::Text kNew = MOONSHADE_TEXT("Fixture", "A new text");
