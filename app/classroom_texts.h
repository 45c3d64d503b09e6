// The classroom view's texts.
#pragma once

namespace moonshade::texts::classroom {

inline constexpr const char* kButton = "CLASSROOM VIEW";
inline constexpr const char* kWindowTitle = "Moonshade \u2013 classroom view";
inline constexpr const char* kMoonA = "Moon A";
inline constexpr const char* kMoonB = "Moon B";

// The read-outs under each Moon, each followed by its value.
inline constexpr const char* kMaximum = "Maximum reflected intensity: ";
inline constexpr const char* kMeanBrightness = "Mean brightness of the disc: ";
inline constexpr const char* kLitShare = "Lit share of the disc: ";
inline constexpr const char* kPercent = " %";

// The surface, shown as the MOON window's "Glossiness" read-out shows it.
inline constexpr const char* kSurfaceA = "Moon A: surface (glossiness)";
inline constexpr const char* kSurfaceB = "Moon B: surface (glossiness)";
inline constexpr const char* kSmooth = "smooth (mirror-like)";
inline constexpr const char* kRough = "rough";
inline constexpr const char* kSurfaceTip =
    "Sets how rough this Moon's surface is: a low value is a smooth, mirror-like surface, a "
    "high value a rough one.";
inline constexpr const char* kIntensity = "Light intensity (both Moons)";
inline constexpr const char* kIntensityUnit = "";
inline constexpr const char* kDim = "dim";
inline constexpr const char* kBright = "bright";
inline constexpr const char* kIntensityTip =
    "Sets how strong the sunlight is; at low intensity the difference between the two surfaces "
    "shows best.";
inline constexpr const char* kAngle = "Sun \u2013 Moon angle (both Moons)";
inline constexpr const char* kDegreeUnit = "\u00B0";
inline constexpr const char* kAngleLow = "\u221270\u00B0";
inline constexpr const char* kAngleHigh = "70\u00B0";
inline constexpr const char* kAngleTip =
    "Sets the angle of the Sun \u2013 Moon line with the X axis, as in the position diagram.";

// The presets.
inline constexpr const char* kMirror = "Mirror";
inline constexpr const char* kMirrorTip =
    "Makes Moon B a perfect mirror (glossiness 0.00) beside the rough Moon A.";
inline constexpr const char* kPolished = "Polished";
inline constexpr const char* kPolishedTip =
    "Makes Moon B polished (glossiness 0.01) beside the rough Moon A, in low light.";
inline constexpr const char* kRoughPreset = "Rough";
inline constexpr const char* kRoughTip =
    "Makes Moon B as rough as Moon A (glossiness 2.00), so both look alike.";
inline constexpr const char* kLowLight = "Low light";
inline constexpr const char* kLowLightTip =
    "Turns the light down to its lowest intensity, where the effect shows best.";

// The labels of the charts.
inline constexpr const char* kSun = "Sun";
inline constexpr const char* kMoon = "Moon";
inline constexpr const char* kEarth = "Earth";
inline constexpr const char* kSunlight = "sunlight";
inline constexpr const char* kIncoming = "incoming light";
inline constexpr const char* kMirrorDirection = "mirror direction";
inline constexpr const char* kSurface = "surface";
inline constexpr const char* kLobe = "reflection lobe";

// The reflection law of each Moon.
inline constexpr const char* kSurfaceLaw = "Surface:";
inline constexpr const char* kLawModel = "model";
inline constexpr const char* kLawMatte = "matte";
inline constexpr const char* kLawLunar = "real Moon";
inline constexpr const char* kSurfaceLawTip =
    "Chooses how this Moon reflects: the program's model, a matte surface, or the law that "
    "describes the real Moon.";

// The brightness charts.
inline constexpr const char* kCurveTitle = "Mean brightness against glossiness";
inline constexpr const char* kProfileTitle = "Brightness across the disc";
inline constexpr const char* kAwayFromSun = "away from the Sun";
inline constexpr const char* kTowardsSun = "towards the Sun";
inline constexpr const char* kGlossinessAxis = "glossiness";

inline constexpr const char* kGuide =
    "What to look for: both Moons are lit by the same Sun and seen from the Earth. Moon A is "
    "rough: its many small facets send the light in every direction, so the whole sunlit side "
    "shines. Moon B is polished like a mirror: it sends the light back in one narrow direction, "
    "so only a small spot shines and the rest of its disc stays dark. A mirror-like Moon would "
    "be almost invisible from the Earth; the Moon we see is bright all over, so its surface "
    "must be rough.";

}  // namespace moonshade::texts::classroom
