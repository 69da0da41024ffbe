// What the processor offers to the vector code of the drawing.
#pragma once

namespace playercore {

// True where the processor runs AVX2 code (asked once per process).
inline bool haveAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
#else
    return false;
#endif
}

}  // namespace playercore
