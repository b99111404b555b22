#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <functional>

#include "framework/view/text_binding.h"

namespace tarvo {

// One entry of an overflow menu. A bound label, when given, is read again on every language switch in
// place of the fixed one.
struct AppMenuAction {
    QString label;
    QIcon icon;
    std::function<void()> onSelected;
    bool destructive = false;
    TextSource boundLabel;
    // A divider line stands above the entry.
    bool dividerBefore = false;

    QString shownLabel() const { return boundLabel ? boundLabel() : label; }
};

}  // namespace tarvo
