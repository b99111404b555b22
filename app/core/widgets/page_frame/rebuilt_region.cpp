#include "core/widgets/page_frame/rebuilt_region.h"

#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLayout>

namespace tarvo {

RebuiltRegion::RebuiltRegion(QMargins padding, QWidget* parent) : QWidget(parent) {
    Column{}.padding(padding).attachTo(this);
}

void RebuiltRegion::setContent(QWidget* content) {
    draw_ = nullptr;
    place(content);
}

void RebuiltRegion::setDrawn(std::function<QWidget*()> draw) {
    draw_ = std::move(draw);
    place(draw_());
}

void RebuiltRegion::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt hands the event to the children after this, so the new content is re-labelled too, harmlessly.
    if (event->type() == QEvent::LanguageChange && draw_) place(draw_());
}

void RebuiltRegion::place(QWidget* content) {
    emptyLayout(layout());
    content_ = content;
    if (content_) layout()->addWidget(content_);
}

}  // namespace tarvo
