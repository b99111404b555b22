#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>

namespace tarvo {

// One entry of an overflow menu.
struct AppMenuAction {
    QString label;
    QIcon icon;
    std::function<void()> onSelected;
    bool destructive = false;
};

}  // namespace tarvo
