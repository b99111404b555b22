/*
 * Shows the warehouse's shipments one bucket at a time, with shortcuts to other pages around the
 * list. A press on a bucket chip goes through showBucket, which stores bucket_ and calls
 * watchQueue; that builds a new AsyncValueView on the bucket's queue and puts it into list_. The
 * counts on the chips arrive separately, from operationsTodayProvider into counts_, and
 * retranslateUi joins them with the chip texts. The chips and list_ must therefore exist before
 * the constructor starts watching.
 */
#include "features/operations/presentation/warehouse/custody_queues_view.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/operations/presentation/providers/warehouse_queue_provider.h"
#include "features/operations/presentation/warehouse/warehouse_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace tarvo {

namespace {

// This number indexes both bucketChips_ and counts_. The chips are appended in the order of
// warehouseBuckets, so that order must match the enum values counted from 0, or texts and check
// marks would land on the wrong chip.
int bucketIndex(WarehouseBucket bucket) { return static_cast<int>(bucket); }

ThemedText* custodyText(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* label = new ThemedText(key, std::move(style));
    label->setText(text);
    return label;
}

// A chevron pointing toward the end of the reading direction.
QLabel* readingEndChevron(int size) {
    auto* chevron = new QLabel;
    // The direction is read once, when the chevron is made; one that is already on screen does not
    // turn round by itself.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    chevron->setPixmap(materialIcon(rightToLeft ? u"chevron_left"_s : u"chevron_right"_s, [] {
                           return AppColors::textSubOn();
                       }).pixmap(size, size));
    return chevron;
}

}  // namespace

// Without an initial bucket the view opens on awaiting.
CustodyQueuesView::CustodyQueuesView(std::optional<WarehouseBucket> initialBucket, Clock now, QWidget* parent)
    : ConsumerView(parent), bucket_(initialBucket.value_or(WarehouseBucket::awaiting)), now_(std::move(now)) {
    setObjectName(u"custody-queues"_s);

    std::vector<LayoutItem> aging;
    const QList<WarehouseAgingShortcut>& shortcuts = warehouseAgingShortcuts();
    for (int i = 0; i < shortcuts.size(); ++i) {
        const WarehouseAgingShortcut& shortcut = shortcuts[i];
        auto* chip = bindText(withKey(new QPushButton, u"warehouse-aging-%1"_s.arg(i)), shortcut.arabic, shortcut.english);
        chip->setIcon(materialIcon(u"schedule"_s, [] { return AppColors::textSubOn(); }));
        // The target is worked out at the press, with the clock read at that moment, so a view
        // left open for hours does not use the time it was built. Only the index is captured, and
        // the shortcut is looked up again.
        connect(chip, &QPushButton::clicked, this, [this, i] { open(warehouseAgingShortcuts()[i].target(now_())); });
        aging.emplace_back(chip);
    }

    auto* group = new QButtonGroup(this);
    // Checking one chip unchecks the others, so no code here has to clear the old one.
    group->setExclusive(true);
    std::vector<LayoutItem> chips;
    for (WarehouseBucket bucket : warehouseBuckets) {
        auto* chip = withKey(new QPushButton, u"warehouse-bucket-%1"_s.arg(bucketIndex(bucket)));
        chip->setCheckable(true);
        chip->setChecked(bucket == bucket_);
        group->addButton(chip);
        // clicked comes from a press and not from setChecked, so checking a chip in code does not
        // call showBucket again.
        connect(chip, &QPushButton::clicked, this, [this, bucket] { showBucket(bucket); });
        bucketChips_ << chip;
        chips.emplace_back(chip);
    }

    list_ = new RebuiltRegion;
    auto* card = withKey(new AppSectionCard(list_), u"warehouse-queue-card"_s);

    auto* returns = withKey(new CardFrame, u"warehouse-courier-returns"_s);
    auto* returnsIcon = new QLabel;
    returnsIcon->setPixmap(materialIcon(u"assignment_return"_s, [] { return AppPalette::red500; }).pixmap(28, 28));
    auto* returnsTitle = new ThemedText(u"warehouse-courier-returns-title"_s, [] { return AppType::cardTitle(); });
    auto* returnsLine = new ThemedText(u"warehouse-courier-returns-line"_s, [] { return AppType::secondary(); }, 2);
    bindText(returnsTitle, &ThemedText::setText, u"استلام مرتجع من مندوب"_s, u"Receive returns from a courier"_s);
    bindText(returnsLine, &ThemedText::setText, u"استلم المرتجع من شيت المندوب، افحصه، وبعدين رجعه للتاجر"_s,
             u"Receive returns from the courier's runsheet, check them, then send them back to the merchant"_s);
    Row{returnsIcon, Flex{1, Column{returnsTitle, returnsLine}.spacing(AppSpace::s2)}, readingEndChevron(20)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16, AppSpace::s12)
        .attachTo(returns);
    // The whole card reacts to a press, not only its chevron.
    tapToOpen(returns, [this] { open(courierReturnsRoute()); });

    Column{Key{u"warehouse-aging"_s, Wrap{std::move(aging)}.spacing(AppSpace::s8)},
           Key{u"warehouse-buckets"_s, Wrap{std::move(chips)}.spacing(AppSpace::s8)}, card, returns, Stretch{}}
        .spacing(AppSpace::s16)
        .attachTo(this);

    // The callback reaches bucketChips_ through retranslateUi, which is why the watch starts only
    // after the chips are built.
    watch(operationsTodayProvider, [this](const AsyncValue<OperationsToday>& today) {
        // While there is no value, as during the first load, the counts come from a default
        // OperationsToday, so the chips still get a text.
        const OperationsToday figures = today.hasValue() ? today.value() : OperationsToday();
        for (WarehouseBucket bucket : warehouseBuckets) counts_[bucketIndex(bucket)] = warehouseBucketCount(bucket, figures);
        retranslateUi();
    });
    watchQueue();
    // Gives the chips their texts without depending on when the watch first calls back.
    retranslateUi();
}

