#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

struct CourierDayStats;
struct Shipment;

// The texts of the courier's day summary and shipment cards that carry values, in the interface language.

// A tile's figure: the number, or a dash while the day's report is missing.
QString courierDayFigure(qint64 value, bool hasReport);
// A tile's amount in the company's currency, or a dash while the report is missing.
QString courierDayMoney(double amount, bool hasReport);
// "Today's commission: " and the amount, or a hyphen while the report is missing.
QString courierCommissionLine(const CourierDayStats& stats);
// Why the report's figures are not fresh: failed, refreshing or loading; empty while they are.
QString courierReportStatusLine(const CourierDayStats& stats);
// "Prior Attempts: " and the count.
QString courierPriorAttemptsText(qint64 attempts);
// The card's second address line: the trimmed area when it holds more than blanks, else the city.
QString courierCardPlaceLine(const Shipment& shipment);

}  // namespace tarvo
