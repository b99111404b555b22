#pragma once

#include "core/models/workspace_tab.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The open workspace tabs in display order and the active one. It has no equality on purpose: tabs
// compare without their page, and a refreshed page must still reach the shell.
struct WorkspaceState {
    static constexpr qsizetype maxTabs = 8;

    QList<WorkspaceTab> tabs;
    std::optional<QString> activeTabId;
};

}  // namespace tarvo
