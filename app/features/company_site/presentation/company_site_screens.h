#pragma once

namespace tarvo {

class ScreenRegistration;

// "/admin/company-site", with the optional queries "company_id" and "tab" ("requests").
extern const ScreenRegistration companySiteSettingsScreen;

}  // namespace tarvo
