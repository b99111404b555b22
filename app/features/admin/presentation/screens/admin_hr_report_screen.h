#pragma once

#include "features/admin/data/models/user_report.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// The month's HR report page ("/admin/reports/hr"): the header with the month, Refresh and the exports,
// today's attendance banner, the workforce figures, the payroll and attendance cards, then the
// departments, pay models, top 15 earners and the pending leaves and advances. A report of another month
// or user is never shown; a failure shows its message with a retry. It changes no data.
class AdminHrReportScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminHrReportScreen(QWidget* parent = nullptr);

private:
    bool isCurrent(const UserReport& report) const;
    QWidget* drawReport();
    QWidget* drawHeader();
    QCoro::Task<> pickMonth();
    QCoro::Task<> exportReport(bool pdf);

    RebuiltRegion* body_;
    std::optional<UserReport> report_;
};

}  // namespace tarvo
