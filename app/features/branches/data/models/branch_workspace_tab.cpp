/*
 * Converts workspace tabs to path segments and back through one shared table, whose positions
 * stand for the enum values.
 */
#include "features/branches/data/models/branch_workspace_tab.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

namespace {

// In the order of the tabs.
const std::array<QString, 9>& tabSegments() {
    // Must follow the enum's order, since both directions cast between position and tab:
    // "transfers" sits at index 2, the value of BranchWorkspaceTab::transfers.
    static const std::array<QString, 9> segments{u"overview"_s,  u"shipments"_s, u"transfers"_s,
                                                 u"warehouse"_s, u"couriers"_s,  u"employees"_s,
                                                 u"runsheets"_s, u"reports"_s,   u"assignments"_s};
    return segments;
}

}  // namespace

std::optional<BranchWorkspaceTab> tryParseBranchWorkspaceTab(const QString& segment) {
    const auto& segments = tabSegments();
    for (size_t index = 0; index < segments.size(); ++index)
        if (segments[index] == segment) return static_cast<BranchWorkspaceTab>(index);
    return std::nullopt;
}

// at() throws std::out_of_range for a value beyond the table.
QString branchWorkspaceTabSegment(BranchWorkspaceTab tab) { return tabSegments().at(static_cast<size_t>(tab)); }

}  // namespace tarvo
