#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

struct BranchWarehouseShipmentItem;

// The warehouse tab's texts with values in them, Arabic in both languages unless said otherwise.

// Pages of 20 for the total, rounded up and held between 1 and 9999.
qint64 warehousePageCount(qint64 total);
// "إجمالي الشحنات: N (صفحة P من C)".
QString warehousePagerText(qint64 total, qint64 page);
// What the snackbar of a copied number says: the table's longer form or the card's.
QString warehouseCopiedText(const QString& trackingNumber, bool fromTable);
// "شيت #" and the runsheet's id.
QString warehouseRunsheetLink(qint64 runsheetId);
// The creation time as "yyyy/MM/dd HH:mm".
QString warehouseCreatedText(const QDateTime& createdAt);
// The table's courier cell: the name, else "عليها مندوب" when a courier is set, else "-".
QString warehouseCourierCell(const BranchWarehouseShipmentItem& row);
// The card's courier line: "المندوب: " and the name, or "عليها مندوب" without one.
QString warehouseCourierLine(const BranchWarehouseShipmentItem& row);
// The store name, else the merchant's, else "-".
QString warehouseMerchantCell(const BranchWarehouseShipmentItem& row);
// "المبلغ: " / "Amount: " and the amount, in the interface language.
QString warehouseAmountLine(const QString& amount);
// "البوليصة ماتطبعتش: " and the reason.
QString warehousePrintFailedText(const QString& reason);

}  // namespace tarvo
