#pragma once

#include "features/feedback/data/models/bug_report.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The content of a bug report's details dialog: the report, its conversation and a note box. The note
// goes when it has 2 characters or more after trimming; only "Send Note" waits while it goes.
class BugReportDetailDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit BugReportDetailDialog(QString bugReportId, QWidget* parent = nullptr);

    AppButton* sendButton() const { return send_; }
    QPlainTextEdit* noteBox() const { return note_; }
    bool isSending() const { return busy_; }

private:
    void showDetail(const AsyncValue<BugReportDetail>& detail);
    QWidget* detailColumn(const BugReportDetail& detail);
    void drawSend();
    QCoro::Task<> sendMessage();

    QString id_;
    bool busy_ = false;
    RebuiltRegion* content_;
    QPlainTextEdit* note_;
    AppButton* send_;
};

// Opens the details of one report over `context`, closed by "Close" or a press outside it.
QCoro::Task<> showBugReportDetailDialog(QWidget* context, QString bugReportId);

}  // namespace tarvo
