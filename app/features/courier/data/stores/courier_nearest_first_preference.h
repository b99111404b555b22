#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

class PreferenceStore;

// Whether the courier wants the nearest shipments first, as the courier last chose it.
inline const QString courierNearestFirstKey = u"tarvo.courier.nearest_first"_s;

// The courier's own choice when one is stored, so it always wins over the company default; else (also
// when the store cannot be read) the fallback's answer, false when the fallback fails.
QCoro::Task<bool> loadCourierNearestFirstPreference(PreferenceStore& store, std::function<QCoro::Task<bool>()> fallback);
// Stores the choice; a failed write is ignored.
void saveCourierNearestFirstPreference(PreferenceStore& store, bool nearestFirst);

}  // namespace tarvo
