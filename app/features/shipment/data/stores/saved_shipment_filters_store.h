#pragma once

#include "features/shipment/data/models/saved_shipment_filter.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

class PreferenceStore;

// Each user's saved shipment filters on this device: one JSON list in the preference store, in the order
// of the bar (oldest first), at most maxFilters.
class SavedShipmentFiltersStore {
public:
    static constexpr qsizetype maxFilters = 8;

    explicit SavedShipmentFiltersStore(PreferenceStore& store) : store_(store) {}

    // "tarvo.shipments.saved_filters." and the user id, escaped so that it cannot reach another key.
    static QString storageKey(const QString& userId);

    // The first maxFilters readable filters. An entry that cannot be read is skipped, so one bad entry never
    // hides the others; a missing or unreadable list gives none.
    QList<SavedShipmentFilter> load(const QString& userId) const;
    // Replaces the user's list; false when the write did not reach the store.
    bool persist(const QString& userId, const QList<SavedShipmentFilter>& filters);

private:
    PreferenceStore& store_;
};

// The filters of a stored list text as load reads them: at most the first maxFilters readable ones.
QList<SavedShipmentFilter> readSavedShipmentFilters(const QString& text);

}  // namespace tarvo
