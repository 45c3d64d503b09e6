// The program's own texts, each defined once: the windows' captions and
// labels, and the report after every picture.
#pragma once

namespace moonshade::texts {

inline constexpr const char* kIntroduction =
    "This software examines Al Haytham's proof that the Moon's surface does not reflect the "
    "way a mirror reflects the light. Al Haytham proved that if that was the case then the Moon "
    "would have been almost invisible.";
inline constexpr const char* kCredit =
    "How the roughness of its surface decides how bright the Moon looks";

// The report after every picture: this text, then the largest grey.
inline constexpr const char* kMaximumReport = "MAXIMUM INTENSITY OF REFLECTED LIGHT= ";

// The panel's read-outs, each followed by its value. The intensity label
// reads "Intensity = " when the panel opens and "Intensity=" after a change
// of the bar.
inline constexpr const char* kIntensityOnLoad = "Intensity = ";
inline constexpr const char* kIntensity = "Intensity=";
inline constexpr const char* kGlossiness = "Glossiness=";
inline constexpr const char* kAngle = "Angle of the Sun - Moon line with the X-Axis=";
inline constexpr const char* kDegree = "\u00B0";

}  // namespace moonshade::texts
