#include "core/widgets/page_frame/app_page_body.h"

#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

// A bare box paints nothing of its own, so it keeps what it showed when the page's height changes (a
// list narrowed by a search): only what moved or was newly uncovered is painted again, not all in view.
void keepShownContents(QWidget* box) {
    if (box && box->metaObject() == &QWidget::staticMetaObject && box->styleSheet().isEmpty())
        box->setAttribute(Qt::WA_StaticContents);
}

}  // namespace

AppPageBody::AppPageBody(QWidget* child, int maximumWidth, QWidget* parent)
    : QScrollArea(parent), box_(withKey(new QWidget, u"app_page_body_content"_s)), child_(child) {
    setObjectName(u"app_page_body"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    box_->setMaximumWidth(maximumWidth);
    arrangeBox();
    // Set once the box is laid out, so the first frame already has the content in place. Room beyond the
    // maximum width goes to both sides alike.
    setWidget(Row{Stretch{0}, Flex{1, box_}, Stretch{0}}.build());
    keepShownContents(widget());
    keepShownContents(box_);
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

void AppPageBody::setMaximumContentWidth(int width) { box_->setMaximumWidth(width); }

void AppPageBody::arrangeBox() {
    delete box_->layout();
    Column{child_ ? LayoutItem(child_) : LayoutItem(Space{})}.padding(padding_).attachTo(box_);
    keepShownContents(child_);
}

}  // namespace tarvo
