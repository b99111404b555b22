/*
 * Turns a courier's membership and account state into what the couriers tab shows: counters, the
 * filter and search decision, the status chip and the help period. The functions keep no state.
 * Those that depend on time take `now` from the caller, so one pass over a list can judge each
 * courier at the same moment.
 */
#include "features/branches/presentation/couriers/branch_courier_texts.h"

#include "core/theme/app_palette.h"
#include "features/branches/data/models/branch_courier_item.h"

namespace tarvo {

namespace {

constexpr quint32 darkAmber = AppPalette::amber700;

// The moment is converted to local time before its day is taken: 22:30 UTC on 1 March reads
// 2025/03/02 at UTC+2.
QString courierDay(const QDateTime& moment) { return moment.toLocalTime().date().toString(u"yyyy/MM/dd"_s); }

// Lower-cases the field alone, so the query must already have been through
// branchCourierSearchQuery. A missing field never matches.
bool courierFieldHas(const std::optional<QString>& field, const QString& query) {
    return field && field->toLower().contains(query);
}

}  // namespace

// The account test comes first, so an unusable account never raises primary or helper. One
// disabled, two primary, one helper and one usable courier who is neither give all 5, disabled 1,
// primary 2, helper 1 and active() 3.
BranchCourierCounts countBranchCouriers(const QList<BranchCourierItem>& couriers, const QDateTime& now) {
    BranchCourierCounts counts;
    counts.all = couriers.size();
    for (const BranchCourierItem& courier : couriers) {
        if (!courier.isProfileOperationallyActive())
            ++counts.disabled;
        else if (courier.isPrimaryCourier(now))
            ++counts.primary;
        else if (courier.isHelperCourier(now))
            ++counts.helper;
    }
    return counts;
}

QString branchCourierSearchQuery(const QString& typed) { return typed.trimmed().toLower(); }

bool keepsCourier(const BranchCourierItem& courier, BranchCourierFilterType filter, const QString& query,
                  const QDateTime& now) {
    switch (filter) {
    case BranchCourierFilterType::all: break;
    case BranchCourierFilterType::primary:
        if (!courier.isPrimaryCourier(now)) return false;
        break;
    case BranchCourierFilterType::helper:
        if (!courier.isHelperCourier(now)) return false;
        break;
    case BranchCourierFilterType::disabled:
        if (courier.isProfileOperationallyActive() && courier.isTemporallyActive(now)) return false;
        break;
    }
    return query.isEmpty() || courier.fullName.toLower().contains(query) || courierFieldHas(courier.phone, query) ||
           courierFieldHas(courier.courierCode, query);
}

CourierStatusChip courierStatusChip(const BranchCourierItem& courier, const QDateTime& now) {
    // The order decides: a disabled account whose membership has also ended gets the red account
    // chip, not the grey one.
    if (!courier.isProfileOperationallyActive()) return {u"حساب معطل"_s, AppPalette::red500};
    if (!courier.isTemporallyActive(now)) return {u"عضوية منتهية"_s, AppPalette::slate500};
    if (courier.isPrimaryCourier(now)) return {u"أساسي"_s, AppPalette::emerald500};
    if (courier.isHelperCourier(now)) return {u"مساعد مؤقت"_s, darkAmber};
    return {u"ثانوي"_s, AppPalette::slate500};
}

QString countedChipLabel(const QString& word, qsizetype count) {
    return word + u" ("_s + QString::number(count) + u")"_s;
}

std::optional<QString> courierHelpPeriodText(const BranchCourierItem& courier, const QDateTime& now) {
    // The end is tested here because the next line dereferences it.
    if (!courier.isHelperCourier(now) || !courier.endedAt) return std::nullopt;
    QString text = u"فترة المساعدة: من "_s + courierDay(courier.startedAt) + u" حتى "_s + courierDay(*courier.endedAt);
    if (courier.reason && !courier.reason->isEmpty()) text += u" · "_s + *courier.reason;
    return text;
}

}  // namespace tarvo
