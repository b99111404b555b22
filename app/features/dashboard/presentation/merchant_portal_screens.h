#pragma once

namespace tarvo {

class ScreenRegistration;

// "/merchant-portal": the merchant's home.
extern const ScreenRegistration merchantPortalScreen;

}  // namespace tarvo
