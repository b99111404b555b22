#pragma once

#include "core/utils/json.h"
#include "features/auth/data/models/user_profile.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The inter-company exchange keeps the backend's records as JSON objects: directory companies ("id",
// "name", "code"), agreements ("id", "requester_company_id", "target_company_id", "status") and transfers
// ("id", "status", "tracking_number", customer fields, "amount_to_collect", "rejected_reason", the two
// company ids). These read them tolerantly: a key of another kind reads as absent.

// The text under `key`, or `absent` when it is missing or not a text.
QString exchangeText(const Json& record, const char* key, const QString& absent = {});
// The amount under `key` when it is a finite number.
std::optional<double> exchangeAmount(const Json& record, const char* key);

// The directory by company id; companies without a text id are left out.
QHash<QString, Json> companiesById(const QList<Json>& directory);
// Each record with the company its `idKey` names put under `as`; no key when the directory lacks it.
QList<Json> withCompanies(QList<Json> records, const char* idKey, const char* as, const QHash<QString, Json>& companies);

// The directory companies named in no agreement, on either side and whatever its status, in directory order.
QList<Json> availableCarriers(const QList<Json>& directory, const QList<Json>& agreements);
// Whether the company asked for the agreement.
bool askedBy(const Json& agreement, const QString& companyId);
// The other company of the agreement ("target" when the company asked, else "requester"), when known.
std::optional<Json> agreementPartner(const Json& agreement, const QString& companyId);
// The known partners of the active agreements, in agreement order.
QList<Json> activePartners(const QList<Json>& agreements, const QString& companyId);
// Pending agreements wait for the target company, which alone accepts them.
bool awaitsApprovalOf(const Json& agreement, const QString& companyId);

// Accepting or rejecting an incoming transfer: administrators, and operation staff working for the whole company.
bool mayActOnIncomingTransfers(const std::optional<UserProfile>& profile);
// Incoming transfers still "pending".
int pendingTransfers(const QList<Json>& incoming);

// A number of the send form as people type or paste it (parseTypedAmount: "1,500" and Arabic-Indic digits
// read); `fallback` for a blank text. Nothing when it does not read, so the form refuses it rather than
// sending a number nobody typed.
std::optional<double> transferNumber(const QString& text, double fallback);

// What a new transfer sends, each text trimmed.
struct InterCompanyTransferDraft {
    QString targetCompanyId;
    QString trackingNumber;
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString city;
    double amountToCollect = 0;
    double weight = 1;
    QString notes;
};
// "target_company_id", "tracking_number", "customer_name", "customer_phone", "customer_address", "city",
// "amount_to_collect", "weight" and "notes", in that order; a whole number goes as an integer.
Json transferBody(const InterCompanyTransferDraft& draft);

}  // namespace tarvo
