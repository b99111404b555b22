/*
 * Reduces a typed phone number to ASCII digits and plus signs, and judges validity on that reduced
 * form, so spaces and dashes do not count.
 */
#include "core/utils/phone_number.h"

#include "core/utils/localized_digits.h"

#include <QtCore/QString>

namespace tarvo {

QString normalizePhoneNumber(const QString& text) {
    QString result;
    for (const QChar c : normalizeLocalizedDigits(text))
        if ((c >= u'0' && c <= u'9') || c == u'+') result.append(c);
    return result;
}

bool isValidInternationalPhone(const QString& text) {
    const QString phone = normalizePhoneNumber(text);
    if (phone.isEmpty()) return false;
    const qsizetype plusSigns = phone.count(u'+');
    if (plusSigns > 1 || (plusSigns == 1 && !phone.startsWith(u'+'))) return false;
    // "+1234567" has 8 characters; less the one plus that leaves 7 digits, the shortest length
    // accepted.
    const qsizetype digits = phone.size() - plusSigns;
    return digits >= 7 && digits <= 15;
}

}  // namespace tarvo
