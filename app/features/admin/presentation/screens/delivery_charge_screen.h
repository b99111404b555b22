#pragma once

#include "framework/view/view.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The page of the company's delivery charge policies and of the review of delivery attempts, limited
// to one runsheet's attempts when it is given one. Not built yet: it names itself and what it was
// opened with, and its back button closes it.
class DeliveryChargeScreen : public View {
    Q_OBJECT
public:
    DeliveryChargeScreen(bool isAdmin, std::optional<qint64> runsheetId, QWidget* parent = nullptr);
};

// Shows the page over the whole of the caller's window (a dialog's, when a dialog opens it) and
// completes once it has been closed.
QCoro::Task<> openDeliveryChargeScreen(QWidget* context, bool isAdmin, std::optional<qint64> runsheetId);

}  // namespace tarvo
