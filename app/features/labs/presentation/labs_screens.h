#pragma once

namespace tarvo {

class ScreenRegistration;

// "/labs": the trial features and their switches.
extern const ScreenRegistration labsScreen;

}  // namespace tarvo
