#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// What the follow-up page writes from the backend's rows, in the language in force.

// One counter of a branch's summary: its label pair, the row key it reads and its accent.
struct FollowupMetric {
    QString labelAr;
    QString labelEn;
    const char* key;
    quint32 accent;
};
// The six counters in the order the page shows them.
const QList<FollowupMetric>& followupMetrics();
// The row's value for the key as text; "0" when the key is absent.
QString followupMetricValue(const Json& row, const char* key);

// "شحنات " + the branch name, or the name + " Shipments".
QString followupShipmentsTitle(const QString& hubName);
// Customer name, phone and city joined by " — ", each empty when absent.
QString followupCustomerLine(const Json& row);
// The manifest line of a shipment on its way, or empty when it travels on none.
QString followupTransitLine(const Json& row);
// The day the shipment was created, "yyyy/MM/dd" in local time; empty when "created_at" is no date text.
QString followupCreatedDay(const Json& row);
// A text member as shown: empty when absent, a number in its digits.
QString followupRowText(const Json& row, const char* key);

}  // namespace tarvo
