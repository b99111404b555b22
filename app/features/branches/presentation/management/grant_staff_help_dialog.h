#pragma once

#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ThemedText;

// Temporary help of one account (a courier, hub manager or operation user) at a host branch over a
// period, a week from opening unless other days are picked; the account's primary branch stays. Texts
// are Arabic in both languages. The change goes through BranchMutationController; a failure (also an end
// not after the start) stays under the fields, a success closes the dialog with the end of the help.
class GrantStaffHelpDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit GrantStaffHelpDialog(QDateTime openedAt = QDateTime::currentDateTime(), QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();
    QCoro::Task<> pickStart();
    QCoro::Task<> pickEnd();
    const QDateTime& start() const { return start_; }
    const QDateTime& end() const { return end_; }

private:
    void chooseRole(int index);
    void showAccounts();
    void fillAccounts(const QList<BranchCandidate>& candidates);
    void fillHubs(const QList<Hub>& hubs);
    void showPeriod();
    void refreshButtons();
    void clearError();

    QString role_ = u"courier"_s;
    std::optional<QString> accountId_;
    std::optional<qint64> hostHubId_;
    QDateTime start_;
    QDateTime end_;
    bool saving_ = false;
    QComboBox* roles_;
    RebuiltRegion* accountArea_;
    QComboBox* accounts_ = nullptr;
    int accountLists_ = 0;  // the account list in force; one per role chosen
    QComboBox* hubs_;
    AppButton* startButton_;
    AppButton* endButton_;
    QPlainTextEdit* reason_;
    ThemedText* error_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace tarvo
