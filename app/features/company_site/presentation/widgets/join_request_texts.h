#pragma once

#include <QtCore/QString>

class QDateTime;

namespace tarvo {

struct MerchantJoinRequestRow;

// The status label of a join request; any status but "approved" or "rejected" reads as pending.
QString joinRequestStatusLabel(const QString& status);
// The name, then " · " and the store name when there is one.
QString joinRequestTitle(const MerchantJoinRequestRow& row);
// The second line: the phone, the city, the e-mail and the local short date, each only when present.
QString joinRequestDetails(const MerchantJoinRequestRow& row);

}  // namespace tarvo
