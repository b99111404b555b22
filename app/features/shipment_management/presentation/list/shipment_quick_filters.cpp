/*
 * Offers ready-made filters as two wrapping rows of chips, one for groups of statuses and one for
 * the earliest creation date. The bar keeps no selection of its own: it compares the query's
 * values with each chip while it is built, and a press only reports the chip's value through a
 * callback. To show a new selection the bar has to be built again with the new query values. The
 * comparisons are free functions that work without the widget.
 */
#include "features/shipment_management/presentation/list/shipment_quick_filters.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

// The variant alone marks the selection: primary when selected, secondary otherwise.
AppButton* quickFilterChip(const QString& ar, const QString& en, bool selected, std::function<void()> onPressed,
                           const QString& key) {
    auto* chip = bindText(withKey(new AppButton(QString(), std::move(onPressed),
                                                selected ? AppButtonVariant::primary : AppButtonVariant::secondary),
                                  key),
                          ar, en);
    chip->setCompact(true);
    return chip;
}

}  // namespace

// The order here is the order on screen and also numbers the chips' keys. The empty list of the
// first group equals a query without statuses, so that chip is selected when nothing is filtered.
QList<ShipmentStatusGroup> shipmentStatusGroups() {
    using S = ShipmentStatus;
    return {
        {u"الكل"_s, u"All"_s, {}},
        {u"لسه متستلمتش"_s, u"Not received yet"_s, {S::created, S::pendingPickup}},
        {u"داخل المخزن"_s, u"In warehouse"_s, {S::inWarehouse, S::lineInWarehouse}},
        {u"مع المندوب"_s, u"With courier"_s, {S::processing, S::outForDelivery}},
        {ShipmentStatusLabel::forStatus(S::rescheduled, false),
         ShipmentStatusLabel::forStatus(S::rescheduled, true),
         {S::rescheduled}},
        {u"تم التسليم"_s, u"Delivered"_s, {S::delivered, S::partialDelivered}},
        {u"مرتجعات"_s, u"Returns"_s, {S::returned, S::returnInWarehouse, S::returnedToMerchant}},
        {u"تحتاج متابعة"_s, u"Needs follow-up"_s, {S::notReceivedFromCourier, S::lost, S::damaged}},
    };
}

// Compares as sets, so a query for delivered alone does not select the "Delivered" chip, which
// also needs partialDelivered.
bool statusGroupSelected(const QList<ShipmentStatus>& queryStatuses, const QList<ShipmentStatus>& group) {
    return QSet<ShipmentStatus>(queryStatuses.begin(), queryStatuses.end()) ==
           QSet<ShipmentStatus>(group.begin(), group.end());
}

// At 15:00 on May 10 in UTC+3, 6 days ago gives May 4 00:00 local, which is May 3 21:00 UTC.
// Counting back on the date instead of in steps of 24 hours keeps the result on the right day
// across a clock change.
QDateTime startOfDaysAgo(int days, const QDateTime& now) {
    return QDateTime(now.toLocalTime().date().addDays(-days), QTime(0, 0), Qt::LocalTime).toUTC();
}

bool dateChipSelected(const std::optional<QDateTime>& createdFrom, const std::optional<QDateTime>& chip) {
    if (!chip) return !createdFrom;
    return createdFrom && createdFrom->toUTC() == chip->toUTC();
}

ShipmentQuickFilterBar::ShipmentQuickFilterBar(const QList<ShipmentStatus>& statuses,
                                               const std::optional<QDateTime>& createdFrom,
                                               std::function<void(const QList<ShipmentStatus>&)> onStatuses,
                                               std::function<void(const std::optional<QDateTime>&)> onCreatedFrom,
                                               QWidget* parent)
    : View(parent) {
    std::vector<LayoutItem> statusChips;
    int index = 0;
    // The press handler copies the callback and the group, because both the loop's list and the
    // constructor's parameters are gone by the time a chip is pressed.
    for (const ShipmentStatusGroup& group : shipmentStatusGroups())
        statusChips.push_back(quickFilterChip(
            group.ar, group.en, statusGroupSelected(statuses, group.statuses),
            [onStatuses, group] { onStatuses(group.statuses); }, u"quick-status-"_s + QString::number(index++)));
    // Today counts as one of the days, hence 6 for the last 7 and 29 for the last 30. The bounds
    // are fixed when the bar is built; a "Today" bound kept until the next day matches none of the
    // chips built then.
    const struct {
        QString ar, en, key;
        std::optional<QDateTime> from;
    } dates[] = {{u"كل الوقت"_s, u"All time"_s, u"quick-date-all"_s, std::nullopt},
                 {u"اليوم"_s, u"Today"_s, u"quick-date-today"_s, startOfDaysAgo(0)},
                 {u"آخر 7 أيام"_s, u"Last 7 days"_s, u"quick-date-7"_s, startOfDaysAgo(6)},
                 {u"آخر 30 يوما"_s, u"Last 30 days"_s, u"quick-date-30"_s, startOfDaysAgo(29)}};
    std::vector<LayoutItem> dateChips;
    for (const auto& date : dates)
        dateChips.push_back(quickFilterChip(
            date.ar, date.en, dateChipSelected(createdFrom, date.from),
            [onCreatedFrom, from = date.from] { onCreatedFrom(from); }, date.key));
    Column{Wrap{std::move(statusChips)}.spacing(AppSpace::s8), Wrap{std::move(dateChips)}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s8)
        .attachTo(this);
}

}  // namespace tarvo
