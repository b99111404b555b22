/*
 * Formats a weight with up to 12 significant digits, followed by its unit.
 */
#include "features/shipment_management/presentation/inquiry/shipment_weight_text.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QString>

namespace tarvo {

QString shipmentWeightText(double weight) {
    QString number = QString::number(weight, 'g', 12);
    // 2 prints as "2" and becomes "2.0"; 1.25 and exponent forms such as "1e+15" stay unchanged.
    if (!number.contains(u'.') && !number.contains(u'e')) number += u".0"_s;
    return number + u' ' + trText(u"كجم"_s, u"kg"_s);
}

}  // namespace tarvo
