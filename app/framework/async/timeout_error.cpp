#include "framework/async/timeout_error.h"

#include <string>

namespace tarvo {

TimeoutError::TimeoutError(std::chrono::milliseconds limit)
    : std::runtime_error("no result within " + std::to_string(limit.count()) + " ms"), limit_(limit) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
TimeoutError::~TimeoutError() = default;

}  // namespace tarvo
