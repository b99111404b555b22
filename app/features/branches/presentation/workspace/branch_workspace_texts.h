#pragma once

#include "features/branches/data/models/branch_workspace_tab.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BranchDirectoryEntry;
struct BranchManagerParity;
struct Hub;

// The texts of the branch workspace and the directory that take a value, in the interface language.

QString branchWorkspaceTabLabel(BranchWorkspaceTab tab);
// The workspace header's line: the city, " · " and the address when it has one, "  |  ", then how its
// official manager stands.
QString branchWorkspaceSubtitle(const Hub& hub, const std::optional<BranchManagerParity>& parity);
// `التبويب "x" مش موجود أو لسه متفعلش.` for the unknown segment.
QString branchTabNotFoundLine(const QString& segment);

// The directory header's subtitle: with the number of branches once they loaded.
QString branchDirectorySubtitle(std::optional<qsizetype> branches);
// The empty view's title for a search that matched nothing.
QString branchDirectoryNoMatchTitle(const QString& query);

// A directory card's manager line, in its warning form or not.
struct DirectoryManagerLine {
    QString text;
    bool warning = false;
    friend bool operator==(const DirectoryManagerLine&, const DirectoryManagerLine&) = default;
};
DirectoryManagerLine directoryManagerLine(const BranchDirectoryEntry& entry);
// The card's membership chip, none without the user's membership: primary, or temporary support for a
// helper membership.
std::optional<QString> directoryMembershipChip(const BranchDirectoryEntry& entry);
// Whether a directory row passes the (trimmed, lower-cased) query: name, city, code or address.
bool directoryEntryMatches(const BranchDirectoryEntry& entry, const QString& query);

}  // namespace tarvo
