#pragma once

#include "features/admin/data/models/partner_api_key.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// How a key card shows a key at a moment: revoked when it is inactive or has a revocation time, else
// expired when its expiry is before the moment, else active.
enum class PartnerKeyDisplayState { active, expired, revoked };
PartnerKeyDisplayState partnerKeyDisplayState(const PartnerApiKey& key, const QDateTime& now);

// A scope the create dialog offers, in the dialog's order.
struct PartnerScope {
    QString code;
    QString titleAr;
    QString titleEn;
    QString explanationAr;
    QString explanationEn;
    QString cardLabelAr;
    QString cardLabelEn;
    bool tickedAtFirst = false;
};
const QList<PartnerScope>& partnerScopes();
// The scopes ticked when the dialog opens, in the table's order.
QStringList defaultPartnerScopes();
// The label of a scope on a key card, in the interface language; a code outside the table is its own label.
QString scopeCardLabel(const QString& code);

// The validity choices of the create dialog, in whole days (0 for no expiry), the first chosen at first.
struct ExpiryChoice {
    int days;
    QString textAr;
    QString textEn;
};
const QList<ExpiryChoice>& expiryChoices();
// None for 0 days; otherwise that many periods of 24 hours after `now`.
std::optional<QDateTime> keyExpiryAfter(const QDateTime& now, int days);

}  // namespace tarvo
