#pragma once

#include "core/models/user_role.h"
#include "framework/view/view.h"

#include <optional>

namespace tarvo {

class RebuiltRegion;

// "Quick Actions": its title and line, then the role's tiles in a wrapping row (none for a role without
// actions; the title stays). Each tile opens its page on top of the dashboard. The tiles follow the width
// of the window: smaller on a screen narrower than 430.
class QuickActionsBlock : public View {
    Q_OBJECT
public:
    QuickActionsBlock(std::optional<UserRole> role, bool seller, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    std::optional<UserRole> role_;
    bool seller_;
    int screenWidth_ = 0;
    RebuiltRegion* content_;
};

}  // namespace tarvo
