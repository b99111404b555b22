/*
 * Widgets for report pages that arrange themselves by their own width. The header swaps its layout
 * when its width crosses a breakpoint. The grid has its items made by a callback for an exact cell
 * width, so a resize either makes them anew or just places them again; one routine both measures
 * and places, so the height it reports matches the one it uses. A one-line text that shrinks to
 * its room completes the set.
 */
#include "features/admin/presentation/widgets/report_adaptive_layout.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLayout>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

TextStyle headerTitleStyle() {
    TextStyle style = AppType::pageTitle();
    style.fontSize = 24;
    style.fontWeight = 700;
    return style;
}

int itemHeight(const QWidget* item, int width) {
    // An item's minimum height wins over a smaller height computed for the width or taken from its
    // size hint.
    return std::max(item->minimumHeight(),
                    item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height());
}

}  // namespace

ReportPageHeader::ReportPageHeader(const QString& title, const QString& subtitle, const QList<QWidget*>& actions,
                                   int breakpoint, QWidget* parent)
    : QWidget(parent),
      title_(new ThemedText(u"report-page-header-title"_s, headerTitleStyle, 2)),
      subtitle_(new ThemedText(
          u"report-page-header-subtitle"_s, [] { return AppType::secondary(); }, 3)),
      texts_(new QWidget),
      breakpoint_(breakpoint) {
    setObjectName(u"report-page-header"_s);
    setTitle(title);
    setSubtitle(subtitle);
    Column{title_, Space{AppSpace::s4}, subtitle_}.attachTo(texts_);
    if (!actions.isEmpty()) {
        // All actions go into one widget, so arrange has a single thing to move. Without actions
        // the pointer stays null, and the header keeps its plain form.
        actions_ = withKey(Wrap{layoutItems(actions)}.spacing(AppSpace::s8).build(), u"report-page-header-actions"_s);
    }
    // Starts stacked; the first resize event puts the actions beside the texts if there is room.
    arrange(false);
}

// The layout is rebuilt just when the breakpoint is crossed, not at each resize: with 640, a width
// of 639 stacks and 640 stands side by side.
void ReportPageHeader::resizeEvent(QResizeEvent* event) {
    // The arrangement follows the header's own width, not the window's.
    if (actions_ && (width() >= breakpoint_) != beside_) arrange(width() >= breakpoint_);
    QWidget::resizeEvent(event);
}

void ReportPageHeader::setTitle(const QString& title) { title_->setText(title); }

void ReportPageHeader::setSubtitle(const QString& subtitle) { subtitle_->setText(subtitle); }

void ReportPageHeader::arrange(bool beside) {
    beside_ = beside && actions_;
    // A widget holds one layout at a time, so the old one goes before the next is attached.
    // Deleting a QLayout leaves the widgets it managed alive, so the texts and actions can be used
    // again.
    delete layout();
    if (!actions_)
        Column{texts_}.attachTo(this);
    else if (beside_)
        Row{Flex{1, texts_}, Space{AppSpace::s12}, Align{Qt::AlignVCenter, actions_}}.attachTo(this);
    else
        Column{texts_, Space{AppSpace::s12}, actions_}.attachTo(this);
}

AdaptiveGridShape ReportAdaptiveGrid::shapeFor(qreal width, int itemCount, const ColumnsFor& columnsFor, int spacing) {
    // Leaves early because the clamp below needs an upper bound of at least 1.
    if (itemCount <= 0) return {};
    const int columns = std::clamp(columnsFor(width), 1, itemCount);
    // The gaps come off before dividing: 620 pixels in 3 columns with a spacing of 10 give (620 -
    // 20) / 3 = 200.
    return {columns, (width - qreal(spacing) * (columns - 1)) / columns};
}

