/*
 * Turns backend rows for commissions, agents and assignments into the texts, colours, sums and
 * lists the sales page shows. The functions keep no state: each takes a row or value, reads it
 * through the shared JSON field helpers and replaces what is missing with a default such as 0, "-"
 * or an empty text. Ledger filtering, summing and the offered actions all compare the raw backend
 * status, while the translated label is made separately by salesStatusLook.
 */
#include "features/admin/presentation/sales/sales_commission_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QDateTime>

namespace tarvo {

namespace {

// The language is picked at each lookup, so both texts are kept here as plain UTF-16 literals.
struct StatusLabel {
    const char16_t* status;
    const char16_t* en;
    const char16_t* ar;
    quint32 colour;
};

const StatusLabel statusLabels[] = {
    {u"pending", u"Pending", u"مراجعة", AppPalette::amber500},
    {u"approved", u"Approved", u"معتمد", AppPalette::sky500},
    {u"paid", u"Paid", u"مدفوع", AppPalette::emerald500},
    {u"cancelled", u"Cancelled", u"ملغي", AppPalette::red500},
    {u"active", u"Active", u"فعال", AppPalette::emerald500},
    {u"off", u"Inactive", u"متوقف", AppPalette::slate400},
};

// A missing field reads as empty text, which equals none of the statuses compared below.
QString textOf(const Json& row, const char* key) { return anyTextField(presentField(row, key)).value_or(QString()); }

}  // namespace

// The match is exact, case included: "paid" gets the emerald label, while "Paid" falls through and
// is shown as it came.
SalesStatusLook salesStatusLook(const QString& status) {
    for (const StatusLabel& label : statusLabels)
        if (status == QStringView(label.status))
            return {trText(QString::fromUtf16(label.ar), QString::fromUtf16(label.en)), label.colour};
    return {status, AppPalette::slate400};
}

Json salesNested(const Json& row, const char* key) {
    const Json* nested = objectField(row, key);
    return nested ? *nested : Json::object();
}

double salesAmount(const Json* value) { return tolerantNumberField(value).value_or(0); }

double commissionSum(const QList<Json>& entries, const QSet<QString>& statuses) {
    double sum = 0;
    for (const Json& entry : entries)
        if (statuses.contains(textOf(entry, "status"))) sum += salesAmount(presentField(entry, "commission_amount"));
    return sum;
}

// A cancelled entry is neither open nor paid. Of one pending, one paid and one cancelled entry,
// open keeps 1, paid keeps 1 and all keeps 3.
QList<Json> filterLedger(const QList<Json>& entries, LedgerFilter filter) {
    if (filter == LedgerFilter::all) return entries;
    QList<Json> shown;
    for (const Json& entry : entries) {
        const QString status = textOf(entry, "status");
        const bool open = status == u"pending"_s || status == u"approved"_s;
        if (filter == LedgerFilter::open ? open : status == u"paid"_s) shown << entry;
    }
    return shown;
}

// The texts returned are backend status values, not labels. Paid, cancelled and unknown statuses
// offer no change.
QStringList ledgerActions(const QString& status) {
    if (status == u"pending"_s) return {u"approved"_s, u"paid"_s, u"cancelled"_s};
    if (status == u"approved"_s) return {u"paid"_s, u"cancelled"_s};
    return {};
}

QString salesDate(const Json* value) {
    const QString text = anyTextField(value).value_or(QString());
    if (text.isEmpty()) return u"-"_s;
    const std::optional<QDateTime> at = readIsoDateTime(text);
    if (!at) return text.section(u'T', 0, 0);
    // A time without a zone is its own date; one that names a zone or an offset shows its UTC date.
    const QDateTime shown = at->timeSpec() == Qt::LocalTime ? *at : at->toUTC();
    // For example, "2024-05-01T23:30:00-02:00" is 01:30 UTC on the next day and shows as
    // 2024/05/02.
    return shown.date().toString(u"yyyy/MM/dd"_s);
}

QString salesMerchantName(const Json& row, const QString& fallback) {
    const Json merchant = salesNested(row, "merchant");
    if (const auto store = anyTextField(presentField(merchant, "store_name"))) return *store;
    return anyTextField(presentField(merchant, "full_name")).value_or(fallback);
}

// The value is already a percentage and is not multiplied: 12.5 reads "12.50% of shipping". Any
// type other than "fixed", a missing one included, takes this form.
QString assignmentCommissionText(const Json& assignment) {
    const double value = salesAmount(presentField(assignment, "commission_value"));
    if (textOf(assignment, "commission_type") == u"fixed"_s)
        return AppCurrencyBuildContext().formatMoney(value) + trText(u" ثابت"_s, u" fixed"_s);
    return QString::number(value, 'f', 2) + trText(u"% من الشحن"_s, u"% of shipping"_s);
}

QString assignmentValidityText(const Json& assignment) {
    return salesDate(presentField(assignment, "starts_at")) + u" - "_s + salesDate(presentField(assignment, "ends_at"));
}

bool salesAgentActive(const Json& agent) { return !isJsonFalse(presentField(agent, "is_active")); }

// An empty phone counts as missing, so the e-mail is tried next.
QString salesAgentLine(const Json& agent) {
    for (const char* key : {"phone", "email"})
        if (const auto text = anyTextField(presentField(agent, key)); text && !text->isEmpty()) return *text;
    return salesAgentActive(agent) ? trText(u"فعال"_s, u"Active"_s) : trText(u"متوقف"_s, u"Inactive"_s);
}

}  // namespace tarvo
