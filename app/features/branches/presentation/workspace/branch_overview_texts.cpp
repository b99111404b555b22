#include "features/branches/presentation/workspace/branch_overview_texts.h"

#include "features/branches/data/models/branch_manager_parity.h"

namespace tarvo {

namespace {

template <typename T>
CounterFace faceOf(const MetricResult<T>& metric, const std::function<QString(const T&)>& value,
                   const std::function<QString(const T&)>& footnote, const QString& fallback) {
    if (const auto* success = std::get_if<MetricSuccess<T>>(&metric))
        return {value(success->value), CounterFace::Badge::none, footnote(success->value)};
    if (std::holds_alternative<MetricPermissionDenied>(metric))
        return {u"غير متاح"_s, CounterFace::Badge::restricted, fallback};
    return {u"—"_s, CounterFace::Badge::failed, fallback};
}

template <typename Stats>
CounterFace splitFace(const MetricResult<Stats>& metric, const QString& primaryWord, const QString& helperWord,
                      const QString& fallback) {
    return faceOf<Stats>(
        metric, [](const Stats& stats) { return QString::number(stats.total); },
        [&](const Stats& stats) {
            return QString::number(stats.primary) + primaryWord + QString::number(stats.helper) + helperWord;
        },
        fallback);
}

}  // namespace

OverviewManagerRows overviewManagerRows(const std::optional<BranchManagerParity>& parity, bool assigned) {
    OverviewManagerRows rows;
    rows.vacant = !assigned;
    rows.state = assigned ? u"مسند رسميا"_s : u"شاغر (بدون مدير رسمي)"_s;
    rows.parity = parity ? parity->parityStatus : assigned ? u"مسند"_s : u"شاغر"_s;
    if (parity && parity->hasManagerMembership)
        rows.membership = u"عضوية مدير نشطة"_s;
    else
        rows.membership = assigned ? u"غير مسجلة"_s : u"—"_s;
    return rows;
}

CounterFace counterFace(const MetricResult<qint64>& metric, const QString& footnote) {
    return faceOf<qint64>(
        metric, [](const qint64& count) { return QString::number(count); },
        [&footnote](const qint64&) { return footnote; }, footnote);
}

CounterFace counterFace(const MetricResult<CourierStats>& metric) {
    return splitFace(metric, u" أساسي · "_s, u" مساعد"_s, u"عضويات مناديب فعالة بالفرع"_s);
}

CounterFace counterFace(const MetricResult<StaffStats>& metric) {
    return splitFace(metric, u" مشغل · "_s, u" إسناد"_s, u"طاقم العمليات المحلي بالفرع"_s);
}

}  // namespace tarvo
