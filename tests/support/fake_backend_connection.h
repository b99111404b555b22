#pragma once

#include "support/http/fake_reply.h"
#include "support/http/http_request_parser.h"

#include <QtCore/QObject>
#include <deque>
#include <functional>

class QTcpSocket;

namespace tarvo {

// One client connection of the fake backend. Requests are answered strictly in arrival order, one at a
// time, so keep-alive and pipelined requests get their answers in turn even when one answer waits.
class FakeBackendConnection : public QObject {
    Q_OBJECT
public:
    // Logs the request and chooses its answer; called as soon as a request is complete.
    using Dispatch = std::function<FakeReply(const WireRequest& request, int connection)>;

    FakeBackendConnection(QTcpSocket* socket, int id, Dispatch dispatch, QObject* parent);

private:
    struct Answer {
        FakeReply reply;
        bool keepAlive = true;
        bool headOnly = false;
    };

    void readIncoming();
    void startNextAnswer();
    void afterGate();
    void sendAnswer();
    void sendBodyFrom(qsizetype offset);
    void finishAnswer();
    bool isOpen() const;
    void close();

    QTcpSocket* socket_;
    int id_;
    Dispatch dispatch_;
    HttpRequestParser parser_;
    std::deque<Answer> answers_;
    bool answering_ = false;
    bool closing_ = false;
};

}  // namespace tarvo
