/*
 * Cleans and checks typed shipment and phone values for the portal forms. The validators return a
 * message, or an empty string when the value passes, so callers can show the result directly.
 */
#include "features/public_site/presentation/customer_portal/customer_field_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/localized_digits.h"
#include "core/utils/phone_number.h"

namespace tarvo {

// Localized digits are converted before the filter, which would otherwise drop them: "+٢٠ 10-5"
// gives "20105".
QString normalizeCustomerDigits(const QString& text) {
    QString digits;
    for (const QChar c : normalizeLocalizedDigits(text))
        if (c >= u'0' && c <= u'9') digits.append(c);
    return digits;
}

QString validateRequiredCustomerField(const QString& value) {
    return value.trimmed().isEmpty() ? trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s) : QString();
}

QString validateCustomerPhone(const QString& value) {
    if (QString required = validateRequiredCustomerField(value); !required.isEmpty()) return required;
    return isValidInternationalPhone(value)
               ? QString()
               : trText(u"رقم الموبايل مش مظبوط"_s, u"Enter a valid phone number (7–15 digits)"_s);
}

}  // namespace tarvo
