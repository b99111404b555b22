/*
 * Reads the fields of one merchant row with fallbacks, and checks, searches and samples the
 * numbering built from them. Row access goes through merchantRowText(), and both stored and typed
 * lengths go through merchantNumberingTypedLength(), so the list, the form and the check before a
 * save read a length alike.
 */
#include "features/awb_settings/presentation/screens/merchant_numbering_rows.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace tarvo {

namespace {

// A row that is not an object counts as one without fields, so callers fall back to their
// defaults.
std::optional<QString> merchantRowText(const Json& row, const char* key) {
    if (!row.is_object()) return std::nullopt;
    return anyTextField(presentField(row, key));
}

}  // namespace

std::optional<int> merchantNumberingTypedLength(const QString& text) {
    bool ok = false;
    // Blank text, "8.5" and numbers too large for an int all fail here. Negative numbers pass, so
    // callers must check the range.
    const int value = normalizeLocalizedDigits(text.trimmed()).toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString merchantNumberingName(const Json& row) {
    if (const auto store = merchantRowText(row, "store_name")) return *store;
    if (const auto full = merchantRowText(row, "full_name")) return *full;
    return trText(u"تاجر"_s, u"Merchant"_s);
}

QString merchantNumberingPrefix(const Json& row) { return merchantRowText(row, "awb_prefix").value_or(u"TRV"_s); }

int merchantNumberingLength(const Json& row) {
    // Only readability is checked: a stored 2 is returned as 2, and merchantNumberingProblem()
    // refuses it on saving.
    const std::optional<QString> length = merchantRowText(row, "awb_random_length");
    return length ? merchantNumberingTypedLength(*length).value_or(8) : 8;
}

QString merchantNumberingId(const Json& row) { return merchantRowText(row, "id").value_or(QString()); }

bool merchantNumberingMatches(const Json& row, const QString& search) {
    const QString wanted = search.toLower();
    if (wanted.isEmpty()) return true;
    QStringList parts;
    for (const char* key : {"store_name", "full_name", "phone", "awb_prefix"})
        if (const auto text = merchantRowText(row, key)) parts << *text;
    // The joined text lets a search span two fields: "shop" followed by "fast" is found by "p f".
    return parts.join(u' ').toLower().contains(wanted);
}

std::optional<Json> merchantNumberingSelectedFor(const QList<Json>& rows, const std::optional<Json>& previous) {
    if (rows.isEmpty()) return std::nullopt;
    if (previous) {
        const QString id = merchantNumberingId(*previous);
        for (const Json& row : rows)
            if (merchantNumberingId(row) == id) return row;
    }
    return rows.front();
}

QString merchantNumberingSample(const QString& prefix, const QString& length) {
    static const QString characters = u"1234567890ABCDEF"_s;
    QString shownPrefix = prefix.trimmed().toUpper();
    if (shownPrefix.isEmpty()) shownPrefix = u"TRV"_s;
    // "fast" with length 6 gives FAST-123456; length 20 is cut to the 16 characters available.
    const int count = std::clamp(merchantNumberingTypedLength(length).value_or(8), 4, int(characters.size()));
    return shownPrefix + u"-"_s + characters.left(count);
}

std::optional<MerchantNumberingProblem> merchantNumberingProblem(const QString& prefix, const QString& length) {
    const std::optional<int> value = merchantNumberingTypedLength(length);
    // Both 4 and 20 are accepted; 3 and 21 are not.
    if (!value || *value < 4 || *value > 20) return MerchantNumberingProblem::length;
    if (prefix.trimmed().isEmpty()) return MerchantNumberingProblem::prefix;
    return std::nullopt;
}

}  // namespace tarvo