ReportAdaptiveGrid::ReportAdaptiveGrid(int itemCount, ColumnsFor columnsFor, ItemBuilder itemBuilder, int spacing,
                                       int runSpacing, QWidget* parent)
    : QWidget(parent),
      itemCount_(std::max(0, itemCount)),
      columnsFor_(std::move(columnsFor)),
      itemBuilder_(std::move(itemBuilder)),
      spacing_(spacing),
      runSpacing_(runSpacing) {
    setObjectName(u"report-adaptive-grid"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The width here may not be the final one; resizeEvent builds again if the shape turns out
    // different.
    build(std::max(width(), 1));
}

void ReportAdaptiveGrid::build(qreal width) {
    for (QWidget* item : std::as_const(items_)) {
        // Hidden at once because deleteLater waits for the event loop, and the old items would
        // show among the new ones until then.
        item->hide();
        item->deleteLater();
    }
    items_.clear();
    shape_ = shapeFor(width, itemCount_, columnsFor_, spacing_);
    for (int index = 0; index < itemCount_; ++index) {
        QWidget* item = itemBuilder_(index, shape_.itemWidth);
        // The grid takes ownership of what the builder returns, which must not be null. setParent
        // hides a widget, hence the show() after it.
        item->setParent(this);
        item->show();
        items_.append(item);
    }
    arrange(int(width), true);
    updateGeometry();
}

int ReportAdaptiveGrid::arrange(int width, bool apply) const {
    if (items_.isEmpty()) return 0;
    // Worked out for the width asked about, which during measuring can differ from the one the
    // items were built for. With items present there is at least one column, so the loop below
    // advances.
    const AdaptiveGridShape shape = shapeFor(width, itemCount_, columnsFor_, spacing_);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int y = 0;
    for (int first = 0; first < items_.size(); first += shape.columns) {
        if (first > 0) y += runSpacing_;
        const int last = std::min<int>(int(items_.size()), first + shape.columns);
        int rowHeight = 0;
        for (int i = first; i < last; ++i) rowHeight = std::max(rowHeight, itemHeight(items_[i], int(shape.itemWidth)));
        if (apply)
            for (int i = first; i < last; ++i) {
                const int column = i - first;
                const qreal left = column * (shape.itemWidth + spacing_);
                // Both edges are rounded instead of the width, so errors do not pile up along the
                // row. At width 501 with 3 columns and a spacing of 10, the cells are 0..160,
                // 170..331 and 341..501.
                const int x0 = int(std::round(left));
                const int x1 = int(std::round(left + shape.itemWidth));
                // Mirrored for right-to-left: the first of those cells then starts at 501 - 160 =
                // 341.
                const int x = rightToLeft ? width - x1 : x0;
                items_[i]->setGeometry(x, y, x1 - x0, rowHeight);
            }
        y += rowHeight;
    }
    return y;
}

int ReportAdaptiveGrid::heightForWidth(int width) const { return arrange(width, false); }

QSize ReportAdaptiveGrid::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

// No minimum, so the parent may make the grid narrower than its present items and have them built
// again.
QSize ReportAdaptiveGrid::minimumSizeHint() const { return {0, 0}; }

void ReportAdaptiveGrid::resizeEvent(QResizeEvent* event) {
    // The shape includes the item width, so a new width normally means new items, while a change
    // of height alone keeps them.
    if (shapeFor(width(), itemCount_, columnsFor_, spacing_) != shape_)
        build(width());
    else
        arrange(width(), true);
    // The height needed depends on the width alone; announcing it after a height change would ask
    // the parent for needless layout passes.
    if (event->oldSize().width() != width()) updateGeometry();
}

void ReportAdaptiveGrid::changeEvent(QEvent* event) {
    // The builder makes texts from data: made again, they follow the language.
    if (event->type() == QEvent::LanguageChange) build(std::max(width(), 1));
    // Mirroring leaves the cell widths alone, so the items are moved, not made again.
    if (event->type() == QEvent::LayoutDirectionChange) arrange(width(), true);
    QWidget::changeEvent(event);
}

ReportFitText::ReportFitText(const QString& key, const QString& text, std::function<TextStyle()> style,
                             Qt::Alignment alignment, QWidget* parent)
    : ThemedText(key, std::move(style), 1, parent) {
    setOverflow(Overflow::shrink);
    setHorizontalAlignment(alignment);
    setText(text);
    // With the horizontal size hint ignored, a layout may give the text less room than it asks
    // for, and that is when the shrinking takes effect.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

}  // namespace tarvo
