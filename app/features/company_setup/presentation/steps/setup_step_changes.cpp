/*
 * Turns the raw contents of the set-up steps into what is to be sent: JSON changes, tier prices
 * and names of carriers to create. The functions keep no state and do no sending. Typed numbers go
 * through parseTypedAmount, and one that cannot be read throws before a result is returned.
 * flagShown and setupPriceText also serve the views, so showing and sending share one rule for
 * defaults.
 */
#include "features/company_setup/presentation/steps/setup_step_changes.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/utils/format_error.h"
#include "features/company_site/data/models/company_site_settings.h"

#include <cmath>

namespace tarvo {

namespace {

constexpr auto lineHaulFlag = "linehaul_sacks";

}  // namespace

Json brandChanges(const std::optional<QString>& chosenColour, const QString& phoneField,
                  const CompanySiteSettings& site) {
    Json changes = Json::object();
    if (chosenColour && chosenColour != site.primaryColor) changes["primary_color"] = *chosenColour;
    // With a stored "0100", typing " 0100 " changes nothing, while clearing the field sends null.
    // With no stored phone, a blank field also changes nothing.
    const QString phone = phoneField.trimmed();
    if (phone != site.supportPhone.value_or(QString()))
        changes["support_phone"] = phone.isEmpty() ? Json(nullptr) : Json(phone);
    return changes;
}

TierPrices chosenTierPrices(const QStringList& chosenTiers, const QHash<QString, QString>& priceFields) {
    TierPrices prices;
    for (const QString& tier : chosenTiers) {
        // Only chosen tiers are read, so unreadable text in the field of an unticked tier does no
        // harm.
        const std::optional<double> price = parseTypedAmount(priceFields.value(tier));
        if (!price)
            throw FormatError(trText(u"اكتب سعر صحيح لكل منطقة مختارة."_s,
                                                         u"Enter a valid price for every chosen area."_s));
        prices.append({tier, *price});
    }
    return prices;
}

// An empty field sends null, which is distinct from a typed 0. For "15", apply off, 3 attempts and
// 4 couriers, the result holds 15, false and 3; with 0 couriers the apply entry is absent.
Json courierChanges(const QString& commissionField, bool applyToCurrent, int attempts, qint64 courierCount) {
    const QString typed = commissionField.trimmed();
    std::optional<double> commission;
    if (!typed.isEmpty()) {
        commission = parseTypedAmount(typed);
        if (!commission)
            throw FormatError(
                trText(u"اكتب العمولة بالأرقام."_s, u"Enter the commission as a number."_s));
    }
    Json changes{{"default_courier_commission", commission ? Json(*commission) : Json(nullptr)}};
    if (commission && courierCount > 0) changes["apply_commission_to_couriers"] = applyToCurrent;
    changes["max_delivery_attempts"] = attempts;
    return changes;
}

bool flagShown(const QString& flagKey, const QHash<QString, bool>& flags) {
    return flags.value(flagKey, flagKey != QLatin1String(lineHaulFlag));
}

Json flagChanges(const QStringList& flagKeys, const QHash<QString, bool>& flags, bool complete) {
    Json changes = Json::object();
    for (const QString& key : flagKeys) changes[key.toStdString()] = flagShown(key, flags);
    if (complete) changes["complete_setup"] = true;
    return changes;
}

// For chosen A and B, other field " B " and existing "A ", the result is just B: A already exists,
// and the second B is a repeat. Comparison is case-sensitive.
QStringList carriersToCreate(const QStringList& chosen, const QString& otherField, const QStringList& existing) {
    QStringList existingNames;
    for (const QString& name : existing) existingNames.append(name.trimmed());
    QStringList candidates = chosen;
    if (const QString other = otherField.trimmed(); !other.isEmpty()) candidates.append(other);
    QStringList created;
    for (const QString& name : candidates)
        if (!existingNames.contains(name) && !created.contains(name)) created.append(name);
    return created;
}

QString setupPriceText(double price) {
    if (price == std::floor(price)) return QString::number(qint64(price));
    return QString::number(price, 'f', 2);
}

}  // namespace tarvo
