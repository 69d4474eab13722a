// The upper halves of the 256-bit vector registers, as the engine's callers
// leave them. Code elsewhere in a process (graphics and GUI libraries built
// for AVX) can return with those halves in use; on many processors every
// later legacy-SSE instruction, which is all the engine's code and much of
// libm, then waits on them, and property calls run many times slower.
#pragma once

namespace platform {

// Marks the upper halves of the vector registers as unused (vzeroupper), on
// processors that have AVX; elsewhere it does nothing. The lower 128 bits,
// where floating-point arguments arrive, are kept. Whether the processor has
// AVX is decided once, when the library that holds this is loaded. Called on
// entry to the exported routines of the property libraries.
void clearUpperVectorState() noexcept;

}  // namespace platform
