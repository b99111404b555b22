#pragma once

#include <chrono>
#include <functional>

namespace tarvo {

// Runs the event loop until the predicate holds or the limit passes; returns whether it holds.
// A condition with a generous limit, never a fixed sleep: the machine may be slow.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace tarvo
