// What the graphics package needs from its host besides a canvas: modal
// message boxes and number formatting in the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace moonshade::platform {

class Messages {
 public:
  virtual ~Messages() = default;

  // A modal message box with an OK button and the default title; returns
  // when the user has dismissed it.
  virtual void message_box(const std::string& text) = 0;

  // Formats `value` with a pattern "0", "0.0" or "0.00": at least one
  // integer digit, exactly as many decimals as the pattern has zeros after
  // the point, no grouping, rounded; the decimal separator follows the
  // user's locale.
  virtual std::string format_number(double value, std::string_view pattern) const = 0;
};

// Number of decimals a pattern asks for ("0" -> 0, "0.00" -> 2).
int pattern_decimals(std::string_view pattern);

}  // namespace moonshade::platform
