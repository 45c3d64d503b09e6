// The program's own texts, each defined once: the windows' captions and
// labels, and the report after every picture. Each is the English the
// program shows, marked for translation with its context (platform/text.h);
// the windows show Host::translate of it.
#pragma once

#include "platform/text.h"

namespace moonshade::texts {

//: The scholar is named as the schoolbooks of the language name him.
inline constexpr platform::Text kIntroduction = MOONSHADE_TEXT(
    "Introduction",
    "This software examines Al Haytham's proof that the Moon's surface does not reflect the "
    "way a mirror reflects the light. Al Haytham proved that if that was the case then the Moon "
    "would have been almost invisible.");
inline constexpr platform::Text kCredit = MOONSHADE_TEXT(
    "Introduction", "How the roughness of its surface decides how bright the Moon looks");

// The report after every picture: this text, then the largest grey.
//: A message box: the number follows the text directly.
inline constexpr platform::Text kMaximumReport =
    MOONSHADE_TEXT("Moon", "MAXIMUM INTENSITY OF REFLECTED LIGHT= ");

// The panel's read-outs, each followed by its value. The intensity label
// reads "Intensity = " when the panel opens and "Intensity=" after a change
// of the bar.
//: The read-out when the window opens; its number follows.
inline constexpr platform::Text kIntensityOnLoad = MOONSHADE_TEXT("Controls", "Intensity = ");
//: The read-out after a change of the bar; its number follows.
inline constexpr platform::Text kIntensity = MOONSHADE_TEXT("Controls", "Intensity=");
//: Its number follows.
inline constexpr platform::Text kGlossiness = MOONSHADE_TEXT("Controls", "Glossiness=");
//: Its number of degrees follows.
inline constexpr platform::Text kAngle =
    MOONSHADE_TEXT("Controls", "Angle of the Sun - Moon line with the X-Axis=");
inline constexpr const char* kDegree = "\u00B0";

}  // namespace moonshade::texts
