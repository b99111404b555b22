// The hand-over between a later start and the running program, over the system's own local sockets.
#include "hand_over_channel.h"
#include "hand_over_line.h"
#include "single_instance.h"
#include "support/wait_until.h"
#include "unix_local_socket.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::host;
using namespace std::chrono_literals;

namespace {

// Runs `work` on a thread of its own while this thread serves the listener's events.
template <typename Work>
auto whileServing(Work work) {
    // The work blocks until the listener answers, and the listener is served by this thread's
    // event loop, so the two need separate threads.
    std::future<decltype(work())> result = std::async(std::launch::async, std::move(work));
    // Running out of time only records a failure; get() below still waits for the work to return.
    EXPECT_TRUE(waitUntil([&] { return result.wait_for(0s) == std::future_status::ready; }, 30s));
    return result.get();
}

// The path a SingleInstance for this folder listens at, so that a test can prepare or inspect the
// socket file itself.
QString socketPathFor(const QString& folder) { return unixSocketPath(SingleInstance::serverName(folder)); }

// What a program killed while listening leaves: a socket file nobody listens at.
void leaveDeadSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // Strictly less, because the zeroed address must keep at least one null byte after the name.
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file, and closing the descriptor does not remove it. As listen()
    // is never called, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

// Reads until the peer ends the connection, serving the listener meanwhile; all that was received.
QByteArray readUntilClosed(const UnixSocket& socket) {
    QByteArray received;
    bool closed = false;
    EXPECT_TRUE(waitUntil(
        [&] {
            char buffer[256];
            // MSG_DONTWAIT keeps this from blocking, so that control goes back to the event loop
            // in which the listener does its part.
            const ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) received.append(buffer, got);
            // Zero is the peer's orderly end. EAGAIN and EWOULDBLOCK mean nothing has come yet,
            // and any other error, such as a reset, also counts as the end.
            closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            return closed;
        },
        30s));
    return received;
}

}  // namespace

TEST(HandOverLine, TheFirstLineDecidesWithinItsLimitHoweverTheBytesArrive) {
    using V = HandOverLine::Verdict;
    // The limit includes the newline: lineLimit - 1 letters and the newline make exactly lineLimit
    // bytes.
    const QByteArray longest = QByteArray(HandOverLine::lineLimit - 1, 'x') + '\n';
    const struct {
        const char* name;
        QList<QByteArray> pieces;
        V verdict;
    } cases[] = {
        {"the request at once", {"raise\n"}, V::expected},
        {"the request in pieces", {"ra", "", "ise", "\n"}, V::expected},
        {"what follows the line is not read", {"raise\nraise\n", "more"}, V::expected},
        {"half a request", {"rai", "se"}, V::waiting},
        {"another word", {"hello\n"}, V::other},
        {"the request with more on its line", {"raise", " now\n"}, V::other},
        {"an empty line", {"\n"}, V::other},
        {"another line as long as the limit", {longest}, V::other},
        {"the limit without a newline", {QByteArray(HandOverLine::lineLimit, 'x')}, V::waiting},
        {"past the limit without a newline", {QByteArray(HandOverLine::lineLimit, 'x'), "x"}, V::other},
        {"a flood in one piece", {QByteArray(1 << 20, 'x') + "raise\n"}, V::other},
        {"a decided line hears nothing more", {"nope\n", "raise\n"}, V::other},
    };
    for (const auto& c : cases) {
        // A new line for each case, because a verdict stays once it is reached: "nope\n" followed
        // by "raise\n" is still `other`. Without a newline, lineLimit bytes are still `waiting`,
        // and one byte more turns the verdict to `other`.
        HandOverLine line(handOverRequest);
        for (const QByteArray& piece : c.pieces) line.add(piece);
        EXPECT_EQ(line.verdict(), c.verdict) << c.name;
    }
    // The same bytes gave `other` above, where a different line was expected, so here only the
    // length is in question.
    HandOverLine limit(longest);
    EXPECT_EQ(limit.add(longest), V::expected) << "a line of the limit's length fits";
}

