#include "core/widgets/page_frame/rebuilt_region.h"

#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtWidgets/QLayout>

namespace tarvo {

RebuiltRegion::RebuiltRegion(QMargins padding, QWidget* parent) : QWidget(parent) {
    Column{}.padding(padding).attachTo(this);
}

void RebuiltRegion::setContent(QWidget* content) {
    emptyLayout(layout());
    content_ = content;
    if (content_) layout()->addWidget(content_);
}

}  // namespace tarvo
