/*
 * Turns fulfillment data into the finished strings and status chips that pages and dialogs
 * display. Most functions hand an Arabic and an English form to trText and add the data by
 * placeholder or by joining, while ids, amounts and dates go through a few shared formatters at
 * the top. Nothing is stored, so a text has to be requested again after its data or the language
 * changes.
 */
#include "features/fulfillment/presentation/fulfillment_texts.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

constexpr qsizetype fulfillmentShortIdLength = 8;

}  // namespace

QString fulfillmentShortId(const QString& id) { return id.left(fulfillmentShortIdLength).toUpper(); }

QString fulfillmentRequestTitle(const QString& id) {
    return trText(u"طلب #"_s, u"Request #"_s) + fulfillmentShortId(id);
}

QString fulfillmentAmountText(double amount) {
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.')) text += u".0"_s;
    return text;
}

// The moment is written in the time zone it already carries, without conversion. An invalid one
// gives an empty string, which leaves callers such as inboundRequestedOnText with their label
// alone.
QString fulfillmentDateTimeText(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd HH:mm"_s); }

QString fulfillmentDayText(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

// The number is filled in after the language is chosen, so both forms must contain %1. Plain %1,
// unlike %L1, adds no grouping: 1200 reads "1200 pcs".
QString availableForSaleText(qint64 available) {
    return trText(u"متاح للبيع: %1 قطعة"_s, u"Available for sale: %1 pcs"_s).arg(available);
}

QString reservedForOrdersText(qint64 held) {
    return trText(u"محجوز لطلبات: %1 قطعة"_s, u"Reserved for orders: %1 pcs"_s).arg(held);
}

QString inboundRequestedOnText(const QDateTime& createdAt) {
    return trText(u"تاريخ الطلب: "_s, u"Requested on: "_s) + fulfillmentDateTimeText(createdAt);
}

QString inboundExpectedOnText(const QDateTime& expectedDate) {
    return trText(u"التاريخ المتوقع للاستلام: "_s, u"Expected arrival: "_s) + fulfillmentDayText(expectedDate);
}

QString inboundLineCountText(qsizetype lines) {
    return trText(u"عدد الأصناف: %1 صنف"_s, u"Items: %1"_s).arg(lines);
}

// The city is joined with + instead of filled in by arg, so a percent sign in it stays plain text.
// With "Giza", 150 and "EGP" the English form is "City: Giza | COD: 150.0 EGP".
QString fulfillmentOrderSubtitle(const QString& city, double amountToCollect, const QString& currency) {
    const QString amount = fulfillmentAmountText(amountToCollect) + u' ' + currency;
    return trText(u"المدينة: "_s + city + u" | التحصيل: "_s + amount, u"City: "_s + city + u" | COD: "_s + amount);
}

QString fulfillmentOrderPhoneText(const QString& phone) { return trText(u"رقم الهاتف: "_s, u"Phone: "_s) + phone; }

QString fulfillmentOrderAddressText(const QString& address) {
    return trText(u"العنوان: "_s, u"Address: "_s) + address;
}

QString fulfillmentOrderShipmentText(const QString& shipmentId) {
    return trText(u"رقم الشحنة: "_s, u"Shipment: "_s) + shipmentId;
}

QString fulfillmentOrderQuantityText(qint64 quantity) {
    return trText(u"الكمية: %1"_s.arg(quantity), u"Qty: %1"_s.arg(quantity));
}

QString fulfillmentPriceText(double price, const QString& currency) {
    return fulfillmentAmountText(price) + u' ' + currency;
}

QString fulfillmentMissingProductText() { return trText(u"منتج مش موجود"_s, u"Product not found"_s); }

QString availableNowText(qint64 available) {
    return trText(u"المتاح حاليا: %1 قطعة"_s, u"Available now: %1 pcs"_s).arg(available);
}

QString fulfillmentFailureText(const QString& errorText) { return trText(u"خطأ: "_s, u"Error: "_s) + errorText; }

QString merchantProductSubtitle(const QString& merchantLabel, const QString& sku) {
    return merchantLabel + u" • SKU: "_s + sku;
}

QString binLocationText(const QString& bin) { return trText(u"الموقع: "_s, u"Location: "_s) + bin; }

// Each arg call replaces the lowest-numbered marker left, so the calls must stay in this order.
// The three numbers are printed as given and not checked against each other: 40, 15 and 25 give
// "Total 40 • Reserved 15 • Available 25".
QString binStockText(qint64 onHand, qint64 allocated, qint64 available) {
    return trText(u"إجمالي %1 • محجوز %2 • متاح %3"_s, u"Total %1 • Reserved %2 • Available %3"_s)
        .arg(onHand)
        .arg(allocated)
        .arg(available);
}

QString warehouseSummaryText(const QString& label, qint64 number) { return label + u": "_s + QString::number(number); }

QString receivingDateText(const QDateTime& createdAt) {
    return trText(u"تاريخ: "_s, u"Date: "_s) + fulfillmentDayText(createdAt);
}

QString receivingProgressText(qint64 expected, qint64 received) {
    return trText(u"المتوقع: %1 | المستلم: %2"_s, u"Expected: %1 | Received: %2"_s).arg(expected).arg(received);
}

QString pickingOrderTitle(const QString& customerName) {
    return trText(u"طلب "_s, u"Order for "_s) + customerName;
}

QString pickingOrderLineText(const QString& city, qsizetype items) {
    return trText(u"المدينة: "_s, u"City: "_s) + city + trText(u" | عدد الأصناف: "_s, u" | Items: "_s) +
           QString::number(items);
}

// The two marks must stay paired around the name, or the isolation would run on into the quantity.
// They are part of the returned string, so a comparison with plain text has to allow for them.
QString pickingItemText(const QString& productName, qint64 quantity) {
    // The name isolated, so the label's language sets the line's direction whatever the name's script.
    return QChar(0x2068) + productName + QChar(0x2069) + trText(u" (الكمية: "_s, u" (Qty: "_s) + QString::number(quantity) +
           u')';
}

FulfillmentChip inboundStatusChip(InboundRequestStatus status) {
    switch (status) {
    case InboundRequestStatus::pending:
        return {trText(u"مستني"_s, u"Waiting"_s), AppStatusKind::pending};
    case InboundRequestStatus::receiving:
        return {trText(u"جاري الاستلام"_s, u"Receiving"_s), AppStatusKind::inTransit};
    case InboundRequestStatus::completed:
        return {trText(u"مكتمل (تم التخزين)"_s, u"Completed (stored)"_s), AppStatusKind::delivered};
    case InboundRequestStatus::cancelled:
        return {trText(u"ملغي"_s, u"Cancelled"_s), AppStatusKind::danger};
    }
    // A switch without a default lets a value outside the listed cases fall through to here, where
    // it reads as waiting. Leaving the default out also lets the compiler warn when a new status
    // has no case.
    return {trText(u"مستني"_s, u"Waiting"_s), AppStatusKind::pending};
}

// Works like inboundStatusChip with the order's own steps: picking takes the in-transit kind,
// packed the accent kind and shipped the delivered kind. Labels and kinds are chosen together, so
// a new status needs both.
FulfillmentChip orderStatusChip(FulfillmentOrderStatus status) {
    switch (status) {
    case FulfillmentOrderStatus::pending:
        return {trText(u"مستني"_s, u"Waiting"_s), AppStatusKind::pending};
    case FulfillmentOrderStatus::picking:
        return {trText(u"جاري التجميع"_s, u"Picking"_s), AppStatusKind::inTransit};
    case FulfillmentOrderStatus::packed:
        return {trText(u"تم التغليف"_s, u"Packed"_s), AppStatusKind::accent};
    case FulfillmentOrderStatus::shipped:
        return {trText(u"تم الشحن"_s, u"Shipped"_s), AppStatusKind::delivered};
    case FulfillmentOrderStatus::cancelled:
        return {trText(u"ملغي"_s, u"Cancelled"_s), AppStatusKind::danger};
    }
    return {trText(u"مستني"_s, u"Waiting"_s), AppStatusKind::pending};
}

}  // namespace tarvo
