/*
 * Checks the whole sign-up form in one pass, so that every faulty field gets its message at once,
 * and any() then tells the caller whether to stop.
 */
#include "features/auth/presentation/screens/register_form_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/phone_number.h"
#include "features/auth/presentation/account_fields.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

const QString registerSampleEmail = u"name@example.com"_s;

QString registerRequired() { return trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s); }

}  // namespace

// Has to name each message of the struct; one left out would be shown while the form is still
// submitted.
bool RegisterFormErrors::any() const {
    return !companyCode.isEmpty() || !fullName.isEmpty() || !phone.isEmpty() || !email.isEmpty() ||
           !password.isEmpty() || !storeName.isEmpty();
}

RegisterFormErrors registerFormErrors(const RegisterFormValues& values) {
    static const QRegularExpression emailShape(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    RegisterFormErrors errors;
    // Counted after trimming, so " A " has one character and fails.
    if (values.companyCode.trimmed().size() < 2)
        errors.companyCode = trText(u"كود الشركة مطلوب"_s, u"Company code is required"_s);
    if (values.fullName.trimmed().isEmpty()) errors.fullName = registerRequired();
    const QString phone = values.phone.trimmed();
    if (phone.isEmpty())
        errors.phone = registerRequired();
    else if (!isValidInternationalPhone(phone))
        errors.phone = trText(u"رقم الموبايل مش مظبوط"_s, u"Enter a valid phone number (7–15 digits)"_s);
    const QString email = values.email.trimmed();
    if (!email.isEmpty() && !emailShape.match(email).hasMatch())
        errors.email = trText(u"اكتب إيميل صحيح، زي "_s + registerSampleEmail + u"، أو سيبها فاضية"_s,
                              u"Enter a valid email, e.g. "_s + registerSampleEmail + u", or leave it empty"_s);
    // The message spells out 8, so it must change together with minimumPasswordLength.
    if (values.password.size() < minimumPasswordLength)
        errors.password =
            trText(u"كلمة السر لازم تكون 8 حروف أو أرقام على الأقل"_s, u"The password needs at least 8 characters"_s);
    // A courier's store name is ignored, even when text was left in the field.
    if (values.role == u"merchant" && values.storeName.trimmed().isEmpty())
        errors.storeName = trText(u"اسم المتجر أو العلامة التجارية مطلوب"_s, u"Store / Brand Name is required"_s);
    return errors;
}

}  // namespace tarvo
