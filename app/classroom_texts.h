// The classroom view's texts, each the English the view shows, marked for
// translation (platform/text.h); the view shows Host::translate of them. The
// units and the slider's degree ends are the same in every language.
#pragma once

#include "platform/text.h"

namespace moonshade::texts::classroom {

inline constexpr platform::Text kWindowTitle =
    MOONSHADE_TEXT("Classroom", "Moonshade \u2013 classroom view");
inline constexpr platform::Text kMoonA = MOONSHADE_TEXT("Classroom", "Moon A");
inline constexpr platform::Text kMoonB = MOONSHADE_TEXT("Classroom", "Moon B");

// The read-outs under each Moon, each followed by its value.
//: Its number follows.
inline constexpr platform::Text kMaximum =
    MOONSHADE_TEXT("Classroom", "Maximum reflected intensity: ");
//: Its number of percent follows.
inline constexpr platform::Text kMeanBrightness =
    MOONSHADE_TEXT("Classroom", "Mean brightness of the disc: ");
//: Its number of percent follows.
inline constexpr platform::Text kLitShare = MOONSHADE_TEXT("Classroom", "Lit share of the disc: ");
inline constexpr const char* kPercent = " %";

// The surface, shown as the MOON window's "Glossiness" read-out shows it.
inline constexpr platform::Text kSurfaceA =
    MOONSHADE_TEXT("Classroom", "Moon A: surface (glossiness)");
inline constexpr platform::Text kSurfaceB =
    MOONSHADE_TEXT("Classroom", "Moon B: surface (glossiness)");
inline constexpr platform::Text kSmooth = MOONSHADE_TEXT("Classroom", "smooth (mirror-like)");
inline constexpr platform::Text kRough = MOONSHADE_TEXT("Classroom", "rough");
inline constexpr platform::Text kSurfaceTip = MOONSHADE_TEXT(
    "Classroom",
    "Sets how rough this Moon's surface is: a low value is a smooth, mirror-like surface, a "
    "high value a rough one.");
inline constexpr platform::Text kIntensity =
    MOONSHADE_TEXT("Classroom", "Light intensity (both Moons)");
inline constexpr const char* kIntensityUnit = "";
inline constexpr platform::Text kDim = MOONSHADE_TEXT("Classroom", "dim");
inline constexpr platform::Text kBright = MOONSHADE_TEXT("Classroom", "bright");
inline constexpr platform::Text kIntensityTip = MOONSHADE_TEXT(
    "Classroom",
    "Sets how strong the sunlight is; at low intensity the difference between the two surfaces "
    "shows best.");
inline constexpr platform::Text kAngle =
    MOONSHADE_TEXT("Classroom", "Sun \u2013 Moon angle (both Moons)");
inline constexpr const char* kDegreeUnit = "\u00B0";
inline constexpr const char* kAngleLow = "\u221270\u00B0";
inline constexpr const char* kAngleHigh = "70\u00B0";
inline constexpr platform::Text kAngleTip = MOONSHADE_TEXT(
    "Classroom",
    "Sets the angle of the Sun \u2013 Moon line with the X axis, as in the position diagram.");

// The presets.
inline constexpr platform::Text kMirror = MOONSHADE_TEXT("Classroom", "Mirror");
inline constexpr platform::Text kMirrorTip = MOONSHADE_TEXT(
    "Classroom", "Makes Moon B a perfect mirror (glossiness 0.00) beside the rough Moon A.");
inline constexpr platform::Text kPolished = MOONSHADE_TEXT("Classroom", "Polished");
inline constexpr platform::Text kPolishedTip = MOONSHADE_TEXT(
    "Classroom", "Makes Moon B polished (glossiness 0.01) beside the rough Moon A, in low light.");
inline constexpr platform::Text kRoughPreset = MOONSHADE_TEXT("Classroom", "Rough");
inline constexpr platform::Text kRoughTip = MOONSHADE_TEXT(
    "Classroom", "Makes Moon B as rough as Moon A (glossiness 2.00), so both look alike.");
inline constexpr platform::Text kLowLight = MOONSHADE_TEXT("Classroom", "Low light");
inline constexpr platform::Text kLowLightTip = MOONSHADE_TEXT(
    "Classroom", "Turns the light down to its lowest intensity, where the effect shows best.");

// The labels of the charts.
inline constexpr platform::Text kSun = MOONSHADE_TEXT("Classroom", "Sun");
inline constexpr platform::Text kMoon = MOONSHADE_TEXT("Classroom", "Moon");
inline constexpr platform::Text kEarth = MOONSHADE_TEXT("Classroom", "Earth");
inline constexpr platform::Text kSunlight = MOONSHADE_TEXT("Classroom", "sunlight");
inline constexpr platform::Text kIncoming = MOONSHADE_TEXT("Classroom", "incoming light");
inline constexpr platform::Text kMirrorDirection = MOONSHADE_TEXT("Classroom", "mirror direction");
inline constexpr platform::Text kSurface = MOONSHADE_TEXT("Classroom", "surface");
inline constexpr platform::Text kLobe = MOONSHADE_TEXT("Classroom", "reflection lobe");
//: The mark of Moon A on the brightness curve: the letter that names it in "Moon A".
inline constexpr platform::Text kMarkA = MOONSHADE_TEXT("Classroom", "A");
//: The mark of Moon B on the brightness curve: the letter that names it in "Moon B".
inline constexpr platform::Text kMarkB = MOONSHADE_TEXT("Classroom", "B");

// The reflection law of each Moon.
inline constexpr platform::Text kSurfaceLaw = MOONSHADE_TEXT("Classroom", "Surface:");
inline constexpr platform::Text kLawModel = MOONSHADE_TEXT("Classroom", "model");
inline constexpr platform::Text kLawMatte = MOONSHADE_TEXT("Classroom", "matte");
inline constexpr platform::Text kLawLunar = MOONSHADE_TEXT("Classroom", "real Moon");
inline constexpr platform::Text kSurfaceLawTip = MOONSHADE_TEXT(
    "Classroom",
    "Chooses how this Moon reflects: the program's model, a matte surface, or the law that "
    "describes the real Moon.");

// The brightness charts.
inline constexpr platform::Text kCurveTitle =
    MOONSHADE_TEXT("Classroom", "Mean brightness against glossiness");
inline constexpr platform::Text kProfileTitle =
    MOONSHADE_TEXT("Classroom", "Brightness across the disc");
inline constexpr platform::Text kAwayFromSun = MOONSHADE_TEXT("Classroom", "away from the Sun");
inline constexpr platform::Text kTowardsSun = MOONSHADE_TEXT("Classroom", "towards the Sun");
inline constexpr platform::Text kGlossinessAxis = MOONSHADE_TEXT("Classroom", "glossiness");

inline constexpr platform::Text kGuide = MOONSHADE_TEXT(
    "Classroom",
    "What to look for: both Moons are lit by the same Sun and seen from the Earth. Moon A is "
    "rough: its many small facets send the light in every direction, so the whole sunlit side "
    "shines. Moon B is polished like a mirror: it sends the light back in one narrow direction, "
    "so only a small spot shines and the rest of its disc stays dark. A mirror-like Moon would "
    "be almost invisible from the Earth; the Moon we see is bright all over, so its surface "
    "must be rough.");

}  // namespace moonshade::texts::classroom
