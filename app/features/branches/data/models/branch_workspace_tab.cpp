#include "features/branches/data/models/branch_workspace_tab.h"

#include <QtCore/QString>
#include <array>
#include <utility>

namespace tarvo {

std::optional<BranchWorkspaceTab> tryParseBranchWorkspaceTab(const QString& segment) {
    using enum BranchWorkspaceTab;
    static const std::array<std::pair<QString, BranchWorkspaceTab>, 9> segments{{
        {QStringLiteral("overview"), overview},
        {QStringLiteral("shipments"), shipments},
        {QStringLiteral("transfers"), transfers},
        {QStringLiteral("warehouse"), warehouse},
        {QStringLiteral("couriers"), couriers},
        {QStringLiteral("employees"), employees},
        {QStringLiteral("runsheets"), runsheets},
        {QStringLiteral("reports"), reports},
        {QStringLiteral("assignments"), assignments},
    }};
    for (const auto& [text, tab] : segments)
        if (text == segment) return tab;
    return std::nullopt;
}

}  // namespace tarvo
