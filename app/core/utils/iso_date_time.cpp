#include "core/utils/iso_date_time.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed.toLocalTime();
}

QString localIsoDateTime(const QDateTime& value) {
    return value.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

}  // namespace tarvo
