#pragma once

namespace tarvo {

// The strength of a haptic impulse, `none` for no impulse.
enum class HapticFeedbackLevel { light, medium, heavy, none };

}  // namespace tarvo
