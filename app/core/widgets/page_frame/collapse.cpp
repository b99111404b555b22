#include "core/widgets/page_frame/collapse.h"

#include <QtWidgets/QWidget>

namespace tarvo {

void collapseWhenEmpty(QWidget* block, bool empty) {
    if (empty) {
        block->hide();
    } else if (block->parentWidget()) {
        block->show();
    } else {
        // A block without a parent would open as a window; a layout shows it once it is not explicitly hidden.
        block->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}

}  // namespace tarvo