TEST(HandOverChannel, ASecondStartHandsOverToTheFirstOverAUserOnlySocket) {
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QSignalSpy arrived(&first, &SingleInstance::handOverArrived);
    ASSERT_EQ(first.claim(2s), SingleInstance::Role::primary);

    // The word struct is needed because stat is also the name of the function called below.
    struct stat file {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPathFor(folder.path())).constData(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    // The mask 0077 picks the permission bits of the group and of everyone else, so a mode of 0600
    // or 0700 passes and 0660 does not.
    EXPECT_EQ(file.st_mode & 0077, 0u) << "nobody but the user may connect";

    // The second round shows that the listener still answers after its first hand-over. The signal
    // must have arrived by the time the later start has its answer.
    for (int start = 1; start <= 2; ++start) {
        const auto role = whileServing([&] { return SingleInstance(folder.path()).claim(5s); });
        EXPECT_EQ(role, SingleInstance::Role::handedOver) << "start " << start;
        EXPECT_EQ(arrived.size(), start);
    }
}

TEST(HandOverChannel, ALockTakenOnAWorkerIsAnsweredForOnceItsOwnThreadListens) {
    QTemporaryDir folder;
    SingleInstance running(folder.path());
    QSignalSpy arrived(&running, &SingleInstance::handOverArrived);
    // get() blocks this thread without serving events, which works because taking the lock needs
    // no answer from a listener.
    EXPECT_EQ(std::async(std::launch::async, [&] { return running.takeLock(2s); }).get(),
              SingleInstance::Role::primary);
    // The lock is held, so this start cannot become primary, and nobody listens, so it cannot hand
    // over. It gives up after its 300 ms.
    EXPECT_EQ(SingleInstance(folder.path()).claim(300ms), SingleInstance::Role::unanswered)
        << "nobody listens yet: a later start waits";
    // Called on the thread that made `running`, whose event loop whileServing() then runs.
    running.listen();
    const auto role = whileServing([&] { return SingleInstance(folder.path()).claim(5s); });
    EXPECT_EQ(role, SingleInstance::Role::handedOver);
    EXPECT_EQ(arrived.size(), 1);
}

TEST(HandOverChannel, WhatADeadProgramLeftAtTheSocketPathIsTakenOverAndTheSocketGoesWithItsProgram) {
    const struct {
        const char* name;
        // A plain function pointer holds both the function above and the lambda, which converts to
        // one because it captures nothing.
        void (*leave)(const QString& path);
    } leftovers[] = {
        {"a socket nobody listens at", leaveDeadSocket},
        {"a plain file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
    };
    for (const auto& leftover : leftovers) {
        QTemporaryDir folder;
        const QString path = socketPathFor(folder.path());
        leftover.leave(path);
        {
            // The inner scope stands for the program's life: leaving it destroys the instance, and
            // only then is the socket file expected to be gone.
            SingleInstance running(folder.path());
            ASSERT_EQ(running.claim(2s), SingleInstance::Role::primary) << leftover.name;
            // Asks over the socket directly, without going through the lock, to show that the path
            // now leads to a live listener and not to the leftover.
            EXPECT_TRUE(whileServing([&] { return askToComeForward(SingleInstance::serverName(folder.path())); }))
                << leftover.name;
        }
        EXPECT_FALSE(QFile::exists(path)) << leftover.name << ": an ended program removes its socket";
    }
}

TEST(HandOverChannel, APeerThatSendsGarbageOrTooMuchIsDroppedUnansweredAndTheListenerGoesOn) {
    QTemporaryDir folder;
    // A full path in the temporary folder, used both to listen and to connect, so no
    // SingleInstance or lock is involved here.
    const QString name = folder.filePath(u"listen"_s);
    HandOverListener listener;
    QSignalSpy arrived(&listener, &HandOverListener::handOverArrived);
    ASSERT_TRUE(listener.listen(name)) << listener.errorString().toStdString();

    const struct {
        const char* name;
        // Bytes with a length of their own, since the noise starts with a null byte, where a C
        // string would end. Its 9 bytes are 3 of noise and the 6 of "raise\n".
        QByteArray sent;
    } peers[] = {
        {"another word", "hello\n"},
        {"binary noise", QByteArray("\x00\xff\x01raise\n", 9)},
        {"a long line without an end", QByteArray(100, 'x')},
        {"a megabyte", QByteArray(1 << 20, 'r')},
        {"the request after an empty line", "\nraise\n"},
    };
    for (const auto& peer : peers) {
        // Connecting needs no served events: the system queues the connection until the listener
        // accepts it.
        const UnixSocket socket = connectToUnixPath(name, 2s);
        ASSERT_TRUE(socket.isOpen()) << peer.name;
        // A flood is cut off while it is being sent, so the send itself may fail.
        (void)whileServing([&] { return socket.sendAll(peer.sent, 5s); });
        // Empty and closed together mean dropped without an answer. If the listener merely stayed
        // silent, the wait inside would run out and fail.
        EXPECT_EQ(readUntilClosed(socket), QByteArray()) << peer.name;
    }
    {
        // Only the sending side is shut down below, so the listener sees the end of the input
        // while this end can still read what it does.
        const UnixSocket silent = connectToUnixPath(name, 2s);
        ASSERT_TRUE(silent.isOpen());
        ::shutdown(silent.fd(), SHUT_WR);  // ends without a word
        EXPECT_EQ(readUntilClosed(silent), QByteArray());
    }
    // Counted over all the peers above, including the silent one, before the real request raises
    // it to one.
    EXPECT_EQ(arrived.size(), 0);
    EXPECT_TRUE(whileServing([&] { return askToComeForward(name); })) << "a real request is still answered";
    EXPECT_EQ(arrived.size(), 1);
}

// Another user's process stands in for the peer: possible only where the tests run as the superuser.
TEST(HandOverChannel, APeerOfAnotherUserIsNeitherAnsweredNorAsked) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as another user";
    constexpr uid_t nobody = 65534;
    QTemporaryDir folder;
    // A temporary folder is open to its owner only. The other user has to pass through it here,
    // and further down also remove and create files in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString name = folder.filePath(u"listen"_s);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, QFile::encodeName(name).constData(), size_t(QFile::encodeName(name).size()));

    {
        HandOverListener listener;
        QSignalSpy arrived(&listener, &HandOverListener::handOverArrived);
        ASSERT_TRUE(listener.listen(name));
        // Opened to everyone here, so only the check of the peer stands in the other user's way.
        ASSERT_EQ(::chmod(address.sun_path, 0666), 0);
        const pid_t child = ::fork();
        // The child leaves through _exit(), which runs no destructors or exit handlers, so it does
        // not tear down its copies of the listener and the test program's state.
        if (child == 0) {
            // The other user asks: 0 when answered, 1 when refused, 3 when it could not even ask.
            if (::setuid(nobody) != 0) ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
            // The listener may already have dropped the connection. MSG_NOSIGNAL then makes the
            // send fail, where SIGPIPE would kill the child and leave no exit code to read.
            if (::send(fd, "raise\n", 6, MSG_NOSIGNAL) != 6) ::_exit(1);
            char answer[8];
            ::_exit(::recv(fd, answer, sizeof answer, 0) > 0 ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        int status = -1;
        // WNOHANG lets the event loop run between checks. A blocking wait would hang, since the
        // child waits in recv() for the listener this thread serves.
        EXPECT_TRUE(waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 30s));
        EXPECT_TRUE(WIFEXITED(status));
        // Exactly 1 is needed: 0 would mean an answer came, and 3 that the child never got as far
        // as asking.
        EXPECT_EQ(WEXITSTATUS(status), 1) << "the other user's request is refused";
        EXPECT_EQ(arrived.size(), 0);
    }

    // The other user listens and would answer: a start of this user never asks it.
    int pipeEnds[2] = {-1, -1};
    // The child writes to the pipe once it listens. Without that signal, the request below could
    // fail just because nobody was there yet.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setuid(nobody) != 0) ::_exit(3);
        ::unlink(address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Bound after setuid(), so both the socket file and the listening process belong to the
        // other user.
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
            ::_exit(3);
        (void)::write(pipeEnds[1], "l", 1);
        const int peer = ::accept(fd, nullptr, nullptr);
        // The child answers whether or not a request has come, so a caller that skipped the check
        // of its peer would get its "ok".
        char request[8];
        (void)::recv(peer, request, sizeof request, MSG_DONTWAIT);
        (void)::send(peer, "ok\n", 3, MSG_NOSIGNAL);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    char ready = 0;
    ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1) << "the other user's listener is up";
    // A listener is up and willing to answer, so the refusal has to come from this side.
    EXPECT_FALSE(askToComeForward(name));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}
