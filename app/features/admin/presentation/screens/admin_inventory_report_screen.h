#pragma once

#include "features/admin/data/models/user_report.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// The warehouse report page ("/admin/reports/inventory"): the header with Refresh and the exports, ten
// stock figures, the orders banner, then the merchants (chart and table), the low-stock products, the top
// 20 products and the latest inbound shipments. A report read for another user is never shown; a
// failure shows its message with a retry. It changes no data.
class AdminInventoryReportScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminInventoryReportScreen(QWidget* parent = nullptr);

private:
    QWidget* drawReport();
    QWidget* drawHeader();
    QCoro::Task<> exportReport(bool pdf);

    RebuiltRegion* body_;
    std::optional<UserReport> report_;
};

}  // namespace tarvo
