#include "core/presentation/operations_slots.h"

#include "features/admin/presentation/screens/delivery_charge_screen.h"

namespace tarvo {

QCoro::Task<> reviewRunsheetDeliveryAttempts(QWidget* context, bool isAdmin, qint64 runsheetId) {
    return openDeliveryChargeScreen(context, isAdmin, runsheetId);
}

}  // namespace tarvo
