#pragma once

#include "features/branches/data/models/staff_scope_report_entry.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// Classifies one person as company or branch staff (Arabic texts in both languages). A branch scope
// needs a branch, so without one it is refused before any request; a refusal of the server stays in
// the dialog under the fields with what was entered. BranchMutationController reads the report again
// after a save.
class StaffScopeClassifyDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit StaffScopeClassifyDialog(StaffScopeReportEntry entry, QWidget* parent = nullptr);

    // Opens the dialog over `context`; a save that went through ends in a snackbar there.
    static QCoro::Task<> show(QWidget* context, StaffScopeReportEntry entry);
    QList<QWidget*> actions() const;
    QCoro::Task<> save();
    const QString& scope() const { return scope_; }

private:
    void setSaving(bool saving);

    StaffScopeReportEntry entry_;
    QString scope_;
    QComboBox* scopeChoice_;
    QPlainTextEdit* reason_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* save_;
};

}  // namespace tarvo
