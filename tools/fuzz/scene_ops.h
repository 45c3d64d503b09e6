// The scene harness's input: i screen width, i screen height (twips), then
// i for each bar (intensity, glossiness, angle); then events, one byte each
// (taken modulo kSceneEventCount) with their arguments after it.
// i: an integer, b: a byte (see fuzz_input.h).
#pragma once

#include <cstdint>

namespace moonshade::fuzz {

enum class SceneEvent : std::uint8_t {
  kBarValue,      // b bar, i value: the value set, then the bar's change handler
  kUserMovesBar,  // b bar, i step: the user moves the bar by step
  kStart,         //
  kScreen,        // i width, i height: the screen changes, the windows are laid out
  kEnd,           //
  kCount
};

inline constexpr int kSceneEventCount = static_cast<int>(SceneEvent::kCount);
// Each event draws the whole picture again: a few per input.
inline constexpr int kMaxSceneEvents = 4;

}  // namespace moonshade::fuzz
