/*
 * Composes the texts of the branch workspace and the branch directory, and holds the directory's
 * search test. The functions keep no state and choose their wording at the moment of the call, so
 * a text that must follow the language has to be asked for again, as BranchWorkspaceContent does
 * through its bindings. Both manager texts check vacancy first and warn only when a parity record
 * is there and does not match.
 */
#include "features/branches/presentation/workspace/branch_workspace_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_access_decision.h"

namespace tarvo {

namespace {

bool isFilledText(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

QString branchWorkspaceTabLabel(BranchWorkspaceTab tab) {
    switch (tab) {
    case BranchWorkspaceTab::overview: return trText(u"نظرة عامة"_s, u"Overview"_s);
    case BranchWorkspaceTab::shipments: return trText(u"الشحنات"_s, u"Shipments"_s);
    case BranchWorkspaceTab::transfers: return trText(u"التحويلات"_s, u"Transfers"_s);
    case BranchWorkspaceTab::warehouse: return trText(u"المخزن"_s, u"Warehouse"_s);
    case BranchWorkspaceTab::couriers: return trText(u"المناديب"_s, u"Couriers"_s);
    case BranchWorkspaceTab::employees: return trText(u"الموظفون"_s, u"Employees"_s);
    case BranchWorkspaceTab::runsheets: return trText(u"شيتات المناديب"_s, u"Runsheets"_s);
    case BranchWorkspaceTab::reports: return trText(u"التقارير"_s, u"Reports"_s);
    // Leaves the switch for the final return, so the function also ends with a value for the
    // compiler.
    case BranchWorkspaceTab::assignments: break;
    }
    return trText(u"التعيينات"_s, u"Assignments"_s);
}

// City "Giza", address "Block 4" and no manager id give "Giza · Block 4  |  No official manager
// (vacant)". Without an address the first separator is dropped too.
QString branchWorkspaceSubtitle(const Hub& hub, const std::optional<BranchManagerParity>& parity) {
    QString line = hub.city;
    if (isFilledText(hub.address)) line += u" · "_s + *hub.address;
    line += u"  |  "_s;
    // The manager id is tested before the parity, so a parity record can't make a branch without a
    // manager look assigned. With an id but no record, the text says "Assigned" and claims nothing
    // about a match.
    if (!isFilledText(hub.managerId))
        line += trText(u"بدون مدير رسمي (شاغر)"_s, u"No official manager (vacant)"_s);
    else if (!parity)
        line += trText(u"المدير: مسند"_s, u"Manager: Assigned"_s);
    else if (parity->isMatched())
        line += trText(u"المدير الرسمي: مسند ومطابق للسياسة"_s, u"Official Manager: Assigned & policy-aligned"_s);
    else
        line += trText(u"تنبيه: عدم تطابق في إسناد المدير"_s, u"Warning: Manager assignment mismatch"_s);
    return line;
}

QString branchTabNotFoundLine(const QString& segment) {
    const QString quoted = u"\""_s + segment + u"\""_s;
    return trText(u"التبويب "_s + quoted + u" مش موجود أو لسه متفعلش."_s,
                  u"The requested tab "_s + quoted + u" does not exist or is not yet enabled."_s);
}

// No value means the count is not known, which differs from zero: nullopt gives the bare title, 0
// gives "0 branches" and 1 gives "1 branch". The Arabic text has one form for every count.
QString branchDirectorySubtitle(std::optional<qsizetype> branches) {
    if (!branches) return trText(u"الفروع والفريق"_s, u"Branches & Staff"_s);
    const QString count = QString::number(*branches);
    return trText(u"الفروع والفريق · "_s + count + u" فرع"_s,
                  u"Branches & Staff · "_s + count + (*branches == 1 ? u" branch"_s : u" branches"_s));
}

QString branchDirectoryNoMatchTitle(const QString& query) {
    const QString quoted = u"\""_s + query + u"\""_s;
    return trText(u"مفيش نتايج للبحث "_s + quoted, u"No branches match "_s + quoted);
}

// The flag beside the text is true for a vacancy and for a mismatch, and false for an assigned
// manager.
DirectoryManagerLine directoryManagerLine(const BranchDirectoryEntry& entry) {
    if (entry.isVacantManager()) return {trText(u"بدون مدير رسمي"_s, u"No Official Manager"_s), true};
    // A missing parity record counts as assigned; it is no proof of a mismatch.
    if (!entry.managerParity || entry.managerParity->isMatched())
        return {trText(u"مدير رسمي مسند"_s, u"Official Manager Assigned"_s), false};
    return {trText(u"تنبيه: عدم تطابق إسناد المدير"_s, u"Warning: Manager assignment mismatch"_s), true};
}

std::optional<QString> directoryMembershipChip(const BranchDirectoryEntry& entry) {
    if (!entry.membership) return std::nullopt;
    // Only the helper function is singled out, so a membership with another function reads as the
    // primary branch.
    if (entry.membership->assignmentFunction == BranchAssignmentFunction::helper)
        return trText(u"مساعدة مؤقتة نشطة"_s, u"Temporary Support"_s);
    return trText(u"فرعك الأساسي"_s, u"Primary Branch"_s);
}

// The query must already be in lower case: the fields are lowered here, the query is not, so
// "Giza" would miss a city that "giza" or "iz" finds. An empty query matches every entry.
bool directoryEntryMatches(const BranchDirectoryEntry& entry, const QString& query) {
    if (query.isEmpty()) return true;
    // A missing code or address simply doesn't match, and the other fields still decide.
    const auto has = [&query](const std::optional<QString>& text) { return text && text->toLower().contains(query); };
    return entry.hub.name.toLower().contains(query) || entry.hub.city.toLower().contains(query) ||
           has(entry.hub.code) || has(entry.hub.address);
}

}  // namespace tarvo
