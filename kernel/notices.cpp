#include "kernel/notices.h"

#include <cstddef>
#include <iterator>

#include "kernel/check.h"

namespace moonshade {

namespace {

struct NoticeText {
  Notice notice;
  std::string_view text;
};

// In the order of the enumeration, which notice_text checks at compile time.
constexpr NoticeText kNotices[] = {
    {Notice::kDisplayFileFull, "ΣΦΑΛΜΑ - ΓΕΜΑΤΟ ΤΟ ΑΡΧΕΙΟ"},
    {Notice::kInvalidCharacterCode, "invalid character code"},
    {Notice::kTooFewEdges, "liga"},
    {Notice::kTooManyEdges, "polygon has too many edges to fill"},
    {Notice::kIntensityListFull, "intensity list full"},
    {Notice::kSegmentStillOpen, "segment still open"},
    {Notice::kCreateInvalidName, "invalid nusegmetn name"},
    {Notice::kCreateExists, "semgent already exists"},
    {Notice::kNoSegmentOpen, "NO SEGMENT OPEN"},
    {Notice::kInvalidSegmentName, "invalid segment name"},
    {Notice::kSegmentExists, "segment already exists"},
    {Notice::kInvalidSegmentNameCaps, "INVALID SEGMENT NAME"},
    {Notice::kInvalidImageTransformation, "invalid image transformation"},
    {Notice::kBadWindow, "BAD WINDOW"},
    {Notice::kBadViewport, "BAD VIEWPORT"},
    {Notice::kClippedPolygonTooLarge, "clipped polygon too large: dropped"},
    {Notice::kInvalidViewPlaneNormal, "invalid view plane normal"},
    {Notice::kNoViewUp, "NO VIEW UP DIRECTION"},
    {Notice::kNoDirectionOfProjection, "NO DIRECTION OF PROJECTION"},
    {Notice::kFrontBehindBack, "front plane behind back plane"},
    {Notice::kBadPolygon, "ΛΑΝΘΑΣΜΕΝΟ ΠΟΛΥΓΩΝΟ"},
    {Notice::kViewUpAlongNormal, "SET_VIEW_UP ALONG VIEW PLANE NORMAL"},
    {Notice::kCentreBehindViewPlane, "CENTER OF PROJECTION BEHIND VIEW PLANE"},
    {Notice::kProjectionParallelViewPlane, "projection parallel view plane"},
    {Notice::kInvalidViewReferencePoint, "invalid view reference point"},
    {Notice::kInvalidViewDistance, "invalid view distance"},
    {Notice::kInvalidCentreOfProjection, "invalid center of projection"},
    {Notice::kInvalidViewTransformation, "invalid view transformation"},
    {Notice::kInvalidPoint, "invalid point"},
    {Notice::kInvalidLight, "invalid light"},
    {Notice::kInvalidSurface, "invalid surface"},
    {Notice::kPolygonTableOverflow, "polygon table overflow"},
    {Notice::kVertexBufferOverflow, "D BUFFER OVERFLOW"},
    {Notice::kSplitBufferOverflow, "split buffer overflow"},
    {Notice::kPolygonSplit, "naI"},
    {Notice::kNonFiniteVertex, "polygon vertex not finite"},
    {Notice::kNonFiniteTranslation, "translation not finite"},
    {Notice::kNonFiniteScale, "scale not finite"},
    {Notice::kNonFiniteRotation, "rotation angle not finite"},
    {Notice::kNonFiniteWindow, "window bound not finite"},
    {Notice::kNonFiniteViewport, "viewport bound not finite"},
    {Notice::kNonFiniteViewPlaneNormal, "view plane normal not finite"},
    {Notice::kNonFiniteViewUp, "view up direction not finite"},
    {Notice::kNonFiniteDirectionOfProjection, "direction of projection not finite"},
    {Notice::kNonFiniteFrontDistance, "front distance not finite"},
    {Notice::kNonFiniteBackDistance, "back distance not finite"},
    {Notice::kNonFiniteLightPosition, "light position not finite"},
    {Notice::kNonFiniteLightIntensity, "light intensity not finite"},
    {Notice::kNonFiniteAmbient, "ambient light not finite"},
    {Notice::kNonFiniteReflectivity, "reflectivity not finite"},
    {Notice::kNonFiniteRefractionIndex, "refraction index not finite"},
    {Notice::kNonFiniteGlossiness, "glossiness not finite"},
};

constexpr bool in_enumeration_order() {
  for (std::size_t i = 0; i < std::size(kNotices); ++i)
    if (static_cast<std::size_t>(kNotices[i].notice) != i) return false;
  return std::size(kNotices) == static_cast<std::size_t>(Notice::kNonFiniteGlossiness) + 1;
}
static_assert(in_enumeration_order(), "one row per notice, in the enumeration's order");

}  // namespace

std::string_view notice_text(Notice notice) {
  const auto i = static_cast<std::size_t>(notice);
  if (!MOONSHADE_DCHECKED(i < std::size(kNotices))) return {};
  return kNotices[i].text;
}

std::string far_vertex_text(const platform::Messages& messages, int stest, int slast, bool crossed,
                            bool changed_before) {
  const auto number = [&](double value) { return messages.format_number(value, "0"); };
  // Flags read as the host's true (-1) and false (0).
  const auto flag = [&](bool on) { return number(on ? -1.0 : 0.0); };
  return "STEST = " + number(stest) + " SLAST= " + number(slast) + " STEST= " + number(stest) +
         "CROSSED=" + flag(crossed) + "CHANGED_BEFORE = " + flag(changed_before);
}

}  // namespace moonshade
