#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace tarvo {

// An HTTP server on 127.0.0.1 whose answers never end: to each connection it sends a head that promises
// a huge body, then body bytes as fast as the client takes them. It runs on a thread of its own, so a
// client whose event loop is busy cannot slow it down; it stops sending once the client hangs up or
// `safetyCap` bytes are out.
class EndlessAnswerServer {
public:
    explicit EndlessAnswerServer(QByteArray contentType = "application/json", qint64 safetyCap = qint64(1) << 30);
    ~EndlessAnswerServer();
    EndlessAnswerServer(const EndlessAnswerServer&) = delete;
    EndlessAnswerServer& operator=(const EndlessAnswerServer&) = delete;

    QString baseUrl() const;
    // The body bytes the first connection's client took (what the system accepted from the server) once
    // that connection ended; nothing when it has not ended within the limit.
    std::optional<qint64> bytesTaken(std::chrono::milliseconds limit);

private:
    void serve(std::promise<quint16> port);

    QByteArray contentType_;
    qint64 safetyCap_;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::promise<qint64> taken_;
    std::future<qint64> takenFuture_;
    std::thread thread_;
};

}  // namespace tarvo
