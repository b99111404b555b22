#pragma once

#include "features/branches/data/models/branch_courier_predicates.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BranchCourierItem;

// The couriers tab's counters at one moment: every courier in `all`; a usable account counts as
// primary, else as helper, else nowhere; an unusable one as disabled.
struct BranchCourierCounts {
    qsizetype all = 0;
    qsizetype primary = 0;
    qsizetype helper = 0;
    qsizetype disabled = 0;

    qsizetype active() const { return primary + helper; }
    friend bool operator==(const BranchCourierCounts&, const BranchCourierCounts&) = default;
};
BranchCourierCounts countBranchCouriers(const QList<BranchCourierItem>& couriers, const QDateTime& now);

// The search as the tab applies it: trimmed and lower-cased.
QString branchCourierSearchQuery(const QString& typed);
// Whether the courier stays under the filter and the (prepared) query: disabled keeps everyone whose
// account is unusable or whose membership is not in force; the query is looked for in the name, phone
// and courier code.
bool keepsCourier(const BranchCourierItem& courier, BranchCourierFilterType filter, const QString& query,
                  const QDateTime& now);

// A courier card's status chip, the first that applies: a disabled account, an ended membership, a
// primary courier, a helper, else secondary.
struct CourierStatusChip {
    QString label;
    quint32 tone = 0;
    friend bool operator==(const CourierStatusChip&, const CourierStatusChip&) = default;
};
CourierStatusChip courierStatusChip(const BranchCourierItem& courier, const QDateTime& now);

// "الكل (3)".
QString countedChipLabel(const QString& word, qsizetype count);
// A helper's period with its end: "فترة المساعدة: من 2025/03/01 حتى 2025/03/08", then "· " and the
// reason when it has one; none for anyone else or a helper without an end.
std::optional<QString> courierHelpPeriodText(const BranchCourierItem& courier, const QDateTime& now);

}  // namespace tarvo
