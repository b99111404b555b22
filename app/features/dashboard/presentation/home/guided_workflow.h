#pragma once

#include "core/models/user_role.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// One step of the day's workflow, in the language in force.
struct WorkflowItem {
    QString title;
    QString subtitle;
    QString icon;  // a Material icon name
    QString route;
    quint32 accent = 0;

    friend bool operator==(const WorkflowItem&, const WorkflowItem&) = default;
};

// The merchant's six steps, the courier's five, everybody else's six (also without a role).
QList<WorkflowItem> workflowItemsFor(std::optional<UserRole> role);
// "Five steps ..." for five steps, else "Six steps ...".
QString workflowSubtitle(qsizetype steps);
// A step card's width in the card's inner width: six a row from 980, three from 620, else one.
double workflowStepWidth(int available);

// The collapsible "Daily workflow guide" card, collapsed at first; each step card opens its page in
// place of the dashboard.
class GuidedWorkflowCard : public View {
    Q_OBJECT
public:
    explicit GuidedWorkflowCard(std::optional<UserRole> role, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);

protected:
    void retranslateUi() override;

private:
    void rebuild();

    std::optional<UserRole> role_;
    bool expanded_ = false;
    RebuiltRegion* region_;
};

}  // namespace tarvo
