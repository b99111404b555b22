#include "features/branches/data/models/branch_workspace_tab.h"

#include <QtCore/QString>
#include <array>
#include <utility>

namespace tarvo {

std::optional<BranchWorkspaceTab> tryParseBranchWorkspaceTab(const QString& segment) {
    using enum BranchWorkspaceTab;
    static const std::array<std::pair<QString, BranchWorkspaceTab>, 9> segments{{
        {u"overview"_s, overview},
        {u"shipments"_s, shipments},
        {u"transfers"_s, transfers},
        {u"warehouse"_s, warehouse},
        {u"couriers"_s, couriers},
        {u"employees"_s, employees},
        {u"runsheets"_s, runsheets},
        {u"reports"_s, reports},
        {u"assignments"_s, assignments},
    }};
    for (const auto& [text, tab] : segments)
        if (text == segment) return tab;
    return std::nullopt;
}

}  // namespace tarvo
