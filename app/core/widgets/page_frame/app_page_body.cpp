#include "core/widgets/page_frame/app_page_body.h"

#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLayout>

namespace tarvo {

AppPageBody::AppPageBody(QWidget* child, int maximumWidth, QWidget* parent)
    : QScrollArea(parent),
      box_(withKey(new QWidget, u"app_page_body_content"_s)),
      child_(child),
      maximumWidth_(maximumWidth) {
    setObjectName(u"app_page_body"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    arrangeBox();
    // Set once the box is laid out, so the first frame already has the content in place.
    setWidget(Column{box_}.build());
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

bool AppPageBody::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) placeBox();
    return QScrollArea::viewportEvent(event);
}

void AppPageBody::arrangeBox() {
    delete box_->layout();
    Column{child_ ? LayoutItem(child_) : LayoutItem(Space{})}.padding(padding_).attachTo(box_);
}

void AppPageBody::placeBox() {
    QLayout* room = widget() ? widget()->layout() : nullptr;
    if (!room) return;
    const int side = std::max(0, (viewport()->width() - maximumWidth_) / 2);
    if (room->contentsMargins() != QMargins(side, 0, side, 0)) room->setContentsMargins(side, 0, side, 0);
}

}  // namespace tarvo
