/*
 * Runs tables of API calls against a fake backend, checking first the request sent and then the
 * decoded result. The resultJson overloads bring each return type to JSON, so one table can hold
 * calls of every kind.
 */
#include "core/network/laravel/apis/api_request_table.h"

#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tarvo {

void expectApiRequests(const QList<ApiRequestCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        // Any method and path gets the scripted answer, so a wrong request is reported by the
        // check below and not as a failed call.
        backend.onPrefix("*", "/").reply(200, c.answer);
        LaravelTarvoBackend client(backend.baseUrl(), std::make_shared<InMemoryTokenStore>(u"tok"_s),
                                   std::chrono::seconds(30));
        const auto result = waitForTask(c.call(client));
        // After a wrong request the result says little, so it is skipped; later cases still run.
        if (!expectSingleRequest(backend, {c.method, c.rawPath, c.rawQuery, c.body})) continue;
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

// Starts from an explicit array so that no rows give [] and not null.
Json jsonArray(const QList<Json>& rows) {
    auto array = Json::array();
    for (const auto& row : rows) array.push_back(row);
    return array;
}

QCoro::Task<Json> resultJson(QCoro::Task<Json> task) {
    co_return co_await std::move(task);
}

QCoro::Task<Json> resultJson(QCoro::Task<QList<Json>> task) {
    co_return jsonArray(co_await std::move(task));
}

QCoro::Task<Json> resultJson(QCoro::Task<std::optional<Json>> task) {
    const auto result = co_await std::move(task);
    co_return result ? *result : Json(nullptr);
}

QCoro::Task<Json> resultJson(QCoro::Task<qint64> task) {
    co_return Json(co_await std::move(task));
}

QCoro::Task<Json> resultJson(QCoro::Task<QString> task) {
    co_return Json(co_await std::move(task));
}

// Awaiting still matters here, as a failure of the call surfaces through it.
QCoro::Task<Json> resultJson(QCoro::Task<void> task) {
    co_await std::move(task);
    co_return Json(nullptr);
}

}  // namespace tarvo
