// Every text the package shows, in one table. A module shows a notice with
// notify(messages, Notice::...); tests compare against notice_text().
#pragma once

#include <string>
#include <string_view>

#include "platform/messages.h"

namespace moonshade {

enum class Notice {
  // Display file
  kDisplayFileFull,
  kInvalidCharacterCode,
  // Fill
  kTooFewEdges,
  kTooManyEdges,
  kIntensityListFull,
  // Segments
  kSegmentStillOpen,
  kCreateInvalidName,
  kCreateExists,
  kNoSegmentOpen,
  kInvalidSegmentName,
  kSegmentExists,
  kInvalidSegmentNameCaps,
  kInvalidImageTransformation,
  // Window, viewport and clipping
  kBadWindow,
  kBadViewport,
  kClippedPolygonTooLarge,
  // Viewing
  kInvalidViewPlaneNormal,
  kNoViewUp,
  kNoDirectionOfProjection,
  kFrontBehindBack,
  kBadPolygon,
  kViewUpAlongNormal,
  kCentreBehindViewPlane,
  kProjectionParallelViewPlane,
  kInvalidViewReferencePoint,
  kInvalidViewDistance,
  kInvalidCentreOfProjection,
  kInvalidViewTransformation,
  kInvalidPoint,
  // Light and surface
  kInvalidLight,
  kInvalidSurface,
  // Hidden surfaces
  kPolygonTableOverflow,
  kVertexBufferOverflow,
  kSplitBufferOverflow,
  kPolygonSplit,
  // A NaN or infinite argument, each named
  kNonFiniteVertex,
  kNonFiniteTranslation,
  kNonFiniteScale,
  kNonFiniteRotation,
  kNonFiniteWindow,
  kNonFiniteViewport,
  kNonFiniteViewPlaneNormal,
  kNonFiniteViewUp,
  kNonFiniteDirectionOfProjection,
  kNonFiniteFrontDistance,
  kNonFiniteBackDistance,
  kNonFiniteLightPosition,
  kNonFiniteLightIntensity,
  kNonFiniteAmbient,
  kNonFiniteReflectivity,
  kNonFiniteRefractionIndex,
  kNonFiniteGlossiness,  // the last: the table in notices.cpp follows this order
};

std::string_view notice_text(Notice notice);

inline void notify(platform::Messages& messages, Notice notice) {
  messages.message_box(std::string(notice_text(notice)));
}

// The hidden-surface notice for a vertex found on the far side of a
// partitioning plane: the side of the polygon's first vertex off the plane
// (stest), the side of the last vertex walked (slast), and whether that
// vertex's edge crossed the plane and an earlier vertex lay on the far side.
std::string far_vertex_text(const platform::Messages& messages, int stest, int slast, bool crossed,
                            bool changed_before);

}  // namespace moonshade
