#pragma once

#include <QtCore/QString>
#include <chrono>

namespace tarvo::host {

// A local stream socket's descriptor, closed with the object.
class UnixSocket {
public:
    UnixSocket() = default;
    explicit UnixSocket(int fd) : fd_(fd) {}
    UnixSocket(UnixSocket&& other) noexcept : fd_(other.release()) {}
    UnixSocket& operator=(UnixSocket&& other) noexcept;
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;
    ~UnixSocket();

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    int release();

    // Whether the process at the other end runs as the same user as this one.
    bool peerIsThisUser() const;
    // Sends all of `bytes` before the deadline; never raises SIGPIPE.
    bool sendAll(QByteArrayView bytes, std::chrono::milliseconds limit) const;

private:
    int fd_ = -1;
};

// The path a name listens at: the name itself when absolute, else a file of the temporary folder.
QString unixSocketPath(const QString& name);

// A non-blocking socket listening at `path`, which only this user can connect to: it is bound in a
// private folder, made user-only and then moved over whatever was at `path`. Closed, with `error` set,
// when that fails.
UnixSocket listenAtUnixPath(const QString& path, QString* error);

// Connects to the socket at `path`, trying until the limit while its queue is full. Closed on failure.
UnixSocket connectToUnixPath(const QString& path, std::chrono::milliseconds limit);

}  // namespace tarvo::host
