/*
 * Normalises a backend time text so that the shared ISO parser reads a zoneless one as UTC.
 */
#include "features/notifications/data/models/notification_time.h"

#include "core/utils/iso_date_time.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

std::optional<QDateTime> parseNotificationTime(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    QString text = value.get<QString>().trimmed();
    if (text.isEmpty()) return std::nullopt;
    static const QRegularExpression zone(u"(Z|[+-]\\d{2}(:?\\d{2})?)$"_s);
    // Only zoneless text is rewritten: "2024-05-01 10:00:00" becomes "2024-05-01T10:00:00Z", while
    // "2024-05-01T10:00:00+03:00" goes to the parser as it is.
    if (!zone.match(text).hasMatch()) {
        const qsizetype blank = text.indexOf(u' ');
        if (blank >= 0) text[blank] = u'T';
        text += u'Z';
    }
    return parseIsoDateTime(text);
}

}  // namespace tarvo
