#pragma once

#include <QtCore/QStringList>

namespace tarvo {

class PreferenceStore;

// The offline queue as the store holds it: the text of each entry, oldest first.
QStringList offlineQueueTexts(const PreferenceStore& store);
// Leaves the store without any queued action, in either the entry or the older list form.
bool clearOfflineQueue(PreferenceStore& store);

}  // namespace tarvo
