/*
 * Binds a callback to the platform's refresh shortcut within one view.
 */
#include "core/widgets/page_frame/refresh_key.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace tarvo {

void onRefreshKey(QWidget* view, std::function<void()> refresh) {
    auto* key = new QShortcut(QKeySequence::Refresh, view);
    // Needs the focus on the view or a descendant, not merely in its window.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, view, std::move(refresh));
}

}  // namespace tarvo
