#pragma once

#include "core/network/laravel/tokens/token_store.h"

namespace tarvo {

// A token store that keeps the token in memory only; for tests and tools, never for a signed-in user.
class InMemoryTokenStore : public TokenStore {
public:
    explicit InMemoryTokenStore(std::optional<QString> token = std::nullopt);

    QCoro::Task<std::optional<QString>> readToken() override;
    QCoro::Task<void> writeToken(QString token) override;
    QCoro::Task<void> clearToken() override;

private:
    std::optional<QString> token_;
};

}  // namespace tarvo
