#pragma once

// A REST backend on 127.0.0.1 for the benchmarks: every complete request goes to a handler, whose answer
// is written back after its delay on the same keep-alive connection.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtNetwork/QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

namespace tarvo {
class InMemoryTokenStore;
}

namespace tarvo::bench {

struct LoopbackRequest {
    QByteArray method;
    QByteArray path;  // without its query
    QByteArray body;
    QByteArray target;  // path and query as sent
};

struct LoopbackAnswer {
    QByteArray body = R"({"data":{})";
    int status = 200;
    int delayMs = 0;
};

class LoopbackBackend {
public:
    using Handler = std::function<LoopbackAnswer(const LoopbackRequest&)>;

    explicit LoopbackBackend(Handler handler);
    QString baseUrl() const;
    int requests() const { return requests_; }
    // The most requests waiting for their answers at once since the start or the last reset.
    int mostInFlight() const { return mostInFlight_; }
    void resetMostInFlight() { mostInFlight_ = inFlight_; }

private:
    void answerComplete(QTcpSocket* socket, QByteArray& buffer);

    Handler handler_;
    QTcpServer server_;
    int requests_ = 0;
    int inFlight_ = 0;
    int mostInFlight_ = 0;
};

// The REST client of the providers talks to `baseUrl` for this object's life.
class BackendOverride {
public:
    explicit BackendOverride(const QString& baseUrl);
    ~BackendOverride();
    BackendOverride(const BackendOverride&) = delete;
    BackendOverride& operator=(const BackendOverride&) = delete;

private:
    std::shared_ptr<InMemoryTokenStore> store_;
};

}  // namespace tarvo::bench
