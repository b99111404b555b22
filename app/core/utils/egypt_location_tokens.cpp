/*
 * Matches place names by comparing tokens: the input and the governorate table both pass through
 * normalizeEgyptLocationToken, so spelling variants meet in one form. Two lookups are built from
 * egyptGovernorates() at first use and then kept, one from names and aliases to governorates and
 * one with the areas of each governorate. Both refer back to that table by pointer or index, so
 * its entries must keep their place. resolveEgyptGovernorateAr stops at names and aliases, while
 * resolveEgyptGovernorateTokens goes on to the areas through governorateOf.
 */
#include "core/utils/egypt_location_tokens.h"

#include "core/utils/egypt_governorates.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>


namespace tarvo {

namespace {

// Every spelling of a governorate to the governorate; a later one wins a shared token.
const QHash<QString, const EgyptGovernorate*>& governorateByToken() {
    // Built once, on the first call. The values point into the list egyptGovernorates() returns by
    // reference, so they hold only while that list is neither changed nor rebuilt.
    static const QHash<QString, const EgyptGovernorate*> lookup = [] {
        QHash<QString, const EgyptGovernorate*> tokens;
        for (const EgyptGovernorate& governorate : egyptGovernorates()) {
            tokens.insert(normalizeEgyptLocationToken(governorate.nameAr), &governorate);
            // The blank after the prefix vanishes in normalisation, so the name matches with or
            // without it, just as "Cairo governorate" and "cairo-governorate" both become
            // "cairogovernorate".
            tokens.insert(normalizeEgyptLocationToken(u"محافظة "_s + governorate.nameAr), &governorate);
            tokens.insert(normalizeEgyptLocationToken(governorate.nameEn), &governorate);
            tokens.insert(normalizeEgyptLocationToken(governorate.nameEn + u" governorate"_s), &governorate);
            for (const QString& alias : governorate.aliases)
                tokens.insert(normalizeEgyptLocationToken(alias), &governorate);
        }
        return tokens;
    }();
    return lookup;
}

// The normalised areas of each governorate, in table order.
struct AreaTokens {
    QStringList ar;
    QStringList en;
};

// Entry i belongs to entry i of egyptGovernorates(); governoratesWithArea relies on this, so no
// governorate may be skipped here, even one without areas.
const QList<AreaTokens>& areaTokensByGovernorate() {
    static const QList<AreaTokens> tokens = [] {
        QList<AreaTokens> all;
        for (const EgyptGovernorate& governorate : egyptGovernorates()) {
            AreaTokens areas;
            for (const QString& area : governorate.areasAr) areas.ar << normalizeEgyptLocationToken(area);
            for (const QString& area : governorate.areasEn) areas.en << normalizeEgyptLocationToken(area);
            all << areas;
        }
        return all;
    }();
    return tokens;
}

// How many governorates have an area of this token in the given language, and the first of them.
struct AreaMatch {
    int governorates = 0;
    const EgyptGovernorate* first = nullptr;
};

// The member pointer chooses the Arabic or the English list, so one loop serves both languages.
AreaMatch governoratesWithArea(const QString& token, QStringList AreaTokens::*language) {
    AreaMatch match;
    const auto& areas = areaTokensByGovernorate();
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (!(areas[i].*language).contains(token)) continue;
        // The count is compared before it grows, so only the first hit sets the pointer. A
        // governorate counts once even if its list repeats the area.
        if (match.governorates++ == 0) match.first = &egyptGovernorates()[i];
    }
    return match;
}

// The governorate a token names, or the only one with an area of that name (English areas count only
// when no Arabic area has it); null otherwise.
const EgyptGovernorate* governorateOf(const QString& token) {
    if (const EgyptGovernorate* named = governorateByToken().value(token)) return named;
    AreaMatch match = governoratesWithArea(token, &AreaTokens::ar);
    // English is tried only at zero Arabic matches; an Arabic area shared by two governorates
    // stays ambiguous and gives null below.
    if (match.governorates == 0) match = governoratesWithArea(token, &AreaTokens::en);
    return match.governorates == 1 ? match.first : nullptr;
}

void appendOnce(QStringList& tokens, const QString& token) {
    if (!tokens.contains(token)) tokens.append(token);
}

}  // namespace

QString normalizeEgyptLocationToken(const QString& text) {
    // The Unicode option lets \s match blanks outside ASCII too, such as the no-break space.
    static const QRegularExpression separators(u"[\\s_\\-/\\.]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString token = text.trimmed().toLower();
    // Each letter is replaced by exactly one other, so the text can be changed in place.
    for (QChar& c : token) {
        if (c == u'أ' || c == u'إ' || c == u'آ') c = u'ا';
        else if (c == u'ة') c = u'ه';
        else if (c == u'ى') c = u'ي';
    }
    return token.remove(separators);
}

std::optional<QString> resolveEgyptGovernorateAr(const QString& text) {
    const QString token = normalizeEgyptLocationToken(text);
    // Tested after normalising, because a text of separators alone, such as "- /", also ends up
    // empty.
    if (token.isEmpty()) return std::nullopt;
    const EgyptGovernorate* governorate = governorateByToken().value(token);
    return governorate ? std::optional(governorate->nameAr) : std::nullopt;
}

QStringList resolveEgyptGovernorateTokens(const QString& text) {
    const QString token = normalizeEgyptLocationToken(text);
    if (token.isEmpty()) return {};
    // The input's own token stays first and is returned even when no governorate is found; for an
    // area it stands ahead of the governorate's names.
    QStringList tokens{token};
    const EgyptGovernorate* governorate = governorateOf(token);
    if (!governorate) return tokens;
    // Names and aliases may normalise to the same token as the input or each other, hence
    // appendOnce.
    appendOnce(tokens, normalizeEgyptLocationToken(governorate->nameAr));
    appendOnce(tokens, normalizeEgyptLocationToken(governorate->nameEn));
    for (const QString& alias : governorate->aliases) appendOnce(tokens, normalizeEgyptLocationToken(alias));
    return tokens;
}

}  // namespace tarvo
