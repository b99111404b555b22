#pragma once

#include "framework/platform/secure_storage_plugin.h"

namespace tarvo::host {

// A test hook, never a user's store: each key is a plain file in `folder`. The host registers it in
// place of the system keychain only when TARVO_TEST_SECURE_STORE_DIR names a folder, so end-to-end runs
// can seed and inspect the sign-in token on machines without a keychain.
class FileSecureStorage : public SecureStoragePlugin {
public:
    explicit FileSecureStorage(QString folder) : folder_(std::move(folder)) {}
    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // The file that holds `key`.
    static QString fileFor(const QString& folder, const QString& key);

private:
    QString folder_;
};

}  // namespace tarvo::host
