#include "platform/classroom.h"

namespace moonshade::platform {

const ViewElement* ViewLayout::find(std::string_view name) const {
  for (const ViewElement& e : elements)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace moonshade::platform
