#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A new staff, courier or merchant account as the dialogs hand it on (texts already trimmed where the
// dialog trims them; the password exactly as typed). A given text counts even when empty.
struct NewAccount {
    QString fullName;
    QString email;
    QString password;
    QString role;
    QString phone;
    std::optional<QString> companyId;
    std::optional<qint64> hubId;
    std::optional<QString> storeName;
    std::optional<QString> city;
    std::optional<QString> pickupAddress;
    std::optional<QString> commercialRegister;
};

// POST /api/v1/admin/users: "name", "email" only when not empty, "password", "role", "phone",
// "company_id" only when given and not empty, "hub_id" when given, and for a merchant the store texts
// that are given.
Json newAccountBody(const NewAccount& account);

// The profile fields an edit saves; the store texts and the hub only for a merchant.
struct ProfileUpdate {
    QString fullName;
    QString phone;
    std::optional<QString> storeName;
    std::optional<QString> city;
    std::optional<qint64> hubId;
    std::optional<QString> pickupAddress;
    std::optional<QString> commercialRegister;
};

// "full_name" and "phone" always, every other key only when given.
Json profileUpdateBody(const ProfileUpdate& update);

// A merchant's prices for all zones; none where the field was left blank.
struct MerchantPrices {
    std::optional<double> baseCostOverride;
    std::optional<double> returnFee;
    std::optional<double> includedWeightKg;
    std::optional<double> extraKgCost;
    std::optional<double> codFeeFixed;
    std::optional<double> codFeePercent;

    friend bool operator==(const MerchantPrices&, const MerchantPrices&) = default;
};

// POST /api/v1/pricing/rules for the merchant's default rule: no zone, no rule id; a blank base rate is
// sent as null, the others fall back to 0 (1 kg for the included weight); "is_active" true.
Json defaultRuleBody(const QString& merchantId, const MerchantPrices& prices);

// What the sales section of the merchant dialog hands on at a save, whether its switch is on or not.
struct SalesAssignmentPayload {
    bool enabled = false;
    std::optional<QString> id;  // the merchant's active assignment, when one was read
    std::optional<QString> salesAgentId;
    QString commissionType = u"percentage"_s;
    double commissionValue = 0;
    std::optional<QDate> startsAt;
    std::optional<QDate> endsAt;
    std::optional<QString> notes;  // trimmed, none when blank
};

// POST /api/v1/sales-assignments for the merchant, or nothing to send: the section off, no agent, or a
// value of 0 or less. Dates go as "yyyy-MM-dd"; a missing start is `today`; "ends_at" and "notes" only
// when there are some. The assignment's own id and the company are never sent: each save posts a new one.
std::optional<Json> salesAssignmentBody(const SalesAssignmentPayload& payload, const QString& merchantId, QDate today);

}  // namespace tarvo
