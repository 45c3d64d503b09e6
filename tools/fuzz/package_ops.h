// The operations the package harness calls, one byte each (the byte is
// taken modulo kOpCount), and the arguments each reads after it, in order.
// r: a real, i: an integer, f: a flag, b: a byte (see fuzz_input.h).
#pragma once

#include <cstdint>

namespace moonshade::fuzz {

enum class PackageOp : std::uint8_t {
  kSettingsAndInit,      // i max_polygons, i max_vertices, r epsilon, r huge,
                         // i segment_count, i levels, i style_base, r spacing,
                         // i device_style; then init_package
  kInitPackage,          //
  kInitLevel,            // b level: init_segments .. init_hidden_surfaces
  kColourIndex,          // i
  kLineStyle,            // i
  kLine,                 // r x, r y, r z
  kPolygon,              // b n (0..15), then n times r x, r y, r z
  kRegularPolygon,       // i n, r cx, r cy, r cz, r radius, r tilt
  kManyPolygons,         // i count, r size, f back_facing
  kManyLines,            // i count, r length
  kCreateSegment,        // i
  kCloseSegment,         //
  kDeleteSegment,        // i
  kDeleteAllSegments,    //
  kRenameSegment,        // i old, i new
  kVisibility,           // i name, f on
  kTranslation,          // r, r
  kScale,                // r, r
  kRotation,             // r
  kBuildTransformation,  // i segment
  kPolygonFill,          // f
  kWindow,               // r xmin, r xmax, r ymin, r ymax
  kViewport,             // r xmin, r xmax, r ymin, r ymax
  kViewReferencePoint,   // r, r, r
  kViewPlaneNormal,      // r, r, r
  kViewDistance,         // r
  kViewUp,               // r, r, r
  kParallel,             // r, r, r
  kPerspective,          // r, r, r
  kViewDepth,            // r front, r back
  kFrontClipping,        // f
  kBackClipping,         // f
  kHiddenSurface,        // f
  kShading,              // f
  kSurface,              // r reflectivity, r refraction, r glossiness
  kLight,                // r x, r y, r z, r intensity, r ambient
  kSurfaceGlossiness,    // r
  kLightPosition,        // r, r, r
  kLightIntensity,       // r
  kRestartGreys,         //
  kRecordLastGrey,       //
  kReadGrey,             // i index
  kNewView,              //
  kNewFrame,             //
  kRefresh,              //
  kCanvasScale,          // r x1, r y1, r x2, r y2 (as floats)
  kInterpret,            // i start, i count
  kRouteCommand,         // i op
  kShadeCommand,         // i op, r x, r y, r z
  kEnterCommand,         // i op, r x, r y
  kFetch,                // i n
  kAwaitPolygon,         //
  kCanvasRows,           // i rows of the canvas's picture
  kOpCount
};

inline constexpr int kOpCount = static_cast<int>(PackageOp::kOpCount);

// The number of init levels kInitLevel chooses from.
inline constexpr int kInitLevels = 5;

}  // namespace moonshade::fuzz
