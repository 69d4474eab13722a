// For tests and benchmarks of the vector-state clearing (vector_state.h):
// puts the upper halves of the 256-bit registers in use, as code elsewhere
// in a process can leave them, and asks the processor whether they are in
// use (XGETBV with ECX = 1, bit 2 of the state-component bitmap).
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace platform::probe {

// False where the processor has no AVX or cannot say which state is in use.
inline bool canProbeUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx"))
        return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid_count(0x0d, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0;
#else
    return false;
#endif
}

// Only where canProbeUpperVectorState().
inline void dirtyUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    __asm__ volatile("vpcmpeqd %%ymm8, %%ymm8, %%ymm8" ::: "xmm8");
#endif
}

inline bool upperVectorStateInUse() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
#else
    return false;
#endif
}

}  // namespace platform::probe
