#pragma once

#include "core/config/installed_app_version.h"
#include "core/widgets/fields/form_field.h"
#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/feedback_attachment.h"
#include "features/feedback/data/models/feedback_category.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class AppPageBody;
class ChunkedTextEdit;
class FeedbackChip;
class RebuiltRegion;

// "/feedback/bug-report": a private technical report and the user's own reports. The form is checked
// only when sent; the technical context is collected once, shortly after the screen opens (a report sent
// before it arrives carries none); while a report is being sent the form takes no input, so the reset
// after success loses nothing. The list opens a report's details with its conversation.
class BugReportScreen : public ConsumerView {
    Q_OBJECT
public:
    // How the installed version is read; by default off the UI thread. A test passes its own.
    using VersionRead = std::function<QCoro::Task<InstalledAppVersion>()>;

    explicit BugReportScreen(VersionRead readVersion = {}, QWidget* parent = nullptr);

    int tab() const { return tab_; }
    void selectTab(int tab);
    const TechnicalContext& technicalContext() const { return context_; }
    const QList<PendingFeedbackAttachment>& attachments() const { return attachments_; }
    bool isSending() const { return busy_; }
    QWidget* form() const { return formContent_; }

    // Runs the attachment picking, as "Attach Screenshot" does.
    QCoro::Task<> pickAttachment();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> initSafeTechContext(VersionRead readVersion);
    void drawTabs();
    void drawSeverities();
    void drawModules();
    void drawAttachments();
    void drawDiagnostics();
    void drawSubmit();
    void showReports(const AsyncValue<QList<BugReport>>& reports);
    QWidget* reportCard(const BugReport& report);
    QCoro::Task<> submitBugReport();

    int tab_ = 0;
    FeedbackPriority severity_ = FeedbackPriority::medium;
    QString module_ = u"shipments"_s;
    bool busy_ = false;
    TechnicalContext context_;
    QList<PendingFeedbackAttachment> attachments_;
    std::optional<QList<FeedbackCategory>> modules_;

    AppPageBody* body_;
    RebuiltRegion* tabs_;
    QWidget* formCard_;
    QWidget* formContent_;
    RebuiltRegion* severities_;
    QComboBox* moduleBox_;
    QLineEdit* summary_;
    ChunkedTextEdit* description_;
    ChunkedTextEdit* steps_;
    ChunkedTextEdit* expected_;
    ChunkedTextEdit* actual_;
    FormField summaryCheck_;
    FormField descriptionCheck_;
    RebuiltRegion* attachmentChips_;
    QCheckBox* diagnostics_;
    RebuiltRegion* diagnosticTags_;
    AppButton* submit_;
    RebuiltRegion* reports_;
};

}  // namespace tarvo
