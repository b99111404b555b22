#pragma once

namespace tarvo {

class ScreenRegistration;

// "/dashboard": the staff dashboard (the lab's Today home is not built yet).
extern const ScreenRegistration labAwareDashboard;

}  // namespace tarvo
