// Two processes queueing into one store at the same moment, as two copies of the program on one account
// did: every action either process was told it queued is there afterwards.
#include "core/network/laravel/backend_session.h"
#include "core/services/offline_service.h"
#include "core/services/preference_store.h"
#include "framework/async/wait_for_task.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <memory>
#include <vector>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Set for each child: the store, the ids' prefix, and a file whose appearance starts both at once.
constexpr char storeVariable[] = "TARVO_OFFLINE_QUEUE_WRITERS_FILE";
constexpr char prefixVariable[] = "TARVO_OFFLINE_QUEUE_WRITERS_PREFIX";
constexpr char startVariable[] = "TARVO_OFFLINE_QUEUE_WRITERS_START";
// Two writers at 60 actions each make the 120 entries the parent expects.
constexpr int actionsPerWriter = 60;

// The id doubles as the idempotency key, so the record already has a key when it is queued and
// reading has no need to add one. The long photo text makes each write heavier, which gives the
// two writers more chance to meet.
Json queuedDelivery(const QString& id) {
    return Json{{"id", id.toStdString()},
                {"type", "record_courier_delivery"},
                {"payload", {{"shipmentId", "s"}, {"idempotencyKey", id.toStdString()}, {"photoBase64", std::string(20'000, 'A')}}}};
}

}  // namespace

// The parent runs this same executable twice, with a filter that picks only the child test, and
// passes each child its settings through the environment. It then releases both, waits for them to
// end and reads the store they shared.
TEST(OfflineQueueWriters, TwoProcessesQueueingAtOnceKeepEveryActionTheyWereToldTheyQueued) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"prefs.sqlite"_s);
    const QString start = dir.filePath(u"start"_s);
    PreferenceStore watcher(file);
    ASSERT_TRUE(watcher.isOpen());

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* prefix : {"a", "b"}) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(storeVariable), file);
        environment.insert(QString::fromLatin1(prefixVariable), QString::fromLatin1(prefix));
        environment.insert(QString::fromLatin1(startVariable), start);
        writer->setProcessEnvironment(environment);
        writer->setStandardOutputFile(QProcess::nullDevice());
        // The child's standard output, where gtest reports failures, is dropped, so the exit code
        // checked below is what tells the parent that a child failed.
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QCoreApplication::applicationFilePath(),
                      {u"--gtest_filter=OfflineQueueWritersChild.QueuesItsActionsOnceStarted"_s});
        ASSERT_TRUE(writer->waitForStarted(30'000));
    }
    // Only the file's existence matters, so it stays empty. It is created after both processes
    // have started; a child that reaches its wait late finds the file there and goes straight on.
    QFile go(start);
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    for (auto& writer : writers) {
        // This limit is longer than the 60 seconds a child may spend waiting for the start file.
        ASSERT_TRUE(writer->waitForFinished(120'000));
        ASSERT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << "a writer was refused a write";
    }

    // With nobody signed in the queue is not narrowed to one owner, so the entries of both writers
    // are read.
    BackendSession::instance().clear();
    const OfflineService queue(watcher, [] { return QDateTime::currentDateTime(); });
    const auto actions = waitForTask(queue.getPendingActions());
    QSet<QString> ids;
    QStringList aOrder;
    for (const auto& action : actions) {
        ids.insert(action.id);
        // How the two writers interleave is left open, so only the order within one prefix is
        // compared: a0, b0, a1 gives a0, a1.
        if (action.id.startsWith(u'a')) aOrder.append(action.id);
    }
    // The count catches an action stored twice, which the set of ids would hide; the lookups below
    // name the ones that are missing.
    EXPECT_EQ(actions.size(), 2 * actionsPerWriter);
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < actionsPerWriter; ++i) {
            const QString id = QString::fromLatin1(prefix) + QString::number(i);
            EXPECT_TRUE(ids.contains(id)) << id.toStdString() << " was lost";
        }
    QStringList expectedOrder;
    for (int i = 0; i < actionsPerWriter; ++i) expectedOrder.append(u"a"_s + QString::number(i));
    EXPECT_EQ(aOrder, expectedOrder) << "each writer's actions keep their order";
}

// The child side; does nothing in a normal run.
TEST(OfflineQueueWritersChild, QueuesItsActionsOnceStarted) {
    const QString file = qEnvironmentVariable(storeVariable);
    if (file.isEmpty()) GTEST_SKIP() << "runs only as a writer of the two-writer test";
    const QString prefix = qEnvironmentVariable(prefixVariable);
    // The wait is bounded: without a start file the child goes on after 60 seconds instead of
    // hanging.
    const QDeadlineTimer patience(60s);
    while (!QFile::exists(qEnvironmentVariable(startVariable)) && !patience.hasExpired()) QThread::msleep(2);
    BackendSession::instance().clear();
    // The store may wait up to 20 seconds for its turn to write, since the other process keeps
    // taking the lock.
    PreferenceStore store(file, 20s);
    const OfflineService queue(store, [] { return QDateTime::currentDateTime(); });
    // Each action is waited for before the next is queued, which fixes this writer's order. The
    // returned id is the promise that the parent later holds the store to, and the first mismatch
    // or failed write ends the child with a failure.
    for (int i = 0; i < actionsPerWriter; ++i)
        ASSERT_EQ(waitForTask(queue.cacheAction(queuedDelivery(prefix + QString::number(i)))), prefix + QString::number(i));
}
