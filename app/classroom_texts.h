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
// A no-break space keeps the sign with its number when a line is broken.
inline constexpr const char* kPercent = "\u00A0%";
//: A read-out's last line when some facet of the picture is at the brightest grey the
//: screen shows (240): more light could not make it look brighter.
inline constexpr platform::Text kAtCeiling =
    MOONSHADE_TEXT("Classroom", "Brightest possible: lower the light");
//: A part of a Moon's description: some of its disc is at the brightest grey the screen shows.
inline constexpr platform::Text kCeilingWord =
    MOONSHADE_TEXT("Classroom", "brightest possible in places; lower the light");

// The surface, shown as the MOON window's "Glossiness" read-out shows it.
inline constexpr platform::Text kSurfaceA =
    MOONSHADE_TEXT("Classroom", "Moon A: surface (glossiness)");
inline constexpr platform::Text kSurfaceB =
    MOONSHADE_TEXT("Classroom", "Moon B: surface (glossiness)");
inline constexpr platform::Text kSmooth = MOONSHADE_TEXT("Classroom", "smooth (mirror-like)");
inline constexpr platform::Text kRough = MOONSHADE_TEXT("Classroom", "rough");
//: Under Moon A's or Moon B's glossiness slider, which a matte surface does not use.
inline constexpr platform::Text kNoGlossMatte =
    MOONSHADE_TEXT("Classroom", "No effect on a matte surface");
//: Under Moon A's or Moon B's glossiness slider, which the real Moon's law does not use.
inline constexpr platform::Text kNoGlossLunar =
    MOONSHADE_TEXT("Classroom", "No effect on the real Moon");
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
inline constexpr const char* kAngleLow = "\u221290\u00B0";
inline constexpr const char* kAngleHigh = "90\u00B0";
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
    "Classroom", "Turns the light down to 100, where the effect shows best without going dark.");
inline constexpr platform::Text kFullMoon =
    MOONSHADE_TEXT("Classroom", "Full Moon: matte or real?");
inline constexpr platform::Text kFullMoonTip = MOONSHADE_TEXT(
    "Classroom",
    "A matte Moon A beside the real Moon's surface on Moon B, seen from the Earth near full "
    "Moon, in a light where neither reaches the brightest grey.");

// The labels of the charts.
inline constexpr platform::Text kSun = MOONSHADE_TEXT("Classroom", "Sun");
inline constexpr platform::Text kMoon = MOONSHADE_TEXT("Classroom", "Moon");
inline constexpr platform::Text kEarth = MOONSHADE_TEXT("Classroom", "Earth");
inline constexpr platform::Text kSunlight = MOONSHADE_TEXT("Classroom", "sunlight");
inline constexpr platform::Text kIncoming = MOONSHADE_TEXT("Classroom", "incoming light");
inline constexpr platform::Text kMirrorDirection = MOONSHADE_TEXT("Classroom", "mirror direction");
inline constexpr platform::Text kSurface = MOONSHADE_TEXT("Classroom", "surface");
inline constexpr platform::Text kLobe = MOONSHADE_TEXT("Classroom", "reflection lobe");
//: The name of a matte surface's reflection chart, a half-circle.
inline constexpr platform::Text kMatteLobe =
    MOONSHADE_TEXT("Classroom", "matte: the same in every direction");
//: The name of the real Moon's reflection chart, which grows towards grazing views.
inline constexpr platform::Text kLunarLobe =
    MOONSHADE_TEXT("Classroom", "real Moon: brighter towards grazing views");
//: The mark of Moon A on the brightness curve: the letter that names it in "Moon A".
inline constexpr platform::Text kMarkA = MOONSHADE_TEXT("Classroom", "A");
//: The mark of Moon B on the brightness curve: the letter that names it in "Moon B".
inline constexpr platform::Text kMarkB = MOONSHADE_TEXT("Classroom", "B");

// The reflection law of each Moon.
inline constexpr platform::Text kLawA = MOONSHADE_TEXT("Classroom", "Moon A surface law");
inline constexpr platform::Text kLawB = MOONSHADE_TEXT("Classroom", "Moon B surface law");
inline constexpr platform::Text kLawModel = MOONSHADE_TEXT("Classroom", "model");
inline constexpr platform::Text kLawMatte = MOONSHADE_TEXT("Classroom", "matte");
inline constexpr platform::Text kLawLunar = MOONSHADE_TEXT("Classroom", "real Moon");
inline constexpr platform::Text kSurfaceLawTip = MOONSHADE_TEXT(
    "Classroom",
    "Chooses how this Moon reflects: the program's model, a matte surface, or the law that "
    "describes the real Moon.");

// Where both Moons are seen from.
inline constexpr platform::Text kSeenFrom = MOONSHADE_TEXT("Classroom", "Seen from");
//: Seen from: the Earth.
inline constexpr platform::Text kFromEarth = MOONSHADE_TEXT("Classroom", "the Earth");
//: Seen from: close up.
inline constexpr platform::Text kCloseUp = MOONSHADE_TEXT("Classroom", "close up");
inline constexpr platform::Text kSeenFromTip = MOONSHADE_TEXT(
    "Classroom",
    "From the Earth the Moon is far away: its whole face is seen and the sunlight falls in "
    "parallel. Close up, the Moons are seen as the MOON window sees its Moon.");

