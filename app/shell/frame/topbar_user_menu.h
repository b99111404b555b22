#pragma once

#include "shell/frame/shell_context.h"

#include <QtWidgets/QToolButton>

class QMenu;

namespace tarvo {

// The account pill of the wide top bar (the initial, the name and an arrow) and its menu: the name and
// role, the workspace-tabs switch, the display scale with its summary, the lab for staff, the password,
// the privacy policy and signing out.
class TopbarUserMenu : public QToolButton {
    Q_OBJECT
public:
    TopbarUserMenu(const ShellContext& context, const ShellActions& actions, QWidget* parent = nullptr);

    QMenu* accountMenu() const { return menu_; }

private:
    QMenu* menu_;
};

}  // namespace tarvo
