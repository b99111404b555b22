/*
 * Walks the areas of Egypt's governorates, the chosen zone's governorate first, and collects names
 * that contain the typed text until the limit is reached.
 */
#include "features/shipment_intake/data/services/city_suggestions.h"

#include "core/utils/egypt_governorates.h"
#include "core/utils/egypt_location_tokens.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

constexpr qsizetype citySuggestionsMost = 8;

}  // namespace

QStringList citySuggestions(const QString& text, const std::optional<QString>& zoneName) {
    const QString typed = normalizeEgyptLocationToken(text);
    if (typed.isEmpty()) return {};
    const std::optional<QString> first = zoneName ? resolveEgyptGovernorateAr(*zoneName) : std::nullopt;
    QList<const EgyptGovernorate*> order;
    for (const EgyptGovernorate& governorate : egyptGovernorates()) {
        // Only the matching governorate is prepended, so the others keep their table order behind
        // it.
        if (first && governorate.nameAr == *first)
            order.prepend(&governorate);
        else
            order.append(&governorate);
    }
    QStringList found;
    QSet<QString> seen;
    for (const EgyptGovernorate* governorate : order)
        for (const QString& area : governorate->areasAr) {
            if (seen.contains(area)) continue;
            // Marked before the match test, so a name listed again is neither tested nor suggested
            // twice.
            seen.insert(area);
            if (!normalizeEgyptLocationToken(area).contains(typed)) continue;
            found << area;
            if (found.size() == citySuggestionsMost) return found;
        }
    return found;
}

}  // namespace tarvo
