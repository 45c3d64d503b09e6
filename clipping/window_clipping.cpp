// Window, viewport and their mapping; the six-stage re-entrant clipping
// chain (back, front, left, right, bottom, top) and polygon clipping.
//
// All six stages run one algorithm. A stage differs from the others only in
// the coordinate it tests, its bound, which side is inside, the stage that
// follows it and, for the two depth stages, an on/off switch; the table
// below holds the fixed part and stage_bound() reads the bound.
#include "clipping/window_clipping.h"

#include <cmath>

#include "hidden/hidingsurfaces.h"
#include "kernel/display_file.h"
#include "kernel/package.h"

namespace moonshade {

namespace {

enum Coord : int { kX = 0, kY = 1, kZ = 2 };

struct StageRule {
  Coord coord;
  bool lower;  // inside when c >= bound; otherwise inside when c <= bound
  int next;    // the following stage, 0 for clip_output
};

// Indexed by stage number; the chain is 5 -> 6 -> 1 -> 2 -> 3 -> 4 -> output.
constexpr StageRule kStageRules[7] = {
    {kX, true, 0},              // unused
    {kX, true, kStageRight},    // 1 left
    {kX, false, kStageBottom},  // 2 right
    {kY, true, kStageTop},      // 3 bottom
    {kY, false, 0},             // 4 top
    {kZ, true, kStageFront},    // 5 back
    {kZ, false, kStageLeft},    // 6 front
};

// The chain's order, which is also the order in which a polygon's stages
// are closed.
constexpr int kChainOrder[6] = {kStageBack,  kStageFront,  kStageLeft,
                                kStageRight, kStageBottom, kStageTop};

double stage_bound(const Package& pkg, int k) {
  switch (k) {
    case kStageLeft:
      return pkg.clip.current_window.xmin;
    case kStageRight:
      return pkg.clip.current_window.xmax;
    case kStageBottom:
      return pkg.clip.current_window.ymin;
    case kStageTop:
      return pkg.clip.current_window.ymax;
    case kStageBack:
      return pkg.view.back_z;
    default:
      return pkg.view.front_z;
  }
}

// The depth stages can be switched off; the window stages always clip.
bool stage_on(const Package& pkg, int k) {
  if (k == kStageBack) return pkg.view.back_clipping_on;
  if (k == kStageFront) return pkg.view.front_clipping_on;
  return true;
}

// Every stage is instantiated for its own number, so that its rule is known
// when it is compiled and the chain calls the next stage directly.
template <int K>
void run_stage(Package& pkg, int op, double x, double y, double z);

template <int K>
void pass_on(Package& pkg, int op, double x, double y, double z) {
  constexpr int next = kStageRules[K].next;
  if constexpr (next == 0)
    clip_output(pkg, op, x, y, z);
  else
    run_stage<next>(pkg, op, x, y, z);
}

template <int K>
void run_stage(Package& pkg, int op, double x, double y, double z) {
  if (!stage_on(pkg, K)) {
    // Switched off: pass everything, remember nothing.
    pass_on<K>(pkg, op, x, y, z);
    return;
  }
  ClipState& cs = pkg.clip;
  constexpr StageRule rule = kStageRules[K];
  const double b = stage_bound(pkg, K);
  const double p[3] = {x, y, z};
  const double c = p[rule.coord];
  // Only the tested coordinate of the previous point, unless the edge crosses.
  const double pc = rule.coord == kX   ? cs.stage_prev_x[K]
                    : rule.coord == kY ? cs.stage_prev_y[K]
                                       : cs.stage_prev_z[K];
  const bool inside = rule.lower ? c >= b : c <= b;

  if (cs.stage_awaiting_first[K] && cs.polygon_clipping_active) {
    // The polygon's first vertex at this stage: kept for closing; there is
    // no edge to test yet.
    cs.stage_first_op[K] = op;
    cs.stage_first_x[K] = x;
    cs.stage_first_y[K] = y;
    cs.stage_first_z[K] = z;
    cs.stage_awaiting_first[K] = false;
  } else {
    const bool prev_strictly_outside = rule.lower ? pc < b : pc > b;
    const bool prev_strictly_inside = rule.lower ? pc > b : pc < b;
    const bool on_or_outside = rule.lower ? c <= b : c >= b;
    const bool entering = inside && prev_strictly_outside;
    const bool leaving = on_or_outside && prev_strictly_inside;
    if (entering || leaving) {
      // c − pc is non-zero here: the two points lie on opposite sides.
      const double t = (b - c) / (c - pc);
      const double q[3] = {cs.stage_prev_x[K], cs.stage_prev_y[K], cs.stage_prev_z[K]};
      double hit[3];
      for (int i = 0; i < 3; ++i) hit[i] = p[i] + (p[i] - q[i]) * t;
      hit[rule.coord] = b;
      const int emitted = entering ? 1 : (op > 0 ? op : 1);
      pass_on<K>(pkg, emitted, hit[0], hit[1], hit[2]);
    }
  }

  cs.stage_prev_x[K] = x;
  cs.stage_prev_y[K] = y;
  cs.stage_prev_z[K] = z;

  if (inside && cs.closing_stage != K) pass_on<K>(pkg, op, x, y, z);
}

// A stage chosen at run time.
void run_stage(Package& pkg, int k, int op, double x, double y, double z) {
  switch (k) {
    case kStageLeft:
      return run_stage<kStageLeft>(pkg, op, x, y, z);
    case kStageRight:
      return run_stage<kStageRight>(pkg, op, x, y, z);
    case kStageBottom:
      return run_stage<kStageBottom>(pkg, op, x, y, z);
    case kStageTop:
      return run_stage<kStageTop>(pkg, op, x, y, z);
    case kStageBack:
      return run_stage<kStageBack>(pkg, op, x, y, z);
    case kStageFront:
      return run_stage<kStageFront>(pkg, op, x, y, z);
    default:
      return;
  }
}

}  // namespace

// ---------------------------------------------------------------- window

void set_window(Package& pkg, double xmin, double xmax, double ymin, double ymax) {
  // Written so that NaN and infinite bounds are refused too.
  if (!std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) ||
      !std::isfinite(ymax) || !(xmin < xmax) || !(ymin < ymax)) {
    pkg.messages.message_box("BAD WINDOW");
    return;
  }
  pkg.clip.window_request = {xmin, xmax, ymin, ymax};
}

