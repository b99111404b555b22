#pragma once

#include "framework/platform/platform_error.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The system's credential store. Reads give nothing for a missing key; writes throw PlatformError.
class SecureStoragePlugin {
public:
    virtual ~SecureStoragePlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual QCoro::Task<std::optional<QString>> read(QString key) {
        (void)key;
        co_return std::nullopt;
    }
    virtual QCoro::Task<void> write(QString key, QString value) {
        (void)key, (void)value;
        throw PlatformError("secure storage is not available");
        co_return;
    }
    virtual QCoro::Task<void> remove(QString key) {
        (void)key;
        throw PlatformError("secure storage is not available");
        co_return;
    }
};

}  // namespace tarvo
