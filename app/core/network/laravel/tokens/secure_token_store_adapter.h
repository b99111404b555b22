#pragma once

#include "core/network/laravel/tokens/token_store.h"

namespace tarvo {

class SecureStoragePlugin;

// The token in the system's credential store. Errors of the store reach the caller.
class SecureTokenStoreAdapter : public TokenStore {
public:
    // Over the secure storage plug-in the host registered (looked up on every call).
    SecureTokenStoreAdapter() = default;
    // Over `storage`, which must outlive the adapter.
    explicit SecureTokenStoreAdapter(SecureStoragePlugin& storage) : storage_(&storage) {}

    QCoro::Task<std::optional<QString>> readToken() override;
    QCoro::Task<void> writeToken(QString token) override;
    QCoro::Task<void> clearToken() override;

private:
    SecureStoragePlugin& storage() const;

    SecureStoragePlugin* storage_ = nullptr;
};

}  // namespace tarvo
