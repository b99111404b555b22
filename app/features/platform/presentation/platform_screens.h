#pragma once

namespace tarvo {

class ScreenRegistration;

// "/platform/company-detail" without a company id.
extern const ScreenRegistration missingCompanyIdMessage;

}  // namespace tarvo
