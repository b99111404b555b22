#pragma once

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// A dashboard block's title beside a short vertical bar in `accent`, and an optional line under it.
QWidget* dashboardSectionTitle(const QString& key, const QString& title, quint32 accent, const QString& line = {});

}  // namespace tarvo
