#include "core/network/laravel/tokens/in_memory_token_store.h"

namespace tarvo {

InMemoryTokenStore::InMemoryTokenStore(std::optional<QString> token) : token_(std::move(token)) {}

QCoro::Task<std::optional<QString>> InMemoryTokenStore::readToken() {
    // A copy: QCoro moves from a named lvalue given to co_return, which would empty the member.
    std::optional<QString> token = token_;
    co_return token;
}

QCoro::Task<void> InMemoryTokenStore::writeToken(QString token) {
    token_ = std::move(token);
    co_return;
}

QCoro::Task<void> InMemoryTokenStore::clearToken() {
    token_.reset();
    co_return;
}

}  // namespace tarvo
