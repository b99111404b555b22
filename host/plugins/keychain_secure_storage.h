#pragma once

#include "framework/platform/secure_storage_plugin.h"

namespace tarvo::host {

// The system credential store through QtKeychain, never its plain-text fallback.
class KeychainSecureStorage : public SecureStoragePlugin {
public:
    explicit KeychainSecureStorage(QString service = u"tarvo"_s);
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString service_;
};

}  // namespace tarvo::host
