#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// One API call over the fake backend: the single request it must send (raw path and raw query exactly
// as sent, body as JSON text or empty for none), the answer scripted for it, and the result it must
// give back as JSON (a list as an array, nothing as null). Rows name their fields and leave out the
// empty ones, so a missing query, body or answer reads as such.
struct ApiRequestCase {
    const char* name;
    std::function<QCoro::Task<Json>(LaravelTarvoBackend&)> call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
    QByteArray answer;
    const char* result;
};

// Runs every case against a fresh fake backend of its own; no request may carry an Idempotency-Key.
void expectApiRequests(const QList<ApiRequestCase>& cases);

// The results of API methods as JSON, for the result column.
QCoro::Task<Json> resultJson(QCoro::Task<Json> task);
QCoro::Task<Json> resultJson(QCoro::Task<QList<Json>> task);
QCoro::Task<Json> resultJson(QCoro::Task<std::optional<Json>> task);
QCoro::Task<Json> resultJson(QCoro::Task<qint64> task);
QCoro::Task<Json> resultJson(QCoro::Task<QString> task);
QCoro::Task<Json> resultJson(QCoro::Task<void> task);

// The rows as one JSON array.
Json jsonArray(const QList<Json>& rows);

}  // namespace tarvo
