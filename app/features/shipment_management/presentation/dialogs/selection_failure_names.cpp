/*
 * Turns the failed ids of a bulk action into one readable line by looking each id up in the
 * selection it came from.
 */
#include "features/shipment_management/presentation/dialogs/selection_failure_names.h"

#include "core/localization/app_localization_context.h"
#include "features/shipment/data/models/shipment.h"

#include <algorithm>

namespace tarvo {

QString selectionFailureNames(const QStringList& failedIds, const QList<Shipment>& selection) {
    QStringList names;
    for (const QString& id : failedIds) {
        auto shipment =
            std::find_if(selection.begin(), selection.end(), [&id](const Shipment& s) { return s.id == id; });
        // An id missing from the selection, or whose shipment has no tracking number, is listed as
        // itself, so no failure drops out.
        names << (shipment != selection.end() && !shipment->trackingNumber.isEmpty() ? shipment->trackingNumber : id);
    }
    return names.join(trText(u"، "_s, u", "_s));
}

}  // namespace tarvo
