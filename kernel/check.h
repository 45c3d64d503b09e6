// Checks of what can only be a bug in the package itself, never a caller's
// bad input (the operations answer that with a notice or a defined result).
//
// MOONSHADE_DCHECK(cond) states an invariant. In checked builds (Debug and
// the sanitizer builds define MOONSHADE_CHECKED) a false condition stops the
// program at once, naming the condition and its place; elsewhere the
// condition is not even evaluated.
//
// MOONSHADE_DCHECKED(cond) is the same check as an expression that yields
// `cond`, for a guard that keeps an unchecked build safe all the same:
//   if (!MOONSHADE_DCHECKED(is_entry(p))) return;
#pragma once

namespace moonshade {

// Reports a failed check on standard error and aborts.
[[noreturn]] void check_failed(const char* condition, const char* file, int line);

#ifdef MOONSHADE_CHECKED
inline constexpr bool kChecked = true;
#else
inline constexpr bool kChecked = false;
#endif

inline bool checked(bool holds, const char* condition, const char* file, int line) {
  if (kChecked && !holds) check_failed(condition, file, line);
  return holds;
}

}  // namespace moonshade

#ifdef MOONSHADE_CHECKED
#define MOONSHADE_DCHECK(cond) \
  ((cond) ? static_cast<void>(0) : ::moonshade::check_failed(#cond, __FILE__, __LINE__))
#else
#define MOONSHADE_DCHECK(cond) static_cast<void>(sizeof(static_cast<bool>(cond)))
#endif

#define MOONSHADE_DCHECKED(cond) \
  (::moonshade::checked(static_cast<bool>(cond), #cond, __FILE__, __LINE__))
