#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// A dashboard block's title beside a short vertical bar in `accent`, and an optional line under it, both
// read again on a language switch.
QWidget* dashboardSectionTitle(const QString& key, TextSource title, quint32 accent, TextSource line = {});

}  // namespace tarvo
