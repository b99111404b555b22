/*
 * Trims texts and drops the blank ones; for lists, a set spots repeats while a separate list keeps
 * the order.
 */
#include "core/utils/distinct_texts.h"

#include <QtCore/QSet>

namespace tarvo {

QStringList distinctTrimmedTexts(const QStringList& texts) {
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& text : texts) {
        QString trimmed = text.trimmed();
        // Compared after trimming and with case kept: " a", "a " and "A" give "a" and "A".
        if (trimmed.isEmpty() || seen.contains(trimmed)) continue;
        // Must come before the move below, which gives the text away.
        seen.insert(trimmed);
        distinct.append(std::move(trimmed));
    }
    return distinct;
}

std::optional<QString> trimmedUnlessBlank(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace tarvo
