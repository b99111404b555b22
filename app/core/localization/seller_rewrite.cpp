/*
 * Swaps courier words for carrier words in a fixed sequence of passes over one string. Protected
 * phrases are first hidden behind placeholders, then the phrase table runs, then the Arabic and
 * the English word patterns, and last the hidden phrases come back. The order matters: a word pass
 * before the phrase table would alter the phrases it looks for, and a name left unhidden would be
 * rewritten with the rest.
 */
#include "core/localization/seller_rewrite.h"

#include "l10n/seller_wording_tables.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace tarvo {

namespace {

// Stands for a protected phrase while the rest is rewritten; U+0000 never occurs in a visible text.
QString placeholder(qsizetype index) { return QChar(u'\0') + QString::number(index) + QChar(u'\0'); }

// Copies the gap before each match, then what the callback returns for it, and after the loop the
// tail, so a text without a match comes back unchanged.
template <typename Replacement>
QString replaceEachMatch(const QString& text, const QRegularExpression& pattern, Replacement&& replacement) {
    QString result;
    qsizetype copied = 0;
    for (auto matches = pattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += replacement(match);
        copied = match.capturedEnd();
    }
    result += QStringView(text).sliced(copied);
    return result;
}

// A whole word (no Arabic letter on either side): conjunction, prefix, the noun, possessive suffix.
const QRegularExpression& arabicCourierWord() {
    static const QRegularExpression pattern(
        u"(?<![\u0621-\u064A])(و|ف)?(بال|كال|لل|ال|ب|ل|ك)?(مندوبين|مندوبون|مندوبي|مندوب|مناديب)(كم|هم|ها|نا|ك|ه)?"
        u"(?![\u0621-\u064A])"_s);
    return pattern;
}

const QRegularExpression& englishCourierWord() {
    static const QRegularExpression pattern(u"\\b(Couriers|couriers|Courier|courier|COURIERS|COURIER)\\b"_s);
    return pattern;
}

// The prefix as it stands before the carrier noun, whose own article carries the definiteness.
QString prefixBeforeCarrier(const QString& prefix) {
    if (prefix == u"بال") return u"ب"_s;
    if (prefix == u"كال") return u"ك"_s;
    if (prefix == u"لل") return u"ل"_s;
    if (prefix == u"ال") return QString();
    return prefix;
}

QString arabicCarrierWord(const QRegularExpressionMatch& match) {
    const QString prefix = match.captured(2);
    const QString suffix = match.captured(4);
    const bool plural = match.captured(3) != u"مندوب";
    // لل does not contain ال, so it needs its own test; a possessive suffix makes the noun
    // definite as well.
    const bool definite = prefix.contains(u"ال") || prefix == u"لل" || !suffix.isEmpty();
    const QString noun = plural ? (definite ? u"شركات الشحن"_s : u"شركات شحن"_s)
                                : (definite ? u"شركة الشحن"_s : u"شركة شحن"_s);
    // للمندوبين becomes لشركات الشحن: لل shrinks to ل because the noun brings the article.
    QString word = match.captured(1) + prefixBeforeCarrier(prefix) + noun;
    // The suffix moves to a word of its own after the two-word noun: مندوبك becomes شركة الشحن
    // بتاعتك.
    if (!suffix.isEmpty()) word += u" بتاعت"_s + suffix;
    return word;
}

QString englishCarrierWord(const QRegularExpressionMatch& match) {
    static const QHash<QString, QString> carriers{
        {u"Couriers"_s, u"Carriers"_s}, {u"couriers"_s, u"carriers"_s}, {u"Courier"_s, u"Carrier"_s},
        {u"courier"_s, u"carrier"_s},   {u"COURIERS"_s, u"CARRIERS"_s}, {u"COURIER"_s, u"CARRIER"_s},
    };
    return carriers.value(match.captured(1));
}

}  // namespace

QString rewriteForSeller(const QString& text) {
    const auto protectedPhrases = protectedSellerPhrases();
    QString result = text;
    for (qsizetype i = 0; i < qsizetype(protectedPhrases.size()); ++i) result.replace(protectedPhrases[i], placeholder(i));
    // Each replacement works on the result of the one before, so a longer phrase must precede a
    // shorter one it contains.
    for (const PhraseReplacement& phrase : sellerPhraseReplacements()) result.replace(phrase.find, phrase.replacement);
    result = replaceEachMatch(result, arabicCourierWord(), arabicCarrierWord);
    result = replaceEachMatch(result, englishCourierWord(), englishCarrierWord);
    for (qsizetype i = 0; i < qsizetype(protectedPhrases.size()); ++i) result.replace(placeholder(i), protectedPhrases[i]);
    return result;
}

}  // namespace tarvo
