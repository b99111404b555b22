#pragma once

#include "core/utils/json.h"
#include "framework/state/async_value.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// How the operations flow page reads the backend's summary, key by key; a count that is missing or of
// the wrong kind shows 0 and never fails the page.

// The summary the page shows: the provider's value when it holds one and no error, else an empty one
// (every count 0). A reload after data keeps the old value.
Json flowSummaryInUse(const AsyncValue<Json>& summary);

// A shipment count under "counts": a number's whole part, anything else (a number given as text
// included) "0".
QString flowShipmentCountText(const Json& summary, const char* key);
// A top-level count: a number's whole part, else its text read as a whole number, else 0.
qint64 flowWholeCount(const Json& summary, const char* key);
// The texts of "metric_errors", in order; none when it is not a list.
QStringList flowMetricErrors(const Json& summary);

// The banner over the counts: the summary could not be read at all, or some counts of the summary shown
// failed to compute.
struct FlowIssue {
    QString title;
    QString body;
    QString detail;  // one line, laid out left to right; empty shows none
    friend bool operator==(const FlowIssue&, const FlowIssue&) = default;
};
std::optional<FlowIssue> flowIssue(const AsyncValue<Json>& summary, const Json& shown);

// One count tile: its value, label pair, colour and the page it opens.
struct FlowMetric {
    QString key;
    QString value;
    QString labelAr;
    QString labelEn;
    quint32 colour;
    QString route;
};
// The seven tiles, in order.
QList<FlowMetric> flowMetrics(const Json& summary);

}  // namespace tarvo
