/*
 * Runs a real HTTP server on the loopback address and answers from scripted routes. A new socket
 * gets a FakeBackendConnection, which passes requests to answer(); that records the request, looks
 * for a route, and falls back to the default reply and then to a 404. Everything is driven by Qt
 * signals, so the event loop must run before a request is seen.
 */
#include "support/fake_backend.h"

#include "core/utils/json.h"
#include "support/fake_backend_connection.h"
#include "support/http/http_request_parser.h"
#include "support/wait_until.h"

#include <QtCore/QUrl>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <stdexcept>

namespace tarvo {

FakeBackend::FakeBackend() : server_(std::make_unique<QTcpServer>()) {
    // Port 0 lets the system pick a free port, so several backends can run side by side; port()
    // then reads the one chosen.
    if (!server_->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("fake backend cannot listen: " + server_->errorString().toStdString());
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { acceptConnections(); });
}

FakeBackend::~FakeBackend() = default;

quint16 FakeBackend::port() const { return server_->serverPort(); }

QString FakeBackend::baseUrl() const { return u"http://127.0.0.1:%1"_s.arg(port()); }

QUrl FakeBackend::url(const QString& pathAndQuery) const { return QUrl(baseUrl() + pathAndQuery); }

FakeRoute& FakeBackend::on(QByteArray method, QString path) {
    return route(std::move(method), FakeRoute::PathRule::exact, std::move(path));
}

FakeRoute& FakeBackend::onPrefix(QByteArray method, QString prefix) {
    return route(std::move(method), FakeRoute::PathRule::prefix, std::move(prefix));
}

FakeRoute& FakeBackend::onPattern(QByteArray method, QString regularExpression) {
    return route(std::move(method), FakeRoute::PathRule::pattern, std::move(regularExpression));
}

void FakeBackend::setDefaultReply(FakeReply reply) { defaultReply_ = std::move(reply); }

QList<RecordedRequest> FakeBackend::requestsTo(QByteArrayView method, const QString& path) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest& request : requests_)
        if (request.method == method && request.path == path) matching.append(request);
    return matching;
}

// Counts the requests to all paths since construction, so a count of 2 is met at once when two
// have already come in.
bool FakeBackend::waitForRequest(int count, std::chrono::milliseconds limit) {
    return waitUntil([this, count] { return requests_.size() >= count; }, limit);
}

// Scripting the same method, rule and path again returns the existing route, so its answers add up
// in one place. Routes are held by pointer, which keeps a returned reference valid while the
// vector grows.
FakeRoute& FakeBackend::route(QByteArray method, FakeRoute::PathRule rule, QString path) {
    for (const auto& existing : routes_)
        if (existing->isScripted(method, rule, path)) return *existing;
    routes_.push_back(std::make_unique<FakeRoute>(std::move(method), rule, std::move(path)));
    return *routes_.back();
}

// Exact routes win whatever the scripting order: with a prefix /api scripted before an exact
// /api/me, a request for /api/me still gets the exact one. Among prefixes and patterns the first
// scripted match wins.
FakeRoute* FakeBackend::findRoute(const RecordedRequest& request) const {
    for (const auto& route : routes_)
        if (route->rule() == FakeRoute::PathRule::exact && route->matches(request.method, request.path))
            return route.get();
    for (const auto& route : routes_)
        if (route->rule() != FakeRoute::PathRule::exact && route->matches(request.method, request.path))
            return route.get();
    return nullptr;
}

FakeReply FakeBackend::answer(const WireRequest& wire, int connection) {
    // Recorded before a route is sought, so requests that end in a 404 can be inspected too.
    requests_.append(recordRequest(wire, connection));
    const RecordedRequest& request = requests_.last();
    // A matching route without a reply to give falls through to the default reply, not to another
    // route.
    if (FakeRoute* route = findRoute(request))
        if (std::optional<FakeReply> reply = route->takeReply(request)) return std::move(*reply);
    if (defaultReply_) return *defaultReply_;
    const Json message = {{"message", "no fake route for " + request.method.toStdString() + ' ' +
                                          request.path.toStdString()}};
    return FakeReply(404, QByteArray::fromStdString(message.dump()));
}

void FakeBackend::acceptConnections() {
    // Takes every waiting socket, since several may be pending when the signal is handled.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        new FakeBackendConnection(
            socket, ++connections_,
            [this](const WireRequest& wire, int connection) { return answer(wire, connection); }, server_.get());
    }
}

}  // namespace tarvo
