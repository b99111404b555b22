#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Readers shared by the branch lists and counts.

// The answer's "meta" "total" when "meta" is an object and "total" a JSON number (truncated); a total
// written as text does not count.
std::optional<qint64> branchMetaTotal(const Json& answer);

// Whether the value is a JSON number equal to `expected`.
bool isJsonNumberEqualTo(const Json* value, qint64 expected);

// The ids (in their text form) of the dispatch targets of type "branch" whose "hub_id" is the branch id
// as a JSON number; a hub id written as text does not match.
QStringList branchDispatchTargetIds(const QList<Json>& targets, qint64 hubId);

}  // namespace tarvo
