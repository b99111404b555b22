/*
 * Holds the counting, ordering, wording and input checks of returns receiving, apart from any
 * widget. Every function works only on the values it is given, and the texts are chosen through
 * trText at the moment of the call. The counts feed the summary and its progress bar, the sort
 * gives the tiles their order, and the two refusals decide whether a dialog may close.
 */
#include "features/operations/presentation/returns/return_receiving_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/localized_digits.h"

#include <algorithm>

namespace tarvo {

namespace {

// The lowest rank comes first. Cancelled leaves the switch and takes the 3 below, as would a value
// outside the enum. With no default label, a compiler that checks switches can point out a newly
// added status.
int receivingRank(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return 0;
    case RunsheetReturnReceiveStatus::missing:
        return 1;
    case RunsheetReturnReceiveStatus::received:
        return 2;
    case RunsheetReturnReceiveStatus::cancelled:
        break;
    }
    return 3;
}

}  // namespace

// Each item raises exactly one counter. One pending, two received, one missing and one cancelled
// give a total of 5, of which 4 are to be examined and 3 are examined.
ReturnReceivingCounts ReturnReceivingCounts::of(const QList<RunsheetReturnItem>& items) {
    ReturnReceivingCounts counts;
    for (const RunsheetReturnItem& item : items) {
        switch (item.receiveStatus) {
        case RunsheetReturnReceiveStatus::pending:
            ++counts.pending;
            break;
        case RunsheetReturnReceiveStatus::received:
            ++counts.received;
            break;
        case RunsheetReturnReceiveStatus::missing:
            ++counts.missing;
            break;
        case RunsheetReturnReceiveStatus::cancelled:
            ++counts.cancelled;
            break;
        }
    }
    return counts;
}

// Pending is what is left of the items to examine: with 3 examined and 1 pending the line reads
// "Inspected 3 of 4, remaining 1".
QString returnProgressLine(const ReturnReceivingCounts& counts) {
    if (counts.pending == 0)
        return trText(u"كل الشحنات اتفحصت. راجع الناقص وبعدين اقفل الاستلام."_s,
                      u"Every shipment is inspected. Review the shortages, then close the receipt."_s);
    return trText(u"اتفحص "_s, u"Inspected "_s) + QString::number(counts.examined()) + trText(u" من "_s, u" of "_s) +
           QString::number(counts.toExamine()) + trText(u"، وباقي "_s, u", remaining "_s) +
           QString::number(counts.pending);
}

QString returnProgressValue(const ReturnReceivingCounts& counts) {
    return QString::number(counts.examined()) + trText(u" من "_s, u" of "_s) + QString::number(counts.toExamine());
}

QString returnItemAwb(const RunsheetReturnItem& item) {
    return item.shipment ? item.shipment->trackingNumber : item.shipmentId;
}

QString returnTileActionName(const QString& action, const RunsheetReturnItem& item) {
    return action + u' ' + returnItemAwb(item);
}

// The order of the tests decides the word: an exchange return is named as such even if its
// shipment was partially delivered, and "line" is what remains when no test matches. The Arabic
// text takes its word from receiptLabel instead.
QString returnReceivedMessage(const RunsheetReturnItem& item, const QString& awb) {
    QString english = u"line"_s;
    if (item.isExchangeReturn())
        english = u"exchange parcel"_s;
    else if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered)
        english = u"partial return"_s;
    else if (item.isReturnReceipt())
        english = u"return"_s;
    return trText(u"اتستلم "_s + item.receiptLabel(), u"Received "_s + english) + u": "_s + awb;
}

// The kinds are tested in the same order as in returnReceivedMessage, so both name an item alike.
// A partial return with 3 expected and 3 received starts "Partial return, expected 3 pieces -
// Received 3 pieces".
QString returnItemDetail(const RunsheetReturnItem& item) {
    QStringList parts;
    if (item.isExchangeReturn())
        parts << trText(u"طرد استبدال اتاخد من العميل"_s, u"Exchange parcel taken from the customer"_s);
    else if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered)
        parts << trText(u"مرتجع جزئي، المطلوب "_s, u"Partial return, expected "_s) +
                     (item.expectedQuantity ? QString::number(*item.expectedQuantity)
                                            : trText(u"مش متسجل"_s, u"Not recorded"_s)) +
                     trText(u" قطعة"_s, u" pieces"_s);
    else
        parts << (item.isReturnReceipt() ? trText(u"مرتجع"_s, u"Return"_s) : trText(u"خط"_s, u"Line"_s));
    if (item.receivedQuantity)
        parts << trText(u"اتستلم "_s, u"Received "_s) + QString::number(*item.receivedQuantity) +
                     trText(u" قطعة"_s, u" pieces"_s);
    if (item.shipment) parts << item.shipment->customerName + u" - "_s + item.shipment->customerCity;
    return parts.join(u" - "_s);
}

QString returnStateLabel(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return trText(u"لسه متفحصش"_s, u"Not inspected yet"_s);
    case RunsheetReturnReceiveStatus::received:
        return trText(u"اتستلم"_s, u"Received"_s);
    case RunsheetReturnReceiveStatus::missing:
        return trText(u"ناقص"_s, u"Short"_s);
    case RunsheetReturnReceiveStatus::cancelled:
        break;
    }
    return trText(u"اتلغى"_s, u"Cancelled"_s);
}

// The list is taken by value, so the caller's order is untouched. The sort must be stable to keep
// the incoming order within a status: 1 received, 2 pending, 3 missing, 4 pending becomes 2, 4, 3,
// 1.
QList<RunsheetReturnItem> sortedForReceiving(QList<RunsheetReturnItem> items) {
    std::stable_sort(items.begin(), items.end(), [](const RunsheetReturnItem& a, const RunsheetReturnItem& b) {
        return receivingRank(a.receiveStatus) < receivingRank(b.receiveStatus);
    });
    return items;
}

// Only the lower bound is checked here; the form holds the upper one while typing. " ab " trims to
// 2 characters and is refused, "abc" is accepted.
std::optional<QString> missingReasonRefusal(const QString& text) {
    if (text.trimmed().size() < 3) return trText(u"اكتب سبب واضح للعجز"_s, u"Write a clear reason for the shortage"_s);
    return std::nullopt;
}

// An empty text, letters and a number too large for qint64 all fail to read and give 0, so the
// flag is tested as well as the number. With 3 expected, "٣" and " 3 " pass, while "2" and an
// empty text get the same refusal.
std::optional<QString> partialCountRefusal(const QString& text, qint64 expected) {
    bool read = false;
    const qint64 count = normalizeLocalizedDigits(text).trimmed().toLongLong(&read);
    if (!read || count != expected)
        return trText(u"العدد مش مطابق للباقي. راجع القطع قبل الاستلام"_s,
                      u"The count does not match the remainder. Check the pieces before receiving"_s);
    return std::nullopt;
}

}  // namespace tarvo