// The brightness charts.
inline constexpr platform::Text kCurveTitle =
    MOONSHADE_TEXT("Classroom", "Mean brightness against glossiness");
inline constexpr platform::Text kProfileTitle =
    MOONSHADE_TEXT("Classroom", "Brightness across the disc");
inline constexpr platform::Text kAwayFromSun = MOONSHADE_TEXT("Classroom", "away from the Sun");
inline constexpr platform::Text kTowardsSun = MOONSHADE_TEXT("Classroom", "towards the Sun");
inline constexpr platform::Text kGlossinessAxis = MOONSHADE_TEXT("Classroom", "glossiness");

// What a screen reader calls the sliders, and the words of their values.
inline constexpr platform::Text kSurfaceNameA = MOONSHADE_TEXT("Classroom", "Moon A surface");
inline constexpr platform::Text kSurfaceNameB = MOONSHADE_TEXT("Classroom", "Moon B surface");
inline constexpr platform::Text kIntensityName = MOONSHADE_TEXT("Classroom", "Light intensity");
inline constexpr platform::Text kAngleName = MOONSHADE_TEXT("Classroom", "Sun \u2013 Moon angle");
//: Followed by its number, as in "glossiness 0.01, smooth".
inline constexpr platform::Text kGlossinessValue = MOONSHADE_TEXT("Classroom", "glossiness");
//: Followed by its number, as in "intensity 100, dim".
inline constexpr platform::Text kIntensityValue = MOONSHADE_TEXT("Classroom", "intensity");
//: Followed by its number of degrees, as in "angle 2°".
inline constexpr platform::Text kAngleValue = MOONSHADE_TEXT("Classroom", "angle");
//: A surface of glossiness 0.00.
inline constexpr platform::Text kMirrorWord = MOONSHADE_TEXT("Classroom", "a perfect mirror");
//: A surface of glossiness up to 0.20.
inline constexpr platform::Text kSmoothWord = MOONSHADE_TEXT("Classroom", "smooth");
//: Between smooth and rough, or between dim and bright.
inline constexpr platform::Text kMediumWord = MOONSHADE_TEXT("Classroom", "medium");

// The switches, and saving.
inline constexpr platform::Text kGuideSwitch = MOONSHADE_TEXT("Classroom", "What to look for");
inline constexpr platform::Text kGuideSwitchTip =
    MOONSHADE_TEXT("Classroom", "Shows or hides the short guide to what the view shows.");
inline constexpr platform::Text kMoonsOnly = MOONSHADE_TEXT("Classroom", "Moons only");
inline constexpr platform::Text kMoonsOnlyTip = MOONSHADE_TEXT(
    "Classroom",
    "Shows only the two Moons and their read-outs, as large as the window allows (key M).");
inline constexpr platform::Text kBrightRoom = MOONSHADE_TEXT("Classroom", "Bright room");
inline constexpr platform::Text kBrightRoomTip =
    MOONSHADE_TEXT("Classroom", "Colours for a bright room: a grey sky instead of a black one.");
inline constexpr platform::Text kSaveButton = MOONSHADE_TEXT("Classroom", "Save picture\u2026");
inline constexpr platform::Text kSaveTip = MOONSHADE_TEXT(
    "Classroom",
    "Saves the whole view or one Moon as a PNG picture (Ctrl+S); Ctrl+C copies the view.");
//: The button that copies a link (in the browser) or a command line (on the desktop)
//: which opens the classroom view exactly as it is now.
inline constexpr platform::Text kCopyLink = MOONSHADE_TEXT("Classroom", "Copy link");
inline constexpr platform::Text kCopyLinkTip = MOONSHADE_TEXT(
    "Classroom",
    "Copies a link that opens this view as it is now: both Moons, the light, the angle and "
    "what the view shows. On the desktop it is the command line that does so.");
inline constexpr platform::Text kLinkCopied =
    MOONSHADE_TEXT("Classroom", "Copied: the link opens the view as it is now.");
//: A link that opens the classroom view gave numbers outside what the view takes; %1 names
//: them as the link does (for instance "b, light").
inline constexpr platform::Text kLinkClamped =
    MOONSHADE_TEXT("Classroom", "Out of range in the link, so set to the nearest value: %1.");
//: A link gave keys or values the view does not know; %1 names them as the link does.
inline constexpr platform::Text kLinkIgnored =
    MOONSHADE_TEXT("Classroom", "Not understood in the link, so ignored: %1.");

// The phase curve: how bright the whole Moon is as the Sun goes round it.
inline constexpr platform::Text kPhaseTitle =
    MOONSHADE_TEXT("Classroom", "Brightness against phase");
