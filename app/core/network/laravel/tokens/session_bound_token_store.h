#pragma once

#include "core/network/laravel/tokens/token_store.h"

#include <memory>

namespace tarvo {

// The token of one session over the store of the moment: a read gives that token while the store still
// holds it and fails with BackendApiException::staleSession once the store holds another or none (a
// sign-out, a change of user), so no request of that session leaves with the next user's token. Writes
// are refused with StateError: the session's token is not this store's to change.
class SessionBoundTokenStore : public TokenStore {
public:
    SessionBoundTokenStore(std::shared_ptr<TokenStore> store, QString token);

    QCoro::Task<std::optional<QString>> readToken() override;
    QCoro::Task<void> writeToken(QString token) override;
    QCoro::Task<void> clearToken() override;

private:
    std::shared_ptr<TokenStore> store_;
    QString token_;
};

}  // namespace tarvo
