/*
 * Reads the raw text of the registration form twice: once to find a message for each field that
 * fails, once to turn the text into the values to send. Both passes parse with wholeNumber,
 * parseTypedAmount and parseSackCodes, so text that passes a check is read the same way
 * afterwards. The second pass reports nothing, so sackRegistrationValues is meant for input for
 * which any() was false.
 */
#include "features/sacks/presentation/register/sack_registration_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/utils/localized_digits.h"
#include "features/sacks/data/models/sack_codes.h"

namespace tarvo {

namespace {

// A whole number of ASCII digits (Arabic-Indic and Persian ones read as ASCII); none when the text is
// anything else or too large for an integer.
std::optional<qint64> wholeNumber(const QString& typed) {
    const QString text = normalizeLocalizedDigits(typed.trimmed());
    if (text.isEmpty()) return std::nullopt;
    // Signs, decimal points and inner spaces end here: "-3" and "1 000" give none, so a value that
    // gets through is zero or more.
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    // Digits alone can still overflow; past 9223372036854775807 toLongLong clears ok and the text
    // counts as no number.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString tooMany() { return trText(u"لحد 200 شكارة في المرة."_s, u"Up to 200 sacks at a time."_s); }
QString notANumber() { return trText(u"رقم صحيح."_s, u"A valid number."_s); }

}  // namespace

bool SackRegistrationProblems::any() const {
    // A message field added to the struct must be listed here too, or any() stays false when only
    // that field fails.
    for (const QString* problem : {&company, &from, &to, &governorate, &count, &codes, &price, &parcels})
        if (!problem->isEmpty()) return true;
    return false;
}

SackRegistrationProblems sackRegistrationProblems(const SackRegistrationInput& input) {
    SackRegistrationProblems problems;
    if (!input.companyId || input.companyId->isEmpty())
        problems.company = trText(u"اختار الشركة."_s, u"Choose the company."_s);
    if (input.from.trimmed().isEmpty()) problems.from = trText(u"اكتب جاية منين."_s, u"Where from?"_s);
    if (input.to.trimmed().isEmpty()) problems.to = trText(u"اكتب رايحة فين."_s, u"Where to?"_s);
    if (!input.governorate || input.governorate->isEmpty())
        problems.governorate = trText(u"اختار المحافظة."_s, u"Choose the governorate."_s);
    if (input.usesCodes) {
        const qsizetype codes = parseSackCodes(input.codes).size();
        if (codes == 0)
            problems.codes = trText(u"اكتب كود الشكاير."_s, u"Type the sack codes."_s);
        else if (codes > sacksPerRegistration)
            problems.codes = tooMany();
    } else {
        const std::optional<qint64> count = wholeNumber(input.count);
        // Blank, malformed and overflowing text share the message for zero; 200 still passes and
        // 201 gets tooMany().
        if (!count || *count == 0)
            problems.count = trText(u"اكتب العدد."_s, u"Type the number."_s);
        else if (*count > sacksPerRegistration)
            problems.count = tooMany();
    }
    if (!input.price.trimmed().isEmpty()) {
        const std::optional<double> price = parseTypedAmount(input.price.trimmed());
        if (!price || *price < 0) problems.price = notANumber();
    }
    // Blank passes because parcels are optional, and so does 0, unlike the number of sacks.
    if (!input.parcels.trimmed().isEmpty() && !wholeNumber(input.parcels)) problems.parcels = notANumber();
    return problems;
}

SackRegistrationValues sackRegistrationValues(const SackRegistrationInput& input) {
    SackRegistrationValues values;
    if (input.usesCodes) values.codes = parseSackCodes(input.codes);
    // Codes win over the number: with three codes count stays 0, and the number field is not read.
    if (values.codes.isEmpty()) values.count = wholeNumber(input.count).value_or(0);
    if (!input.price.trimmed().isEmpty()) values.price = parseTypedAmount(input.price.trimmed());
    if (!input.parcels.trimmed().isEmpty()) values.parcels = wholeNumber(input.parcels);
    return values;
}

}  // namespace tarvo
