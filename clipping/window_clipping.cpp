// Window, viewport and their mapping; the six-stage re-entrant clipping
// chain (back, front, left, right, bottom, top) and polygon clipping.
//
// All six stages run one algorithm. A stage differs from the others only in
// the coordinate it tests, its bound, which side is inside, the stage that
// follows it and, for the two depth stages, an on/off switch; the table
// below holds the fixed part and stage_bound() reads the bound.
#include "clipping/window_clipping.h"

#include <cmath>

#include "kernel/check.h"
#include "kernel/notices.h"
#include "kernel/opcodes.h"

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

double stage_bound(const ClipState& cs, int k) {
  switch (k) {
    case kStageLeft:
      return cs.current_window.xmin;
    case kStageRight:
      return cs.current_window.xmax;
    case kStageBottom:
      return cs.current_window.ymin;
    case kStageTop:
      return cs.current_window.ymax;
    case kStageBack:
      return cs.depth.back_z;
    default:
      return cs.depth.front_z;
  }
}

// The depth stages can be switched off; the window stages always clip.
bool stage_on(const ClipState& cs, int k) {
  if (k == kStageBack) return cs.depth.back_on;
  if (k == kStageFront) return cs.depth.front_on;
  return true;
}

// The stages take the clipper's state alone, so that the chain keeps it in
// one register from stage to stage.
void clip_output(ClipState& cs, int op, double x, double y, double z);

// Every stage is instantiated for its own number, so that its rule is known
// when it is compiled and the chain calls the next stage directly.
template <int K>
void run_stage(ClipState& cs, int op, double x, double y, double z);

template <int K>
void pass_on(ClipState& cs, int op, double x, double y, double z) {
  constexpr int next = kStageRules[K].next;
  if constexpr (next == 0)
    clip_output(cs, op, x, y, z);
  else
    run_stage<next>(cs, op, x, y, z);
}

template <int K>
void run_stage(ClipState& cs, int op, double x, double y, double z) {
  if (!stage_on(cs, K)) {
    // Switched off: pass everything, remember nothing.
    pass_on<K>(cs, op, x, y, z);
    return;
  }
  StageMemory& stage = cs.stages[K];
  constexpr StageRule rule = kStageRules[K];
  const double b = stage_bound(cs, K);
  const double p[3] = {x, y, z};
  const double c = p[rule.coord];
  // Only the tested coordinate of the previous point, unless the edge crosses.
  const double pc = stage.previous[rule.coord];
  const bool inside = rule.lower ? c >= b : c <= b;

  if (stage.awaiting_first && cs.polygon_clipping_active) {
    // The polygon's first vertex at this stage: kept for closing; there is
    // no edge to test yet.
    stage.first = {op, x, y, z};
    stage.awaiting_first = false;
  } else {
    const bool prev_strictly_outside = rule.lower ? pc < b : pc > b;
    const bool prev_strictly_inside = rule.lower ? pc > b : pc < b;
    const bool on_or_outside = rule.lower ? c <= b : c >= b;
    const bool entering = inside && prev_strictly_outside;
    const bool leaving = on_or_outside && prev_strictly_inside;
    if (entering || leaving) {
      // c − pc is non-zero here: the two points lie on opposite sides.
      const double t = (b - c) / (c - pc);
      const std::array<double, 3>& q = stage.previous;
      double hit[3];
      for (int i = 0; i < 3; ++i) hit[i] = p[i] + (p[i] - q[i]) * t;
      hit[rule.coord] = b;
      // Entering, the edge up to the boundary is not drawn: a move. Leaving,
      // the piece inside keeps the command's kind.
      const int emitted = entering ? opcode::kMove : (op >= opcode::kMove ? op : opcode::kMove);
      pass_on<K>(cs, emitted, hit[0], hit[1], hit[2]);
    }
  }

  stage.previous = {x, y, z};

  if (inside && cs.closing_stage != K) pass_on<K>(cs, op, x, y, z);
}

// A stage chosen at run time.
void run_stage(ClipState& cs, int k, int op, double x, double y, double z) {
  switch (k) {
    case kStageLeft:
      return run_stage<kStageLeft>(cs, op, x, y, z);
    case kStageRight:
      return run_stage<kStageRight>(cs, op, x, y, z);
    case kStageBottom:
      return run_stage<kStageBottom>(cs, op, x, y, z);
    case kStageTop:
      return run_stage<kStageTop>(cs, op, x, y, z);
    case kStageBack:
      return run_stage<kStageBack>(cs, op, x, y, z);
    case kStageFront:
      return run_stage<kStageFront>(cs, op, x, y, z);
    default:
      MOONSHADE_DCHECK(false);
      return;
  }
}

// The end of the chain: a point that every stage let through.
void clip_output(ClipState& cs, int op, double x, double y, double z) {
  if (!cs.polygon_clipping_active) {
    window_to_viewport_enter(cs, *cs.output, op, x, y);
    return;
  }
  if (cs.clipped_vertex_count >= kClippedPolygonCapacity) {
    // The buffer is full: note it, the polygon is dropped when it closes.
    cs.clipped_overflow = true;
    return;
  }
  ++cs.clipped_vertex_count;
  cs.clipped[cs.clipped_vertex_count] = {op, x, y, z};
}

