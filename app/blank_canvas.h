// A surface that keeps its settings and draws nothing: a scene or a chart is
// built on it to find where things lie, or to work out ahead what drawing
// will need, before anything is drawn.
#pragma once

#include <string>

#include "platform/canvas_state.h"

namespace moonshade {

class BlankCanvas final : public platform::StatefulCanvas {
 public:
  void Cls() override {}
  void Line(float, float, float, float) override {}
  void Line(float, float, float, float, platform::Colour) override {}
  void Circle(float, float, float, platform::Colour) override {}
  void Print(const std::string&) override {}
  // No picture: the fill walks no scan line.
  platform::ShownRows shown_rows() override { return {}; }
};

}  // namespace moonshade
