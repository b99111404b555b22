/*
 * Turns a join request row into the short texts of its card: status, title and details line. The
 * functions keep no state, but the language in force at the call decides the status words and the
 * date format.
 */
#include "features/company_site/presentation/widgets/join_request_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "features/company_site/data/models/merchant_join_request_row.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace tarvo {

QString joinRequestStatusLabel(const QString& status) {
    if (status == u"approved"_s) return trText(u"معتمد"_s, u"Approved"_s);
    if (status == u"rejected"_s) return trText(u"مرفوض"_s, u"Rejected"_s);
    return trText(u"مستني المراجعة"_s, u"Pending"_s);
}

QString joinRequestTitle(const MerchantJoinRequestRow& row) {
    return row.storeName ? row.fullName + u" · "_s + *row.storeName : row.fullName;
}

// The phone sits between U+2066 and U+2069, Unicode's left-to-right isolate and its end; the two
// must stay paired.
QString joinRequestDetails(const MerchantJoinRequestRow& row) {
    // The phone reads left to right inside Arabic text too.
    QStringList parts{QChar(0x2066) + row.phone + QChar(0x2069)};
    if (row.city) parts << *row.city;
    if (row.email) parts << *row.email;
    if (row.createdAt) {
        const QLocale locale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic);
        // The conversion to local time comes before the date is taken: 23:30 UTC on 1 May reads as
        // 2 May at UTC+3.
        parts << locale.toString(row.createdAt->toLocalTime().date(), QLocale::ShortFormat);
    }
    return parts.join(u"  ·  "_s);
}

}  // namespace tarvo
