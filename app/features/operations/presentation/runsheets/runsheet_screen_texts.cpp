/*
 * Builds the strings of the runsheet screens from models and plain values. The functions keep no
 * state, and a missing value either drops its part of the line or gives way to a fallback text.
 * Lines with several optional figures collect their parts in a list and join them, so a separator
 * stands only between parts that are present. Moments are converted to the given time zone before
 * they are formatted.
 */
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

// A missing area and one made of spaces both end up empty after trimming, so neither leaves a
// dangling separator.
QString pickTileTitle(const Shipment& shipment) {
    QString title = shipment.customerName + u" · "_s + shipment.customerCity;
    const QString area = shipment.customerArea.value_or(QString()).trimmed();
    if (!area.isEmpty()) title += u" · "_s + area;
    return title;
}

// Whether a note is present decides, not whether it has text: pass nullopt for no note, since an
// empty string would still add the separator.
QString pickTileMerchantLine(const Shipment& shipment, const std::optional<QString>& note) {
    return note ? shipment.merchantDisplayName() + u" · "_s + *note : shipment.merchantDisplayName();
}

}  // namespace tarvo

namespace tarvo {

// The first entry with the hub's id wins. With no match for hub 12 the line still identifies the
// branch, as "#12".
QString creationBranchLine(const QList<BranchDirectoryEntry>& directory, qint64 hubId) {
    for (const BranchDirectoryEntry& entry : directory)
        if (entry.hub.id == hubId) return u"الفرع: "_s + entry.hub.name;
    return u"الفرع: فرع #"_s + QString::number(hubId);
}

QString creationCourierChoice(const BranchCourierItem& courier) {
    QString text = courier.fullName;
    if (courier.isHelperCourier()) text += u" (مساعد مؤقت)"_s;
    const QString phone = courier.phone.value_or(QString());
    if (!phone.isEmpty()) text += u" - "_s + phone;
    return text;
}

// Without a handover the other two arguments are ignored. The count is used only when the handover
// went through.
QString creationIssuedText(bool dispatchNow, const std::optional<QString>& activationFailure, qsizetype count) {
    if (!dispatchNow) return trText(u"تم إصدار شيت التوزيع بنجاح"_s, u"Runsheet issued successfully"_s);
    if (activationFailure)
        return u"الشيت اتعمل بس مخرجش للمندوب: "_s + *activationFailure + u" افتحه واضغط ابعت الشيت للمندوب."_s;
    return u"الشيت اتعمل وخرج للمندوب: "_s + QString::number(count) + u" شحنة بقت مع المندوب."_s;
}

}  // namespace tarvo

namespace tarvo {

// The 4 is a minimum width, filled with zeros in base 10: 7 becomes "RS-0007", while 12345 keeps
// all its digits as "RS-12345".
QString runsheetNumber(qint64 id) { return u"RS-"_s + u"%1"_s.arg(id, 4, 10, QChar(u'0')); }

// The conversion can move the date: 22:30 UTC on the 1st is 00:30 on the 2nd in a zone two hours
// ahead, and the 2nd is shown.
QString runsheetListDate(const QDateTime& at, const QTimeZone& zone) {
    return at.toTimeZone(zone).toString(u"dd/MM/yyyy"_s);
}

QString runsheetListTime(const QDateTime& at, const QTimeZone& zone) {
    return at.toTimeZone(zone).toString(u"HH:mm"_s);
}

// When neither amount is above 0 the list stays empty and so does the returned string.
QString runsheetMoneyLine(const Runsheet& runsheet) {
    QStringList parts;
    const AppCurrencyBuildContext money;
    if (runsheet.totalAmountExpected > 0)
        parts << trText(u"متوقع "_s, u"Expected "_s) + money.formatMoney(runsheet.totalAmountExpected);
    if (runsheet.totalAmountCollected > 0)
        parts << trText(u"اتحصل "_s, u"Collected "_s) + money.formatMoney(runsheet.totalAmountCollected);
    return parts.join(u" · "_s);
}

// With 3 delivered, 0 returned and 2 missing, the English line reads "Delivered 3 · Missing 2".
QString runsheetCountsLine(const Runsheet& runsheet) {
    QStringList parts;
    if (runsheet.deliveredCount > 0) parts << trText(u"اتسلم "_s, u"Delivered "_s) + QString::number(runsheet.deliveredCount);
    if (runsheet.returnedCount > 0) parts << trText(u"راجع "_s, u"Returned "_s) + QString::number(runsheet.returnedCount);
    if (runsheet.unreceivedCount > 0)
        parts << trText(u"ناقص "_s, u"Missing "_s) + QString::number(runsheet.unreceivedCount);
    return parts.join(u" · "_s);
}

// A moment that is present but invalid counts as missing; formatting it would give an empty string
// instead of the dash.
QString returnsQueueMoment(const std::optional<QDateTime>& at, const QTimeZone& zone) {
    if (!at || !at->isValid()) return u"-"_s;
    return at->toTimeZone(zone).toString(u"yyyy/MM/dd HH:mm"_s);
}

}  // namespace tarvo
