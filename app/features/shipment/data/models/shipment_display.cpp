/*
 * Works out the texts shown for a shipment when its stored fields may be missing or blank. Names
 * are trimmed first, so a field of spaces counts as absent and falls through to the next choice.
 */
#include "features/shipment/data/models/shipment.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

QString Shipment::courierDisplayName() const {
    const QString name = courierName.value_or(QString()).trimmed();
    if (!name.isEmpty()) return name;
    // No id means nobody is assigned; an id without a name gets the other text.
    if (!courierId) return trText(u"من غير مندوب"_s, u"Unassigned"_s);
    return trText(u"اسم المندوب مش ظاهر"_s, u"Courier name not available"_s);
}

QString Shipment::merchantDisplayName() const {
    const QString store = merchantStoreName.value_or(QString()).trimmed();
    if (!store.isEmpty()) return store;
    const QString name = merchantName.value_or(QString()).trimmed();
    if (!name.isEmpty()) return name;
    return trText(u"تاجر بدون اسم"_s, u"Unnamed Merchant"_s);
}

std::optional<QString> Shipment::packageContents() const {
    static const QRegularExpression contentsLine(
        u"^\\s*(?:محتوى الشحنة|وصف الطرد|Contents|Content)\\s*:\\s*(.+?)\\s*$"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    // Matching line by line lets ^ and $ bound one line, and the first labelled line wins. The
    // lazy group leaves trailing spaces out: "Contents:  Shoes " gives "Shoes".
    for (const QString& line : adminNotes.value_or(QString()).split(u'\n')) {
        const QRegularExpressionMatch match = contentsLine.match(line);
        if (match.hasMatch()) return match.captured(1);
    }
    return std::nullopt;
}

bool Shipment::isExchange() const { return requestType.trimmed().toUpper() == u"PTP"; }

}  // namespace tarvo
