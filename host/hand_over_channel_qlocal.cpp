// The hand-over over Qt's local sockets, where the system has no Unix sockets.
#include "hand_over_channel.h"

#include "hand_over_line.h"

#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace tarvo::host {

struct HandOverListener::State {
    // Null until listen() is called; the listener owns the server as its QObject parent.
    QLocalServer* server = nullptr;
};

HandOverListener::HandOverListener(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {}

HandOverListener::~HandOverListener() = default;

bool HandOverListener::listen(const QString& name) {
    // Left behind by a program that died; nobody else listens under it while this one holds the lock.
    QLocalServer::removeServer(name);
    state_->server = new QLocalServer(this);
    // Has to be set before listen() to take effect; it limits access to the user who runs this
    // process.
    state_->server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer* server = state_->server;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            // One line per connection, shared with its read handler, so a request arriving in
            // pieces is put together over several readyRead signals.
            auto line = std::make_shared<HandOverLine>(handOverRequest);
            // Sockets are children of the server and would otherwise pile up until it is
            // destroyed.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket, line] {
                // A settled line stays settled: later bytes are drained, and handOverArrived is
                // not emitted again for this peer.
                if (line->verdict() != HandOverLine::Verdict::waiting) {
                    socket->readAll();  // answered already: whatever follows is not heard
                    return;
                }
                const HandOverLine::Verdict verdict = line->add(socket->read(HandOverLine::lineLimit + 1));
                if (verdict == HandOverLine::Verdict::waiting) return;
                if (verdict == HandOverLine::Verdict::other) {
                    // Closes at once, without an answer.
                    socket->abort();
                    return;
                }
                // The answer goes out before the signal, so the asking program does not wait for
                // whatever the signal's receivers do.
                socket->write(handOverAnswer.toByteArray());
                socket->flush();
                emit handOverArrived();
            });
        }
    });
    return server->listen(name);
}

QString HandOverListener::errorString() const { return state_->server ? state_->server->errorString() : QString(); }

// Every step has its own time limit, and a failure at any of them returns false.
bool askToComeForward(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(500)) return false;
    socket.write(handOverRequest.toByteArray());
    if (!socket.waitForBytesWritten(1000)) return false;
    HandOverLine answer(handOverAnswer);
    // Reads before each wait, because waitForReadyRead reports only new data and part of the
    // answer may already be there. The 2000 ms apply to each wait.
    while (answer.add(socket.read(HandOverLine::lineLimit + 1)) == HandOverLine::Verdict::waiting)
        if (!socket.waitForReadyRead(2000)) return false;
    return answer.verdict() == HandOverLine::Verdict::expected;
}

}  // namespace tarvo::host
