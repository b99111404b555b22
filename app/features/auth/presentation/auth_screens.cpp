/*
 * Gives each account screen a name and a way to build its widget, as constants that the page table
 * opens. Most of them need nothing from the address and just create the widget. The
 * courier-approval screen does: its route state is read into a small struct, and that struct is
 * both described as text lines and handed to the screen's constructor.
 */
#include "features/auth/presentation/auth_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/auth/presentation/screens/company_registration_screen.h"
#include "features/auth/presentation/screens/courier_access_denied_screen.h"
#include "features/auth/presentation/screens/courier_approval_screen.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "features/auth/presentation/screens/register_screen.h"
#include "features/auth/presentation/screens/reset_password_screen.h"
#include "features/auth/presentation/screens/variant_access_denied_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

struct CourierApprovalArguments {
    bool submitted = false;
};

CourierApprovalArguments courierApprovalArguments(const RouteState& state) {
    // With the address "/courier-approval?submitted=1" this gives true; the flag is compared with
    // the text "1", so links to the page have to use exactly that value.
    return {queryFlag(state, u"submitted"_s, u"1"_s)};
}

QStringList describeCourierApproval(const CourierApprovalArguments& arguments) {
    return ArgumentLines().add(u"submitted"_s, arguments.submitted);
}

}  // namespace

const ScreenRegistration loginScreen = ScreenRegistration::built(u"LoginScreen"_s, [] { return new LoginScreen; });
const ScreenRegistration resetPasswordScreen =
    ScreenRegistration::built(u"ResetPasswordScreen"_s, [] { return new ResetPasswordScreen; });
const ScreenRegistration registerScreen =
    ScreenRegistration::built(u"RegisterScreen"_s, [] { return new RegisterScreen; });
const ScreenRegistration laravelCompanyRegistrationScreen = ScreenRegistration::built(
    u"LaravelCompanyRegistrationScreen"_s, [] { return new LaravelCompanyRegistrationScreen; });
// The reader, the describer and the builder share CourierApprovalArguments. A further query value
// needs a field there, a read in the first, a line in the second and a use in the third.
const ScreenRegistration courierApprovalScreen =
    ScreenRegistration::built(u"CourierApprovalScreen"_s, courierApprovalArguments, describeCourierApproval,
                              [](const CourierApprovalArguments& arguments) -> QWidget* {
                                  return new CourierApprovalScreen(arguments.submitted);
                              });
const ScreenRegistration courierAccessDeniedScreen =
    ScreenRegistration::built(u"CourierAccessDeniedScreen"_s, [] { return new CourierAccessDeniedScreen; });
const ScreenRegistration variantAccessDeniedScreen =
    ScreenRegistration::built(u"VariantAccessDeniedScreen"_s, [] { return new VariantAccessDeniedScreen; });

}  // namespace tarvo
