#pragma once

#include <cstdio>
#include <cstdlib>

namespace tarvo::fuzz {

// Ends the run when a property of the code under test fails, so libFuzzer (or the corpus test) keeps the
// input that broke it.
inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

}  // namespace tarvo::fuzz
