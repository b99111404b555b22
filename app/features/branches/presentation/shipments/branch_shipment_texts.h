#pragma once

#include <QtCore/QString>

namespace tarvo {

enum class BranchShipmentQueue;
struct BranchShipmentItem;

// The words of the branch shipments tab; Arabic in both languages but for the card's amount line.

QString shipmentsTotalLine(qint64 total);
// The search wins as soon as the box holds any character, blanks included; else the queue is named.
QString shipmentsEmptyText(const QString& searchText, BranchShipmentQueue queue);
// The row's courier column: the name, else "مسند" with a courier id, else "غير مسند".
QString shipmentCourierCell(const BranchShipmentItem& shipment);
// The card's courier tag, for a shipment that has a courier: "المندوب: " and the name, or "مسند".
QString shipmentCourierTag(const BranchShipmentItem& shipment);
// "العميل: name (city)".
QString shipmentCustomerLine(const BranchShipmentItem& shipment);
// "التحصيل: " (English "COD: ") and the amount as formatted.
QString shipmentCollectLine(const QString& formattedAmount);
QString assignCourierPrompt(const QString& trackingNumber);
QString unassignCourierQuestion(const QString& trackingNumber);

}  // namespace tarvo
