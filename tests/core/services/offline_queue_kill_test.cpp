#include "core/services/offline_service.h"

#include "core/network/laravel/backend_session.h"
#include "core/services/preference_store.h"
#include "framework/async/wait_for_task.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Set by the kill test for the child it starts: the store to queue actions into until killed.
constexpr char queueFileVariable[] = "TARVO_OFFLINE_QUEUE_WRITER_FILE";
constexpr int maxChildActions = 200;

// A delivery record with a proof photo large enough that each write of the list takes a while.
Json deliveryRecord(int index) {
    return Json{{"id", u"n-%1"_s.arg(index).toStdString()},
                {"type", "record_courier_delivery"},
                {"payload",
                 {{"shipmentId", u"s-%1"_s.arg(index).toStdString()},
                  {"idempotencyKey", u"k-%1"_s.arg(index).toStdString()},
                  {"status", "delivered"},
                  {"photoBase64", std::string(40'000, 'A')}}}};
}

}  // namespace

TEST(OfflineQueueKill, AProcessKilledWhileQueueingLeavesEveryCommittedActionWhole) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"prefs.sqlite"_s);
    PreferenceStore watcher(file);

    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(queueFileVariable), file);
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=OfflineQueueKillChild.QueuesActionsUntilKilled"_s});
    ASSERT_TRUE(child.waitForStarted(30'000));

    qsizetype seen = 0;
    const bool progressed = waitUntil(
        [&] {
            seen = watcher.entries(OfflineService::storageKey).size();
            return seen >= 20 || child.state() == QProcess::NotRunning;
        },
        60s);
    child.kill();
    child.waitForFinished(30'000);
    ASSERT_TRUE(progressed && seen >= 20) << "the child made no progress";

    BackendSession::instance().clear();
    PreferenceStore reopened(file);
    const OfflineService queue(reopened, [] { return QDateTime::currentDateTime(); });
    const auto actions = waitForTask(queue.getPendingActions());
    ASSERT_GE(actions.size(), seen);
    ASSERT_LE(actions.size(), maxChildActions);
    for (int i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        // Every committed action is there, whole and in order; none came back corrupted.
        const Json expected = deliveryRecord(i);
        EXPECT_EQ(actions[i].id.toStdString(), expected["id"]);
        EXPECT_EQ(actions[i].type, u"record_courier_delivery"_s);
        EXPECT_EQ(actions[i].payload, expected["payload"]);
        if (HasFailure()) break;
    }
}

// The child side of the kill test; does nothing in a normal run.
TEST(OfflineQueueKillChild, QueuesActionsUntilKilled) {
    const auto file = qEnvironmentVariable(queueFileVariable);
    if (file.isEmpty()) GTEST_SKIP() << "runs only as the writer of the kill test";
    BackendSession::instance().clear();
    PreferenceStore store(file, 10s);
    const OfflineService queue(store, [] { return QDateTime::currentDateTime(); });
    for (int i = 0; i < maxChildActions; ++i) waitForTask(queue.cacheAction(deliveryRecord(i)));
}
