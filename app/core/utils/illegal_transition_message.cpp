/*
 * Finds the two status names in a backend sentence, turns each into its label for the current
 * language and puts both labels into a sentence of that language.
 */
#include "core/utils/illegal_transition_message.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace tarvo {

std::optional<QString> illegalTransitionMessage(const QString& text) {
    // The pattern is not anchored, so the transition is found inside a longer message too, and
    // spaces around the arrow are optional.
    static const QRegularExpression transition(
        u"Illegal shipment status transition\\s+([A-Za-z_]+)\\s*->\\s*([A-Za-z_]+)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = transition.match(text);
    if (!match.hasMatch()) return std::nullopt;

    const bool isEn = AppLocaleRegistry::isEn();
    const QString from = ShipmentStatusLabel::forDbValue(match.captured(1), isEn);
    const QString to = ShipmentStatusLabel::forDbValue(match.captured(2), isEn);
    if (isEn) return u"Cannot transition shipment status from \"%1\" to \"%2\"."_s.arg(from, to);
    return u"مينفعش الشحنة تتنقل من \"%1\" لـ \"%2\"."_s.arg(from, to);
}

}  // namespace tarvo
