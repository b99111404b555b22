#pragma once

#include "core/models/runsheet_status.h"
#include "features/branches/data/models/branch_runsheet_models.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The runsheets tab's rules and texts with values in them, Arabic in both languages unless said
// otherwise.

// The shipments still out: all of them while the sheet is not sent yet; else those neither delivered nor
// returned, else the unreceived ones, else 0.
qint64 branchRunsheetRemaining(const BranchRunsheetItem& runsheet);
// The stage's card label and colour.
QString branchRunsheetStageLabel(RunsheetStatus status);
quint32 branchRunsheetStageTone(RunsheetStatus status);
// The creation time as "yyyy/MM/dd - hh:mm" and the day-period marker of the interface language.
QString branchRunsheetCreatedText(const QDateTime& createdAt);
// The chip's label, with the stage count of the summary when it is loaded.
QString branchRunsheetChipLabel(BranchRunsheetFilter filter, const std::optional<BranchRunsheetSummary>& summary);
// What the empty list says for the chosen filter.
QString branchRunsheetEmptyText(BranchRunsheetFilter filter);
// "شيتات المناديب · " and the branch name.
QString branchRunsheetsTitle(const QString& branchName);
// The notice under the counters, naming the branch.
QString branchRunsheetsNotice(const QString& branchName);

}  // namespace tarvo
