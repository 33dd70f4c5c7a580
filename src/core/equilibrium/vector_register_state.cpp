#include "core/equilibrium/vector_register_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace solvara {

namespace {

// Only this function is built for AVX; it runs only where the processor has AVX.
__attribute__((target("avx"))) void zeroUpperHalves() noexcept { _mm256_zeroupper(); }

}  // namespace

void clearUpperVectorRegisters() noexcept {
    static const bool hasAvx = __builtin_cpu_supports("avx") != 0;
    if (hasAvx) zeroUpperHalves();
}

}  // namespace solvara

#else

namespace solvara {

void clearUpperVectorRegisters() noexcept {}

}  // namespace solvara

#endif