void set_viewport(Package& pkg, double xmin, double xmax, double ymin, double ymax) {
  if (!std::isfinite(xmin) || !std::isfinite(xmax) || !std::isfinite(ymin) ||
      !std::isfinite(ymax) || !(xmin < xmax) || !(ymin < ymax)) {
    pkg.messages.message_box("BAD VIEWPORT");
    return;
  }
  pkg.clip.viewport_request = {xmin, xmax, ymin, ymax};
}

void make_window_viewport_mapping(Package& pkg) {
  ClipState& cs = pkg.clip;
  cs.current_window = cs.window_request;
  cs.current_viewport = cs.viewport_request;
  const Rect& w = cs.current_window;
  const Rect& v = cs.current_viewport;
  cs.viewport_scale_x = (v.xmax - v.xmin) / (w.xmax - w.xmin);
  cs.viewport_scale_y = (v.ymax - v.ymin) / (w.ymax - w.ymin);
}

void window_to_viewport_enter(Package& pkg, int op, double x, double y) {
  const ClipState& cs = pkg.clip;
  const double vx = cs.current_viewport.xmin + (x - cs.current_window.xmin) * cs.viewport_scale_x;
  const double vy = cs.current_viewport.ymin + (y - cs.current_window.ymin) * cs.viewport_scale_y;
  enter_command(pkg, op, vx, vy);
}

// ---------------------------------------------------------------- stages

