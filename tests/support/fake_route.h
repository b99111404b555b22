#pragma once

#include "support/http/fake_reply.h"

#include <QtCore/QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QRegularExpression;

namespace tarvo {

struct RecordedRequest;

// The answers scripted for one method and path rule. Answers go out in turn; the last one repeats.
class FakeRoute {
public:
    enum class PathRule { exact, prefix, pattern };  // a pattern is a regular expression over the whole path

    // Method "*" matches every method; paths are compared after percent-decoding.
    FakeRoute(QByteArray method, PathRule rule, QString path);
    ~FakeRoute();

    FakeRoute& reply(int status, QByteArray body = {}, QByteArray contentType = "application/json");
    FakeRoute& reply(FakeReply reply);
    // Answers every request from what it asks (a command channel whose body names the command), in place
    // of the scripted answers.
    FakeRoute& answerWith(std::function<FakeReply(const RecordedRequest&)> responder);
    // Drops the answers scripted so far, the repeating last one too, so the next request gets whatever
    // is scripted next.
    FakeRoute& clear();
    // How many requests this route has answered.
    int hits() const { return hits_; }

    bool matches(QByteArrayView method, const QString& path) const;
    bool isScripted(QByteArrayView method, PathRule rule, const QString& path) const;
    PathRule rule() const { return rule_; }
    // The answer for the next request, or nothing when no answer is scripted.
    std::optional<FakeReply> takeReply(const RecordedRequest& request);

private:
    QByteArray method_;
    PathRule rule_;
    QString path_;
    std::unique_ptr<QRegularExpression> pattern_;
    std::deque<FakeReply> replies_;
    std::function<FakeReply(const RecordedRequest&)> responder_;
    int hits_ = 0;
};

}  // namespace tarvo
