#pragma once

namespace tarvo {

class ScreenRegistration;

// "/admin/users": the company's accounts.
extern const ScreenRegistration adminUserManagementScreen;

}  // namespace tarvo
