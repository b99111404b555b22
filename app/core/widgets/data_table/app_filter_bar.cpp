/*
 * Builds a bar from an optional search field, a filter group and an action group, and rearranges
 * them when the inner width crosses a threshold. The constructor creates the groups empty, and
 * applyWidth() puts the controls in, first at the end of construction and then on resizes that
 * change the arrangement. In a row the actions have a group of their own; in a column they follow
 * the filters in the same flow. Colours that live in the search icon and style sheet are rebuilt
 * on a palette change, while the frame reads the theme at each paint.
 */
#include "core/widgets/data_table/app_filter_bar.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_card_chrome.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/box_painting.h"
#include "core/widgets/page_frame/collapse.h"
#include "framework/view/content_direction.h"
#include "core/theme/app_space.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/hint_at_own_width.h"

#include <QtCore/QEvent>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int searchIconSize = 19;
constexpr int searchFieldHeight = 48;
constexpr int filterBarPadding = AppSpace::s16;  // unless the caller gives its own

QIcon searchIcon() {
    // Twice the logical size with a device pixel ratio of 2, so the drawing below uses coordinates
    // from 0 to 19 and stays sharp on dense screens.
    QPixmap pixmap(searchIconSize * 2, searchIconSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textSubOn()), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    painter.drawLine(QPointF(11.8, 11.8), QPointF(16, 16));
    return QIcon(pixmap);
}

// A group of the bar whose items applyWidth() moves between the groups.
FlowLayout* groupLayout(QWidget* group) {
    return static_cast<FlowLayout*>(Wrap{}.spacing(AppSpace::s8).attachTo(group));
}

}  // namespace

