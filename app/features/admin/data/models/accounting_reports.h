#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// A range of whole local calendar days, each end at its local midnight; the end day is included.
struct AccountingReportRange {
    QDateTime start;
    QDateTime end;

    // The last `days` days to `today`, counted back by calendar days (so a day with a change of clocks is
    // neither short nor long); one day or more.
    static AccountingReportRange lastDays(const QDate& today, int days);
    // The default: the last seven days.
    static AccountingReportRange defaultFor(const QDate& today) { return lastDays(today, 7); }
    // Both ends cut to their local days' midnights.
    static AccountingReportRange ofDays(const QDateTime& start, const QDateTime& end);
    // The preset a range shows as chosen: 1 for one day, 7 for two to seven, else 30.
    static int presetFor(const AccountingReportRange& range);

    friend bool operator==(const AccountingReportRange&, const AccountingReportRange&) = default;
};

// One accounting report as the backend sent it (the map under "data", or the answer itself), kept whole,
// with the range it answers and the signed-in user it was fetched for. The getters read its sections on
// every call: a section that is missing, or of another kind, reads as empty; an activity section's older
// name is read only when the newer one is missing or null.
struct AccountingPrintReports {
    Json raw;
    AccountingReportRange range;
    QString ownerId;

    Json summary() const;
    QList<Json> merchantStatements() const;
    QList<Json> courierStatements() const;
    QList<Json> salesCommissions() const;
    QList<Json> dailyClosing() const;
    QList<Json> shippingActivityByMerchant() const;
    QList<Json> shippingActivityByArea() const;
    QList<Json> shippingActivityByCourier() const;
};

// The answer's report: the "data" map when it has one, else the answer itself when it is a map, else an
// empty map.
Json accountingReplyMap(const Json& answer);

// Throws FormatError "Invalid accounting report contract" unless "summary" and "period" are maps,
// "merchant_statements" a list and the summary's "net_profit" present and not null.
void checkAccountingContract(const Json& report);

// The section of that name (or the older one) as a list of rows, as the getters read it.
QList<Json> accountingSection(const Json& report, const char* key, const char* olderKey = nullptr);

}  // namespace tarvo
