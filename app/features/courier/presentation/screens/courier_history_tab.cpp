/*
 * Reads finished shipments one page at a time and draws either that page or, in its place, a
 * spinner, an error or an empty notice. The arrows, the refresh key, the today counter and the
 * deferred first read all end in reload(), which numbers the request, finds its cursor and
 * launches the fetch. An answer is stored only if the tab still exists and its number is still the
 * latest. showState() then redraws from page_, loading_, error_ and pageIndex_, so code that
 * changes these members has to call it afterwards.
 */
#include "features/courier/presentation/screens/courier_history_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/refresh_counters.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

QWidget* centredLine(const QString& key, const QString& text) {
    auto* line = courierText(key, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 4);
    line->setText(text);
    line->setHorizontalAlignment(Qt::AlignHCenter);
    auto* body = new AppPageBody(Column{Space{120}, line, Stretch{}}.build(), AppPageBody::fullWidth);
    body->setContentPadding(QMargins(AppSpace::s24, AppSpace::s24, AppSpace::s24, AppSpace::s24));
    return body;
}

}  // namespace

// Both the fetch and the range text build their query here, so a changed page size reaches the two
// together.
ShipmentQuery courierHistoryQuery() {
    ShipmentQuery query;
    query.statuses = {ShipmentStatus::delivered, ShipmentStatus::partialDelivered, ShipmentStatus::returned,
                      ShipmentStatus::returnInWarehouse, ShipmentStatus::returnedToMerchant};
    query.rowState = ShipmentRowState::active;
    query.sortField = ShipmentSortField::createdAt;
    query.sortDirection = SortDirection::desc;
    query.pageSize = 50;
    return query;
}

// Page indexes count from zero: index 2 with 50 a page, 17 rows and a total of 117 gives 101 to
// 117 of 117. The product is taken in qint64 so that it can't overflow int. With no rows the last
// number would fall below the first, so showState() calls this only for a page that has rows.
QString courierHistoryRangeText(int pageIndex, int pageSize, qsizetype rows, qint64 total) {
    const QString first = QString::number(qint64(pageIndex) * pageSize + 1);
    const QString last = QString::number(qint64(pageIndex) * pageSize + rows);
    const QString all = QString::number(total);
    return trText(u"عرض "_s + first + u"–"_s + last + u" من "_s + all, u"Showing "_s + first + u"–"_s + last + u" of "_s + all);
}

CourierHistoryTab::CourierHistoryTab(MakeRow makeRow, BindRow bindRow, QWidget* parent)
    : ConsumerView(parent), alive_(std::make_shared<bool>(true)) {
    setObjectName(u"courier-history-tab"_s);
    state_ = new RebuiltRegion;
    range_ = courierText(u"courier-history-range"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
    });
    // The arrows start without an icon; showState() supplies it and replaces the press handler on
    // each redraw of a page.
    previous_ = withKey(new AppIconButton(QIcon(), QString(), [this] { goPrevious(); }), u"courier-history-previous"_s);
    bindToolTip(previous_, u"السابق"_s, u"Previous"_s);
    next_ = withKey(new AppIconButton(QIcon(), QString(), [this] { goNext(); }), u"courier-history-next"_s);
    bindToolTip(next_, u"التالي"_s, u"Next"_s);
    busy_ = withKey(new ProgressSpinner(16, 2, AppPalette::blue600), u"courier-history-busy"_s);
    list_ = withKey(new LazyList, u"courier-history-rows"_s);
    list_->setSpacing(AppSpace::s12);
    list_->setModel(&rows_);
    // The row is looked up in rows_ at the moment of binding, so a reused row widget gets the
    // shipment now at that index.
    list_->setRowFunctions(std::move(makeRow), [this, bindRow = std::move(bindRow)](QWidget* row, int index) {
        bindRow(row, rows_.at(index));
    });
    body_ = new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth);
    body_->setContentPadding(QMargins(AppSpace::s12, 0, AppSpace::s12, AppSpace::s12));
    data_ = withKey(
        Column{Row{Flex{1, range_}, previous_, busy_, next_}.spacing(AppSpace::s6).padding(AppSpace::s12, AppSpace::s8),
               Flex{1, body_}}
            .build(),
        u"courier-history-list"_s);
    // Both areas claim the full space, which works because showState() keeps exactly one of them
    // visible.
    Column{Flex{1, state_}, Flex{1, data_}}.attachTo(this);
    auto* refreshKey = new QShortcut(QKeySequence::Refresh, this);
    // The key acts only while the focus is in this tab or one of its children, so it leaves the
    // rest of the window alone.
    refreshKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshKey, &QShortcut::activated, this, [this] { refresh(); });
    listen(todayRefreshProvider, [this](const int&, const int&) {
        if (pageIndex_ == 0 && !loading_) reload(0);
    });
    // loading_ starts out true, so this first call shows the spinner and the listener above
    // ignores the counter until the first read has ended. It needs all the widgets built above.
    showState();
    QTimer::singleShot(0, this, [this] { reload(0); });
}

CourierHistoryTab::~CourierHistoryTab() { *alive_ = false; }

