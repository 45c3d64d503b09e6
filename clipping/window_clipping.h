// Window, viewport and their mapping; the six-stage re-entrant clipping
// chain (back, front, left, right, bottom, top) and polygon clipping.
#pragma once

#include <array>

#include "kernel/one_based.h"
#include "platform/messages.h"
#include "segments/segmentization.h"
#include "viewing/threedimensional.h"

namespace moonshade {

constexpr int kClippedPolygonCapacity = 500;  // entries 1..500

// Stage numbers in the chain: 5 -> 6 -> 1 -> 2 -> 3 -> 4 -> output.
enum Stage : int {
  kStageLeft = 1,
  kStageRight = 2,
  kStageBottom = 3,
  kStageTop = 4,
  kStageBack = 5,
  kStageFront = 6,
};
constexpr int kStageCount = 6;

struct Rect {
  double xmin = 0.0, xmax = 1.0, ymin = 0.0, ymax = 1.0;
};

// A vertex of a polygon on its way through clipping and hidden-surface
// removal: its command (1 a move, so the edge to it is not drawn; 2 a line)
// and its point in view coordinates.
struct PolygonVertex {
  int op = 0;
  double x = 0.0, y = 0.0, z = 0.0;

  bool operator==(const PolygonVertex&) const = default;
};

// What one stage of the chain remembers between two points.
struct StageMemory {
  // The point last tested, by coordinate (x, y, z).
  std::array<double, 3> previous{};
  // Set before a polygon's first vertex reaches the stage; the stage then
  // keeps that vertex to close the polygon with.
  bool awaiting_first = false;
  PolygonVertex first;
};

// A clipped polygon's vertices, entries 1..n.
using ClippedVertices = OneBased<PolygonVertex, kClippedPolygonCapacity>;

struct ClipState {
  Rect window_request, viewport_request, current_window, current_viewport;
  double viewport_scale_x = 1.0;
  double viewport_scale_y = 1.0;
  // The depth planes in force, from the view.
  DepthPlanes depth;

  // Per-stage memory, stages 1..6.
  OneBased<StageMemory, kStageCount> stages;
  // The stage being closed with its first vertex, 0 while none is.
  int closing_stage = 0;

  bool polygon_clipping_active = false;
  int vertices_remaining = 0;
  // The clipped polygon, entries 1..clipped_vertex_count.
  ClippedVertices clipped;
  int clipped_vertex_count = 0;
  // Set when the current polygon produced more vertices than the buffer holds.
  bool clipped_overflow = false;

  // Where the chain's moves and lines go, while a command is being clipped.
  const DisplayOutput* output = nullptr;
};

// Every stage waits for the first vertex of a new polygon; a caller does
// this before each polygon it sends.
void await_new_polygon(ClipState& cs);
// Every stage forgets its previous point and its first vertex.
void reset_stages(ClipState& cs);

// The window and viewport asked for. A NaN or infinite bound is refused
// with the notice that names it, an empty or inverted rectangle with the
// "BAD" notice; either keeps the request as it was.
void set_window(ClipState& cs, platform::Messages& messages, double xmin, double xmax, double ymin,
                double ymax);
void set_viewport(ClipState& cs, platform::Messages& messages, double xmin, double xmax,
                  double ymin, double ymax);
void make_window_viewport_mapping(ClipState& cs);
// Maps a point of the window onto the viewport and enters the command there.
inline void window_to_viewport_enter(const ClipState& cs, const DisplayOutput& out, int op,
                                     double x, double y) {
  const double vx = cs.current_viewport.xmin + (x - cs.current_window.xmin) * cs.viewport_scale_x;
  const double vy = cs.current_viewport.ymin + (y - cs.current_window.ymin) * cs.viewport_scale_y;
  out.enter(op, vx, vy);
}

// What clipping works with besides its own state: where the commands it
// lets through go, and where it reports a polygon too large to clip.
struct ClipContext {
  ClipState& clip;
  DisplayOutput out;
  platform::Messages& messages;
};

// Clips one command of the pipeline. Moves and lines come out into the
// display file at once; a polygon's vertices are collected, and when its
// last vertex has been clipped the count of the clipped polygon's vertices
// (in `clipped`) is returned so that the caller can place it. 0 otherwise,
// and also when the clipped polygon did not fit (a notice says so).
int clip_command(const ClipContext& ctx, int op, double x, double y, double z);

// Whether n, the count of a clipped polygon handed on, is one the clipped
// buffer holds as a polygon: 3 to kClippedPolygonCapacity. The steps that
// take a clipped polygon trust the clipper's count; any other stops a
// checked build, and an unchecked one drops the polygon (saying so when the
// count is past the buffer).
bool clipped_count_holds(platform::Messages& messages, int n);

// Enters vertices 1..n of a clipped polygon as they are, mapped through the
// window and viewport of `cs`: the polygon command at the last vertex, then
// every vertex; the depths are dropped.
void enter_clipped_polygon_as_is(const ClipState& cs, const DisplayOutput& out,
                                 const ClippedVertices& polygon, int n);

}  // namespace moonshade
