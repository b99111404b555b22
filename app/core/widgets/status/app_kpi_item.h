#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <optional>

namespace tarvo {

// One figure of a KPI strip; the value comes formatted by the screen.
struct AppKpiItem {
    QString label;
    QString value;
    QIcon icon;
    std::optional<quint32> color;
};

}  // namespace tarvo
