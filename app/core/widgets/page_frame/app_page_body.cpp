#include "core/widgets/page_frame/app_page_body.h"

#include "framework/view/layout_builder.h"

#include <QtWidgets/QLayout>

namespace tarvo {

AppPageBody::AppPageBody(QWidget* child, QWidget* parent)
    : View(parent), box_(withKey(new QWidget(this), u"app_page_body_content"_s)) {
    setObjectName(u"app_page_body"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setChild(child);
}

void AppPageBody::setChild(QWidget* child) {
    delete child_;
    child_ = child;
    arrangeBox();
}

void AppPageBody::setContentPadding(const QMargins& padding) {
    padding_ = padding;
    arrangeBox();
}

void AppPageBody::setMaximumContentWidth(int width) {
    maximumWidth_ = width;
    placeBox();
}

QSize AppPageBody::sizeHint() const {
    const QSize hint = box_->sizeHint();
    return {std::min(hint.width(), maximumWidth_), hint.height()};
}

QSize AppPageBody::minimumSizeHint() const { return box_->minimumSizeHint(); }

void AppPageBody::resizeEvent(QResizeEvent* event) {
    placeBox();
    View::resizeEvent(event);
}

void AppPageBody::arrangeBox() {
    delete box_->layout();
    Column{child_ ? LayoutItem(child_) : LayoutItem(Space{})}.padding(padding_).attachTo(box_);
    updateGeometry();
}

void AppPageBody::placeBox() {
    const int boxWidth = std::min(width(), maximumWidth_);
    box_->setGeometry((width() - boxWidth) / 2, 0, boxWidth, height());
}

}  // namespace tarvo
