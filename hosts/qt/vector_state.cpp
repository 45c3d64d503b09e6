#include "hosts/qt/vector_state.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define MOONSHADE_X86 1
#endif

namespace moonshade::platform {

#ifdef MOONSHADE_X86
namespace {

__attribute__((target("avx"))) void zero_upper() {
  _mm256_zeroupper();
}

}  // namespace

void release_wide_registers() {
  // The instruction exists only where the processor has the wide registers.
  static const bool has_wide_registers = __builtin_cpu_supports("avx");
  if (has_wide_registers) zero_upper();
}
#else
void release_wide_registers() {}
#endif

}  // namespace moonshade::platform
