/*
 * Checks the two sign-in fields on their text alone and returns a ready message in the interface
 * language, or nullopt to let the sign-in go on.
 */
#include "features/auth/presentation/screens/login_field_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/phone_number.h"

namespace tarvo {

namespace {

const QString loginSampleMobile = u"01012345678"_s;

}  // namespace

std::optional<QString> loginIdentifierError(const QString& identifier) {
    const QString trimmed = identifier.trimmed();
    if (trimmed.isEmpty()) return trText(u"اكتب رقم موبايلك أو الإيميل"_s, u"Enter your mobile number or email"_s);
    // An "@" anywhere is enough: "a@" passes here and is left for the sign-in to judge, while
    // "abc" gets the message below.
    if (trimmed.contains(u'@') || isValidInternationalPhone(trimmed)) return std::nullopt;
    return trText(u"اكتب رقم موبايل صحيح، زي "_s + loginSampleMobile + u"، أو الإيميل"_s,
                  u"Enter a valid mobile number, e.g. "_s + loginSampleMobile + u", or your email"_s);
}

std::optional<QString> loginPasswordError(const QString& password) {
    if (!password.isEmpty()) return std::nullopt;
    return trText(u"كلمة المرور مطلوب"_s, u"Password is required"_s);
}

}  // namespace tarvo
