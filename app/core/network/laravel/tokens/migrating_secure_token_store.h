#pragma once

#include "core/network/laravel/tokens/preference_token_store.h"
#include "core/network/laravel/tokens/secure_token_store_adapter.h"

#include <memory>

namespace tarvo {

// The process's token store: the secure store, which takes over a token an older build left in the
// preference store once and removes it there. Errors of either store reach the caller.
class MigratingSecureTokenStore : public TokenStore {
public:
    MigratingSecureTokenStore(SecureTokenStoreAdapter secure, PreferenceTokenStore legacy)
        : secure_(std::move(secure)), legacy_(std::move(legacy)) {}

    // An empty token counts as found and comes back unchanged.
    QCoro::Task<std::optional<QString>> readToken() override;
    QCoro::Task<void> writeToken(QString token) override;
    QCoro::Task<void> clearToken() override;

private:
    SecureTokenStoreAdapter secure_;
    PreferenceTokenStore legacy_;
};

// A new migrating store over the registered secure storage and the process's preference store.
std::unique_ptr<TokenStore> createDefaultLaravelTokenStore();

}  // namespace tarvo
