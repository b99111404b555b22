/*
 * Reads requests from one client socket and writes their answers back in arrival order. Bytes go
 * to the parser, each complete request is dispatched at once, and its answer joins a queue. Only
 * the front answer is worked on: it waits for its gate, then its delay, then sends head and body,
 * and finishAnswer moves on to the next. answering_ keeps a second answer from starting meanwhile,
 * and closing_ ends the parsing of new input.
 */
#include "support/fake_backend_connection.h"

#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>

namespace tarvo {

namespace {

// HTTP/1.0 closes unless the client asks to keep the connection, and later versions keep it unless
// the client says close. Lower-casing lets "Close" count as "close".
bool wantsKeepAlive(const WireRequest& request) {
    const QByteArray connection = request.headers.value("Connection").toLower();
    if (request.version == "HTTP/1.0") return connection.contains("keep-alive");
    return !connection.contains("close");
}

QByteArray usualReason(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 419: return "Page Expired";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

QByteArray responseHead(const FakeReply& reply, bool keepAlive) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + usualReason(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty()) head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers.fields()) head += name + ": " + value + "\r\n";
    // A scripted Content-Length wins, so a test can announce a length that differs from the body.
    if (!reply.headers.contains("Content-Length"))
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    return head + "\r\n";
}

}  // namespace

FakeBackendConnection::FakeBackendConnection(QTcpSocket* socket, int id, Dispatch dispatch, QObject* parent)
    : QObject(parent), socket_(socket), id_(id), dispatch_(std::move(dispatch)) {
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &FakeBackendConnection::readIncoming);
    // A client may vanish mid-request or mid-answer; everything pending for it goes with this object.
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes that arrived before readyRead was connected raise no new signal, so they are picked up
    // here.
    readIncoming();
}

void FakeBackendConnection::readIncoming() {
    if (closing_) {
        socket_->readAll();
        return;
    }
    parser_.feed(socket_->readAll());
    // The answer is chosen on arrival, not when its turn comes, so pipelined requests are all
    // dispatched even while the first answer still waits.
    while (std::optional<WireRequest> request = parser_.takeRequest())
        answers_.push_back({dispatch_(*request, id_), wantsKeepAlive(*request), request->method == "HEAD"});
    // The 400 queues behind the answers already owed, and its keepAlive of false closes the
    // connection once it is sent.
    if (!parser_.failure().isEmpty()) {
        closing_ = true;
        answers_.push_back({FakeReply(400, parser_.failure() + '\n', "text/plain"), false, false});
    }
    startNextAnswer();
}

void FakeBackendConnection::startNextAnswer() {
    if (answering_ || answers_.empty()) return;
    answering_ = true;
    if (const std::optional<ReplyGate>& gate = answers_.front().reply.gate)
        gate->whenReleased(this, [this] { afterGate(); });
    else
        afterGate();
}

// The delay runs from the gate's release, not from the request's arrival.
void FakeBackendConnection::afterGate() {
    const std::chrono::milliseconds delay = answers_.front().reply.delay;
    if (delay.count() > 0)
        QTimer::singleShot(delay, this, &FakeBackendConnection::sendAnswer);
    else
        sendAnswer();
}

void FakeBackendConnection::sendAnswer() {
    // The client may have gone during the gate or delay, before the deferred deletion of this
    // object has run.
    if (!isOpen()) return;
    const Answer& answer = answers_.front();
    const FakeReply& reply = answer.reply;
    if (reply.ending == FakeReply::Ending::dropBeforeHeaders) return close();
    // A drop after the headers promises a connection that stays open, so its close cannot read as the
    // end of the body.
    const bool dropsAfterHeaders = reply.ending == FakeReply::Ending::dropAfterHeaders;
    socket_->write(responseHead(reply, answer.keepAlive || dropsAfterHeaders));
    if (dropsAfterHeaders) return close();
    if (answer.headOnly || reply.body.isEmpty()) return finishAnswer();
    // Zero or less sends the body whole; sendBodyFrom needs a positive chunk size to advance.
    if (reply.trickleChunkBytes <= 0) {
        socket_->write(reply.body);
        return finishAnswer();
    }
    sendBodyFrom(0);
}

// Sends one chunk and schedules the next. A 10-byte body in chunks of 4 ends at 4, 8 and then
// min(12, 10) = 10, which finishes the answer.
void FakeBackendConnection::sendBodyFrom(qsizetype offset) {
    if (!isOpen()) return;
    const FakeReply& reply = answers_.front().reply;
    const qsizetype end = std::min(offset + reply.trickleChunkBytes, reply.body.size());
    socket_->write(reply.body.mid(offset, end - offset));
    socket_->flush();
    if (end == reply.body.size()) return finishAnswer();
    QTimer::singleShot(reply.tricklePause, this, [this, end] { sendBodyFrom(end); });
}

void FakeBackendConnection::finishAnswer() {
    // Copied first because pop_front destroys the answer; references callers hold into it are dead
    // afterwards too, so they return at once.
    const bool keepAlive = answers_.front().keepAlive;
    answers_.pop_front();
    // Must be cleared before startNextAnswer, which otherwise returns without doing anything.
    answering_ = false;
    if (!keepAlive) return close();
    startNextAnswer();
}

bool FakeBackendConnection::isOpen() const { return socket_->state() == QAbstractSocket::ConnectedState; }

// Drops the answers still queued, so later pipelined requests on this connection get none.
void FakeBackendConnection::close() {
    closing_ = true;
    answers_.clear();
    socket_->disconnectFromHost();  // after the bytes already written
}

}  // namespace tarvo
