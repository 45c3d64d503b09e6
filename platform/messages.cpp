#include "platform/messages.h"

namespace moonshade::platform {

int pattern_decimals(std::string_view pattern) {
  const auto point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  return static_cast<int>(pattern.size() - point - 1);
}

}  // namespace moonshade::platform
