#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Hub;

// The texts of the courier page with their parameters. Most are Arabic in both languages; money is
// already formatted by the caller.
QString courierDisplayName(const Json& courier);
// None when the courier has no cash limit.
QString cashLimitBadgeText(const std::optional<QString>& formattedLimit);
QString loadBadgeText(qint64 custody, qint64 capacity);
QString cashHeldBadgeText(const QString& formattedCash);
QString onTheLineBadgeText(qint64 active);
QString returnsBadgeText(qint64 returns);
QString deliveryCommissionBadgeText(const QString& formatted);
QString partialCommissionBadgeText(const QString& formatted);
QString returnCommissionBadgeText(const QString& formattedReturn, const QString& formattedReschedule);
// "Balance" / "الرصيد" by the language in force.
QString balanceBadgeText(const QString& formatted);

QString joinRequestsTitle(qsizetype pending);
QString joinRequestName(const Json& request);
// "-" when missing or empty; the mobile sign-in text for an address of `placeholderDomain`.
QString joinRequestEmailText(const Json& request, const QString& placeholderDomain);
// The request time in local time as dd/MM/yyyy HH:mm; "-" when it is no ISO 8601 date-time.
QString joinRequestTimeText(const Json& request);
QString approveJoinRequestText(const Json& request);
// The hub's name, else its code, else its id.
QString hubChoiceText(const Hub& hub);

QString courierSettingsTitle(const Json& courier);

}  // namespace tarvo
