#pragma once

#include "features/admin/data/models/partner_api_key.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Shows a new key's secret once, over `context`, with its warning and a copy button (a check and
// "copied" once pressed, for as long as the dialog is open). Only "I saved the key" closes it: a press
// outside or Escape does not. Completes when it is closed; the secret then lives nowhere.
QCoro::Task<> showSecretCreatedDialog(QWidget* context, PartnerCreatedApiKey key);

}  // namespace tarvo