//: The angle at the Moon between the Sun and the Earth; 0° at full Moon.
inline constexpr platform::Text kPhaseAxis = MOONSHADE_TEXT("Classroom", "phase angle");
//: The real Moon's brightness as measured by astronomers.
inline constexpr platform::Text kMeasuredMoon = MOONSHADE_TEXT("Classroom", "measured Moon");
//: Both Moons' brightness at phase angle 90° as a share of their brightness at full Moon; the
//: first two numbers are Moon A's and Moon B's, the last the real Moon's.
inline constexpr platform::Text kHalfPhase =
    MOONSHADE_TEXT("Classroom", "At half phase: A %1, B %2 of full; the real Moon %3.");

// The pictures described in words, for those who cannot see them.
//: Between the parts of a picture's description, as in "Moon B: polished; one small bright spot".
inline constexpr platform::Text kPartsSeparator = MOONSHADE_TEXT("Classroom", "; ");
inline constexpr platform::Text kPolishedWord = MOONSHADE_TEXT("Classroom", "polished");
inline constexpr platform::Text kSmallSpot = MOONSHADE_TEXT("Classroom", "one small bright spot");
inline constexpr platform::Text kSunlitSideBright =
    MOONSHADE_TEXT("Classroom", "its sunlit side bright");
inline constexpr platform::Text kAllDark = MOONSHADE_TEXT("Classroom", "dark");
//: Followed by its number of percent.
inline constexpr platform::Text kMeanWord = MOONSHADE_TEXT("Classroom", "mean brightness");
inline constexpr platform::Text kLobeOfA = MOONSHADE_TEXT("Classroom", "Reflection lobe of Moon A");
inline constexpr platform::Text kLobeOfB = MOONSHADE_TEXT("Classroom", "Reflection lobe of Moon B");
//: A reflection lobe for a smooth surface.
inline constexpr platform::Text kNarrow = MOONSHADE_TEXT("Classroom", "narrow");
//: A reflection lobe for a rough surface.
inline constexpr platform::Text kWide = MOONSHADE_TEXT("Classroom", "wide");
//: Followed by the angle of the Sun - Moon line, as in "... seen from above; angle 2°".
inline constexpr platform::Text kPositionsSeen =
    MOONSHADE_TEXT("Classroom", "Sun, Moon and Earth seen from above");

// What to look for, made of a sentence for each Moon's surface between an
// opening and a conclusion that fit the pair shown.
inline constexpr platform::Text kGuideOpening = MOONSHADE_TEXT(
    "Classroom", "What to look for: both Moons are lit by the same Sun and seen from the Earth.");
inline constexpr platform::Text kGuideRoughA = MOONSHADE_TEXT(
    "Classroom",
    "Moon A is rough: its many small facets send the light in every direction, so the whole "
    "sunlit side shines.");
inline constexpr platform::Text kGuideRoughB = MOONSHADE_TEXT(
    "Classroom",
    "Moon B is rough: its many small facets send the light in every direction, so the whole "
    "sunlit side shines.");
inline constexpr platform::Text kGuidePolishedA = MOONSHADE_TEXT(
    "Classroom",
    "Moon A is polished like a mirror: it sends the light back in one narrow direction, so only "
    "a small spot shines and the rest of its disc stays dark.");
inline constexpr platform::Text kGuidePolishedB = MOONSHADE_TEXT(
    "Classroom",
    "Moon B is polished like a mirror: it sends the light back in one narrow direction, so only "
    "a small spot shines and the rest of its disc stays dark.");
inline constexpr platform::Text kGuideMatteA = MOONSHADE_TEXT(
    "Classroom",
    "Moon A is matte: it sends the light equally in every direction, so its disc is brightest "
    "where the Sun stands high and darkens towards its edge.");
inline constexpr platform::Text kGuideMatteB = MOONSHADE_TEXT(
    "Classroom",
    "Moon B is matte: it sends the light equally in every direction, so its disc is brightest "
    "where the Sun stands high and darkens towards its edge.");
inline constexpr platform::Text kGuideLunarA = MOONSHADE_TEXT(
    "Classroom",
    "Moon A reflects as the real Moon does: its disc stays evenly bright right up to its edge.");
inline constexpr platform::Text kGuideLunarB = MOONSHADE_TEXT(
    "Classroom",
    "Moon B reflects as the real Moon does: its disc stays evenly bright right up to its edge.");
inline constexpr platform::Text kGuideMirror = MOONSHADE_TEXT(
    "Classroom",
    "A mirror-like Moon would be almost invisible from the Earth; the Moon we see is bright all "
    "over, so its surface must be rough.");
inline constexpr platform::Text kGuideEdges = MOONSHADE_TEXT(
    "Classroom",
    "Compare the edges, best near full Moon: the Moon we see stays bright to its edge, as the "
    "real Moon's law does, and a matte Moon does not.");
inline constexpr platform::Text kGuideSame =
    MOONSHADE_TEXT("Classroom", "Both Moons reflect the same way, so they look alike.");
inline constexpr platform::Text kGuideRough = MOONSHADE_TEXT(
    "Classroom",
    "Both light their whole sunlit side, as the Moon we see does; a mirror could not.");

}  // namespace moonshade::texts::classroom
