#pragma once

namespace solvara {

// Clears the upper halves of the processor's wide (AVX) vector registers where the processor has
// them; does nothing elsewhere.
//
// The core is built for the plain SSE instruction set, while the maths library picks its AVX
// builds of exp, log and pow at run time. Code outside the core (the toolkit's text
// conversions among it) can leave the upper register halves in use; until they are cleared,
// every switch between SSE and AVX code costs some processors dozens of cycles, which makes
// each call of exp in a solve many times slower. A solve clears them once before it starts.
void clearUpperVectorRegisters() noexcept;

}  // namespace solvara
