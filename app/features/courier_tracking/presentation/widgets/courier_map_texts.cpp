/*
 * Words the values of the live map in the current language: status, time since last seen, speed
 * and accuracy. Each call picks the language anew, so a text already shown must be asked for again
 * after a language change. The functions share no state, and the current moment is handed in by
 * the caller.
 */
#include "features/courier_tracking/presentation/widgets/courier_map_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/courier_tracking/presentation/widgets/courier_map_rules.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <cmath>

namespace tarvo {

// Also compared with the region filter in matchesCourierMapFilters, so it is more than a caption.
QString unspecifiedRegionText() { return trText(u"غير محدد"_s, u"Unspecified"_s); }

QString courierStatusShortLabel(CourierMapStatus status) {
    switch (status) {
    case CourierMapStatus::online:
        return trText(u"أونلاين"_s, u"Online"_s);
    case CourierMapStatus::stale:
        return trText(u"متأخر"_s, u"Stale"_s);
    case CourierMapStatus::offline:
        break;
    }
    return trText(u"أوفلاين"_s, u"Offline"_s);
}

QString courierStatusLongLabel(CourierMapStatus status) {
    switch (status) {
    case CourierMapStatus::online:
        return trText(u"أونلاين ويتحدث مباشر"_s, u"Online — Live Updates"_s);
    case CourierMapStatus::stale:
        return trText(u"أونلاين لكن آخر موقع متأخر"_s, u"Online — Location Update Delayed"_s);
    case CourierMapStatus::offline:
        break;
    }
    return trText(u"أوفلاين"_s, u"Offline"_s);
}

QString courierLastSeenText(LiveMoment lastSeen, LiveMoment now, LastSeenForm form) {
    const auto elapsed = now - lastSeen;
    // The casts cut off the remainder, so 119 minutes reads "1h ago". A last position later than
    // now gives a negative count and passes the first test as "Just now".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    if (seconds < 45) return trText(u"الآن"_s, u"Just now"_s);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(elapsed).count();
    if (minutes < 60)
        return trText(u"منذ %1 دقيقة"_s.arg(minutes), u"%1m ago"_s.arg(minutes));
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(elapsed).count();
    if (hours < 24) return trText(u"منذ %1 ساعة"_s.arg(hours), u"%1h ago"_s.arg(hours));
    // Qt counts from the Unix epoch in milliseconds, so the moment is converted before it is shown
    // in the device's time zone.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(lastSeen.time_since_epoch()).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(millis).toLocalTime();
    const QDate date = local.date();
    QString text = u"%1/%2/%3"_s.arg(date.day()).arg(date.month()).arg(date.year());
    // Only the minute is padded: five past nine is "9:05".
    if (form == LastSeenForm::sheet)
        text += u" %1:%2"_s.arg(local.time().hour()).arg(local.time().minute(), 2, 10, QChar(u'0'));
    return text;
}

QString courierSpeedText(const std::optional<double>& metresPerSecond) {
    if (!metresPerSecond) return u"-"_s;
    // 3.6 turns metres per second into km/h: 10 gives "36 km/h". A reading of zero shows "0 km/h",
    // not the dash.
    return QString::number(std::lround(*metresPerSecond * 3.6)) + trText(u" كم/س"_s, u" km/h"_s);
}

QString courierAccuracyText(const std::optional<double>& metres) {
    if (!metres) return u"-"_s;
    // Rounded to whole metres: 12.4 gives "12 m".
    return QString::number(std::lround(*metres)) + trText(u" متر"_s, u" m"_s);
}

}  // namespace tarvo
