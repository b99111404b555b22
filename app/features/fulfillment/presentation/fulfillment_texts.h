#pragma once

#include "core/widgets/status/app_status_kind.h"
#include "features/fulfillment/data/models/fulfillment_statuses.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// The texts of the fulfillment pages and dialogs that carry data, in the interface language.
// Dates are written as held, with Latin digits.

// The first eight characters of a request's id in upper case, or the whole id when shorter.
QString fulfillmentShortId(const QString& id);
// "طلب #" and the short id.
QString fulfillmentRequestTitle(const QString& id);
// An amount or a price as a plain real number in its shortest exact form, with at least one digit after
// the point and no grouping: 150 is "150.0", 12.5 is "12.5".
QString fulfillmentAmountText(double amount);
QString fulfillmentDateTimeText(const QDateTime& moment);  // "yyyy-MM-dd HH:mm"
QString fulfillmentDayText(const QDateTime& moment);       // "yyyy-MM-dd"

// Merchant pages.
QString availableForSaleText(qint64 available);
QString reservedForOrdersText(qint64 held);
QString inboundRequestedOnText(const QDateTime& createdAt);
QString inboundExpectedOnText(const QDateTime& expectedDate);
QString inboundLineCountText(qsizetype lines);
// "المدينة: … | التحصيل: … ج.م" / "City: … | COD: … EGP".
QString fulfillmentOrderSubtitle(const QString& city, double amountToCollect, const QString& currency);
QString fulfillmentOrderPhoneText(const QString& phone);
QString fulfillmentOrderAddressText(const QString& address);
QString fulfillmentOrderShipmentText(const QString& shipmentId);
QString fulfillmentOrderQuantityText(qint64 quantity);  // "الكمية: 2" / "Qty: 2"
QString fulfillmentPriceText(double price, const QString& currency);

// The name of an item whose product is not listed: "منتج مش موجود" / "Product not found".
QString fulfillmentMissingProductText();

// Order dialog.
QString availableNowText(qint64 available);
QString fulfillmentFailureText(const QString& errorText);  // "خطأ: " and the error's own text

// Warehouse pages.
QString merchantProductSubtitle(const QString& merchantLabel, const QString& sku);
QString binLocationText(const QString& bin);
QString binStockText(qint64 onHand, qint64 allocated, qint64 available);
QString warehouseSummaryText(const QString& label, qint64 number);
QString receivingDateText(const QDateTime& createdAt);
QString receivingProgressText(qint64 expected, qint64 received);
QString pickingOrderTitle(const QString& customerName);
QString pickingOrderLineText(const QString& city, qsizetype items);
// The product's name as a first-strong isolate, then " (الكمية: 2)" / " (Qty: 2)".
QString pickingItemText(const QString& productName, qint64 quantity);

// The status chips of the merchant pages.
struct FulfillmentChip {
    QString label;
    AppStatusKind kind;
};
FulfillmentChip inboundStatusChip(InboundRequestStatus status);
FulfillmentChip orderStatusChip(FulfillmentOrderStatus status);

}  // namespace tarvo
