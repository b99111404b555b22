#include "features/public_site/presentation/widgets/shipping_weight.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace tarvo {

std::optional<double> parseShippingWeight(const QString& text) {
    QString plain = normalizeLocalizedDigits(text.trimmed());
    plain.replace(u',', u'.').replace(QChar(0x066B), u'.');
    // Digits with at most one decimal mark; the exponent and sign forms the number reader knows are no
    // weight a visitor types.
    static const QRegularExpression decimal(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    if (!decimal.match(plain).hasMatch()) return std::nullopt;
    return parseFiniteDouble(plain);
}

bool isPricedShippingWeight(double weight) { return weight >= 0.1 && weight <= 100; }

}  // namespace tarvo
