/*
 * Supplies the fixed domain part, without the "@", of those sign-in addresses.
 */
#include "core/config/mobile_sign_in_email.h"

namespace tarvo {

QString mobileSignInEmailDomain() { return u"mobile.tarvo.invalid"_s; }

}  // namespace tarvo
