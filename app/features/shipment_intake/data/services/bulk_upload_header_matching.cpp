/*
 * Matches sheet titles to known aliases in two steps of looseness: normalizeHeader evens out the
 * spelling, then foldSeparators evens out the separators before texts are compared. Latin aliases
 * must appear as whole words, others may appear anywhere. The yes-or-no tests and the column
 * search share headerContainsAlias, so a change there alters both which sheets are recognised and
 * which columns are read.
 */
#include "features/shipment_intake/data/services/bulk_upload_header_matching.h"

#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <QtCore/QRegularExpression>
#include <algorithm>

namespace tarvo::bulkupload {

namespace {

// Covers lower case only, so a capital letter would count as a word boundary; texts should be
// normalized first.
bool isLatinWordChar(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

// Tries each occurrence until one stands alone: in "flat lat" the "lat" at 1 follows a letter and
// fails, the one at 5 succeeds. Digits belong to words, so "phone" is not found in "phone2". The
// word must not be empty.
bool containsWholeWord(const QString& text, const QString& word) {
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || !isLatinWordChar(text[at - 1]);
        const bool endsWord = end == text.size() || !isLatinWordChar(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Keeps blank texts too, so that an index in the result is still the column number.
QStringList normalizedHeaders(const QStringList& texts) {
    QStringList normalized;
    normalized.reserve(texts.size());
    for (const QString& text : texts) normalized << normalizeHeader(text);
    return normalized;
}

}  // namespace

bool hasHeader(const QStringList& headers, const QString& needle) {
    const QString wanted = normalizeHeader(needle);
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&wanted](const QString& header) { return normalizeHeader(header) == wanted; });
}

bool headerContainsAlias(const QString& header, const QString& alias) {
    static const QRegularExpression latinOnly(u"^[a-z0-9\\s]+$"_s);
    if (alias.isEmpty()) return false;
    const QString foldedHeader = foldSeparators(header);
    const QString foldedAlias = foldSeparators(alias);
    if (foldedHeader == foldedAlias) return true;
    // An alias made only of separators folds to nothing, and an empty text would be found in every
    // header.
    if (foldedAlias.isEmpty()) return false;
    if (latinOnly.match(foldedAlias).hasMatch()) return containsWholeWord(foldedHeader, foldedAlias);
    // Arabic joins its article to the word, so a whole-word rule would miss many titles.
    return foldedHeader.contains(foldedAlias);
}

bool hasAnyHeader(const QStringList& headers, const QStringList& aliases) {
    const QStringList normalizedAliases = normalizedHeaders(aliases);
    for (const QString& header : normalizedHeaders(headers))
        for (const QString& alias : normalizedAliases)
            if (headerContainsAlias(header, alias)) return true;
    return false;
}

int resolveColumn(const QStringList& headers, const QStringList& aliases, const QStringList& excluded) {
    const QStringList normalized = normalizedHeaders(headers);
    const QStringList wanted = normalizedHeaders(aliases);
    const QStringList passedOver = normalizedHeaders(excluded);
    QStringList foldedAliases;
    for (const QString& alias : wanted) foldedAliases << foldSeparators(alias);
    // Exclusion applies in both passes, so even an exact title is refused if it contains an
    // excluded word.
    const auto usable = [&](const QString& header) {
        return !header.isEmpty() &&
               std::none_of(passedOver.cbegin(), passedOver.cend(),
                            [&header](const QString& word) { return headerContainsAlias(header, word); });
    };
    // Exact titles go first over all columns: for the aliases "mobile" and "phone", the headers
    // "mobile app" and "phone" give column 1, although column 0 contains an alias.
    for (int column = 0; column < normalized.size(); ++column) {
        const QString folded = foldSeparators(normalized[column]);
        if (!folded.isEmpty() && usable(normalized[column]) && foldedAliases.contains(folded)) return column;
    }
    for (int column = 0; column < normalized.size(); ++column) {
        const QString& header = normalized[column];
        if (!usable(header)) continue;
        if (std::any_of(wanted.cbegin(), wanted.cend(),
                        [&header](const QString& alias) { return headerContainsAlias(header, alias); }))
            return column;
    }
    return -1;
}

}  // namespace tarvo::bulkupload