// A polygon's vertex; after its last one, every stage is closed. Returns
// the clipped polygon's vertex count once it is complete, else 0.
int clip_polygon_vertex(ClipState& cs, platform::Messages& messages, int op, double x, double y,
                        double z) {
  --cs.vertices_remaining;
  run_stage<kStageBack>(cs, op, x, y, z);
  if (cs.vertices_remaining != 0) return 0;

  // Close every stage with its own first vertex, in chain order, so that
  // the edge from the last vertex back to the first is clipped too; a
  // crossing found by one stage still reaches the stages after it.
  for (int k : kChainOrder) {
    cs.closing_stage = k;
    const StageMemory& stage = cs.stages[k];
    if (!stage.awaiting_first && stage_on(cs, k))
      run_stage(cs, k, stage.first.op, stage.first.x, stage.first.y, stage.first.z);
  }
  cs.closing_stage = 0;
  cs.polygon_clipping_active = false;

  if (cs.clipped_overflow) {
    cs.clipped_overflow = false;
    cs.clipped_vertex_count = 0;
    notify(messages, Notice::kClippedPolygonTooLarge);
    return 0;
  }
  const int n = cs.clipped_vertex_count;
  return n < 3 ? 0 : n;
}

int clip_one_command(ClipState& cs, platform::Messages& messages, int op, double x, double y,
                     double z) {
  if (cs.polygon_clipping_active) return clip_polygon_vertex(cs, messages, op, x, y, z);
  if (opcode::is_polygon(op)) {
    // A polygon begins; its command's point (the last vertex) becomes every
    // stage's previous point and is not sent into the chain.
    cs.polygon_clipping_active = true;
    cs.vertices_remaining = op;
    cs.clipped_vertex_count = 0;
    cs.clipped_overflow = false;
    for (int k = 1; k <= kStageCount; ++k) cs.stages[k].previous = {x, y, z};
    return 0;
  }
  run_stage<kStageBack>(cs, op, x, y, z);
  return 0;
}

}  // namespace

void await_new_polygon(ClipState& cs) {
  for (int k = 1; k <= kStageCount; ++k) cs.stages[k].awaiting_first = true;
}

void reset_stages(ClipState& cs) {
  for (int k = 1; k <= kStageCount; ++k) {
    cs.stages[k].awaiting_first = false;
    cs.stages[k].previous = {};
  }
}

// ---------------------------------------------------------------- window

namespace {

bool all_finite(double xmin, double xmax, double ymin, double ymax) {
  return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax);
}

}  // namespace

void set_window(ClipState& cs, platform::Messages& messages, double xmin, double xmax, double ymin,
                double ymax) {
  if (!all_finite(xmin, xmax, ymin, ymax)) return notify(messages, Notice::kNonFiniteWindow);
  if (!(xmin < xmax) || !(ymin < ymax)) return notify(messages, Notice::kBadWindow);
  cs.window_request = {xmin, xmax, ymin, ymax};
}

void set_viewport(ClipState& cs, platform::Messages& messages, double xmin, double xmax,
                  double ymin, double ymax) {
  if (!all_finite(xmin, xmax, ymin, ymax)) return notify(messages, Notice::kNonFiniteViewport);
  if (!(xmin < xmax) || !(ymin < ymax)) return notify(messages, Notice::kBadViewport);
  cs.viewport_request = {xmin, xmax, ymin, ymax};
}

void make_window_viewport_mapping(ClipState& cs) {
  cs.current_window = cs.window_request;
  cs.current_viewport = cs.viewport_request;
  const Rect& w = cs.current_window;
  const Rect& v = cs.current_viewport;
  cs.viewport_scale_x = (v.xmax - v.xmin) / (w.xmax - w.xmin);
  cs.viewport_scale_y = (v.ymax - v.ymin) / (w.ymax - w.ymin);
}

int clip_command(const ClipContext& ctx, int op, double x, double y, double z) {
  ClipState& cs = ctx.clip;
  cs.output = &ctx.out;
  const int n = clip_one_command(cs, ctx.messages, op, x, y, z);
  cs.output = nullptr;
  return n;
}

bool clipped_count_holds(platform::Messages& messages, int n) {
  if (MOONSHADE_DCHECKED(n >= 3 && n <= kClippedPolygonCapacity)) return true;
  if (n > kClippedPolygonCapacity) notify(messages, Notice::kClippedPolygonTooLarge);
  return false;
}

void enter_clipped_polygon_as_is(const ClipState& cs, const DisplayOutput& out,
                                 const ClippedVertices& polygon, int n) {
  if (!clipped_count_holds(out.messages, n)) return;
  window_to_viewport_enter(cs, out, n, polygon[n].x, polygon[n].y);
  for (int i = 1; i <= n; ++i)
    window_to_viewport_enter(cs, out, polygon[i].op, polygon[i].x, polygon[i].y);
}

}  // namespace moonshade
