/*
 * Decides whether a request belongs to a route and hands out the route's next answer. Answers come
 * from a queue or, once a responder is set, from that function alone until clear() removes it. The
 * scripting calls return the route itself so that they can be chained.
 */
#include "support/fake_route.h"

#include "support/http/recorded_request.h"

#include <QtCore/QRegularExpression>
#include <stdexcept>

namespace tarvo {

FakeRoute::FakeRoute(QByteArray method, PathRule rule, QString path)
    : method_(std::move(method)), rule_(rule), path_(std::move(path)) {
    if (rule_ != PathRule::pattern) return;
    // Anchoring makes the expression cover the whole path: "/a/[0-9]+" matches "/a/12" but not
    // "/a/12/b". A bad expression throws while the route is being scripted, not at the first
    // request.
    pattern_ = std::make_unique<QRegularExpression>(QRegularExpression::anchoredPattern(path_));
    if (!pattern_->isValid())
        throw std::invalid_argument("bad route pattern '" + path_.toStdString() + "': " +
                                    pattern_->errorString().toStdString());
}

// Defined here, where QRegularExpression is a complete type, as the unique_ptr needs to delete it.
FakeRoute::~FakeRoute() = default;

FakeRoute& FakeRoute::reply(int status, QByteArray body, QByteArray contentType) {
    return reply(FakeReply(status, std::move(body), std::move(contentType)));
}

FakeRoute& FakeRoute::reply(FakeReply reply) {
    replies_.push_back(std::move(reply));
    return *this;
}

FakeRoute& FakeRoute::answerWith(std::function<FakeReply(const RecordedRequest&)> responder) {
    responder_ = std::move(responder);
    return *this;
}

bool FakeRoute::matches(QByteArrayView method, const QString& path) const {
    if (method_ != "*" && method_ != method) return false;
    switch (rule_) {
    case PathRule::exact:
        return path == path_;
    case PathRule::prefix:
        return path.startsWith(path_);
    case PathRule::pattern:
        return pattern_->match(path).hasMatch();
    }
    return false;
}

// Compares the method literally, so "*" and "GET" on the same path are two separate routes.
bool FakeRoute::isScripted(QByteArrayView method, PathRule rule, const QString& path) const {
    return method_ == method && rule_ == rule && path_ == path;
}

FakeRoute& FakeRoute::clear() {
    replies_.clear();
    responder_ = nullptr;
    return *this;
}

std::optional<FakeReply> FakeRoute::takeReply(const RecordedRequest& request) {
    if (responder_) {
        ++hits_;
        return responder_(request);
    }
    if (replies_.empty()) return std::nullopt;
    ++hits_;
    // The last answer is copied and stays queued: with A and B scripted, three requests get A, B,
    // B. An empty queue gives nothing and does not count as a hit.
    if (replies_.size() == 1) return replies_.front();
    FakeReply next = std::move(replies_.front());
    replies_.pop_front();
    return next;
}

}  // namespace tarvo
