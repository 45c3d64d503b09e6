// The table of the package's texts. The other tests compare what the package
// shows against notice_text(), so this is where the words themselves are held
// to what the program has always shown, slips of spelling included, and where
// two notices are kept from showing the same words.
#include "kernel/notices.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace moonshade {
namespace {

// The words of each notice, written out once more. A notice missing here is
// a -Wswitch warning.
std::string_view shown_words(Notice notice) {
  switch (notice) {
    case Notice::kDisplayFileFull:
      return "ΣΦΑΛΜΑ - ΓΕΜΑΤΟ ΤΟ ΑΡΧΕΙΟ";
    case Notice::kInvalidCharacterCode:
      return "invalid character code";
    case Notice::kTooFewEdges:
      return "liga";
    case Notice::kTooManyEdges:
      return "polygon has too many edges to fill";
    case Notice::kIntensityListFull:
      return "intensity list full";
    case Notice::kSegmentStillOpen:
      return "segment still open";
    case Notice::kCreateInvalidName:
      return "invalid nusegmetn name";
    case Notice::kCreateExists:
      return "semgent already exists";
    case Notice::kNoSegmentOpen:
      return "NO SEGMENT OPEN";
    case Notice::kInvalidSegmentName:
      return "invalid segment name";
    case Notice::kSegmentExists:
      return "segment already exists";
    case Notice::kInvalidSegmentNameCaps:
      return "INVALID SEGMENT NAME";
    case Notice::kInvalidImageTransformation:
      return "invalid image transformation";
    case Notice::kBadWindow:
      return "BAD WINDOW";
    case Notice::kBadViewport:
      return "BAD VIEWPORT";
    case Notice::kClippedPolygonTooLarge:
      return "clipped polygon too large: dropped";
    case Notice::kInvalidViewPlaneNormal:
      return "invalid view plane normal";
    case Notice::kNoViewUp:
      return "NO VIEW UP DIRECTION";
    case Notice::kNoDirectionOfProjection:
      return "NO DIRECTION OF PROJECTION";
    case Notice::kFrontBehindBack:
      return "front plane behind back plane";
    case Notice::kBadPolygon:
      return "ΛΑΝΘΑΣΜΕΝΟ ΠΟΛΥΓΩΝΟ";
    case Notice::kViewUpAlongNormal:
      return "SET_VIEW_UP ALONG VIEW PLANE NORMAL";
    case Notice::kCentreBehindViewPlane:
      return "CENTER OF PROJECTION BEHIND VIEW PLANE";
    case Notice::kProjectionParallelViewPlane:
      return "projection parallel view plane";
    case Notice::kInvalidViewReferencePoint:
      return "invalid view reference point";
    case Notice::kInvalidViewDistance:
      return "invalid view distance";
    case Notice::kInvalidCentreOfProjection:
      return "invalid center of projection";
    case Notice::kInvalidViewTransformation:
      return "invalid view transformation";
    case Notice::kInvalidPoint:
      return "invalid point";
    case Notice::kInvalidLight:
      return "invalid light";
    case Notice::kInvalidSurface:
      return "invalid surface";
    case Notice::kPolygonTableOverflow:
      return "polygon table overflow";
    case Notice::kVertexBufferOverflow:
      return "D BUFFER OVERFLOW";
    case Notice::kSplitBufferOverflow:
      return "split buffer overflow";
    case Notice::kPolygonSplit:
      return "naI";
    case Notice::kNonFiniteVertex:
      return "polygon vertex not finite";
    case Notice::kNonFiniteTranslation:
      return "translation not finite";
    case Notice::kNonFiniteScale:
      return "scale not finite";
    case Notice::kNonFiniteRotation:
      return "rotation angle not finite";
    case Notice::kNonFiniteWindow:
      return "window bound not finite";
    case Notice::kNonFiniteViewport:
      return "viewport bound not finite";
    case Notice::kNonFiniteViewPlaneNormal:
      return "view plane normal not finite";
    case Notice::kNonFiniteViewUp:
      return "view up direction not finite";
    case Notice::kNonFiniteDirectionOfProjection:
      return "direction of projection not finite";
    case Notice::kNonFiniteFrontDistance:
      return "front distance not finite";
    case Notice::kNonFiniteBackDistance:
      return "back distance not finite";
    case Notice::kNonFiniteLightPosition:
      return "light position not finite";
    case Notice::kNonFiniteLightIntensity:
      return "light intensity not finite";
    case Notice::kNonFiniteAmbient:
      return "ambient light not finite";
    case Notice::kNonFiniteReflectivity:
      return "reflectivity not finite";
    case Notice::kNonFiniteRefractionIndex:
      return "refraction index not finite";
    case Notice::kNonFiniteGlossiness:
      return "glossiness not finite";
  }
  return {};
}

// Every notice, from the first of the enumeration to its last.
std::vector<Notice> all_notices() {
  std::vector<Notice> all;
  for (int n = static_cast<int>(Notice::kDisplayFileFull);
       n <= static_cast<int>(Notice::kNonFiniteGlossiness); ++n)
    all.push_back(static_cast<Notice>(n));
  return all;
}

TEST(Notices, EachShowsTheWordsTheProgramHasAlwaysShown) {
  for (const Notice notice : all_notices())
    EXPECT_EQ(notice_text(notice), shown_words(notice)) << "notice " << static_cast<int>(notice);
}

// A test expecting one notice would pass on another with the same words. The
// operations that refuse for an open segment share one notice instead.
TEST(Notices, EveryNoticeHasWordsOfItsOwn) {
  std::map<std::string, int> first_with;
  for (const Notice notice : all_notices()) {
    const int n = static_cast<int>(notice);
    const std::string text(notice_text(notice));
    EXPECT_FALSE(text.empty()) << "notice " << n;
    const auto [at, added] = first_with.emplace(text, n);
    EXPECT_TRUE(added) << "notices " << at->second << " and " << n << " both show \"" << text
                       << "\"";
  }
}

}  // namespace
}  // namespace moonshade
