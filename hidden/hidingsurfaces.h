// Hidden-surface removal: back faces are dropped, front faces collected in
// the polygon table, partitioned about the plane of the last one entered
// and painted back to front into the display file.
#pragma once

#include <string_view>
#include <vector>

namespace moonshade {

struct Package;

constexpr int kPolygonTableSize = 4500;  // entries 1..4500
constexpr int kVertexBufferSize = 4500;  // entries 1..4500
constexpr int kSplitBufferSize = 4500;   // entries 1..4500

struct HiddenState {
  bool hidden_surface_on = false;
  // Limits assigned by the scene.
  int max_polygons = kPolygonTableSize;
  int max_vertices = kVertexBufferSize;

  // Polygon table, entries 1..kPolygonTableSize.
  std::vector<int> start = std::vector<int>(kPolygonTableSize + 1, 0);
  std::vector<int> count = std::vector<int>(kPolygonTableSize + 1, 0);
  std::vector<int> style_code = std::vector<int>(kPolygonTableSize + 1, 0);
  std::vector<int> colour_code = std::vector<int>(kPolygonTableSize + 1, 0);
  std::vector<double> a = std::vector<double>(kPolygonTableSize + 1, 0.0);
  std::vector<double> b = std::vector<double>(kPolygonTableSize + 1, 0.0);
  std::vector<double> c = std::vector<double>(kPolygonTableSize + 1, 0.0);
  std::vector<double> d = std::vector<double>(kPolygonTableSize + 1, 0.0);
  std::vector<int> next = std::vector<int>(kPolygonTableSize + 1, 0);
  std::vector<int> back = std::vector<int>(kPolygonTableSize + 1, 0);
  // Index in polygon_intensity_list of the grey the shading recorded for
  // this polygon, 0 when none was recorded. Split pieces inherit it.
  std::vector<int> grey_index = std::vector<int>(kPolygonTableSize + 1, 0);

  // Vertex buffer, entries 1..kVertexBufferSize.
  std::vector<int> vertex_op = std::vector<int>(kVertexBufferSize + 1, 0);
  std::vector<double> vertex_x = std::vector<double>(kVertexBufferSize + 1, 0.0);
  std::vector<double> vertex_y = std::vector<double>(kVertexBufferSize + 1, 0.0);
  std::vector<double> vertex_z = std::vector<double>(kVertexBufferSize + 1, 0.0);

  // Split buffer, entries 1..kSplitBufferSize.
  std::vector<int> split_op = std::vector<int>(kSplitBufferSize + 1, 0);
  std::vector<double> split_x = std::vector<double>(kSplitBufferSize + 1, 0.0);
  std::vector<double> split_y = std::vector<double>(kSplitBufferSize + 1, 0.0);
  std::vector<double> split_z = std::vector<double>(kSplitBufferSize + 1, 0.0);
  int split_count = 1;
  // Set by append_vertex and append_split_vertex when a split vertex found
  // no room: the message to show, empty while everything fitted.
  std::string_view split_refusal;

  // Greys of the polygons painted by the current flush, in painting order
  // (entries 1..painted_count), and the lowest recorded index among them
  // (0 when none of them had a recorded grey).
  std::vector<double> painted_greys = std::vector<double>(kPolygonTableSize + 1, 0.0);
  int painted_count = 0;
  int first_grey_index = 0;

  int polygon_free_index = 1;
  int vertex_free_index = 1;
  int current_colour_code = 0;
  int current_style_code = -16;
};

void set_hidden_surface(Package& pkg, bool on);
void enter_clipped_polygon(Package& pkg, int n);
void add_polygon_to_table(Package& pkg, int n, double a, double b, double c);
void append_vertex(Package& pkg, int op, double x, double y, double z);
void flush_polygon_table(Package& pkg);

int plane_side(const Package& pkg, double value);
void build_partition_tree(Package& pkg, int root);
void classify_polygon(Package& pkg, int p, int q);
void append_split_vertex(Package& pkg, int op, double x, double y, double z);
void add_split_piece(Package& pkg, int p, int q, int saved_top, int stest);
void finish_split_polygon(Package& pkg, int p, int q, int first, int v, int stest);
void paint_tree(Package& pkg, int p);
void paint_polygon(Package& pkg, int p);
void emit_polygon_attributes(Package& pkg, int p);

}  // namespace moonshade
