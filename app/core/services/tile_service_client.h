#pragma once

#include "core/network/laravel/query_params.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tarvo {

// The tile service answers with a small JSON object; anything past this is no answer.
inline constexpr qint64 tileServiceAnswerCapBytes = 1LL << 20;

// What the tile service answered; status 0 when no answer came within the limit, the connection failed
// or the answer grew past tileServiceAnswerCapBytes (read as it arrived, and cut off there).
struct TileServiceAnswer {
    int status = 0;
    QByteArray body;
};

using TileServiceHeaders = QList<QPair<QByteArray, QByteArray>>;

// A plain HTTP client for the map tile service. It sends only the headers it is given: the backend's
// token and headers never travel to this outside host.
class TileServiceClient {
public:
    explicit TileServiceClient(QString baseUrl);
    ~TileServiceClient();
    TileServiceClient(const TileServiceClient&) = delete;
    TileServiceClient& operator=(const TileServiceClient&) = delete;

    QCoro::Task<TileServiceAnswer> get(QString path, QueryParams query, TileServiceHeaders headers,
                                       std::chrono::milliseconds limit);
    QCoro::Task<TileServiceAnswer> post(QString path, QueryParams query, TileServiceHeaders headers, QByteArray body,
                                        std::chrono::milliseconds limit);

private:
    QCoro::Task<TileServiceAnswer> send(QByteArray verb, QString path, QueryParams query, TileServiceHeaders headers,
                                        std::optional<QByteArray> body, std::chrono::milliseconds limit);

    QString baseUrl_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace tarvo
