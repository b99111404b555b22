#pragma once

namespace tarvo {

class ScreenRegistration;

// "/setup": the company set-up wizard.
extern const ScreenRegistration companySetupScreen;

}  // namespace tarvo
