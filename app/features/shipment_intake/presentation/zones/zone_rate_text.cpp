/*
 * Turns a typed weight into a number and a number into the text shown in the zone list and the
 * rates dialog.
 */
#include "features/shipment_intake/presentation/zones/zone_rate_text.h"

#include "core/utils/finite_number.h"

#include <cmath>

namespace tarvo {

// A comma is never a thousands mark: "1,5" and "1,500" both give 1.5.
std::optional<double> parseZoneWeight(const QString& text) {
    QString ascii;
    for (const QChar c : text.trimmed()) {
        const char16_t unit = c.unicode();
        if (unit >= u'\u0660' && unit <= u'\u0669')
            ascii.append(QChar(u'0' + (unit - u'\u0660')));
        else if (unit == u'\u066B' || unit == u',')
            ascii.append(u'.');
        else
            ascii.append(c);
    }
    return parseFiniteDouble(ascii);
}

QString zoneAmountText(double amount) {
    // 12 gives "12" and 12.5 gives "12.50".
    return amount == std::trunc(amount) ? QString::number(amount, 'f', 0) : QString::number(amount, 'f', 2);
}

}  // namespace tarvo
