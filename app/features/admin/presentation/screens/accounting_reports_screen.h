#pragma once

#include "features/admin/data/models/accounting_reports.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QTabBar;

namespace tarvo {

class AccountingReportHeader;
class AppPageBody;
class RebuiltRegion;

// The accounting reports page ("/admin/reports/accounting"): the report of the range chosen, as a header
// with the range controls and the exports, eight summary cards and six tabs of tables and charts. It
// changes no data. While a report of another range (or user) loads it shows the page's placeholder; a
// Refresh keeps the report shown until the new one arrives; a failure shows the error with a retry.
class AccountingReportsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AccountingReportsScreen(QWidget* parent = nullptr);

    AccountingReportHeader* header() const { return header_; }
    QTabBar* tabs() const { return tabs_; }

protected:
    void retranslateUi() override;

private:
    // Whether a kept report answers the range and the user in force.
    bool isCurrent(const AccountingPrintReports& report) const;
    void showReport(const AccountingPrintReports& report);
    void drawTab();
    QCoro::Task<> pickRange();
    // The PDF or the workbook of the report shown; its button is busy meanwhile.
    QCoro::Task<> exportReport(bool pdf);

    AccountingReportHeader* header_;
    RebuiltRegion* summary_;
    QTabBar* tabs_;
    RebuiltRegion* tabBody_;
    AppPageBody* page_;
    std::optional<AccountingPrintReports> report_;
    bool excelBusy_ = false;
    bool pdfBusy_ = false;
};

}  // namespace tarvo
