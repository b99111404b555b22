/*
 * Decides what a scanned code comes to, for creating a runsheet and for appending to one. Each
 * flow has a repeat check that can settle a scan without a look-up, a verdict on the shipment the
 * look-up found, and a verdict for a look-up that failed. The functions keep no state and leave
 * the lists they are given unchanged. In both verdict functions the checks run in order and the
 * first match returns, so only a shipment that passes them all reaches the last line, where add is
 * set.
 */
#include "features/operations/presentation/runsheets/runsheet_scan_rules.h"

#include "core/models/shipment_status_label.h"

namespace tarvo {

namespace {

// The caller chooses the code to show: creation passes the shipment's tracking number, appending
// the code as scanned.
QString notReadyText(const Shipment& shipment, const QString& shownCode) {
    return u"الشحنة "_s + shownCode + u" حالتها \""_s + ShipmentStatusLabel::forStatus(shipment.status) +
           u"\" ومش جاهزة للشيت"_s;
}

}  // namespace

std::optional<ScanVerdict> creationRepeatBeforeLookup(const QString& code, const QList<Shipment>& picked) {
    for (const Shipment& shipment : picked)
        if (shipment.trackingNumber.compare(code, Qt::CaseInsensitive) == 0)
            return ScanVerdict{ScanTone::notice, u"الكود ده اتمسح قبل كده: "_s + code};
    return std::nullopt;
}

// The order decides which message wins: a picked shipment that is also no longer ready is reported
// as a repeat, not as refused.
ScanVerdict creationScanVerdict(const std::optional<Shipment>& found, const QString& code,
                                const QSet<QString>& pickedIds, qint64 branchId) {
    if (!found) return {ScanTone::refused, u"الكود ده مش موجود: "_s + code};
    const Shipment& shipment = *found;
    const QString& awb = shipment.trackingNumber;
    // The check before the look-up compares tracking numbers only; this one compares ids, so it
    // also catches a code that differs from the tracking number but led to a picked shipment.
    if (pickedIds.contains(shipment.id)) return {ScanTone::notice, u"الكود ده اتمسح قبل كده: "_s + awb};
    if (!isReadyForRunsheet(shipment.status)) return {ScanTone::refused, notReadyText(shipment, awb)};
    // Any runsheet counts as another one here, as the function is given no runsheet id to compare
    // with.
    if (shipment.runsheetId)
        return {ScanTone::notice, u"الشحنة "_s + awb + u" على شيت تاني #"_s + QString::number(*shipment.runsheetId)};
    if (!shipment.currentHubId)
        return {ScanTone::refused,
                u"الشحنة "_s + awb + u" مش متسجلة في أي فرع. استلمها في الفرع الأول وبعدين اعمل الشيت"_s};
    // The missing hub has returned above, so the optional holds a value here. A shipment in hub 3
    // is refused for branch 5.
    if (*shipment.currentHubId != branchId)
        return {ScanTone::refused, u"الشحنة "_s + awb + u" تبع فرع تاني، ومينفعش تتحط على شيت الفرع ده"_s};
    return {ScanTone::added, u"اتضافت: "_s + awb + u" - "_s + shipment.customerName, true};
}

ScanVerdict creationLookupFailed(const QString& friendlyMessage) {
    return {ScanTone::refused, u"مقدرناش نقرا الكود: "_s + friendlyMessage};
}

std::optional<ScanVerdict> appendRepeatBeforeLookup(const QString& code, const QSet<QString>& scannedCodes) {
    // The set must hold upper-cased codes, because its look-up is case-sensitive: "ab12" is
    // searched as "AB12" and would miss a stored "ab12".
    if (!scannedCodes.contains(code.toUpper())) return std::nullopt;
    return ScanVerdict{ScanTone::notice, u"كود متكرر: "_s + code};
}

ScanVerdict appendScanVerdict(const std::optional<Shipment>& found, const QString& code,
                              const QSet<QString>& idsOnRunsheet, qint64 runsheetId) {
    if (!found) return {ScanTone::refused, u"الكود ده مش موجود: "_s + code};
    const Shipment& shipment = *found;
    if (idsOnRunsheet.contains(shipment.id)) return {ScanTone::notice, u"الشحنة دي على الشيت أصلا: "_s + code};
    if (!isReadyForRunsheet(shipment.status)) return {ScanTone::refused, notReadyText(shipment, code)};
    // With runsheetId 7, a shipment on runsheet 9 stops here, while one on 7 or on none goes on to
    // be added.
    if (shipment.runsheetId && *shipment.runsheetId != runsheetId)
        return {ScanTone::notice, u"الشحنة "_s + code + u" على شيت تاني #"_s + QString::number(*shipment.runsheetId)};
    return {ScanTone::added, u"✓ اتضافت: "_s + shipment.trackingNumber + u" - "_s + shipment.customerName, true};
}

ScanVerdict appendLookupFailed(const QString& code) {
    return {ScanTone::refused, u"مقدرناش ندور على الكود: "_s + code};
}

}  // namespace tarvo
