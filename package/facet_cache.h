// What viewing, shading's watch and clipping made of each polygon of the
// last picture, kept so that the next picture of the same polygons under
// the same view need not work it out again: a slider that changes only the
// light or the surface rebuilds the picture with every polygon's geometry
// as it was, and only its shading, hidden-surface removal and fill afresh.
//
// A polygon is taken from here only when everything its geometry follows
// from is what it was when it was kept: its vertices, the viewing matrix
// and projection, the window, viewport and depth planes (the cache's key,
// compared bit for bit whenever the view is rebuilt and emptied when it
// differs), the shading's switch, and clipping stages that all await a new
// polygon. What it then restores is exactly what the pipeline would have
// left: the pen, the shading's watch of the polygon, every clipping stage's
// memory and the clipped polygon.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "clipping/window_clipping.h"
#include "kernel/one_based.h"
#include "shading/shading.h"
#include "viewing/threedimensional.h"

namespace moonshade {

// Polygons of up to this many vertices are kept, and of their clipped
// polygons those of up to one more vertex per clipping stage (every convex
// polygon).
constexpr int kCachedPolygonVertices = 6;
constexpr int kCachedClippedVertices = kCachedPolygonVertices + kStageCount;

// One polygon as the pipeline left it.
struct CachedFacet {
  // The polygon as it was entered: n vertices, entries 1..n.
  int n = 0;
  bool shading_on = false;
  std::array<double, kCachedPolygonVertices + 1> xs{}, ys{}, zs{};
  // The shading's watch once the polygon was complete (view coordinates).
  Vec3 shade_normal, shade_centroid, shade_previous;
  // How the view sees it (none when it is turned away), worked out from the
  // normal and centre as its shading works it out.
  std::optional<FacetView> seen;
  // Every clipping stage's memory after the polygon.
  OneBased<StageMemory, kStageCount> stages;
  // The clipped polygon, entries 1..clipped_count.
  int clipped_count = 0;
  std::array<PolygonVertex, kCachedClippedVertices + 1> clipped{};
};

// The values the geometry of a polygon follows from besides its vertices,
// bit patterns of doubles (switches as 0 or 1): the view's transform values,
// then the window, viewport and depth planes.
using ClippingKeyValues = std::array<double, 14>;
using GeometryKey = std::array<double, std::tuple_size_v<ViewTransformValues> +
                                           std::tuple_size_v<ClippingKeyValues>>;

struct FacetCache {
  // The key the facets were kept under, and whether it has been compared
  // with the package's state since something that may change it ran (the
  // view rebuilt, the package initialised, new settings): the next polygon
  // compares it first, and the facets go when it differs.
  GeometryKey key{};
  bool key_checked = false;
  // The facets in the order they last came; `next` is where the next one
  // is looked for, back at 0 whenever the view is rebuilt.
  std::vector<CachedFacet> facets;
  std::size_t next = 0;
};

}  // namespace moonshade
