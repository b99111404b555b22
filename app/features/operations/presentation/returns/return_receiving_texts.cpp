#include "features/operations/presentation/returns/return_receiving_texts.h"

#include "core/utils/localized_digits.h"

#include <algorithm>

namespace tarvo {

namespace {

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

QString returnProgressLine(const ReturnReceivingCounts& counts) {
    if (counts.pending == 0) return u"كل الشحنات اتفحصت. راجع الناقص وبعدين اقفل الاستلام."_s;
    return u"اتفحص "_s + QString::number(counts.examined()) + u" من "_s + QString::number(counts.toExamine()) +
           u"، وباقي "_s + QString::number(counts.pending);
}

QString returnProgressValue(const ReturnReceivingCounts& counts) {
    return QString::number(counts.examined()) + u" من "_s + QString::number(counts.toExamine());
}

QString returnItemAwb(const RunsheetReturnItem& item) {
    return item.shipment ? item.shipment->trackingNumber : item.shipmentId;
}

QString returnTileActionName(const QString& action, const RunsheetReturnItem& item) {
    return action + u' ' + returnItemAwb(item);
}

QString returnItemDetail(const RunsheetReturnItem& item) {
    QStringList parts;
    if (item.isExchangeReturn())
        parts << u"طرد استبدال اتاخد من العميل"_s;
    else if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered)
        parts << u"مرتجع جزئي، المطلوب "_s +
                     (item.expectedQuantity ? QString::number(*item.expectedQuantity) : u"مش متسجل"_s) + u" قطعة"_s;
    else
        parts << (item.isReturnReceipt() ? u"مرتجع"_s : u"خط"_s);
    if (item.receivedQuantity) parts << u"اتستلم "_s + QString::number(*item.receivedQuantity) + u" قطعة"_s;
    if (item.shipment) parts << item.shipment->customerName + u" - "_s + item.shipment->customerCity;
    return parts.join(u" - "_s);
}

QString returnStateLabel(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return u"لسه متفحصش"_s;
    case RunsheetReturnReceiveStatus::received:
        return u"اتستلم"_s;
    case RunsheetReturnReceiveStatus::missing:
        return u"ناقص"_s;
    case RunsheetReturnReceiveStatus::cancelled:
        break;
    }
    return u"اتلغى"_s;
}

QList<RunsheetReturnItem> sortedForReceiving(QList<RunsheetReturnItem> items) {
    std::stable_sort(items.begin(), items.end(), [](const RunsheetReturnItem& a, const RunsheetReturnItem& b) {
        return receivingRank(a.receiveStatus) < receivingRank(b.receiveStatus);
    });
    return items;
}

std::optional<QString> missingReasonRefusal(const QString& text) {
    if (text.trimmed().size() < 3) return u"اكتب سبب واضح للعجز"_s;
    return std::nullopt;
}

std::optional<QString> partialCountRefusal(const QString& text, qint64 expected) {
    bool read = false;
    const qint64 count = normalizeLocalizedDigits(text).trimmed().toLongLong(&read);
    if (!read || count != expected) return u"العدد مش مطابق للباقي. راجع القطع قبل الاستلام"_s;
    return std::nullopt;
}

}  // namespace tarvo
