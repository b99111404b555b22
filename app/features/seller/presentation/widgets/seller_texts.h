#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct SellerCarrier;

// The seller pages' texts made from data, in the interface language and the seller wording in force.

// A percentage or a day count: without decimals when whole, else with exactly one ("12", "12.3", "2.5");
// no sign or unit. Amounts typed into the transfer dialog are pre-filled the same way.
QString sellerPercent(double value);

// The carrier card's rate line: "Delivery rate: no results yet" without a rate.
QString carrierRateLead(bool hasRate);
// "Delivers in 2.5 days", "Delivers within a day" below one day.
QString carrierDeliveryDays(double days);
// "3 returns not back yet".
QString carrierReturnsWaiting(qint64 count);
// The balance line's label: what it still holds (zero or more), or what the shop owes it.
QString carrierBalanceLabel(double balance);

// The home card's line of one carrier: "12 orders", or "12 orders · 83% delivered" with a rate (rounded,
// halves away from zero); in Arabic the rate follows a left-to-right mark.
QString sellerHomeCarrierLine(const SellerCarrier& carrier);
// "Numbers from 1/3 to 17/3; money all time."
QString sellerHomeSubtitle(int fromDay, int fromMonth, int toDay, int toMonth);
// "You have 5 orders ready for a carrier."
QString sellerReadyBanner(qint64 count);

// The transfer dialog: its title, the balance line, the note sent when none is typed (Arabic in both
// languages), the success snackbar and the failure line (a refusal naming "insufficient" in lower case
// asks for the carrier's delivery sheet first).
QString transferDialogTitle(const QString& carrierName);
QString transferShouldHold(const QString& balance);
QString transferDefaultNote(const QString& carrierName);
QString transferRecorded(const QString& amount, const QString& carrierName);
QString transferFailure(const QString& friendlyMessage, const QString& carrierName);

// The handover page: the submit button ("Hand over", "Hand over 3 orders", "Hand 3 orders to Aramex"),
// the count of scanned codes, the ready list's title, and the result's title (shared with the result
// dialog), subtitle and skipped heading.
QString handoverSubmitLabel(qsizetype count, const std::optional<QString>& carrierName);
QString handoverCodesCount(qsizetype count);
QString readyOrdersTitle(qsizetype count);
QString handoverResultTitle(qint64 handed, const QString& carrierName);
QString handoverResultSubtitle(const QString& total);
QString handoverSkippedHeading(qsizetype count);

// The returns page's card title: "Scan the return" until one is received, then "3 returns received".
QString returnsCardTitle(qsizetype received);

// The cities dialog's title, and the small line of one city's figures.
QString carrierCitiesTitle(const QString& carrierName);
QString cityFiguresLine(qint64 handed, qint64 delivered, qint64 returned, qint64 withCarrier);

}  // namespace tarvo
