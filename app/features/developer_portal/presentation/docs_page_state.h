#pragma once

#include "features/developer_portal/presentation/docs_anchors.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// What the documentation page keeps while it is open; it starts afresh on every opening.
struct DocsPageState {
    QString methodFilter = u"ALL"_s;
    QString endpointQuery;  // trimmed
    int quickStartTab = 0;
    int webhookSampleTab = 0;
};

// What the page gives its sections: its state, where each section names the block of an anchor (none
// when the block is gone), and the way back to the console.
struct DocsPageContext {
    DocsPageState* state = nullptr;
    std::function<void(DocsAnchor, QWidget*)> attach;
    std::function<void()> openConsole;
};

}  // namespace tarvo