void CourierHistoryTab::refresh() { reload(); }

bool CourierHistoryTab::canGoNext() const { return page_ && page_->hasMore && !loading_; }
bool CourierHistoryTab::canGoPrevious() const { return pageIndex_ >= 1 && !loading_; }

void CourierHistoryTab::goNext() {
    if (canGoNext()) reload(pageIndex_ + 1);
}

void CourierHistoryTab::goPrevious() {
    if (canGoPrevious()) reload(pageIndex_ - 1);
}

// Without a target the current page is read again. pageIndex_ moves only when an answer arrives,
// so a failed read leaves the old page, its index and its cursor in place.
void CourierHistoryTab::reload(std::optional<int> target) {
    const int index = target.value_or(pageIndex_);
    const quint64 request = ++requests_;
    std::optional<ShipmentPageCursor> cursor;
    // Page 0 needs no cursor. A page visited before uses its stored one; the page after the
    // furthest visited takes nextCursor from the page on screen. From page 0, index 1 is not below
    // the initial size of 1, so nextCursor is used.
    if (index >= 1) {
        if (index < cursors_.size()) {
            cursor = cursors_[index];
        } else if (page_) {
            cursor = page_->nextCursor;
        }
        if (!cursor) return;
    }
    loading_ = true;
    error_ = nullptr;
    showState();
    const auto repository = read(shipmentRepositoryProvider);
    const std::shared_ptr<bool> alive = alive_;
    // The lambda captures nothing and takes everything as parameters: those are copied into the
    // coroutine frame, while captures would be gone with the temporary lambda once the coroutine
    // suspends.
    launch([](CourierHistoryTab* tab, std::shared_ptr<bool> alive, std::shared_ptr<const ShipmentRepository> repository,
              std::optional<ShipmentPageCursor> cursor, int index, quint64 request) -> QCoro::Task<> {
        std::optional<ShipmentPage> page;
        std::exception_ptr failure;
        try {
            page = co_await repository->fetchShipmentPage(courierHistoryQuery(), cursor);
        } catch (...) {
            failure = std::current_exception();
        }
        // The flag has to be tested first, because tab may already be destroyed after the wait. An
        // outdated answer also leaves loading_ set, since the newer request clears it.
        if (!*alive || tab->requests_ != request) co_return;  // gone, or a newer request came
        if (page) {
            // Appended only on the first successful visit. As index is at most one past the
            // current page, each cursor lands in the slot of its own page.
            if (index >= tab->cursors_.size()) tab->cursors_.append(cursor);
            tab->page_ = std::move(page);
            tab->pageIndex_ = index;
        } else {
            tab->error_ = failure;
        }
        tab->loading_ = false;
        tab->showState();
    }(this, alive, repository, cursor, index, request), "Reading the courier's history");
}

void CourierHistoryTab::showState() {
    const bool rows = page_ && !page_->rows.isEmpty();
    data_->setVisible(rows);
    state_->setVisible(!rows);
    // The spinner and the error notice appear only while no page has been read yet; later reads
    // keep the page visible and show the small busy spinner instead.
    if (!page_ && loading_)
        return state_->setContent(
            withKey(Center{new ProgressSpinner(32, 3, AppPalette::blue600)}.build(), u"courier-history-loading"_s));
    if (!page_ && error_)
        return state_->setContent(withKey(centredLine(u"courier-history-error-text"_s, friendlyErrorMessage(error_)),
                                          u"courier-history-error"_s));
    if (!page_ || page_->rows.isEmpty())
        return state_->setContent(withKey(
            centredLine(u"courier-history-empty-text"_s, trText(u"مفيش حاجة هنا لسه"_s, u"No records to display"_s)),
            u"courier-history-empty"_s));

    state_->clear();
    range_->setText(
        courierHistoryRangeText(pageIndex_, courierHistoryQuery().clampedPageSize(), page_->rows.size(), page_->total));
    // The arrows point along the reading direction, so they follow the interface language.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    previous_->setIcon(
        materialIcon(rightToLeft ? u"chevron_right"_s : u"chevron_left"_s, [] { return AppColors::textOn(); }));
    next_->setIcon(
        materialIcon(rightToLeft ? u"chevron_left"_s : u"chevron_right"_s, [] { return AppColors::textOn(); }));
    // A null handler is set while a move isn't possible, by the same checks that goPrevious() and
    // goNext() make themselves.
    previous_->setOnPressed(canGoPrevious() ? std::function<void()>([this] { goPrevious(); }) : nullptr);
    next_->setOnPressed(canGoNext() ? std::function<void()>([this] { goNext(); }) : nullptr);
    busy_->setVisible(loading_);
    // Unchanged rows are not set again, so a reload that brings the same data leaves the list
    // alone.
    if (rows_.items() != page_->rows) rows_.setItems(page_->rows);
    // Another page starts at its top; the same page read again stays where the courier left it.
    if (std::exchange(shownIndex_, pageIndex_) != pageIndex_) body_->verticalScrollBar()->setValue(0);
}

}  // namespace tarvo
