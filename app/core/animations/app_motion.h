#pragma once

#include <chrono>

class QWidget;

namespace tarvo {

// Lets animations honour the desktop's request for less motion.
class AppMotion {
public:
    // Zero when the desktop asks for less motion (its motion setting, or interface animations turned
    // off), else the duration unchanged (also without a view to ask for).
    static std::chrono::milliseconds resolve(const QWidget* context, std::chrono::milliseconds duration);
};

}  // namespace tarvo
