#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/executive_kpi_range.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;

// The executive KPI page ("/admin/kpi"): the figures of the period, as a header with the period, Refresh
// and the exports, eight tiles and the couriers' and zones' sections (the first 12 rows each, side by
// side from 900 pixels). A failure shows its message without a retry: the figures load again for another
// period or user. It changes no data.
class ExecutiveKpiScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ExecutiveKpiScreen(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* drawFigures();
    QWidget* drawHeader();
    QCoro::Task<> pickPeriod();
    QCoro::Task<> exportFigures(bool pdf);

    RebuiltRegion* body_;
    std::optional<Json> kpis_;
    ExecutiveKpiRange shownRange_;
    QWidget* titleBlock_ = nullptr;
};

// A courier's and a zone's row texts: title, subtitle and the success rate ("85%").
struct KpiRowTexts {
    QString title;
    QString subtitle;
    QString trailing;
    quint32 color = 0;
};
KpiRowTexts courierKpiRow(const Json& courier);
KpiRowTexts zoneKpiRow(const Json& zone);

}  // namespace tarvo
