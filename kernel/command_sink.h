// The way back up into the package's pipeline for the modules below it.
// The package's composition layer implements it; clipping and the hidden
// surfaces hand their results to it rather than knowing what lies above.
#pragma once

namespace moonshade {

class CommandSink {
 public:
  // Enters a command into the display file, in the open segment.
  virtual void enter_command(int op, double x, double y) = 0;
  // Sends a command down the whole pipeline again, at the pen point.
  virtual void route_command(int op) = 0;

 protected:
  ~CommandSink() = default;
};

}  // namespace moonshade
