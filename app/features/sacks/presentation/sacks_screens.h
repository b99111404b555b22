#pragma once

namespace tarvo {

class ScreenRegistration;

// "/admin/sacks": the office's line-haul sacks.
extern const ScreenRegistration sacksScreen;
// "/courier/sacks": the courier's own sacks and their handovers.
extern const ScreenRegistration courierSacksScreen;

}  // namespace tarvo
