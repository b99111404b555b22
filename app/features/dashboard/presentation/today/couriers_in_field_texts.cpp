/*
 * Composes the card's short texts from counts and times, choosing English or Arabic by a flag. The
 * functions keep no state, and the current time is passed in, so the same arguments give the same
 * text.
 */
#include "features/dashboard/presentation/today/couriers_in_field_texts.h"

namespace tarvo {

QString fieldCouriersSummary(qint64 delivered, qint64 stillOut, bool isEn) {
    if (isEn) return u"Delivered %1 · %2 still out"_s.arg(delivered).arg(stillOut);
    return u"سلموا %1 · لسه معاهم %2"_s.arg(delivered).arg(stillOut);
}

// The 30 minutes are fixed wording, so the caller must count silent couriers by that same limit.
QString silentCouriersWarning(qint64 silent, bool isEn) {
    if (isEn) return u"%1 courier(s) with shipments sent no location update for over 30 minutes."_s.arg(silent);
    return u"%1 مندوب معاه شحنات ومبعتش مكانه من أكتر من 30 دقيقة."_s.arg(silent);
}

QString courierFreshness(const std::optional<QDateTime>& lastSeen, const QDateTime& now, bool isEn) {
    if (!lastSeen) return isEn ? u"No location yet"_s : u"مفيش موقع لسه"_s;
    const qint64 elapsedMs = lastSeen->msecsTo(now);
    // Division drops the remainder: 59,999 ms is still live, 60,000 ms is 1m and 3,600,000 ms is
    // 1h. Hours are not turned into days, so 25 hours reads 25h. A time later than `now` gives a
    // negative value and also counts as live.
    const qint64 minutes = elapsedMs / 60'000;
    if (minutes < 1) return isEn ? u"Live now"_s : u"متصل دلوقتي"_s;
    if (minutes < 60) return isEn ? u"Seen %1m ago"_s.arg(minutes) : u"آخر ظهور من %1 د"_s.arg(minutes);
    const qint64 hours = elapsedMs / 3'600'000;
    return isEn ? u"Seen %1h ago"_s.arg(hours) : u"آخر ظهور من %1 س"_s.arg(hours);
}

QString courierDeliveredOf(qint64 delivered, qint64 total, bool isEn) {
    if (isEn) return u"Delivered %1 of %2"_s.arg(delivered).arg(total);
    return u"سلم %1 من %2"_s.arg(delivered).arg(total);
}

QString fieldCouriersButton(qsizetype couriers, int rowLimit, bool isEn) {
    // A list exactly as long as the limit fits completely, so "All couriers" starts at one more.
    if (couriers <= rowLimit) return isEn ? u"Open dispatch desk"_s : u"فتح مكتب التوزيع"_s;
    return isEn ? u"All couriers (%1)"_s.arg(couriers) : u"عرض كل المناديب (%1)"_s.arg(couriers);
}

}  // namespace tarvo
