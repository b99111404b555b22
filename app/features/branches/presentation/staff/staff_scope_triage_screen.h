#pragma once

#include "features/branches/data/models/staff_scope_report_entry.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// "/admin/staff-scope": the staff scope report with the operation users still without a scope first,
// each classified through a small dialog (Arabic texts in both languages). Only a loaded administrator
// or platform owner sees it; for anyone else the page shows a notice and reads nothing.
class StaffScopeTriageScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit StaffScopeTriageScreen(QWidget* parent = nullptr);

private:
    void followProfile();
    void showReport(const QList<StaffScopeReportEntry>& report);
    QWidget* reportRows(const QList<StaffScopeReportEntry>& report);

    RebuiltRegion* page_;
    RebuiltRegion* rows_ = nullptr;
    std::optional<bool> open_;  // whether the gate passed, none before the first look
};

}  // namespace tarvo
