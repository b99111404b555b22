#pragma once

#include "core/widgets/page_frame/card_frame.h"
#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/repositories/feedback_repository.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class FeedbackPill;
class ThemedText;

// The working values of the management dialog, from the report: a missing response or note is empty.
BugReportAdminChange bugManagementDraftFor(const BugReport& report);

// "Reporter: Name", and " • Company" when the report names one.
QString bugReporterLine(const BugReport& report);
// The dialog's headline: "Reporter: Name (role)", and " — Company: X" when the report names one.
QString bugReporterHeadline(const BugReport& report);

struct BugReportAdminActions {
    // Where the outcome of a save is told, while it stands: the card the dialog was opened from.
    QPointer<QWidget> card;
    std::function<QCoro::Task<void>(QString id, BugReportAdminChange change)> update;
    std::function<void()> refreshAll;
};

// One private report: status, severity, module and privacy chips, title, two lines of description, the
// reporter, and the button to its management dialog. Made once and bound to a report by setReport, as
// the lazy list re-uses it; a dialog opened keeps the report it was opened for.
class AdminBugReportCard : public CardFrame {
    Q_OBJECT
public:
    explicit AdminBugReportCard(BugReportAdminActions actions, QWidget* parent = nullptr);

    void setReport(const BugReport& report);
    const BugReport& report() const { return report_; }

protected:
    void retranslateUi() override;

private:
    BugReportAdminActions actions_;
    BugReport report_;
    FeedbackPill* status_;
    FeedbackPill* severity_;
    FeedbackPill* module_;
    ThemedText* title_;
    ThemedText* description_;
    ThemedText* reporter_;
};

// The report as filed (with its steps, results and technical context where present) above its status,
// severity, the response to the reporter and the internal notes. Stays open with its entries after a
// failure.
QCoro::Task<> showBugManagementDialog(QWidget* context, BugReport report, BugReportAdminActions actions);

}  // namespace tarvo
