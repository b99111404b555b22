#include "core/widgets/page_frame/app_page_body.h"

#include <QtWidgets/QVBoxLayout>

namespace tarvo {

AppPageBody::AppPageBody(QWidget* child, QWidget* parent) : View(parent) {
    setObjectName(u"app_page_body"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box_ = new QWidget(this);
    box_->setObjectName(u"app_page_body_content"_s);
    boxLayout_ = new QVBoxLayout(box_);
    boxLayout_->setContentsMargins({});
    setChild(child);
}

void AppPageBody::setChild(QWidget* child) {
    delete child_;
    child_ = child;
    if (child_) boxLayout_->addWidget(child_);
    updateGeometry();
}

void AppPageBody::setContentPadding(const QMargins& padding) {
    boxLayout_->setContentsMargins(padding);
    updateGeometry();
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

void AppPageBody::placeBox() {
    const int boxWidth = std::min(width(), maximumWidth_);
    box_->setGeometry((width() - boxWidth) / 2, 0, boxWidth, height());
}

}  // namespace tarvo
