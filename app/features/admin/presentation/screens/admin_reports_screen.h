#pragma once

#include "features/admin/data/models/admin_daily_report.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// The daily operations report page ("/admin/reports"): the report of the chosen day, for the platform
// owner of the company picked above it, as a header with the day, Refresh and the exports, the health
// bar, thirteen tiles, the status and zone charts, the COD overview (loading and failing on its own) and
// six lists. While a report of another day or company loads it shows the page's placeholder; a Refresh
// keeps the report shown; a failure shows the error with a retry. It changes no data.
class AdminReportsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminReportsScreen(QWidget* parent = nullptr);

private:
    void showReport(const AdminDailyReport& report);
    QWidget* drawReport();
    QWidget* drawHeader();
    QWidget* drawCompanySelector();
    QWidget* drawCodOverview();
    void refresh();
    QCoro::Task<> pickDay();
    QCoro::Task<> exportReport(bool pdf);

    RebuiltRegion* body_;
    std::optional<AdminDailyReport> report_;
};

}  // namespace tarvo
