/*
 * Shows a scrolling strip of tab buttons above the content of the selected one. A click runs
 * select(), which stores the index, lets showSelected() mark the button and swap the content, and
 * then calls onChanged_. Content is deleted on each switch and built anew by its tab's builder, so
 * anything to be kept across tabs must live outside it.
 */
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

// The strip's frame: card surface, a thin border, rounded top corners and square bottom ones.
void paintStripFrame(QPainter& painter, const QRectF& area) {
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = AppRadius::rLarge;
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    path.lineTo(box.left(), box.top() + r);
    // Angles run counter-clockwise from the right, so starting at 180 with a sweep of -90 goes
    // from the left edge over to the top.
    path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(box.right() - r, box.top());
    path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    painter.drawPath(path);
}

}  // namespace

// The start index is brought into range: with three tabs, 7 becomes 2 and -1 becomes 0. With no
// tabs the upper bound is still 0, as std::clamp needs bounds in order; showSelected() then finds
// no tab at 0.
AppWorkspaceTabs::AppWorkspaceTabs(QList<AppWorkspaceTab> tabs, int initialIndex,
                                   std::function<void(int)> onChanged, QWidget* parent)
    : View(parent),
      tabs_(std::move(tabs)),
      onChanged_(std::move(onChanged)),
      selected_(std::clamp(initialIndex, 0, int(std::max<qsizetype>(tabs_.size(), 1)) - 1)) {
    setObjectName(u"app_workspace_tabs"_s);

    auto* row = new QWidget;
    // The tabs are as many as the page gives; they pack toward the start.
    auto* buttonsLayout = static_cast<QBoxLayout*>(Row{}.spacing(AppSpace::s6).attachTo(row));
    for (qsizetype i = 0; i < tabs_.size(); ++i) {
        auto* button = withKey(new AppWorkspaceTabButton(tabs_[i].label, row), u"app_workspace_tab_%1"_s.arg(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { select(int(i)); });
        buttonsLayout->addWidget(button);
        buttons_ << button;
    }
    buttonsLayout->addStretch(1);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // The row fills the viewport when it is wider than the buttons, and scrolls when they need
    // more.
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setWidget(row);
    // Room for the scroll bar is always kept, so the strip does not change height or cover its
    // buttons when the bar appears.
    scroller->setFixedHeight(row->sizeHint().height() + scroller->horizontalScrollBar()->sizeHint().height());

    auto* strip = withKey(new PaintedArea(paintStripFrame), u"app_workspace_tab_strip"_s);
    Column{scroller}.padding(AppSpace::s6).attachTo(strip);
    contentHost_ = withKey(Column{}.build(), u"app_workspace_tab_content"_s);
    Column{strip, Flex{1, contentHost_}}.spacing(AppSpace::s12).attachTo(this);
    // Comes last, as it needs the buttons and contentHost_. Calling it directly, not through
    // select(), means onChanged_ is not told of the first tab.
    showSelected();
}

void AppWorkspaceTabs::select(int index) {
    // Pressing the selected tab again keeps its content and its state.
    if (index == selected_) return;
    selected_ = index;
    showSelected();
    if (onChanged_) onChanged_(index);
}

void AppWorkspaceTabs::showSelected() {
    for (qsizetype i = 0; i < buttons_.size(); ++i) buttons_[i]->setSelected(i == selected_);
    delete content_;
    // Cleared at once, since the next line may return without new content.
    content_ = nullptr;
    // Covers an empty tab list and a tab without a builder: the content area stays empty.
    if (selected_ < 0 || selected_ >= tabs_.size() || !tabs_[selected_].builder) return;
    content_ = tabs_[selected_].builder(contentHost_);
    if (content_) contentHost_->layout()->addWidget(content_);
}

}  // namespace tarvo
