#include "core/widgets/page_frame/deferred_block.h"

#include "framework/view/layout_builder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace tarvo {

DeferredBlock::DeferredBlock(int estimatedHeight, QWidget* parent) : QWidget(parent) {
    setMinimumHeight(estimatedHeight);
}

void DeferredBlock::place(QWidget* content) {
    if (content_ || !content) return;
    content_ = content;
    // Hidden before it joins the layout, so the layout neither shows nor measures it yet.
    content->hide();
    Column{content}.attachTo(this);
}

void DeferredBlock::measure() {
    if (!content_ || revealed_) return;
    measured_ = true;
    content_->ensurePolished();
    // At the width the page gave the block, so showing lays the content out once, at the width it keeps.
    if (content_->hasHeightForWidth()) content_->resize(width(), content_->heightForWidth(width()));
}

void DeferredBlock::reveal() {
    if (!content_ || revealed_) return;
    if (!measured_) measure();
    revealed_ = true;
    setMinimumHeight(0);
    content_->show();
    // Laid out in this turn rather than with whatever the next one holds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace tarvo
