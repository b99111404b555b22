#pragma once

#include "features/admin/data/models/accounting_reports.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The accounting reports of the signed-in user `ownerId` (empty when signed out); one per user.
class AccountingReportsRepository {
public:
    explicit AccountingReportsRepository(QString ownerId) : ownerId_(std::move(ownerId)) {}

    // GET /api/v1/reports/accounting-print with "start_date" and "end_date", the ends' calendar days.
    // Fails with the backend's error, or with FormatError when the answer breaks the report's contract
    // (no part of such an answer is kept).
    QCoro::Task<AccountingPrintReports> getAccountingPrintReports(AccountingReportRange range) const;

    // A moment's local calendar day, "yyyy-MM-dd".
    static QString dateOnly(const QDateTime& moment);

    const QString& ownerId() const { return ownerId_; }

private:
    QString ownerId_;
};

}  // namespace tarvo
