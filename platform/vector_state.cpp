#include "platform/vector_state.h"

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The compiler's check includes the operating system's support for the AVX
// state; without it the instruction would fault.
bool processorHasAvx() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

const bool kHasAvx = processorHasAvx();

}  // namespace

void clearUpperVectorState() noexcept {
    if (kHasAvx)
        __asm__ volatile("vzeroupper");
}

#else

void clearUpperVectorState() noexcept {}

#endif

}  // namespace platform
