/*
 * Provides both ends of a local stream connection: one function binds and listens at a path,
 * another connects to one, and both hand back an owning socket object that is closed on failure.
 * Sockets are made non-blocking, so connecting and sending wait with poll against a deadline
 * instead of stalling in the call. A listener is built inside a private folder and renamed into
 * place last, so a client finds either the old file or a socket that already listens.
 */
#include "unix_local_socket.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvo::host {

namespace {

bool toAddress(const QByteArray& path, sockaddr_un& address) {
    // The zeroed structure supplies the terminating null, which is why the path must be shorter
    // than sun_path: where that field has 108 bytes, 107 fit and 108 are refused.
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

UnixSocket newSocket() { return UnixSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)); }

// Waits for `events` on the descriptor until the deadline; false when it passed or the wait failed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    while (true) {
        pollfd entry{fd, events, 0};
        // The remaining time is read again on each round, so a signal that interrupts the wait
        // does not restart the limit. An expired deadline still polls once, without waiting.
        const int ready = ::poll(&entry, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        // An error or hang-up on the descriptor also counts as ready; the caller's next call on
        // the socket reports it.
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

QString systemError(const char* step) {
    return QString::fromLatin1(step) + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

UnixSocket& UnixSocket::operator=(UnixSocket&& other) noexcept {
    if (this != &other) {
        // The self check above keeps a self-move from closing the very descriptor it is about to
        // keep.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UnixSocket::~UnixSocket() {
    if (fd_ >= 0) ::close(fd_);
}

int UnixSocket::release() { return std::exchange(fd_, -1); }

bool UnixSocket::peerIsThisUser() const {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    // A failed or short answer counts as another user, so true means a confirmed match.
    if (::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return false;
    return peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd_, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

// A full send buffer takes only part of the data: of 1000 bytes it may accept 600, and the next
// pass sends the other 400. The limit is consulted only when the buffer is full. False can follow
// a partial send, so the peer may already hold the start of the message.
bool UnixSocket::sendAll(QByteArrayView bytes, std::chrono::milliseconds limit) const {
    const QDeadlineTimer deadline(limit);
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes = bytes.sliced(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd_, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

QString unixSocketPath(const QString& name) {
    if (name.startsWith(u'/')) return name;
    return QDir::cleanPath(QDir::tempPath()) + u'/' + name;
}

UnixSocket listenAtUnixPath(const QString& path, QString* error) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray folder = target + ".XXXXXX";
    sockaddr_un address;
    // The private folder's path is longer than the target's, so it decides whether both fit.
    if (!toAddress(folder + "/s", address)) {
        *error = u"the socket path is too long: "_s + path;
        return {};
    }
    if (!::mkdtemp(folder.data())) {  // made 0700: nobody else reaches what is bound in it
        *error = systemError("mkdtemp");
        return {};
    }
    const QByteArray inFolder = folder + "/s";
    // The result needs no check: mkdtemp replaced the six X's in place, so the length is the one
    // tested above.
    toAddress(inFolder, address);
    UnixSocket socket = newSocket();
    bool ok = socket.isOpen();
    if (!ok) *error = systemError("socket");
    // Each step runs only while the earlier ones succeeded, so the error keeps the text of the
    // first failure.
    if (ok && !(ok = ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0))
        *error = systemError("bind");
    if (ok && !(ok = ::chmod(inFolder.constData(), S_IRUSR | S_IWUSR) == 0)) *error = systemError("chmod");
    if (ok && !(ok = ::listen(socket.fd(), 16) == 0)) *error = systemError("listen");
    // Replaces what a program that died left at the target in one step.
    if (ok && !(ok = ::rename(inFolder.constData(), target.constData()) == 0)) *error = systemError("rename");
    // After a successful rename the folder is already empty. After a failure the socket file has
    // to go first, since rmdir refuses a folder with something in it.
    if (!ok) ::unlink(inFolder.constData());
    ::rmdir(folder.constData());
    return ok ? std::move(socket) : UnixSocket();
}

UnixSocket connectToUnixPath(const QString& path, std::chrono::milliseconds limit) {
    sockaddr_un address;
    if (!toAddress(QFile::encodeName(path), address)) return {};
    const QDeadlineTimer deadline(limit);
    while (true) {
        UnixSocket socket = newSocket();
        if (!socket.isOpen()) return {};
        if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
        if (errno == EINPROGRESS) {
            int failure = 0;
            socklen_t size = sizeof failure;
            // Becoming writable only means the attempt has ended; SO_ERROR tells how, with 0 for
            // success.
            if (waitFor(socket.fd(), POLLOUT, deadline) &&
                ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0)
                return socket;
            return {};
        }
        // A full queue of pending connections: the listener may take them any moment.
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) return {};
        ::usleep(10000);
    }
}

}  // namespace tarvo::host
