#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"

#include <functional>

class QWidget;

namespace tarvo {

// What the top bar and the overview ask of the page.
struct DocsFrameActions {
    std::function<void(DocsAnchor)> go;
    std::function<void()> openDrawer;
    std::function<void()> search;
    std::function<void()> openConsole;
};

// The top bar, 64 high: below 960 the sections button, the mark, search, the language switch and
// "Console"; from 960 the mark with its badge, the section links, search, the language switch, the
// Postman download and "Dashboard".
QWidget* docsTopBar(bool wide, const DocsFrameActions& actions);
// The overview block (padded 28 from 600 wide) and the footer.
QWidget* docsOverview(const DocsFrameActions& actions, bool widePadding);
QWidget* docsFooter();

}  // namespace tarvo
