#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvo {

// Where the bearer token of the signed-in user lives. Every backend request reads it afresh.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    virtual QCoro::Task<std::optional<QString>> readToken() = 0;
    virtual QCoro::Task<void> writeToken(QString token) = 0;
    virtual QCoro::Task<void> clearToken() = 0;
};

}  // namespace tarvo
