#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/models/cod_overview.h"
#include "features/admin/data/models/user_report.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The daily report, its COD overview, the executive KPIs and the warehouse and HR reports of the signed-in user `ownerId` (empty when
// signed out); one per user. A company id is sent only when given and not empty. Each call fails with
// the backend's error unchanged, or with FormatError ("Invalid … response") when the answer lacks the
// keys of its report, or with the reading errors of its model; no part of such an answer is kept.
class AdminReportsRepository {
public:
    explicit AdminReportsRepository(QString ownerId) : ownerId_(std::move(ownerId)) {}

    // GET /api/v1/reports/daily with "date"; the answer must hold "total_created_shipments".
    QCoro::Task<AdminDailyReport> getDailyReport(QDateTime date, std::optional<QString> companyId) const;
    // The report of `date` read from an answer.
    static AdminDailyReport parseDailyReport(const Json& json, const QDateTime& date);

    // GET /api/v1/finance/cod-report with "from" and "to"; the answer must hold "company_id" and
    // "cod_collected".
    QCoro::Task<CodOverview> getCodOverview(std::optional<QString> companyId, QDateTime from, QDateTime to) const;

    // GET /api/v1/reports/executive-kpis with "start_date" and "end_date"; the answer must hold
    // "shipments", "rates" and "financial" as objects and "couriers" and "areas" as lists, and is
    // returned as it came.
    QCoro::Task<Json> getExecutiveKpis(QDateTime start, QDateTime end) const;

    // GET /api/v1/reports/inventory-summary: the answer's "data" object, which must hold "summary" and
    // "order_stats" as objects and "by_merchant" and "top_products" as lists (FormatError "Invalid
    // warehouse summary response" otherwise).
    QCoro::Task<UserReport> getInventoryReport() const;
    // GET /api/v1/hr/report with "month", the first day of `month`'s month ("yyyy-MM-dd"): the answer's
    // "data" object, an empty one when there is none; nothing in it is required.
    QCoro::Task<UserReport> getHrReport(QDate month) const;

    // A moment's local calendar day, "yyyy-MM-dd".
    static QString dateOnly(const QDateTime& moment);

    const QString& ownerId() const { return ownerId_; }

private:
    QString ownerId_;
};

}  // namespace tarvo
