#pragma once

#include "core/widgets/placeholders/async_value_view.h"

namespace tarvo {

// Where a dialog's manifest items failed to load: the friendly message alone, centred, in red; the
// dialog offers no retry (closing and opening it reads again).
AsyncErrorPage manifestItemsErrorPage(const QString& key);

}  // namespace tarvo