void clip_back(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageBack>(pkg, op, x, y, z);
}
void clip_front(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageFront>(pkg, op, x, y, z);
}
void clip_left(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageLeft>(pkg, op, x, y, z);
}
void clip_right(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageRight>(pkg, op, x, y, z);
}
void clip_bottom(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageBottom>(pkg, op, x, y, z);
}
void clip_top(Package& pkg, int op, double x, double y, double z) {
  run_stage<kStageTop>(pkg, op, x, y, z);
}

void clip_output(Package& pkg, int op, double x, double y, double z) {
  ClipState& cs = pkg.clip;
  if (!cs.polygon_clipping_active) {
    window_to_viewport_enter(pkg, op, x, y);
    return;
  }
  if (cs.clipped_vertex_count >= kClippedPolygonCapacity) {
    // The buffer is full: note it, the polygon is dropped when it closes.
    cs.clipped_overflow = true;
    return;
  }
  ++cs.clipped_vertex_count;
  store_clipped_vertex(pkg, op, x, y, z, cs.clipped_vertex_count);
}

// ---------------------------------------------------------------- polygons

void clip_command(Package& pkg, int op, double x, double y, double z) {
  ClipState& cs = pkg.clip;
  if (cs.polygon_clipping_active) {
    clip_polygon_vertex(pkg, op, x, y, z);
    return;
  }
  if (op > 2) {
    // A polygon begins; its command's point (the last vertex) becomes every
    // stage's previous point and is not sent into the chain.
    cs.polygon_clipping_active = true;
    cs.vertices_remaining = op;
    cs.clipped_vertex_count = 0;
    cs.clipped_overflow = false;
    for (int k = 1; k <= 6; ++k) {
      cs.stage_prev_x[k] = x;
      cs.stage_prev_y[k] = y;
      cs.stage_prev_z[k] = z;
    }
    return;
  }
  clip_back(pkg, op, x, y, z);
}

void clip_polygon_vertex(Package& pkg, int op, double x, double y, double z) {
  ClipState& cs = pkg.clip;
  --cs.vertices_remaining;
  clip_back(pkg, op, x, y, z);
  if (cs.vertices_remaining != 0) return;

  // Close every stage with its own first vertex, in chain order, so that
  // the edge from the last vertex back to the first is clipped too; a
  // crossing found by one stage still reaches the stages after it.
  for (int k : kChainOrder) {
    cs.closing_stage = k;
    if (!cs.stage_awaiting_first[k] && stage_on(pkg, k))
      run_stage(pkg, k, cs.stage_first_op[k], cs.stage_first_x[k], cs.stage_first_y[k],
                cs.stage_first_z[k]);
  }
  cs.closing_stage = 0;
  cs.polygon_clipping_active = false;

  if (cs.clipped_overflow) {
    cs.clipped_overflow = false;
    cs.clipped_vertex_count = 0;
    pkg.messages.message_box("clipped polygon too large: dropped");
    return;
  }
  const int n = cs.clipped_vertex_count;
  if (n < 3) return;
  if (pkg.hidden.hidden_surface_on) {
    enter_clipped_polygon(pkg, n);
    return;
  }
  // Into the display file in the form it arrived in: the polygon command at
  // the last vertex, then every vertex; the depths are dropped.
  window_to_viewport_enter(pkg, n, cs.clipped_x[n], cs.clipped_y[n]);
  for (int i = 1; i <= n; ++i)
    window_to_viewport_enter(pkg, cs.clipped_op[i], cs.clipped_x[i], cs.clipped_y[i]);
}

void store_clipped_vertex(Package& pkg, int op, double x, double y, double z, int i) {
  ClipState& cs = pkg.clip;
  if (i < 1 || i > kClippedPolygonCapacity) return;  // never outside entries 1..500
  cs.clipped_op[i] = op;
  cs.clipped_x[i] = x;
  cs.clipped_y[i] = y;
  cs.clipped_z[i] = z;
}

}  // namespace moonshade
