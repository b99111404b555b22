#pragma once

#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ThemedText;

// The branch's official manager, chosen among the active hub managers of the user's company (the current
// one left out); the account's role stays as it is. Texts are Arabic in both languages. The change goes
// through BranchMutationController; a failure stays under the fields with what was entered, a success
// closes the dialog and reads the branches again.
class AssignOfficialManagerDialog : public ConsumerView {
    Q_OBJECT
public:
    AssignOfficialManagerDialog(Hub hub, std::optional<QString> userCompanyId, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, Hub hub, std::optional<QString> userCompanyId);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();

private:
    void showCandidates(const QList<BranchCandidate>& candidates);
    void refreshButtons();

    Hub hub_;
    std::optional<QString> userCompanyId_;
    std::optional<QString> chosen_;
    bool saving_ = false;
    QComboBox* choices_;
    QPlainTextEdit* reason_;
    ThemedText* error_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace tarvo
