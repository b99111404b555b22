#pragma once

// Timings of an unoptimised or sanitized build say little about the program: a run from one says so.
#include <cstdio>

namespace tarvo::bench {

// Prints a note when this benchmark was built without optimisation or under the sanitizers.
inline void noteUnrepresentativeBuild() {
#if defined(__SANITIZE_ADDRESS__)
    std::printf("note: sanitizer build, the timings are not representative (scripts/bench builds optimised)\n");
#elif !defined(__OPTIMIZE__)
    std::printf("note: debug build, the timings are not representative (scripts/bench builds optimised)\n");
#endif
}

}  // namespace tarvo::bench
