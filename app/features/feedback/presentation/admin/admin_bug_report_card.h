#pragma once

#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/repositories/feedback_repository.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The working values of the management dialog, from the report: a missing response or note is empty.
BugReportAdminChange bugManagementDraftFor(const BugReport& report);

// "Reporter: Name", and " • Company" when the report names one.
QString bugReporterLine(const BugReport& report);
// The dialog's headline: "Reporter: Name (role)", and " — Company: X" when the report names one.
QString bugReporterHeadline(const BugReport& report);

struct BugReportAdminActions {
    QPointer<QWidget> card;
    std::function<QCoro::Task<void>(QString id, BugReportAdminChange change)> update;
    std::function<void()> refreshAll;
};

// One private report: status, severity, module and privacy chips, title, two lines of description, the
// reporter, and the button to its management dialog.
QWidget* adminBugReportCard(const BugReport& report, BugReportAdminActions actions);

// The report as filed (with its steps, results and technical context where present) above its status,
// severity, the response to the reporter and the internal notes. Stays open with its entries after a
// failure.
QCoro::Task<> showBugManagementDialog(QWidget* context, BugReport report, BugReportAdminActions actions);

}  // namespace tarvo
