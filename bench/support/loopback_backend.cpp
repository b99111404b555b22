/*
 * Serves HTTP on a local port for the benchmarks and points the REST client at it. Bytes from each
 * socket gather in a buffer of its own; complete requests are cut from its front, passed to the
 * handler and answered from a timer after the requested delay. All of this runs on the event loop,
 * so the owner has to keep that loop turning.
 */
#include "loopback_backend.h"

#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"

#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>
#include <algorithm>
#include <chrono>

namespace tarvo::bench {

namespace {

// Header names match in any case. A request without the header counts as having no body, so it is
// complete once its head has arrived.
qsizetype contentLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:")) return line.mid(15).trimmed().toLongLong();
    return 0;
}

QByteArray reply(const LoopbackAnswer& answer) {
    return "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status < 300 ? " OK" : " Refused") +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
           "\r\nConnection: keep-alive\r\n\r\n" + answer.body;
}

}  // namespace

LoopbackBackend::LoopbackBackend(Handler handler) : handler_(std::move(handler)) {
    // No port is given, so the system picks a free one, which baseUrl() reads back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Held by the readyRead connection, so a partly received request survives until more
            // bytes come and the buffer goes with its socket.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                answerComplete(socket, *buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackBackend::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

// Every request whose head and body have arrived, in order.
void LoopbackBackend::answerComplete(QTcpSocket* socket, QByteArray& buffer) {
    for (qsizetype headEnd; (headEnd = buffer.indexOf("\r\n\r\n")) >= 0;) {
        const QByteArray head = buffer.left(headEnd);
        const qsizetype length = contentLength(head);
        // The incomplete request stays in the buffer, and the next readyRead tries it again from
        // its start.
        if (buffer.size() < headEnd + 4 + length) return;
        const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
        const LoopbackRequest request{requestLine.value(0), requestLine.value(1).split('?').value(0),
                                      buffer.mid(headEnd + 4, length), requestLine.value(1)};
        buffer.remove(0, headEnd + 4 + length);
        ++requests_;
        mostInFlight_ = std::max(mostInFlight_, ++inFlight_);
        const LoopbackAnswer answer = handler_(request);
        // Even a delay of 0 goes through the event loop, so replies are written after this loop
        // has drained the buffer.
        QTimer::singleShot(answer.delayMs, Qt::PreciseTimer, socket, [this, socket, bytes = reply(answer)] {
            --inFlight_;
            socket->write(bytes);
        });
    }
}

BackendOverride::BackendOverride(const QString& baseUrl)
    : store_(std::make_shared<InMemoryTokenStore>(QStringLiteral("token"))) {
    LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(baseUrl, store_, std::chrono::seconds(20)),
                                   store_);
}

// Passes nulls rather than an earlier override, so two of these objects should not overlap.
BackendOverride::~BackendOverride() { LaravelScope::overrideForTests(nullptr, nullptr); }

}  // namespace tarvo::bench
