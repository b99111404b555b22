/*
 * Builds the short time and the counted noun that the sack texts embed. The language is looked up
 * on each call, so text already on screen has to be built again after a switch.
 */
#include "features/sacks/presentation/sack_format.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"

namespace tarvo {

QString sackWhen(const std::optional<QDateTime>& time) {
    if (!time || !time->isValid()) return {};
    const int hour = time->time().hour();
    // Hours 0 and 12 both leave remainder 0 and must read 12: 00:05 gives 12:05 AM, 13:30 gives
    // 1:30 PM.
    const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
    const bool morning = hour < 12;
    const QString marker = morning ? trText(u"ص"_s, u"AM"_s) : trText(u"م"_s, u"PM"_s);
    return u"%1/%2 %3:%4 %5"_s.arg(time->date().day())
        .arg(time->date().month())
        .arg(clockHour)
        .arg(time->time().minute(), 2, 10, QChar(u'0'))
        .arg(marker);
}

QString sackCount(qint64 count) {
    const QString number = QString::number(count);
    if (AppLocaleRegistry::isEn()) return count == 1 ? u"1 sack"_s : number + u" sacks"_s;
    if (count == 1) return u"شكارة واحدة"_s;
    if (count == 2) return u"شكارتين"_s;
    if (count >= 3 && count <= 10) return number + u" شكاير"_s;
    return number + u" شكارة"_s;
}

}  // namespace tarvo
