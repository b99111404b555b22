#pragma once

#include "features/developer_portal/presentation/docs_anchors.h"

#include <functional>

class QWidget;

namespace tarvo {

// What the page's navigation asks of it.
struct DocsNavigationActions {
    std::function<void(DocsAnchor)> go;
    std::function<void()> openConsole;
    std::function<void()> close;  // the drawer's close button; none in the sidebar
};

// The navigation list of the sidebar and the drawer: four groups of entries (the API reference's with
// method badges) and the way back to the console. In the drawer it begins with a title and a close
// button, and an entry closes the drawer before it scrolls.
QWidget* docsNavigation(const DocsNavigationActions& actions);
// The table of contents: fifteen entries in the order of the document.
QWidget* docsTableOfContents(const std::function<void(DocsAnchor)>& go);

}  // namespace tarvo
