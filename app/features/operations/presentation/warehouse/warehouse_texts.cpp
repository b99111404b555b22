/*
 * Composes the warehouse page's messages from the values passed in. The functions keep nothing
 * between calls, so a text already on screen must be asked for again after a language change. Most
 * hand trText an Arabic and an English version of the same sentence, and counts go through one
 * helper so that they look alike everywhere.
 */
#include "features/operations/presentation/warehouse/warehouse_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/models/shipment_status_label.h"
#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// QString::number ignores the locale: 1234 becomes "1234" in both languages, without a group
// separator.
QString count(qint64 n) { return QString::number(n); }

}  // namespace

QString scanReceivedText(const QString& number) {
    return trText(u"الشحنة "_s + number + u" اتستلمت ودخلت المخزن"_s, u"Received "_s + number + u" into the warehouse"_s);
}

QString scanAlreadyInWarehouseText() {
    return trText(u"الشحنة دي في المخزن أصلا"_s, u"This shipment is already in the warehouse"_s);
}

// Sorts failures by phrases in the friendly message, since no error code reaches this function.
// Arabic and English phrases are tried for the first two cases, and the match is case-sensitive.
// "Shipment not found" with number 123 gives the "Waybill 123 was not found" text. Rewording the
// friendly messages can change the case chosen here.
QString scanFailureText(const QString& friendly, const QString& number) {
    if (friendly.contains(u"لم يتم العثور"_s) || friendly.contains(u"not found"_s))
        return trText(u"البوليصة "_s + number + u" مش موجودة. اتأكد من الرقم وإن الشحنة تبع شركتك"_s,
                      u"Waybill "_s + number + u" was not found. Check the number and that the shipment belongs to your company"_s);
    // Tested before "cannot be received", so a message holding both phrases counts as already
    // received.
    if (friendly.contains(u"already"_s) || friendly.contains(u"بالفعل"_s))
        return trText(u"الشحنة دي اتستلمت قبل كده"_s, u"This shipment was already received"_s);
    if (friendly.contains(u"cannot be received"_s))
        return trText(
            u"الشحنة دي مينفعش تتستلم من التاجر بحالتها دي. لو راجعة مع مندوب، افتح اختصارات واختار استلام مرتجع من مندوب."_s,
            u"This shipment cannot be received from the merchant in its current status. If a courier brought it back, open Shortcuts and choose Receive returns from a courier."_s);
    // A message with no known phrase is shown as it came.
    return friendly;
}

QString receiptRowMessage(bool alreadyReceived, bool intoWarehouse) {
    // Comes first: for a shipment already received, intoWarehouse makes no difference.
    if (alreadyReceived) return trText(u"في المخزن أصلا"_s, u"Already in the warehouse"_s);
    if (intoWarehouse) return trText(u"اتستلمت ودخلت المخزن"_s, u"Received into the warehouse"_s);
    return trText(u"اتستلمت ودخلت الفرع"_s, u"Received into the branch"_s);
}

QString batchReceivedText(int counted, int total) {
    // 5 of 5 gives "Received 5 shipments", 3 of 5 gives "Received 3 of 5 shipments", and 0 of 0
    // takes the short form too.
    if (counted == total) return trText(u"تم استلام "_s + count(total) + u" شحنة"_s, u"Received "_s + count(total) + u" shipments"_s);
    return trText(u"تم استلام "_s + count(counted) + u" من "_s + count(total) + u" شحنة"_s,
                  u"Received "_s + count(counted) + u" of "_s + count(total) + u" shipments"_s);
}

QString bucketLabel(WarehouseBucket bucket) {
    // There is no default case, so a compiler that checks enum switches can point out a new bucket
    // without a label.
    switch (bucket) {
    case WarehouseBucket::awaiting: return trText(u"لسه متستلمتش"_s, u"Not received yet"_s);
    case WarehouseBucket::custody: return trText(u"في المخزن"_s, u"In the warehouse"_s);
    case WarehouseBucket::processing: return trText(u"جاهز للتوزيع"_s, u"Ready for Dispatch"_s);
    case WarehouseBucket::returnsAwaitingMerchant:
        return trText(u"مرتجعات مستنية التاجر"_s, u"Returns waiting for the merchant"_s);
    }
    return {};
}

QString bucketChipText(WarehouseBucket bucket, qint64 n) { return bucketLabel(bucket) + u" ("_s + count(n) + u")"_s; }

QString queueTotalText(qint64 total) {
    return trText(u"الإجمالي: "_s + count(total) + u" شحنة"_s, u"Total: "_s + count(total) + u" shipments"_s);
}

QString queueFailureText(const QString& friendly) {
    return trText(u"القايمة ماتحملتش: "_s, u"The list did not load: "_s) + friendly;
}

QString queueRowTitle(const Shipment& shipment) { return shipment.trackingNumber + u" · "_s + shipment.customerName; }

QString queueRowDetails(const Shipment& shipment) {
    // The day is taken after the change to local time: 23:30 UTC is already the next day at UTC+2.
    const QDate created = shipment.createdAt.toLocalTime().date();
    // Month and day are not padded, so 5 March 2024 reads 2024/3/5.
    QString details = ShipmentStatusLabel::forStatus(shipment.status) + u" | "_s + shipment.customerCity + u" | "_s +
                      trText(u"اتعملت"_s, u"Created"_s) + u' ' +
                      u"%1/%2/%3"_s.arg(created.year()).arg(created.month()).arg(created.day());
    if (shipment.runsheetId)
        details += trText(u" | شيت #"_s, u" | Runsheet #"_s) + count(*shipment.runsheetId);
    return details;
}

QString pickListTitle(bool reading, int n) {
    // While the list is being read, n is left out of the title.
    if (reading) return trText(u"الشحنات اللي لسه ما اتستلمتش…"_s, u"Shipments not received yet…"_s);
    return trText(u"علم على الشحنات اللي وصلتك ("_s + count(n) + u")"_s, u"Tick the shipments that arrived ("_s + count(n) + u")"_s);
}

QString pickListSelectAllText(bool searching, int shown) {
    if (searching)
        return trText(u"اختار كل اللي ظاهر ("_s + count(shown) + u")"_s, u"Select all shown ("_s + count(shown) + u")"_s);
    return trText(u"اختار الكل ("_s + count(shown) + u")"_s, u"Select all ("_s + count(shown) + u")"_s);
}

// Does not compare the two numbers, so the caller decides when the line is needed. 50 and 120 give
// "Showing 50 of 120".
QString pickListShowingText(int shown, int matched) {
    return trText(u"ظاهر أول "_s + count(shown) + u" من "_s + count(matched) + u". دور علشان توصل للباقي."_s,
                  u"Showing "_s + count(shown) + u" of "_s + count(matched) + u". Search to find the rest."_s);
}

QString pickListReceiveText(int ticked) {
    return trText(u"استلام "_s + count(ticked) + u" شحنة"_s, u"Receive "_s + count(ticked) + u" shipments"_s);
}

// Gives an empty string, not an absent note. pickTileMerchantLine adds its separator to any note
// that is present, so a caller passing this on must turn empty into nullopt.
QString pickListNote(const Shipment& shipment) {
    if (shipment.status == ShipmentStatus::created || shipment.status == ShipmentStatus::pendingPickup) return {};
    // The business wording is applied to the joined text, so it covers both the status and the
    // ending.
    return BusinessTerms::apply(ShipmentStatusLabel::forStatus(shipment.status) +
                                trText(u" من غير فرع"_s, u", no branch"_s));
}

}  // namespace tarvo
