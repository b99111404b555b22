#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Every label printed, or those of one tracking number.
struct AwbPrintLogsKey {
    std::optional<QString> trackingNumber;
    friend bool operator==(const AwbPrintLogsKey&, const AwbPrintLogsKey&) = default;
};
inline size_t qHash(const AwbPrintLogsKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.trackingNumber.value_or(QString()), key.trackingNumber.has_value());
}
// The print log rows the backend lists for the key, in its order.
extern const FutureProviderFamily<QList<Json>, AwbPrintLogsKey> awbPrintLogsProvider;

}  // namespace tarvo
