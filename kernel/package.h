// The graphics package: one context object holding the state of every
// module. A fresh package is one line: `moonshade::Package pkg{messages};`.
#pragma once

#include "clipping/window_clipping.h"
#include "hidden/hidingsurfaces.h"
#include "kernel/display_file.h"
#include "kernel/primitives.h"
#include "platform/messages.h"
#include "polygons/polygon_fill.h"
#include "segments/segmentization.h"
#include "segments/transformation.h"
#include "shading/shading.h"
#include "viewing/threedimensional.h"

namespace moonshade {

struct Package {
  explicit Package(platform::Messages& messages_) : messages(messages_) {}
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  platform::Messages& messages;

  DisplayFileState display;
  PrimitivesState primitives;
  FillState fill;
  TransformState transform;
  SegmentState segments;
  ClipState clip;
  ViewState view;
  HiddenState hidden;
  ShadingState shading;
};

}  // namespace moonshade
