/*
 * Turns a free-form message into a ParsedOrder in one pass over its lines, then a sorting step.
 * Each line first gives up its phone numbers, then is read by its label or, without one, searched
 * for an amount and a piece count. Text that fits none of these waits in OrderReading until
 * sortLeftovers, which must run after the last line because it depends on which fields labels have
 * filled. For name, address, area, governorate, amount and pieces the first value found wins. The
 * place look-up comes last, over the gathered texts.
 */
#include "features/shipment_intake/data/services/order_text_parser.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"
#include "features/shipment_intake/data/services/order_line_readers.h"
#include "features/shipment_intake/data/services/order_place_index.h"
#include "features/shipment_intake/data/services/order_text_folding.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace tarvo {

namespace {

constexpr double orderLoneAmountMinimum = 10;  // a bare number below it is a count, not money
constexpr double orderAmountCeiling = 1000000;
constexpr double orderPiecesCeiling = 1000;
constexpr qsizetype orderNameMaxLength = 40;

// Eight digits follow the 01[0125] start, each with at most one separator before it, so "+20 100
// 123 4567" matches whole. The look-arounds refuse a match inside a longer run of digits, such as
// a tracking number.
const QRegularExpression& orderPhonePattern() {
    static const QRegularExpression pattern(
        u"(?<![0-9])(?:(?:\\+|00)\\s?2\\s?0[\\s\\-.]*)?0?1[0125](?:[\\s\\-.]?[0-9]){8}(?![0-9])"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Entries are compared with the output of orderWords, so they must be single words in folded
// spelling: lower case, bare alef, heh for teh marbuta. An entry in ordinary spelling such as
// "شقة" would never match.
const QSet<QString>& orderAddressWords() {
    static const QSet<QString> words{
        u"ش"_s,     u"شارع"_s,   u"عماره"_s,  u"برج"_s,    u"الدور"_s, u"دور"_s,    u"شقه"_s,    u"مدينه"_s,
        u"حي"_s,    u"الحي"_s,   u"ميدان"_s,  u"بجوار"_s,  u"جنب"_s,   u"امام"_s,   u"خلف"_s,    u"ورا"_s,
        u"تقاطع"_s, u"محافظه"_s, u"مركز"_s,   u"قريه"_s,   u"عزبه"_s,  u"كمبوند"_s, u"المرحله"_s, u"بلوك"_s,
        u"فيلا"_s,  u"منطقه"_s,  u"الارضي"_s, u"علوي"_s,   u"ناصيه"_s, u"كوبري"_s,  u"محطه"_s,   u"مول"_s,
        u"مسجد"_s,  u"كنيسه"_s,  u"مدرسه"_s,  u"street"_s, u"st"_s,    u"building"_s, u"floor"_s, u"apt"_s,
        u"flat"_s};
    return words;
}

// A valid mobile as 01[0125] and 8 digits, from any writing of it with or without the country code.
std::optional<QString> canonicalOrderPhone(const QString& text) {
    // For "+20 100 123 4567" the digits are 201001234567. Twelve digits starting with 20 lose the
    // country code, and the remaining ten starting with 1 get their leading 0 back: 01001234567.
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    if (digits.startsWith(u"0020"_s)) digits.remove(0, 4);
    if (digits.size() == 12 && digits.startsWith(u"20"_s)) digits.remove(0, 2);
    if (digits.size() == 10 && digits.startsWith(u'1')) digits.prepend(u'0');
    static const QRegularExpression mobile(u"^01[0125][0-9]{8}$"_s);
    if (!mobile.match(digits).hasMatch()) return std::nullopt;
    return digits;
}

bool hasOrderDigit(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool hasOrderAddressWord(const QStringList& words) {
    return std::any_of(words.cbegin(), words.cend(), [](const QString& w) { return orderAddressWords().contains(w); });
}

// Accepts two to four words with no digit, address word or known place. A single word is refused
// here, but sortLeftovers may still take it as the name.
bool looksLikeOrderName(const QString& line) {
    if (hasOrderDigit(line)) return false;
    const QStringList words = orderWords(line);
    if (words.size() < 2 || words.size() > 4 || line.size() > orderNameMaxLength) return false;
    return !hasOrderAddressWord(words) && !findOrderPlaceIn(words);
}

bool looksLikeOrderAddress(const QString& line) {
    const QStringList words = orderWords(line);
    if (hasOrderAddressWord(words)) return true;
    // A digit beside at least one more word reads as a building or flat, so "5 Tahrir" passes and
    // a bare "5" does not.
    if (hasOrderDigit(line) && words.size() >= 2) return true;
    return findOrderPlaceIn(words).has_value();
}

// A blank takes the place of the stretch from start up to, not including, end, so the words on
// both sides do not run together.
QString withStretchBlanked(const QString& text, qsizetype start, qsizetype end) {
    return text.left(start) + u' ' + text.mid(end);
}

// What the lines give before the leftovers are sorted out.
struct OrderReading {
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> governorate;
    std::optional<QString> area;
    std::optional<double> amount;
    std::optional<qint64> pieces;
    // Kept in order of first appearance, because parse takes the first two as phone and
    // secondPhone.
    QStringList phones;
    QSet<QString> phonesSeen;  // so a message of many numbers costs one look-up per number
    QStringList notes;
    QStringList leftovers;

    void readUnlabelled(QString rest) {
        if (const auto found = readOrderAmount(rest)) {
            // The stretch is blanked even when an amount is already held. A second amount is thus
            // ignored and does not turn up in the name, address or notes.
            if (!amount) amount = found->value;
            rest = withStretchBlanked(rest, found->start, found->end);
        }
        // Runs on the text without the amount, so the same digits are not counted as both money
        // and pieces.
        if (const auto found = readOrderPieces(rest)) {
            if (!pieces) pieces = found->value;
            rest = withStretchBlanked(rest, found->start, found->end);
        }
        const QString remainder = cleanOrderValue(rest);
        if (remainder.isEmpty()) return;
        static const QRegularExpression plainNumber(u"^[0-9]+(?:\\.[0-9]+)?$"_s);
        // A line that is just a number ends here, used or not. "250" becomes the amount if none is
        // held, while "3" is below the minimum and is dropped, so neither becomes a leftover line.
        if (plainNumber.match(remainder).hasMatch()) {
            const std::optional<double> value = parseFiniteDouble(remainder);
            if (!amount && value && *value >= orderLoneAmountMinimum && *value < orderAmountCeiling) amount = value;
            return;
        }
        leftovers.append(remainder);
    }

    void readLabelled(const OrderLabel& label) {
        const QString value = cleanOrderValue(label.value);
        const auto firstOf = [&value](std::optional<QString>& field) {
            if (!field && !value.isEmpty()) field = value;
        };
        switch (label.field) {
        case OrderField::name: return firstOf(name);
        case OrderField::address: return firstOf(address);
        case OrderField::governorate: return firstOf(governorate);
        case OrderField::area: return firstOf(area);
        // readLine has already collected the numbers, so the rest of the line is dropped.
        case OrderField::phone: return;
        case OrderField::amount:
            if (!amount) amount = firstOrderNumber(value);
            return;
        case OrderField::pieces: {
            const std::optional<double> count = firstOrderNumber(value);
            // Zero, negative counts and 1000 or more are ignored, which leaves the field open for
            // a later line.
            if (count && *count > 0 && *count < orderPiecesCeiling && !pieces) pieces = roundToInteger(*count);
            return;
        }
        case OrderField::notes:
            if (!value.isEmpty()) notes.append(value);
            return;
        case OrderField::product:
            // ParsedOrder gets no product from this parser, so the text is kept as a note together
            // with its label.
            if (!value.isEmpty()) notes.append(label.label + u": "_s + value);
            return;
        }
    }

    void readLine(const QString& line) {
        bool hasPhone = false;
        QString rest;
        qsizetype copied = 0;
        // Phone numbers come out first, since the amount and piece readers would otherwise see
        // their digits.
        auto matches = orderPhonePattern().globalMatch(line);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (const std::optional<QString> phone = canonicalOrderPhone(match.captured(0))) {
                hasPhone = true;
                // A repeated number is stored once but still sets hasPhone, so its line is treated
                // as a phone line.
                if (!phonesSeen.contains(*phone)) {
                    phonesSeen.insert(*phone);
                    phones.append(*phone);
                }
            }
            rest += line.mid(copied, match.capturedStart() - copied) + u' ';
            copied = match.capturedEnd();
        }
        rest += line.mid(copied);
        // A line of phone numbers alone leaves nothing for the label and number readers.
        if (hasPhone && rest.trimmed().isEmpty()) return;
        const std::optional<OrderLabel> label = readOrderLabel(rest);
        // A phone label without a valid mobile number goes on as an unlabelled line, label
        // included.
        if (!label || (label->field == OrderField::phone && !hasPhone)) return readUnlabelled(rest);
        readLabelled(*label);
    }

    // Leftover lines become the name, address parts or notes once every line is read.
    void sortLeftovers() {
        // When the address came from a label, address-like leftovers go to the notes and leave it
        // as the customer gave it.
        const bool addressLabelled = address.has_value();
        QStringList addressParts;
        QStringList extraLines;
        for (const QString& line : std::as_const(leftovers)) {
            // The tests run from strict to loose. With no known place in them, the lines "Sara",
            // "12 Nasr Street" and "beside the bakery" go as follows: the first fails both tests
            // and becomes the name as a short opening line, the second has a digit, and the third
            // joins the address because a name is already held.
            if (!name && looksLikeOrderName(line)) {
                name = line;
            } else if (looksLikeOrderAddress(line)) {
                addressParts.append(line);
            } else if (name || !addressParts.isEmpty() || orderWords(line).size() > 4) {
                (addressLabelled ? extraLines : addressParts).append(line);
            } else {
                name = line;
            }
        }
        if (addressLabelled)
            extraLines = addressParts + extraLines;
        else if (!addressParts.isEmpty())
            address = addressParts.join(u"، "_s);
        notes += extraLines;
    }
};

}  // namespace

ParsedOrder OrderTextParser::parse(const QString& text) {
    // The patterns and digit tests here know only 0 to 9, so localized digits are converted before
    // anything is read.
    QString normalized = normalizeLocalizedDigits(text);
    // "\r\n" becomes two line breaks, and the empty line between them is skipped below.
    normalized.replace(u'\r', u'\n');
    // These direction marks are invisible, and one inside a phone number would break the match.
    normalized.remove(QChar(u'\u200F'));
    normalized.remove(QChar(u'\u200E'));
    OrderReading reading;
    for (const QString& raw : normalized.split(u'\n')) {
        const QString line = raw.trimmed();
        if (!line.isEmpty()) reading.readLine(line);
    }
    reading.sortLeftovers();

    QStringList placeParts;
    for (const auto& part : {reading.area, reading.governorate, reading.address})
        if (part) placeParts.append(*part);
    const std::optional<OrderPlace> place = findOrderPlace(placeParts.join(u' '));

    ParsedOrder order;
    order.name = reading.name;
    if (!reading.phones.isEmpty()) order.phone = reading.phones[0];
    if (reading.phones.size() > 1) order.secondPhone = reading.phones[1];
    order.address = reading.address;
    // The governorate is taken from the recognised place alone, and the text read for it just
    // feeds the look-up. The area falls back to the text as read.
    if (place) order.governorate = place->governorate;
    order.area = place && place->area ? place->area : reading.area;
    order.amount = reading.amount;
    if (!reading.notes.isEmpty()) order.notes = reading.notes.join(u" — "_s);
    order.pieces = reading.pieces;
    return order;
}

}  // namespace tarvo
