#pragma once

namespace tarvo {

class ScreenRegistration;

// "/login".
extern const ScreenRegistration loginScreen;
// "/reset-password" and "/mobile/reset-password/:variant".
extern const ScreenRegistration resetPasswordScreen;
// "/register".
extern const ScreenRegistration registerScreen;
// "/start-company".
extern const ScreenRegistration laravelCompanyRegistrationScreen;
// "/courier-approval", whose query "submitted" set to "1" marks a just-sent application.
extern const ScreenRegistration courierApprovalScreen;
// "/courier-only".
extern const ScreenRegistration courierAccessDeniedScreen;
// "/app-access-denied".
extern const ScreenRegistration variantAccessDeniedScreen;

}  // namespace tarvo
