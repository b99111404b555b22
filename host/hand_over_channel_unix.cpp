// The hand-over over a local socket of the system's own, so the program needs no network library to start.
#include "hand_over_channel.h"

#include "hand_over_line.h"
#include "unix_local_socket.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::host {

namespace {

using namespace std::chrono_literals;

// A peer that neither finishes its line nor goes away is dropped after this long.
constexpr auto idlePeerLimit = 10s;

// Reads what is there without blocking: the bytes, or nothing with `ended` set at the end or a failure.
QByteArray readAvailable(int fd, bool& ended) {
    char buffer[HandOverLine::lineLimit + 1];
    while (true) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) return QByteArray(buffer, got);
        if (got < 0 && errno == EINTR) continue;
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        return {};
    }
}

// One connected later start, until it has said its line or is dropped.
class Peer : public QObject {
public:
    Peer(UnixSocket socket, HandOverListener* listener)
        : QObject(listener), socket_(std::move(socket)), notifier_(socket_.fd(), QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this, listener] { readFrom(listener); });
        QTimer::singleShot(idlePeerLimit, this, &Peer::drop);
    }

private:
    void readFrom(HandOverListener* listener) {
        bool ended = false;
        HandOverLine::Verdict verdict = line_.verdict();
        while (verdict == HandOverLine::Verdict::waiting && !ended) {
            const QByteArray bytes = readAvailable(socket_.fd(), ended);
            if (bytes.isEmpty()) break;
            verdict = line_.add(bytes);
        }
        if (verdict == HandOverLine::Verdict::waiting && !ended) return;
        const bool asked = verdict == HandOverLine::Verdict::expected &&
                           socket_.sendAll(handOverAnswer, std::chrono::milliseconds(200));
        drop();
        if (asked) emit listener->handOverArrived();
    }

    void drop() {
        notifier_.setEnabled(false);
        socket_ = UnixSocket();
        deleteLater();
    }

    UnixSocket socket_;
    QSocketNotifier notifier_;
    HandOverLine line_{handOverRequest};
};

}  // namespace

struct HandOverListener::State {
    UnixSocket socket;
    QString path;
    QString error;
    dev_t device = 0;
    ino_t inode = 0;
    QSocketNotifier* notifier = nullptr;
};

HandOverListener::HandOverListener(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {}

HandOverListener::~HandOverListener() {
    delete state_->notifier;
    if (!state_->socket.isOpen()) return;
    // Removed only while it is still this program's: a later program may have taken the name over since.
    struct stat now {};
    const QByteArray path = QFile::encodeName(state_->path);
    if (::lstat(path.constData(), &now) == 0 && now.st_dev == state_->device && now.st_ino == state_->inode)
        ::unlink(path.constData());
}

bool HandOverListener::listen(const QString& name) {
    state_->path = unixSocketPath(name);
    state_->socket = listenAtUnixPath(state_->path, &state_->error);
    if (!state_->socket.isOpen()) return false;
    struct stat bound {};
    if (::lstat(QFile::encodeName(state_->path).constData(), &bound) == 0) {
        state_->device = bound.st_dev;
        state_->inode = bound.st_ino;
    }
    state_->notifier = new QSocketNotifier(state_->socket.fd(), QSocketNotifier::Read, this);
    connect(state_->notifier, &QSocketNotifier::activated, this, [this] {
        while (true) {
            UnixSocket peer(::accept4(state_->socket.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!peer.isOpen()) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return;
            }
            // The socket is the user's own, but a peer of another user is refused whatever reached it.
            if (peer.peerIsThisUser()) new Peer(std::move(peer), this);
        }
    });
    return true;
}

QString HandOverListener::errorString() const { return state_->error; }

bool askToComeForward(const QString& name) {
    const UnixSocket socket = connectToUnixPath(unixSocketPath(name), 500ms);
    if (!socket.isOpen() || !socket.peerIsThisUser()) return false;
    if (!socket.sendAll(handOverRequest, 1000ms)) return false;
    HandOverLine answer(handOverAnswer);
    const QDeadlineTimer deadline(2000ms);
    while (answer.verdict() == HandOverLine::Verdict::waiting) {
        pollfd entry{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&entry, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        bool ended = false;
        const QByteArray bytes = readAvailable(socket.fd(), ended);
        if (ended) return false;
        answer.add(bytes);
    }
    return answer.verdict() == HandOverLine::Verdict::expected;
}

}  // namespace tarvo::host
