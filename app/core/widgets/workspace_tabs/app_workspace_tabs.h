#pragma once

#include "core/widgets/workspace_tabs/app_workspace_tab.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class AppWorkspaceTabButton;

// A strip of tabs over the content of the selected one, for pages that group several working views.
// Only the selected tab's content is built. The selection starts at the initial index kept inside the
// list and lives as long as the block. `tabs` must not be empty.
class AppWorkspaceTabs : public View {
    Q_OBJECT
public:
    AppWorkspaceTabs(QList<AppWorkspaceTab> tabs, int initialIndex = 0,
                     std::function<void(int)> onChanged = {}, QWidget* parent = nullptr);

    int selectedIndex() const { return selected_; }
    // What the selected tab's builder gave.
    QWidget* content() const { return content_; }
    AppWorkspaceTabButton* tabButton(int index) const { return buttons_.value(index); }

private:
    void select(int index);
    void showSelected();

    QList<AppWorkspaceTab> tabs_;
    std::function<void(int)> onChanged_;
    int selected_;
    QList<AppWorkspaceTabButton*> buttons_;
    QWidget* contentHost_;
    QWidget* content_ = nullptr;
};

}  // namespace tarvo
