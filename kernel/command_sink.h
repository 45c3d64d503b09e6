// The way back up into the package's pipeline for the modules below it.
// The package's composition layer implements it: the hidden-surface painter
// routes each polygon's colour and style through it without knowing what
// lies above.
#pragma once

namespace moonshade {

class CommandSink {
 public:
  // Sends a command down the whole pipeline again, at the pen point.
  virtual void route_command(int op) = 0;

 protected:
  ~CommandSink() = default;
};

}  // namespace moonshade
