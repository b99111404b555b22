#pragma once

#include "core/models/pending_offline_action.h"

namespace tarvo {

// One stored queue entry read back, and whether its stored text must be written again (an id or an
// idempotency key was given to it, a key was missing, or it could not be read at all).
struct StoredOfflineAction {
    PendingOfflineAction action;
    bool needsRewrite = false;
};

// Reads one stored entry. An entry that cannot be read becomes a "corrupted" action that keeps the
// original text under the payload's "raw", so support can still review it.
StoredOfflineAction readStoredOfflineAction(const QString& text, const QDateTime& now);

// The text an action is stored as.
QString storedOfflineActionText(const PendingOfflineAction& action);

// A new action from a caller's map; `owner` wins over the map's "ownerUserId". An "id", "payload" or
// "lastError" of the wrong kind throws TypeError.
PendingOfflineAction newOfflineAction(const Json& map, const std::optional<QString>& owner, const QDateTime& now);

}  // namespace tarvo
