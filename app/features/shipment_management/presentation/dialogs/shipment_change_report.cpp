/*
 * Reduces a finished action to what its opener shows: the caller's success text, or the friendly
 * error text with the failed flag set.
 */
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"

#include "core/utils/friendly_error_message.h"

namespace tarvo {

ShipmentChangeReport ShipmentChangeReport::of(const ActionOutcome<>& outcome, const QString& success) {
    if (outcome) return {success, false};
    return {friendlyErrorMessage(outcome.error()), true};
}

}  // namespace tarvo
