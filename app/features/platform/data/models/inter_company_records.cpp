/*
 * Reads the loosely typed records of the inter-company exchange and derives from them joined
 * companies, carriers without an agreement, partners, pending counts and the body of a new
 * transfer. The readers turn a missing key or a wrong kind into a fallback instead of throwing,
 * and the functions built on them rely on that. Which side of an agreement a company is on rests
 * on askedBy alone. The functions work on their arguments and keep no state between calls.
 */
#include "features/platform/data/models/inter_company_records.h"

#include "core/localization/typed_amount.h"
#include "core/utils/finite_number.h"

#include <QtCore/QSet>
#include <cmath>

namespace tarvo {

QString exchangeText(const Json& record, const char* key, const QString& absent) {
    if (!record.is_object()) return absent;
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) return absent;
    return found->get<QString>();
}

std::optional<double> exchangeAmount(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number()) return std::nullopt;
    const double amount = found->get<double>();
    // Infinity and NaN count as absent, so a caller that gets a number can calculate with it.
    if (!std::isfinite(amount)) return std::nullopt;
    return amount;
}

QHash<QString, Json> companiesById(const QList<Json>& directory) {
    QHash<QString, Json> companies;
    for (const Json& company : directory) {
        if (!company.is_object()) continue;
        const auto id = company.find("id");
        // When two companies share an id, the later one in the directory replaces the earlier.
        if (id != company.end() && id->is_string()) companies.insert(id->get<QString>(), company);
    }
    return companies;
}

// The list is taken by value, so the joins go into a copy and the caller's list stays as it was.
QList<Json> withCompanies(QList<Json> records, const char* idKey, const char* as, const QHash<QString, Json>& companies) {
    for (Json& record : records) {
        if (!record.is_object()) continue;
        const auto company = companies.constFind(exchangeText(record, idKey));
        // Erasing clears a company left from an earlier join, so a record does not keep one that
        // the directory no longer has.
        if (company != companies.constEnd()) record[as] = *company;
        else record.erase(as);
    }
    return records;
}

namespace {

// An id of either kind as its text, so a company named by a numeric id in an agreement still counts.
std::optional<QString> idText(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<QString>();
    // The number 7 is dumped as the text 7, so it matches a company whose id is the text "7".
    return QString::fromStdString(found->dump());
}

}  // namespace

QList<Json> availableCarriers(const QList<Json>& directory, const QList<Json>& agreements) {
    QSet<QString> named;
    for (const Json& agreement : agreements)
        for (const char* key : {"requester_company_id", "target_company_id"})
            if (const std::optional<QString> id = idText(agreement, key)) named.insert(*id);
    QList<Json> available;
    for (const Json& company : directory) {
        const std::optional<QString> id = idText(company, "id");
        // A company without an id cannot be matched to an agreement, so it stays in the list.
        if (!id || !named.contains(*id)) available.append(company);
    }
    return available;
}

bool askedBy(const Json& agreement, const QString& companyId) {
    // A missing requester id gives an empty optional, which equals no text, not even an empty
    // company id.
    return idText(agreement, "requester_company_id") == companyId;
}

std::optional<Json> agreementPartner(const Json& agreement, const QString& companyId) {
    // The company is taken to be one of the two sides: when it is not the requester, it is treated
    // as the target.
    const char* key = askedBy(agreement, companyId) ? "target" : "requester";
    if (!agreement.is_object()) return std::nullopt;
    const auto found = agreement.find(key);
    if (found == agreement.end() || !found->is_object()) return std::nullopt;
    return *found;
}

QList<Json> activePartners(const QList<Json>& agreements, const QString& companyId) {
    QList<Json> partners;
    for (const Json& agreement : agreements) {
        if (exchangeText(agreement, "status") != u"active") continue;
        if (std::optional<Json> partner = agreementPartner(agreement, companyId)) partners.append(std::move(*partner));
    }
    return partners;
}

bool awaitsApprovalOf(const Json& agreement, const QString& companyId) {
    return exchangeText(agreement, "status") == u"pending" && !askedBy(agreement, companyId);
}

bool mayActOnIncomingTransfers(const std::optional<UserProfile>& profile) {
    if (!profile) return false;
    if (profile->role == UserRole::admin) return true;
    // Operation staff need both the role and the "company" scope; with another scope they are
    // refused.
    return profile->role == UserRole::operation && profile->staffScope == u"company";
}

int pendingTransfers(const QList<Json>& incoming) {
    int count = 0;
    for (const Json& transfer : incoming)
        if (exchangeText(transfer, "status") == u"pending") ++count;
    return count;
}

std::optional<double> transferNumber(const QString& text, double fallback) {
    // Blank is settled before parsing, because an empty result from the parser means unreadable
    // text. A blank weight with a fallback of 1 gives 1.
    if (text.trimmed().isEmpty()) return fallback;
    return parseTypedAmount(text);
}

namespace {

// Whole numbers go as integers, as the form's "250" always went.
Json transferBodyNumber(double number) {
    // Comparing with the original keeps fractions: 250.0 truncates to 250, equals it and goes as
    // an integer, while 12.5 truncates to 12, differs and goes unchanged.
    if (const std::optional<qint64> whole = truncateToInteger(number); whole && double(*whole) == number) return *whole;
    return number;
}

}  // namespace

Json transferBody(const InterCompanyTransferDraft& draft) {
    Json body = Json::object();
    body["target_company_id"] = draft.targetCompanyId;
    body["tracking_number"] = draft.trackingNumber.trimmed();
    body["customer_name"] = draft.customerName.trimmed();
    body["customer_phone"] = draft.customerPhone.trimmed();
    body["customer_address"] = draft.customerAddress.trimmed();
    body["city"] = draft.city.trimmed();
    body["amount_to_collect"] = transferBodyNumber(draft.amountToCollect);
    body["weight"] = transferBodyNumber(draft.weight);
    body["notes"] = draft.notes.trimmed();
    return body;
}

}  // namespace tarvo
