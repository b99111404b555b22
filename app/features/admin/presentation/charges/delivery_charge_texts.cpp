/*
 * Composes the display texts for delivery charges and attempt reviews from raw JSON rows and
 * rules. Fields are read leniently through one helper, and amounts go through one money formatter,
 * so a missing value still yields a complete line. The functions keep no state and pick the
 * language when called, so a text already shown has to be asked for again after a language change.
 */
#include "features/admin/presentation/charges/delivery_charge_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// A field that is missing or has no text form becomes an empty text, so the lines below can be
// joined without checks.
QString attemptFieldText(const Json& row, const char* key) {
    return anyTextField(presentField(row, key)).value_or(QString());
}

}  // namespace

// Compares exact lower-case words. An unknown word comes back unchanged, so a new status still
// shows as something readable.
QString outcomeLabel(const QString& value) {
    if (value == u"delivered"_s) return trText(u"تسليم كامل"_s, u"Full Delivery"_s);
    if (value == u"partial_delivered"_s) return trText(u"تسليم جزئي"_s, u"Partial Delivery"_s);
    if (value == u"refused"_s) return trText(u"رفض"_s, u"Refused"_s);
    if (value == u"evasion"_s) return trText(u"تهرب"_s, u"Customer Unreachable / Evasion"_s);
    if (value == u"returned"_s) return trText(u"مرتجع"_s, u"Returned"_s);
    if (value == u"rescheduled"_s) return trText(u"تأجيل"_s, u"Rescheduled"_s);
    if (value == u"failed"_s) return trText(u"ما اتسلمتش"_s, u"Not delivered"_s);
    return value;
}

// The number 35.5 and the text "35.50" give the same amount, while a null pointer, a JSON null or
// an unreadable text leaves the optional empty and gives "-".
QString chargeMoneyText(const Json* value) {
    std::optional<double> amount;
    if (value && value->is_number())
        amount = value->get<double>();
    else if (value && value->is_string())
        amount = parseFiniteDouble(value->get<QString>());
    // Tests whether an amount was read, not its value, so a charge of 0 is shown as money and not
    // as "-".
    return amount ? AppCurrencyBuildContext().formatMoney(*amount) : u"-"_s;
}

// In English, 12 attempts on runsheet 7 read "12 attempts · Runsheet #7"; without a runsheet the
// line stops after the count.
QString attemptsCountLine(int total, std::optional<qint64> runsheetId) {
    QString line = QString::number(total) + trText(u" محاولة"_s, u" attempts"_s);
    if (runsheetId) line += trText(u" · شيت "_s, u" · Runsheet #"_s) + QString::number(*runsheetId);
    return line;
}

QString attemptTitle(const Json& row) {
    return attemptFieldText(row, "tracking_number") + trText(u" · محاولة "_s, u" · Attempt #"_s) +
           attemptFieldText(row, "attempt_no");
}

QString attemptCourierLine(const QString& courierName, const Json& row) {
    return trText(u"المندوب: "_s, u"Courier: "_s) + courierName + trText(u" · شيت "_s, u" · Runsheet #"_s) +
           attemptFieldText(row, "runsheet_id");
}

// An empty reason is treated like a missing one: both fall back to the label of the attempt's
// status.
QString attemptReasonLine(const Json& row) {
    const QString reason = attemptFieldText(row, "reason");
    return reason.isEmpty() ? outcomeLabel(attemptFieldText(row, "attempt_status")) : reason;
}

// Reads the amounts stored on the attempt itself, whereas the review lines below take theirs from
// the chosen outcome's rule.
QString attemptAmountsLine(const Json& row) {
    return trText(u"للمندوب: "_s, u"Courier: "_s) + chargeMoneyText(presentField(row, "courier_amount")) +
           trText(u" · على التاجر: "_s, u" · Merchant: "_s) + chargeMoneyText(presentField(row, "merchant_amount"));
}

QString reviewTitle(const Json& row) {
    return trText(u"مراجعة المحاولة "_s, u"Review Attempt #"_s) + attemptFieldText(row, "attempt_no");
}

QString reviewSubtitle(const Json& row) {
    return attemptFieldText(row, "tracking_number") + trText(u" · شيت "_s, u" · Runsheet #"_s) +
           attemptFieldText(row, "runsheet_id");
}

// Takes one outcome's rule, not the attempt row; an empty object is allowed and shows "-" as the
// amount.
QString reviewCommissionLine(const Json& rule) {
    return trText(u"عمولة المندوب في المحاولة دي: "_s, u"Courier commission for this attempt: "_s) +
           chargeMoneyText(presentField(rule, "courier_amount"));
}

QString reviewMerchantFeeLine(const Json& rule) {
    // A missing frequency counts as "once"; any other word than "once" selects the per-attempt
    // sentence.
    const bool once = anyTextField(presentField(rule, "merchant_frequency")).value_or(u"once"_s) == u"once"_s;
    return trText(u"رسوم التاجر: "_s, u"Merchant fee: "_s) + chargeMoneyText(presentField(rule, "merchant_amount")) +
           u". "_s +
           (once ? trText(u"بتتحسب مرة واحدة للحالة دي في الشحنة."_s, u"Charged once per outcome on this shipment."_s)
                 : trText(u"بتتحسب على كل محاولة تتعتمد."_s, u"Charged per approved attempt."_s));
}

}  // namespace tarvo
