#pragma once

#include "core/models/runsheet_status.h"
#include "core/utils/json.h"
#include "features/branches/data/models/branch_page_result.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The stage filter of a branch's runsheet list, in the order of its chips.
enum class BranchRunsheetFilter { all, created, active, returnsReceiving, closed };

// "all", "created", "active", "returns_receiving", "closed".
QString branchRunsheetFilterKey(BranchRunsheetFilter filter);
// The chip's Arabic text.
QString branchRunsheetFilterLabel(BranchRunsheetFilter filter);
// The "status" sent for the filter; nothing for `all`.
std::optional<QString> branchRunsheetFilterStatuses(BranchRunsheetFilter filter);

// How many runsheets a branch has in each stage.
struct BranchRunsheetSummary {
    qint64 total = 0;
    qint64 created = 0;
    qint64 active = 0;
    qint64 returnsReceiving = 0;  // "returns_receiving" or "accounting_review"
    qint64 closed = 0;

    // From one page of runsheets: the objects of its "data" list counted by their "status" in its text
    // form; `total` is "meta" "total" when a number, else the objects counted.
    static BranchRunsheetSummary fromAnswer(const Json& answer);
    friend bool operator==(const BranchRunsheetSummary&, const BranchRunsheetSummary&) = default;
};

// One runsheet as a branch list shows it. Read strictly: an "id" that is no integer, a present count
// that is no integer, a present status, name or phone that is no text, or a present "courier" or
// "profiles" that is no object fail with TypeError.
struct BranchRunsheetItem {
    qint64 id = 0;
    QString courierName;
    std::optional<QString> courierPhone;
    bool isCourierActive = true;
    RunsheetStatus status = RunsheetStatus::created;
    qint64 deliveredCount = 0;
    qint64 returnedCount = 0;
    qint64 unreceivedCount = 0;
    qint64 shipmentCount = 0;
    QDateTime createdAt;
    std::optional<QString> createdByName;

    static BranchRunsheetItem fromJson(const Json& json, std::optional<qint64> overrideShipmentCount = std::nullopt,
                                       const QDateTime& now = QDateTime::currentDateTime());
    friend bool operator==(const BranchRunsheetItem&, const BranchRunsheetItem&) = default;
};

// One page of runsheets from a list answer: the objects of "data" in order; the total is "meta" "total"
// when a number, else (page - 1) x 20 plus the rows read.
BranchPageResult<BranchRunsheetItem> branchRunsheetPageFromAnswer(const Json& answer, qint64 page);

}  // namespace tarvo
