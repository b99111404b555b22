#pragma once

namespace tarvo {

class ScreenRegistration;

// "/warehouse/hubs": the company's branches.
extern const ScreenRegistration hubListScreen;

}  // namespace tarvo