void CustodyQueuesView::retranslateUi() {
    for (WarehouseBucket bucket : warehouseBuckets)
        bucketChips_[bucketIndex(bucket)]->setText(bucketChipText(bucket, counts_[bucketIndex(bucket)]));
}

void CustodyQueuesView::showBucket(WarehouseBucket bucket) {
    // A pressed chip is already checked; this keeps the chips in step when the bucket is changed
    // from code.
    bucketChips_[bucketIndex(bucket)]->setChecked(true);
    // Pressing the current bucket again stops here, so its list is not rebuilt.
    if (bucket == bucket_) return;
    bucket_ = bucket;
    watchQueue();
}

// A queue of its own per bucket: switching back shows the page its queue holds.
void CustodyQueuesView::watchQueue() {
    const auto queue = warehouseQueueProvider(warehouseBucketQuery(bucket_));
    // showPage holds this region by pointer, so each AsyncValueView gets a region of its own and a
    // late page of one bucket cannot be drawn into the list of another.
    auto* rows = new RebuiltRegion;
    const auto showPage = [this, rows](const ShipmentPage& page) {
        std::vector<LayoutItem> items;
        items.emplace_back(queueHeader(page.total));
        items.emplace_back(new ThemeDivider);
        for (const Shipment& shipment : page.rows) items.emplace_back(shipmentRow(shipment));
        if (page.hasMore) {
            // The press reads bucket_ again instead of capturing the queue. It is still the bucket
            // of this list, because showBucket replaces the list as soon as it changes bucket_.
            auto* more = withKey(new AppButton(
                                     {}, [this] { read(warehouseQueueProvider(warehouseBucketQuery(bucket_)).notifier()).nextPage(); },
                                     AppButtonVariant::tertiary),
                                 u"warehouse-queue-more"_s);
            // The button is made with an empty label; its text comes from this binding, which
            // covers both languages.
            bindText(more, u"تحميل المزيد"_s, u"Load More"_s);
            items.emplace_back(Align{Qt::AlignHCenter, more});
        }
        // The header, the rows and the button are replaced together on each call, so the total and
        // the presence of the button match the rows shown.
        rows->setContent(withKey(Column{std::move(items)}.spacing(AppSpace::s4).build(), u"warehouse-queue-rows"_s));
    };
    // The provider's state is a WarehouseQueueState, while showPage and isEmpty take a
    // ShipmentPage; pagedListValue makes the step between them. Setting the new view as the
    // content of list_ puts it in the place of the previous bucket's view.
    list_->setContent(new AsyncValueView(
        queue, &pagedListValue<WarehouseQueueState>, rows,
        {.show = showPage,
         .isEmpty = [](const ShipmentPage& page) { return page.rows.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش شحنات هنا"_s, u"No shipments here"_s),
                   .icon = materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })},
         .errorPrefix = bilingual(u"القايمة ماتحملتش: "_s, u"The list did not load: "_s)},
        nullptr, container()));
}

// Only two buckets get a button for their next step: processing leads to the dispatch desk, and
// returnsAwaitingMerchant to the returns page. For the others the header is just the total. It
// reads bucket_ when it is built, so it must be called for the bucket being shown.
QWidget* CustodyQueuesView::queueHeader(qint64 total) {
    std::vector<LayoutItem> items;
    items.emplace_back(Flex{1, custodyText(u"warehouse-queue-total"_s, queueTotalText(total), [] { return AppType::cardTitle(); })});
    if (bucket_ == WarehouseBucket::processing) {
        auto* dispatch = withKey(new AppButton({}, [this] { open(dispatchDeskRoute(u"processing"_s)); },
                                               AppButtonVariant::secondary),
                                 u"warehouse-queue-dispatch"_s);
        bindText(dispatch, u"وزعها على المناديب"_s, u"Dispatch to couriers"_s);
        items.emplace_back(dispatch);
    } else if (bucket_ == WarehouseBucket::returnsAwaitingMerchant) {
        auto* back = withKey(new AppButton({}, [this] { open(returnsManagementRoute()); }, AppButtonVariant::secondary),
                             u"warehouse-queue-return"_s);
        bindText(back, u"رجعها للتاجر"_s, u"Return to merchant"_s);
        items.emplace_back(back);
    }
    return Row{std::move(items)}.spacing(AppSpace::s12).build();
}

QWidget* CustodyQueuesView::shipmentRow(const Shipment& shipment) {
    // The shipment's id makes each row's key distinct. The title and details inside use the same
    // keys in every row, so look for them within their row.
    auto* row = withKey(new QWidget, u"warehouse-queue-row-"_s + shipment.id);
    auto* title = custodyText(u"warehouse-queue-row-title"_s, queueRowTitle(shipment), [] { return AppType::body(); });
    auto* details = custodyText(u"warehouse-queue-row-details"_s, queueRowDetails(shipment), [] { return AppType::caption(); });
    Row{Flex{1, Column{title, details}.spacing(AppSpace::s2)}, readingEndChevron(18)}.padding(AppSpace::s4, AppSpace::s6).attachTo(row);
    // The id is copied because the shipment is only a reference into the page, which may be gone
    // by the time of the press.
    tapToOpen(row, [this, id = shipment.id] { open(shipmentDetailsRoute(id)); });
    return row;
}

// The aging shortcuts, the returns card, the header buttons and the rows all leave the view
// through this one call.
void CustodyQueuesView::open(const QString& location) { read(routerProvider)->push(location); }

}  // namespace tarvo
