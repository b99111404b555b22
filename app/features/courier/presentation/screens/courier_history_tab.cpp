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

#include <QtCore/QTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>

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

QString courierHistoryRangeText(int pageIndex, int pageSize, qsizetype rows, qint64 total) {
    const QString first = QString::number(qint64(pageIndex) * pageSize + 1);
    const QString last = QString::number(qint64(pageIndex) * pageSize + rows);
    const QString all = QString::number(total);
    return trText(u"عرض "_s + first + u"–"_s + last + u" من "_s + all, u"Showing "_s + first + u"–"_s + last + u" of "_s + all);
}

CourierHistoryTab::CourierHistoryTab(RowBuilder rowBuilder, QWidget* parent)
    : ConsumerView(parent), rowBuilder_(std::move(rowBuilder)), alive_(std::make_shared<bool>(true)) {
    setObjectName(u"courier-history-tab"_s);
    content_ = new RebuiltRegion;
    Column{Flex{1, content_}}.attachTo(this);
    auto* refreshKey = new QShortcut(QKeySequence::Refresh, this);
    refreshKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshKey, &QShortcut::activated, this, [this] { refresh(); });
    listen(todayRefreshProvider, [this](const int&, const int&) {
        if (pageIndex_ == 0 && !loading_) reload(0);
    });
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

void CourierHistoryTab::reload(std::optional<int> target) {
    const int index = target.value_or(pageIndex_);
    const quint64 request = ++requests_;
    std::optional<ShipmentPageCursor> cursor;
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
    launch([](CourierHistoryTab* tab, std::shared_ptr<bool> alive, std::shared_ptr<const ShipmentRepository> repository,
              std::optional<ShipmentPageCursor> cursor, int index, quint64 request) -> QCoro::Task<> {
        std::optional<ShipmentPage> page;
        std::exception_ptr failure;
        try {
            page = co_await repository->fetchShipmentPage(courierHistoryQuery(), cursor);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!*alive || tab->requests_ != request) co_return;  // gone, or a newer request came
        if (page) {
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
    if (!page_ && loading_)
        return content_->setContent(
            withKey(Center{new ProgressSpinner(32, 3, AppPalette::blue600)}.build(), u"courier-history-loading"_s));
    if (!page_ && error_)
        return content_->setContent(withKey(centredLine(u"courier-history-error-text"_s, friendlyErrorMessage(error_)),
                                            u"courier-history-error"_s));
    if (!page_ || page_->rows.isEmpty())
        return content_->setContent(withKey(centredLine(u"courier-history-empty-text"_s,
                                                        trText(u"مفيش حاجة هنا لسه"_s, u"No records to display"_s)),
                                            u"courier-history-empty"_s));

    auto* range = courierText(u"courier-history-range"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
    });
    range->setText(courierHistoryRangeText(pageIndex_, courierHistoryQuery().clampedPageSize(), page_->rows.size(),
                                           page_->total));
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    auto* previous = withKey(new AppIconButton(materialIcon(rightToLeft ? u"chevron_right"_s : u"chevron_left"_s, [] { return AppColors::textOn(); }), QString(),
                                               canGoPrevious() ? std::function<void()>([this] { goPrevious(); }) : nullptr),
                             u"courier-history-previous"_s);
    bindToolTip(previous, u"السابق"_s, u"Previous"_s);
    auto* next = withKey(new AppIconButton(materialIcon(rightToLeft ? u"chevron_left"_s : u"chevron_right"_s, [] { return AppColors::textOn(); }), QString(),
                                           canGoNext() ? std::function<void()>([this] { goNext(); }) : nullptr),
                         u"courier-history-next"_s);
    bindToolTip(next, u"التالي"_s, u"Next"_s);
    auto* busy = withKey(new ProgressSpinner(16, 2, AppPalette::blue600), u"courier-history-busy"_s);
    busy->setVisible(loading_);
    std::vector<LayoutItem> rows;
    for (const Shipment& shipment : page_->rows) rows.emplace_back(rowBuilder_(shipment));
    rows.emplace_back(Stretch{});
    auto* list = new AppPageBody(Column{std::move(rows)}.spacing(AppSpace::s12).build(), AppPageBody::fullWidth);
    list->setContentPadding(QMargins(AppSpace::s12, 0, AppSpace::s12, AppSpace::s12));
    content_->setContent(withKey(Column{Row{Flex{1, range}, previous, busy, next}.spacing(AppSpace::s6).padding(AppSpace::s12, AppSpace::s8),
                                        Flex{1, list}}
                                     .build(),
                                 u"courier-history-list"_s));
}

}  // namespace tarvo
