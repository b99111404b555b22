#pragma once

#include <QtCore/QMetaType>
#include <optional>

class QString;

namespace tarvo {

// The tabs of a branch's workspace, in their order, each reached by its path segment, which is its
// name ("/branches/7/overview").
enum class BranchWorkspaceTab { overview, shipments, transfers, warehouse, couriers, employees, runsheets, reports, assignments };

// The tab whose path segment is exactly this text (letter case counts); nothing otherwise.
std::optional<BranchWorkspaceTab> tryParseBranchWorkspaceTab(const QString& segment);

// "overview", "shipments", ..., "assignments".
QString branchWorkspaceTabSegment(BranchWorkspaceTab tab);

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::BranchWorkspaceTab)
