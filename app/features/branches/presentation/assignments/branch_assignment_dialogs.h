#pragma once

#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/hub.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class BranchCandidateSearch;
class RebuiltRegion;
class ThemedText;

// The assignments tab's three staffing dialogs (Arabic texts in both languages). Each sends its change
// through the assignments repository and, while still shown, refreshes the branch's views itself and
// closes with true; a refusal stays in the dialog's error box with what was entered.

// The branch's official manager, chosen among the company's hub managers.
class ChangeBranchManagerDialog : public ConsumerView {
    Q_OBJECT
public:
    ChangeBranchManagerDialog(Hub branch, std::optional<QString> currentManager,
                              std::unique_ptr<DebounceWait> searchWait = nullptr, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, Hub branch, std::optional<QString> currentManager);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();
    BranchCandidateSearch* search() const { return search_; }

private:
    void refreshButtons();

    Hub branch_;
    BranchCandidateSearch* search_;
    QPlainTextEdit* reason_;
    ThemedText* error_;
    QWidget* errorBox_;
    AppButton* cancel_;
    AppButton* confirm_;
    bool submitting_ = false;
};

// Temporary help for the branch by one of the company's staff or couriers, over a bounded period (from
// now to a week later unless another is picked).
class GrantBranchHelpDialog : public ConsumerView {
    Q_OBJECT
public:
    GrantBranchHelpDialog(Hub branch, std::unique_ptr<DebounceWait> searchWait = nullptr,
                          QDateTime openedAt = QDateTime::currentDateTime(), QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, Hub branch);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();
    QCoro::Task<> pickPeriod();
    void setPeriod(QDateTime start, QDateTime end);
    BranchCandidateSearch* search() const { return search_; }

private:
    void refreshButtons();

    Hub branch_;
    QDateTime start_;
    QDateTime end_;
    BranchCandidateSearch* search_;
    ThemedText* period_;
    QPlainTextEdit* reason_;
    ThemedText* error_;
    QWidget* errorBox_;
    AppButton* cancel_;
    AppButton* confirm_;
    bool submitting_ = false;
};

// A permanent move of one primary member to another active branch of the company; for a courier it
// counts the open work first and says whether it blocks the move (which the server decides).
class MoveStaffBranchDialog : public ConsumerView {
    Q_OBJECT
public:
    MoveStaffBranchDialog(Hub branch, BranchAssignmentItem member, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, Hub branch, BranchAssignmentItem member);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();

private:
    QCoro::Task<> loadTargets();
    QCoro::Task<> checkWorkload();
    void showTargets();
    void showGuard();
    void refreshButtons();

    Hub branch_;
    BranchAssignmentItem member_;
    QList<Hub> targets_;
    std::optional<Hub> target_;
    bool loadingTargets_ = false;
    bool checkingWorkload_ = false;
    std::optional<ActiveWorkload> workload_;
    bool submitting_ = false;
    RebuiltRegion* targetArea_;
    RebuiltRegion* guard_;
    QPlainTextEdit* reason_;
    ThemedText* error_;
    QWidget* errorBox_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace tarvo
