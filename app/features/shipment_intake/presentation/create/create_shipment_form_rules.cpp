/*
 * Turns the raw text of form fields into error messages, or into an empty text when a value
 * passes. The checks keep no state between calls, so the form may run them in whatever order it
 * likes and as often as it likes. The language is picked by trText at the call, so a message
 * already on screen keeps its language until its check runs again.
 */
#include "features/shipment_intake/presentation/create/create_shipment_form_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/localized_digits.h"
#include "core/utils/phone_number.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

constexpr qint64 createShipmentFewestItems = 2;
constexpr qint64 createShipmentMostItems = 100000;

// Counts characters after trimming, so spaces cannot make up the length: with a fewest of 2, " A "
// has size 1 and fails.
QString createShipmentTrimmedLengthError(const QString& text, int fewest, const QString& ar, const QString& en) {
    return text.trimmed().size() < fewest ? trText(ar, en) : QString();
}

}  // namespace

// Goes from blank to unreadable to out of range, and the first failure gives the message. With an
// exclusive minimum of 0, "0" fails with "must be greater than 0.0", while an inclusive 0 accepts
// it. The maximum itself passes.
QString shipmentNumberError(const QString& text, NumberReader read, const QString& name, double maximum, double minimum,
                            NumberMinimum kind) {
    if (text.trimmed().isEmpty()) return name + trText(u" مطلوب"_s, u" is required"_s);
    const std::optional<double> value = read(text);
    if (!value) return trText(u"اكتب "_s + name + u" كرقم صحيح"_s, u"Enter a valid numeric value for "_s + name);
    const QString least = QString::number(minimum, 'f', 1);
    if (kind == NumberMinimum::inclusive && *value < minimum)
        return name + trText(u" مينفعش يقل عن "_s, u" cannot be less than "_s) + least;
    if (kind == NumberMinimum::exclusive && *value <= minimum)
        return name + trText(u" لازم يكون أكبر من "_s, u" must be greater than "_s) + least;
    if (*value > maximum)
        return name + trText(u" مينفعش يزيد عن "_s, u" cannot exceed "_s) + QString::number(maximum, 'f', 0);
    return {};
}

QString shipmentPhoneError(const QString& text, const QString& samplePhone) {
    const QString phone = normalizePhoneNumber(text);
    // A plus sign with no other character counts as no number at all.
    if (QString(phone).remove(u'+').isEmpty()) return trText(u"اكتب رقم الهاتف"_s, u"Phone number is required"_s);
    // The search from index 1 finds a single plus that is not in front, as in "20+10"; in "+2010"
    // it finds nothing and gives -1.
    if (phone.count(u'+') > 1 || phone.indexOf(u'+', 1) > 0)
        return trText(u"علامة + مسموحة في بداية رقم الهاتف فقط"_s,
                      u"The + prefix is only permitted at the start of the phone number"_s);
    if (isValidInternationalPhone(phone)) return {};
    return trText(u"رقم الموبايل مش مظبوط. اكتبه كده مثلا: "_s + samplePhone,
                  u"Enter a valid phone number of 7–15 digits (e.g. "_s + samplePhone + u')');
}

QString consigneeNameError(const QString& text) {
    return createShipmentTrimmedLengthError(text, 2, u"اكتب اسم المستلم"_s, u"Consignee name is required"_s);
}

QString deliveryAddressError(const QString& text) {
    return createShipmentTrimmedLengthError(text, 6, u"اكتب عنوان التسليم بالتفصيل"_s,
                                            u"Detailed delivery address is required"_s);
}

QString deliveryCityError(const QString& text) {
    return createShipmentTrimmedLengthError(text, 2, u"اكتب المدينة أو المنطقة"_s, u"City or region is required"_s);
}

std::optional<qint64> originalItemCountOf(const QString& text) {
    // At most 18 digits are accepted, which always fit a qint64, so toLongLong cannot overflow.
    // "12.0" and "12." give 12; "12.5" does not match.
    static const QRegularExpression whole(u"^([0-9]{1,18})(?:\\.0*)?$"_s);
    const QRegularExpressionMatch match = whole.match(normalizeLocalizedDigits(text).trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const qint64 count = match.captured(1).toLongLong();
    if (count < createShipmentFewestItems || count > createShipmentMostItems) return std::nullopt;
    return count;
}

QString originalItemCountError(const QString& text) {
    return originalItemCountOf(text) ? QString()
                                     : trText(u"اكتب عددا صحيحا من 2 إلى 100000"_s,
                                              u"Enter a whole number between 2 and 100,000"_s);
}

}  // namespace tarvo
