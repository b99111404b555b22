#include "features/fulfillment/presentation/fulfillment_texts.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

constexpr qsizetype fulfillmentShortIdLength = 8;

}  // namespace

QString fulfillmentShortId(const QString& id) { return id.left(fulfillmentShortIdLength).toUpper(); }

QString fulfillmentRequestTitle(const QString& id) { return u"طلب #"_s + fulfillmentShortId(id); }

QString fulfillmentAmountText(double amount) {
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.')) text += u".0"_s;
    return text;
}

QString fulfillmentDateTimeText(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd HH:mm"_s); }

QString fulfillmentDayText(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

QString availableForSaleText(qint64 available) { return u"متاح للبيع: %1 قطعة"_s.arg(available); }

QString reservedForOrdersText(qint64 held) { return u"محجوز لطلبات: %1 قطعة"_s.arg(held); }

QString inboundRequestedOnText(const QDateTime& createdAt) { return u"تاريخ الطلب: "_s + fulfillmentDateTimeText(createdAt); }

QString inboundExpectedOnText(const QDateTime& expectedDate) {
    return u"التاريخ المتوقع للاستلام: "_s + fulfillmentDayText(expectedDate);
}

QString inboundLineCountText(qsizetype lines) { return u"عدد الأصناف: %1 صنف"_s.arg(lines); }

QString fulfillmentOrderSubtitle(const QString& city, double amountToCollect, const QString& currency) {
    const QString amount = fulfillmentAmountText(amountToCollect) + u' ' + currency;
    return trText(u"المدينة: "_s + city + u" | التحصيل: "_s + amount, u"City: "_s + city + u" | COD: "_s + amount);
}

QString fulfillmentOrderPhoneText(const QString& phone) { return u"رقم الهاتف: "_s + phone; }

QString fulfillmentOrderAddressText(const QString& address) { return u"العنوان: "_s + address; }

QString fulfillmentOrderShipmentText(const QString& shipmentId) { return u"رقم الشحنة: "_s + shipmentId; }

QString fulfillmentOrderQuantityText(qint64 quantity) {
    return trText(u"الكمية: %1"_s.arg(quantity), u"Qty: %1"_s.arg(quantity));
}

QString fulfillmentPriceText(double price, const QString& currency) {
    return fulfillmentAmountText(price) + u' ' + currency;
}

QString availableNowText(qint64 available) { return u"المتاح حاليا: %1 قطعة"_s.arg(available); }

QString fulfillmentFailureText(const QString& errorText) { return u"خطأ: "_s + errorText; }

QString merchantProductSubtitle(const QString& merchantLabel, const QString& sku) {
    return merchantLabel + u" • SKU: "_s + sku;
}

QString binLocationText(const QString& bin) { return u"الموقع: "_s + bin; }

QString binStockText(qint64 onHand, qint64 allocated, qint64 available) {
    return u"إجمالي %1 • محجوز %2 • متاح %3"_s.arg(onHand).arg(allocated).arg(available);
}

QString warehouseSummaryText(const QString& label, qint64 number) { return label + u": "_s + QString::number(number); }

QString receivingDateText(const QDateTime& createdAt) { return u"تاريخ: "_s + fulfillmentDayText(createdAt); }

QString receivingProgressText(qint64 expected, qint64 received) {
    return u"المتوقع: %1 | المستلم: %2"_s.arg(expected).arg(received);
}

QString pickingOrderTitle(const QString& customerName) { return u"طلب "_s + customerName; }

QString pickingOrderLineText(const QString& city, qsizetype items) {
    return u"المدينة: "_s + city + u" | عدد الأصناف: "_s + QString::number(items);
}

QString pickingItemText(const QString& productName, qint64 quantity) {
    return productName + u" (الكمية: "_s + QString::number(quantity) + u')';
}


FulfillmentChip inboundStatusChip(InboundRequestStatus status) {
    switch (status) {
    case InboundRequestStatus::pending:
        return {u"مستني"_s, AppStatusKind::pending};
    case InboundRequestStatus::receiving:
        return {u"جاري الاستلام"_s, AppStatusKind::inTransit};
    case InboundRequestStatus::completed:
        return {u"مكتمل (تم التخزين)"_s, AppStatusKind::delivered};
    case InboundRequestStatus::cancelled:
        return {u"ملغي"_s, AppStatusKind::danger};
    }
    return {u"مستني"_s, AppStatusKind::pending};
}

FulfillmentChip orderStatusChip(FulfillmentOrderStatus status) {
    switch (status) {
    case FulfillmentOrderStatus::pending:
        return {u"مستني"_s, AppStatusKind::pending};
    case FulfillmentOrderStatus::picking:
        return {u"جاري التجميع"_s, AppStatusKind::inTransit};
    case FulfillmentOrderStatus::packed:
        return {u"تم التغليف"_s, AppStatusKind::accent};
    case FulfillmentOrderStatus::shipped:
        return {u"تم الشحن"_s, AppStatusKind::delivered};
    case FulfillmentOrderStatus::cancelled:
        return {u"ملغي"_s, AppStatusKind::danger};
    }
    return {u"مستني"_s, AppStatusKind::pending};
}

}  // namespace tarvo
