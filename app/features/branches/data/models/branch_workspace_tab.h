#pragma once

#include <QtCore/QMetaType>
#include <optional>

class QString;

namespace tarvo {

// The tabs of a branch's workspace, each reached by its path segment ("/branches/7/overview").
enum class BranchWorkspaceTab { overview, shipments, transfers, warehouse, couriers, employees, runsheets, reports, assignments };

// The tab whose path segment is exactly this text; nothing otherwise.
std::optional<BranchWorkspaceTab> tryParseBranchWorkspaceTab(const QString& segment);

}  // namespace tarvo

Q_DECLARE_METATYPE(tarvo::BranchWorkspaceTab)
