/*
 * Turns the seconds between two times into a short English or Arabic phrase, trying minutes, hours
 * and days in turn and ending with a plain date. Division drops the remainder: 7,500 seconds are
 * 125 minutes, too many for that step, and so become 2 hours.
 */
#include "features/notifications/presentation/widgets/notification_time_ago.h"

namespace tarvo {

namespace {

struct ArabicUnit {
    QString one, two, few, many;
};

QString arabicCount(qint64 n, const ArabicUnit& unit) {
    if (n == 1) return u"منذ "_s + unit.one;
    if (n == 2) return u"منذ "_s + unit.two;
    // So 3 to 10 take the few form and 11 upwards the many form.
    return u"منذ "_s + QString::number(n) + u' ' + (n <= 10 ? unit.few : unit.many);
}

}  // namespace

QString notificationTimeAgo(const QDateTime& time, bool english, const QDateTime& now) {
    const qint64 seconds = time.secsTo(now);
    if (seconds < 60) return english ? u"Just now"_s : u"الآن"_s;
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return english ? QString::number(minutes) + u" min ago"_s
                       : arabicCount(minutes, {u"دقيقة"_s, u"دقيقتين"_s, u"دقائق"_s, u"دقيقة"_s});
    const qint64 hours = seconds / 3600;
    if (hours < 24)
        return english ? QString::number(hours) + u" h ago"_s
                       : arabicCount(hours, {u"ساعة"_s, u"ساعتين"_s, u"ساعات"_s, u"ساعة"_s});
    const qint64 days = seconds / 86400;
    // Days are spans of 24 hours, not calendar days: this covers 24 to just under 48 hours.
    if (days == 1) return english ? u"Yesterday"_s : u"أمس"_s;
    if (days < 7)
        return english ? QString::number(days) + u" days ago"_s
                       : arabicCount(days, {u"يوم"_s, u"يومين"_s, u"أيام"_s, u"يوما"_s});
    return time.toString(u"yyyy/MM/dd"_s);
}

}  // namespace tarvo
