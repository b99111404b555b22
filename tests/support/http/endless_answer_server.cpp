/*
 * Serves connections one at a time from a dedicated thread, sending spaces as body until the
 * client leaves, the cap is reached or the destructor raises the stop flag. The constructor blocks
 * until that thread reports its port, and the first connection's byte count travels back through a
 * promise that bytesTaken waits on.
 */
#include "support/http/endless_answer_server.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace tarvo {

EndlessAnswerServer::EndlessAnswerServer(QByteArray contentType, qint64 safetyCap)
    : contentType_(std::move(contentType)), safetyCap_(safetyCap), takenFuture_(taken_.get_future()) {
    std::promise<quint16> port;
    std::future<quint16> listening = port.get_future();
    // Started in the body, when every member it uses is initialised. The lambda is mutable because
    // the captured promise has to be moved out of it.
    thread_ = std::thread([this, port = std::move(port)]() mutable { serve(std::move(port)); });
    port_ = listening.get();
}

EndlessAnswerServer::~EndlessAnswerServer() {
    // Must precede the join. The waits in serve() last at most 20 ms each, so the thread soon sees
    // the flag.
    stopping_ = true;
    thread_.join();
}

QString EndlessAnswerServer::baseUrl() const { return u"http://127.0.0.1:%1"_s.arg(port_); }

std::optional<qint64> EndlessAnswerServer::bytesTaken(std::chrono::milliseconds limit) {
    if (takenFuture_.wait_for(limit) != std::future_status::ready) return std::nullopt;
    // get() empties the future, so a caller may receive the number only once; after a timeout it
    // may ask again.
    return takenFuture_.get();
}

// Blocking socket calls only: the thread has no event loop.
void EndlessAnswerServer::serve(std::promise<quint16> port) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    port.set_value(server.serverPort());
    bool first = true;
    while (!stopping_) {
        if (!server.waitForNewConnection(20)) continue;
        QTcpSocket* socket = server.nextPendingConnection();
        QByteArray request;
        while (!stopping_ && !request.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState)
            if (socket->waitForReadyRead(20)) request += socket->readAll();
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType_ +
                      "\r\nContent-Length: 1000000000000\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, ' ');
        qint64 written = 0;
        while (!stopping_ && written < safetyCap_ && socket->state() == QAbstractSocket::ConnectedState) {
            // Keeps little more than 256 KiB queued, so a slow client does not make the buffer
            // grow up to the cap.
            if (socket->bytesToWrite() < 4 * chunk.size()) {
                socket->write(chunk);
                written += chunk.size();
            }
            socket->waitForBytesWritten(20);
        }
        // Bytes still queued in Qt were not taken: 655360 written with 131072 queued counts as
        // 524288.
        const qint64 taken = written - socket->bytesToWrite();
        delete socket;
        if (first) taken_.set_value(taken);
        first = false;
    }
    // Stopped before any connection was served: -1 still fulfils the promise.
    if (first) taken_.set_value(-1);
}

}  // namespace tarvo
