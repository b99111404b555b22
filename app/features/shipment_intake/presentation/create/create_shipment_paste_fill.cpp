/*
 * Maps a parsed order to what the form can take: a zone, an amount text and note lines. The
 * functions only read their arguments; the form decides which fields to write.
 */
#include "features/shipment_intake/presentation/create/create_shipment_paste_fill.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/egypt_location_tokens.h"

#include <cmath>

namespace tarvo {

std::optional<Zone> pastedOrderZone(const ParsedOrder& order, const QList<Zone>& zones) {
    QList<Zone> byArea;
    QList<Zone> byGovernorate;
    const QString areaToken = order.area ? normalizeEgyptLocationToken(*order.area) : QString();
    for (const Zone& zone : zones) {
        if (!zone.isActive) continue;
        if (order.area && normalizeEgyptLocationToken(zone.name) == areaToken) byArea << zone;
        if (order.governorate && resolveEgyptGovernorateAr(zone.name) == order.governorate) byGovernorate << zone;
    }
    // Two zones with the area's name count as none: the governorate is tried next, and it too must
    // point to a single zone.
    if (byArea.size() == 1) return byArea.first();
    if (byGovernorate.size() == 1) return byGovernorate.first();
    return std::nullopt;
}

QString pastedAmountText(double amount) {
    // 250.0 gives "250" and 250.5 gives "250.50".
    return amount == std::trunc(amount) ? QString::number(amount, 'f', 0) : QString::number(amount, 'f', 2);
}

QStringList pastedNoteLines(const ParsedOrder& order) {
    QStringList lines;
    if (order.notes) lines << *order.notes;
    if (order.secondPhone) lines << trText(u"رقم تاني: "_s, u"Second phone: "_s) + *order.secondPhone;
    if (order.pieces) lines << trText(u"عدد القطع: "_s, u"Pieces: "_s) + QString::number(*order.pieces);
    return lines;
}

}  // namespace tarvo
