// Window, viewport and their mapping; the six-stage re-entrant clipping
// chain (back, front, left, right, bottom, top) and polygon clipping.
#pragma once

#include <array>
#include <vector>

namespace moonshade {

struct Package;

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

struct Rect {
  double xmin = 0.0, xmax = 1.0, ymin = 0.0, ymax = 1.0;
};

struct ClipState {
  Rect window_request, viewport_request, current_window, current_viewport;
  double viewport_scale_x = 1.0;
  double viewport_scale_y = 1.0;

  // Per-stage state, indices 1..6.
  std::array<double, 7> stage_prev_x{}, stage_prev_y{}, stage_prev_z{};
  std::array<bool, 7> stage_awaiting_first{};
  std::array<int, 7> stage_first_op{};
  std::array<double, 7> stage_first_x{}, stage_first_y{}, stage_first_z{};
  int closing_stage = 0;

  bool polygon_clipping_active = false;
  int vertices_remaining = 0;
  // The clipped polygon, entries 1..500.
  std::vector<int> clipped_op = std::vector<int>(kClippedPolygonCapacity + 1, 0);
  std::vector<double> clipped_x = std::vector<double>(kClippedPolygonCapacity + 1, 0.0);
  std::vector<double> clipped_y = std::vector<double>(kClippedPolygonCapacity + 1, 0.0);
  std::vector<double> clipped_z = std::vector<double>(kClippedPolygonCapacity + 1, 0.0);
  int clipped_vertex_count = 0;
  // Set when the current polygon produced more vertices than the buffer holds.
  bool clipped_overflow = false;
};

void set_window(Package& pkg, double xmin, double xmax, double ymin, double ymax);
void set_viewport(Package& pkg, double xmin, double xmax, double ymin, double ymax);
void make_window_viewport_mapping(Package& pkg);
void window_to_viewport_enter(Package& pkg, int op, double x, double y);

// The stages; clip_back is the chain's entry.
void clip_back(Package& pkg, int op, double x, double y, double z);
void clip_front(Package& pkg, int op, double x, double y, double z);
void clip_left(Package& pkg, int op, double x, double y, double z);
void clip_right(Package& pkg, int op, double x, double y, double z);
void clip_bottom(Package& pkg, int op, double x, double y, double z);
void clip_top(Package& pkg, int op, double x, double y, double z);
void clip_output(Package& pkg, int op, double x, double y, double z);

void clip_command(Package& pkg, int op, double x, double y, double z);
void clip_polygon_vertex(Package& pkg, int op, double x, double y, double z);
void store_clipped_vertex(Package& pkg, int op, double x, double y, double z, int i);

}  // namespace moonshade
