/*
 * Turns the overview tab's data into values ready to display: the manager card's rows and the face
 * of one counter card. Each counterFace overload ends in faceOf, which picks number, refusal text
 * or dash from the metric's outcome; couriers and staff go through splitFace first, which adds the
 * two-part footnote. Nothing here keeps state or touches a widget.
 */
#include "features/branches/presentation/workspace/branch_overview_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_manager_parity.h"

namespace tarvo {

namespace {

// Tests success first, then refusal, and treats what is left as a failure. Callers name T
// themselves, because it can't be deduced from a lambda passed as a std::function.
template <typename T>
CounterFace faceOf(const MetricResult<T>& metric, const std::function<QString(const T&)>& value,
                   const std::function<QString(const T&)>& footnote, const QString& fallback) {
    // Both callbacks run only here, so they can rely on a real value.
    if (const auto* success = std::get_if<MetricSuccess<T>>(&metric))
        return {value(success->value), CounterFace::Badge::none, footnote(success->value)};
    if (std::holds_alternative<MetricPermissionDenied>(metric))
        return {trText(u"غير متاح"_s, u"Not available"_s), CounterFace::Badge::restricted, fallback};
    // An outcome added to MetricResult later would land here and show as failed without a compile
    // error.
    return {u"—"_s, CounterFace::Badge::failed, fallback};
}

// Stats needs total, primary and helper. With total 5, primary 3, helper 2 and the words " home ·
// " and " helpers", the value is "5" and the footnote "3 home · 2 helpers". The total is shown as
// given, not summed from the parts.
template <typename Stats>
CounterFace splitFace(const MetricResult<Stats>& metric, const QString& primaryWord, const QString& helperWord,
                      const QString& fallback) {
    return faceOf<Stats>(
        metric, [](const Stats& stats) { return QString::number(stats.total); },
        [&](const Stats& stats) {
            // The words bring their own spaces and separator, so none are added here.
            return QString::number(stats.primary) + primaryWord + QString::number(stats.helper) + helperWord;
        },
        fallback);
}

}  // namespace

// Without parity, an assigned branch reads "Officially assigned", "Assigned", "Not recorded"; an
// unassigned one reads vacant twice and then a dash.
OverviewManagerRows overviewManagerRows(const std::optional<BranchManagerParity>& parity, bool assigned) {
    OverviewManagerRows rows;
    rows.vacant = !assigned;
    rows.state = assigned ? trText(u"مسند رسميا"_s, u"Officially assigned"_s)
                          : trText(u"شاغر (بدون مدير رسمي)"_s, u"Vacant (no official manager)"_s);
    // A parity record wins over the assigned flag, and its status is shown as it comes.
    rows.parity = parity     ? parity->parityStatus
                  : assigned ? trText(u"مسند"_s, u"Assigned"_s)
                             : trText(u"شاغر"_s, u"Vacant"_s);
    // The membership flag is tested before assigned, so a recorded membership shows even on a
    // vacant branch.
    if (parity && parity->hasManagerMembership)
        rows.membership = trText(u"عضوية مدير نشطة"_s, u"Active manager membership"_s);
    else
        rows.membership = assigned ? trText(u"غير مسجلة"_s, u"Not recorded"_s) : u"—"_s;
    return rows;
}

CounterFace counterFace(const MetricResult<qint64>& metric, const QString& footnote) {
    // The footnote is the same for every outcome. Capturing it by reference works because faceOf
    // calls the lambda before it returns.
    return faceOf<qint64>(
        metric, [](const qint64& count) { return QString::number(count); },
        [&footnote](const qint64&) { return footnote; }, footnote);
}

CounterFace counterFace(const MetricResult<CourierStats>& metric) {
    return splitFace(metric, trText(u" أساسي · "_s, u" home · "_s), trText(u" مساعد"_s, u" helpers"_s),
                     trText(u"عضويات مناديب فعالة بالفرع"_s, u"Active courier memberships at the branch"_s));
}

CounterFace counterFace(const MetricResult<StaffStats>& metric) {
    return splitFace(metric, trText(u" مشغل · "_s, u" operators · "_s), trText(u" إسناد"_s, u" assignments"_s),
                     trText(u"طاقم العمليات المحلي بالفرع"_s, u"The branch's local operations staff"_s));
}

}  // namespace tarvo
