/*
 * Reads and empties the queue under OfflineService::storageKey, working on the store's own
 * entries.
 */
#include "support/offline_queue_entries.h"

#include "core/services/offline_service.h"
#include "core/services/preference_store.h"

namespace tarvo {

QStringList offlineQueueTexts(const PreferenceStore& store) {
    QStringList texts;
    for (const PreferenceStore::Entry& entry : store.entries(OfflineService::storageKey)) texts.append(entry.text);
    return texts;
}

bool clearOfflineQueue(PreferenceStore& store) {
    for (const PreferenceStore::Entry& entry : store.entries(OfflineService::storageKey))
        if (!store.removeEntry(entry.id)) return false;
    // The loop took the entries one by one; this takes the value under the key itself.
    return store.remove(OfflineService::storageKey);
}

}  // namespace tarvo