AppFilterBar::AppFilterBar(Options options, QWidget* parent)
    : View(parent), filters_(options.filters), actions_(options.actions) {
    setObjectName(u"app_filter_bar"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    if (options.onSearchChanged || options.onSearchSubmitted) {
        search_ = new QLineEdit(this);
        search_->setObjectName(u"app_filter_bar_search"_s);
        // The hint also names the field for screen readers; without one it is a plain "Search".
        if (options.searchHint.isEmpty()) {
            bindText(search_, u"بحث"_s, u"Search"_s);
        } else {
            search_->setPlaceholderText(options.searchHint);
            search_->setAccessibleName(options.searchHint);
        }
        search_->setFixedHeight(searchFieldHeight);
        search_->setClearButtonEnabled(false);
        followContentDirection(search_);
        searchIcon_ = search_->addAction(searchIcon(), QLineEdit::LeadingPosition);
        searchIcon_->setObjectName(u"app_filter_bar_search_icon"_s);
        // textEdited fires for the user's typing but not for setText(), so a screen that sets the
        // text itself does not trigger its own search.
        if (options.onSearchChanged)
            connect(search_, &QLineEdit::textEdited, this,
                    [cb = options.onSearchChanged](const QString& text) { cb(text); });
        if (options.onSearchSubmitted)
            connect(search_, &QLineEdit::returnPressed, this,
                    [this, cb = options.onSearchSubmitted] { cb(search_->text()); });
    }
    // Does nothing when no search field was made.
    restyleSearch();
    filterGroup_ = new QWidget(this);
    filterGroup_->setObjectName(u"app_filter_bar_filters"_s);
    filterFlow_ = groupLayout(filterGroup_);
    actionGroup_ = new QWidget(this);
    actionGroup_->setObjectName(u"app_filter_bar_actions"_s);
    actionFlow_ = groupLayout(actionGroup_);

    std::vector<LayoutItem> parts;
    if (search_) parts.emplace_back(search_);
    // The filter group takes the spare width, which pushes the actions to the far end of the row.
    parts.emplace_back(Flex{1, filterGroup_});
    parts.emplace_back(actionGroup_);
    // A row when wide, a column when narrow (applyWidth switches it).
    main_ = static_cast<QBoxLayout*>(Row{std::move(parts)}
                                         .padding(options.padding.value_or(QMargins(
                                             filterBarPadding, filterBarPadding, filterBarPadding, filterBarPadding)))
                                         .spacing(AppSpace::s12)
                                         .attachTo(this));
    collapseWhenEmpty(this, isEmpty());
    // The groups are still empty here; this first call fills them even if no resize has come yet.
    applyWidth();
}

QSize AppFilterBar::sizeHint() const { return hintAtOwnWidth(this, View::sizeHint()); }

void AppFilterBar::resizeEvent(QResizeEvent* event) {
    askAgainOnWidthChange(this, event);
    applyWidth();
    View::resizeEvent(event);
}

void AppFilterBar::applyWidth() {
    const QMargins pad = main_->contentsMargins();
    // The padding does not count towards the threshold. With 16 on each side, a bar 672 wide has
    // exactly 640 inside and stays on one row, while 671 gives a column.
    const bool oneRow = width() - pad.left() - pad.right() >= oneRowFromInnerWidth;
    // Most resizes keep the arrangement and stop here. applied_ lets the first call through even
    // when the result equals the initial value of oneRow_.
    if (applied_ && oneRow == oneRow_) return;
    applied_ = true;
    oneRow_ = oneRow;
    // Everything is taken out before anything is put back, so the filters always come before the
    // actions in the shared flow. The actions are removed from both flows because they may be in
    // either; removing a widget that a layout does not hold has no effect.
    for (QWidget* w : filters_) filterFlow_->removeWidget(w);
    for (QWidget* w : actions_) {
        actionFlow_->removeWidget(w);
        filterFlow_->removeWidget(w);
    }
    for (QWidget* w : filters_) filterFlow_->addWidget(w);
    for (QWidget* w : actions_) (oneRow ? actionFlow_ : filterFlow_)->addWidget(w);
    // In a column the filter group also carries the actions, so it must show even without filters.
    // An empty group is hidden so that it adds no spacing.
    filterGroup_->setVisible(!filters_.isEmpty() || (!oneRow && !actions_.isEmpty()));
    actionGroup_->setVisible(oneRow && !actions_.isEmpty());
    main_->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (search_) {
        if (oneRow) {
            search_->setFixedWidth(searchWidthInRow);
        } else {
            // setFixedWidth() set both the minimum and the maximum, so both must be released
            // before the field can span the column.
            search_->setMinimumWidth(0);
            search_->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        // An empty alignment lets the item fill its cell, which a column needs; in a row the parts
        // are centred vertically.
        main_->setAlignment(search_, oneRow ? Qt::AlignVCenter : Qt::Alignment());
    }
    main_->setAlignment(filterGroup_, oneRow ? Qt::AlignVCenter : Qt::Alignment());
    main_->setAlignment(actionGroup_, oneRow ? Qt::AlignVCenter : Qt::Alignment());
    // Applies the new arrangement at once instead of waiting for a later layout event.
    main_->activate();
}

void AppFilterBar::restyleSearch() {
    if (!searchIcon_) return;
    searchIcon_->setIcon(searchIcon());
    search_->setFont(AppType::body().toFont(font()));
    // The colours are written into the style sheet as text, alpha included, so they do not follow
    // the theme until this runs again.
    search_->setStyleSheet(
        u"QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; padding: 0 8px; }"_s.arg(
            QColor::fromRgba(AppColors::cardSurface()).name(QColor::HexArgb),
            QColor::fromRgba(AppColors::borderColor()).name(QColor::HexArgb)));
}

void AppFilterBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) restyleSearch();
    View::changeEvent(event);
}

void AppFilterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoxDecoration frame{AppColors::cardSurface(), AppColors::borderColor(), 1.2, 14, AppCardChrome::shadow()};
    // The frame is drawn in from the edges, further at the bottom, to leave space there for the
    // shadow.
    frame_.paint(painter, QRectF(rect()).adjusted(1, 1, -1, -3), frame);
}

}  // namespace tarvo
