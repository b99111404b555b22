// Every client of an outside answer reads it as it arrives and gives up at its cap, however busy the
// window's thread is while the answer pours in.
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/tile_service_client.h"
#include "core/widgets/brand/plain_image_fetcher.h"
#include "framework/async/wait_for_task.h"
#include "support/http/endless_answer_server.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <functional>
#include <thread>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Keeps the window's thread from reading most of the time, as long layouts or big lists do, until the
// task has ended.
template <typename T>
T waitWhileTheEventLoopStalls(QCoro::Task<T> task) {
    QTimer stalls;
    QObject::connect(&stalls, &QTimer::timeout, [] { std::this_thread::sleep_for(20ms); });
    stalls.start(0);
    return waitForTask(std::move(task));
}

QCoro::Task<bool> restAnswerFails(QString base, qint64 cap) {
    LaravelTarvoBackend client(base, std::make_shared<InMemoryTokenStore>(), 60s, cap);
    try {
        co_await client.get(u"/api/v1/shipments"_s);
    } catch (const BackendApiException& error) {
        co_return error == BackendApiException::invalidResponse(200, std::nullopt);
    }
    co_return false;
}

QCoro::Task<bool> imageIsNull(QString base, ImageKind kind) {
    PlainImageFetcher fetcher(60s);
    const QImage image = co_await fetcher.fetch(QUrl(base + u"/logo.png"_s), kind);
    co_return image.isNull();
}

QCoro::Task<bool> tileAnswerIsNone(QString base) {
    TileServiceClient client(base);
    const TileServiceAnswer answer = co_await client.get(u"/tile/v1/viewport"_s, {}, {}, 60s);
    co_return answer.status == 0 && answer.body.isEmpty();
}

}  // namespace

TEST(CappedAnswers, AnAnswerThatNeverEndsCostsNoMoreThanItsCapWhileTheWindowIsBusy) {
    // The reply's bounded read buffer and the system's socket buffers on both ends.
    constexpr qint64 slack = qint64(16) << 20;
    constexpr qint64 restCap = qint64(1) << 20;
    struct Case {
        const char* name;
        qint64 cap;
        std::function<QCoro::Task<bool>(QString)> failsAsItShould;
    };
    const Case cases[] = {
        {"the REST client", restCap, [](QString base) { return restAnswerFails(base, restCap); }},
        {"a logo", logoImageCapBytes, [](QString base) { return imageIsNull(base, ImageKind::logo); }},
        {"a map tile", tileImageCapBytes, [](QString base) { return imageIsNull(base, ImageKind::tile); }},
        {"a photo", photoImageCapBytes, [](QString base) { return imageIsNull(base, ImageKind::photo); }},
        {"the tile service", tileServiceAnswerCapBytes, [](QString base) { return tileAnswerIsNone(base); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessAnswerServer server;
        EXPECT_TRUE(waitWhileTheEventLoopStalls(c.failsAsItShould(server.baseUrl())));
        const std::optional<qint64> taken = server.bytesTaken(10s);
        ASSERT_TRUE(taken.has_value()) << "the client never hung up";
        EXPECT_GT(*taken, c.cap);
        EXPECT_LT(*taken, c.cap + slack);
    }
}
