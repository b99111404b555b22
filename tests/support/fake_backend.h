#pragma once

#include "support/fake_route.h"
#include "support/http/fake_reply.h"
#include "support/http/recorded_request.h"
#include "support/qt_printers.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;

namespace tarvo {

struct WireRequest;

// A scripted REST backend on 127.0.0.1 at a free port, living on the test's thread: answers come out
// while the test runs the event loop (waitForTask, waitUntil, waitForRequest).
//
//   FakeBackend backend;
//   backend.on("POST", "/api/v1/shipments/a/status").reply(200, R"({"data":{}})");
//   ... client against backend.baseUrl() ...
//   EXPECT_EQ(backend.requests().size(), 1);
//
// Routing: exact paths win, then prefix and pattern routes in the order they were scripted; a request
// nothing matches gets the default answer (404 with a JSON message unless set).
class FakeBackend {
public:
    FakeBackend();
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    quint16 port() const;
    QString baseUrl() const;  // "http://127.0.0.1:PORT"
    QUrl url(const QString& pathAndQuery) const;

    // Method "*" matches every method. Scripting the same method and path again returns the same route,
    // so its answers queue up.
    FakeRoute& on(QByteArray method, QString path);
    FakeRoute& onPrefix(QByteArray method, QString prefix);  // "/" matches every path
    FakeRoute& onPattern(QByteArray method, QString regularExpression);
    void setDefaultReply(FakeReply reply);

    // Every request in arrival order, logged once it has fully arrived (before its answer goes out).
    // A reference into the list lasts until the next request arrives.
    const QList<RecordedRequest>& requests() const { return requests_; }
    QList<RecordedRequest> requestsTo(QByteArrayView method, const QString& path) const;
    // Runs the event loop until `count` requests have arrived; false when the limit passes first.
    bool waitForRequest(int count = 1, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Connections accepted so far.
    int connectionCount() const { return connections_; }

private:
    FakeRoute& route(QByteArray method, FakeRoute::PathRule rule, QString path);
    FakeReply answer(const WireRequest& wire, int connection);
    FakeRoute* findRoute(const RecordedRequest& request) const;
    void acceptConnections();

    std::vector<std::unique_ptr<FakeRoute>> routes_;
    std::optional<FakeReply> defaultReply_;
    QList<RecordedRequest> requests_;
    int connections_ = 0;
    std::unique_ptr<QTcpServer> server_;  // last member: its connections go before the routes they use
};

}  // namespace tarvo
