// The graphics package: one context object holding the state of every
// module. A fresh package is one line: `moonshade::Package pkg{messages};`.
// The operations a program calls on it are in package/operations.h.
//
// The modules below know only their own state and what they are handed;
// this layer composes them: it routes every command down the pipeline,
// interprets the display file, and gives each module the narrow context
// it works with.
#pragma once

#include <vector>

#include "clipping/window_clipping.h"
#include "hidden/hidingsurfaces.h"
#include "kernel/command_sink.h"
#include "kernel/display_file.h"
#include "kernel/opcodes.h"
#include "kernel/primitives.h"
#include "package/facet_cache.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "polygons/polygon_fill.h"
#include "segments/segmentization.h"
#include "segments/transformation.h"
#include "shading/shading.h"
#include "viewing/threedimensional.h"

namespace moonshade {

struct Package;

// The way back into the pipeline for the modules below: a command routed
// again from the top.
class PipelineSink final : public CommandSink {
 public:
  explicit PipelineSink(Package& pkg) : pkg_(pkg) {}
  void route_command(int op) override;

 private:
  Package& pkg_;
};

// A polygon as the shading saw it: where its grey was recorded, the light's
// geometry at it, and its normal (not of unit length) and centre in view
// coordinates, from which its geometry under another light follows.
struct ShadedPolygon {
  int record = 0;
  FacetLight light;
  Vec3 normal;
  Vec3 centre;
};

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

  PipelineSink sink{*this};
  // When set, every polygon shaded is added to it (for studies that shade
  // the same picture again with other surfaces).
  std::vector<ShadedPolygon>* shading_log = nullptr;
  // The contexts the pipeline hands down on every command, made once.
  DisplayOutput output{display, segments, messages};
  ClipContext clipper{clip, output, messages};
  // The geometry of the last picture's polygons, for the next picture of
  // the same polygons under the same view (package/facet_cache.h).
  FacetCache facet_cache;
};

// The narrow contexts the modules work with, on this package.
inline const DisplayOutput& display_output(Package& pkg) {
  return pkg.output;
}
inline const ClipContext& clip_context(Package& pkg) {
  return pkg.clipper;
}
inline HiddenContext hidden_context(Package& pkg) {
  return {pkg.hidden,           pkg.clip, pkg.fill, display_output(pkg), pkg.sink, pkg.messages,
          pkg.view.view_epsilon};
}
inline FillContext fill_context(Package& pkg) {
  return {pkg.fill, pkg.primitives, pkg.display, pkg.transform.image_matrix, pkg.messages};
}

}  // namespace moonshade
