/*
 * Makes the customer portal's texts from data. The two messages pick their wording by interface
 * language through trText, while the date and the reference come out the same in both.
 */
#include "features/public_site/presentation/customer_portal/customer_portal_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

// A name of only spaces counts as no name, but any other name is shown untrimmed.
QString customerPortalTitle(const std::optional<QString>& brandName) {
    if (!brandName || brandName->trimmed().isEmpty()) return trText(u"بوابة العميل"_s, u"Customer Portal"_s);
    return trText(u"بوابة عملاء "_s + *brandName, *brandName + u" Customer Portal"_s);
}

QString pickedDateText(const QDate& day) {
    return u"%1/%2/%3"_s.arg(day.year()).arg(day.month(), 2, 10, QChar(u'0')).arg(day.day(), 2, 10, QChar(u'0'));
}

// The dashes go before the cut, so they don't count among the eight: "3f2a-9b1c-77" gives
// "3F2A9B1C". A shorter id is kept whole.
QString complaintReference(const QString& id) {
    QString reference = id;
    reference.remove(u'-');
    return reference.left(8).toUpper();
}

QString complaintSubmittedMessage(const QString& reference) {
    return trText(u"تم تسجيل الشكوى بنجاح. رقم المتابعة: "_s + reference,
                  u"Support ticket submitted successfully. Reference: "_s + reference);
}

}  // namespace tarvo
