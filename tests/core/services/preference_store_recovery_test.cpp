/*
 * Checks that a damaged preference file is moved aside so that a new store can open at the same
 * path, and that a usable file is left where it is. The tests write a real store, close it, damage
 * the file on disk and call the recovery with a fixed time. The process-wide store is tested in a
 * child run of this same binary with its own home folder, and the parent then reads the result
 * from that folder.
 */
#include "core/services/preference_store_recovery.h"

#include "core/services/preference_store.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// A fixed time makes the expected name predictable: 17 December 2026, 09:30:00 becomes the suffix
// 20261217-093000.
const QDateTime startedAt(QDate(2026, 12, 17), QTime(9, 30, 0));

// A store of a few pages, closed again.
void writeStore(const QString& path) {
    // The store closes when the function returns, so the tests can then change the file directly.
    // Fifty values of 1000 characters make it long enough for the 16 KB overwritten from offset
    // 4096 to lie inside it.
    PreferenceStore store(path);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(store.setString(u"key.%1"_s.arg(i), QString(1000, u'v')));
    ASSERT_TRUE(store.appendEntry(u"pending_actions"_s, u"{}"_s));
}

// ReadWrite keeps the bytes outside the written range, whereas WriteOnly alone would empty the
// file first.
void overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The child side of the start-up test; does nothing in a normal run.
constexpr char childVariable[] = "TARVO_PREFERENCE_RECOVERY_CHILD";

}  // namespace

TEST(PreferenceStoreRecovery, ADamagedStoreIsSetAsideUnderADatedNameAndAFreshOneStarts) {
    struct Case {
        const char* damage;
        std::function<void(const QString&)> apply;
        bool journalKept = false;  // SQLite drops a journal it cannot use as it checks the file
    };
    // A hundred bytes at offset 0 cover SQLite's whole file header. The overwrite from offset 4096
    // leaves the header intact, so there the damage lies in the page contents.
    std::vector<Case> cases = {
        {"cut short", [](const QString& path) { ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 3)); }},
        {"its header overwritten", [](const QString& path) { overwrite(path, 0, QByteArray(100, '\x5A')); }},
        {"pages overwritten", [](const QString& path) { overwrite(path, 4096, QByteArray(4 * 4096, '\xAB')); }},
        {"a folder in its place",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QDir().mkdir(path));
         },
         true},
    };
#ifdef Q_OS_UNIX
    // Reading /dev/zero never reaches an end, and opening a pipe for reading normally blocks until
    // a writer appears. A check that simply read whatever is at the path would hang in these two
    // cases.
    cases.push_back({"a device in its place", [](const QString& path) {
                         ASSERT_TRUE(QFile::remove(path));
                         ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path));
                     },
                     true});
    cases.push_back({"a pipe in its place", [](const QString& path) {
                         ASSERT_TRUE(QFile::remove(path));
                         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                     },
                     true});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"preferences.sqlite"_s);
        writeStore(path);
        c.apply(path);
        // Puts a stale journal beside the damaged file under the name SQLite looks for. Left
        // there, it would sit next to the fresh store, which opens at the same path.
        QFile wal(path + u"-wal"_s);
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly) && wal.write("left over") > 0);
        wal.close();

        const std::optional<QString> setAside = setAsideDamagedPreferenceStore(path, startedAt);
        // The result is a bare file name, not a path, so the checks below join it to the folder
        // again.
        ASSERT_EQ(setAside, u"preferences.sqlite.damaged-20261217-093000"_s);
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(*setAside)) || QFileInfo(dir.filePath(*setAside)).isSymLink())
            << "the damaged file stays beside the store";
        EXPECT_EQ(QFileInfo::exists(dir.filePath(*setAside + u"-wal"_s)), c.journalKept) << "its journal goes with it";
        EXPECT_FALSE(QFileInfo::exists(path + u"-wal"_s)) << "no old journal is played into the fresh store";

        PreferenceStore fresh(path);
        EXPECT_TRUE(fresh.isOpen());
        EXPECT_TRUE(fresh.setString(u"locale"_s, u"en"_s));
        // writeStore had put one entry on this list, so an empty list shows that the store is new
        // and not a repaired one.
        EXPECT_TRUE(fresh.entries(u"pending_actions"_s).isEmpty());
    }

    // Damaged twice within a second, both files are kept.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"preferences.sqlite"_s);
    // The first call moves the file away, so each round can write new garbage at the same path.
    // The time is the same in both rounds, and the second name gets "-2" instead of replacing the
    // first file.
    for (const char* expected : {"preferences.sqlite.damaged-20261217-093000", "preferences.sqlite.damaged-20261217-093000-2"}) {
        QFile garbage(path);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(8192, 'g')) > 0);
        garbage.close();
        EXPECT_EQ(setAsideDamagedPreferenceStore(path, startedAt), QString::fromLatin1(expected));
    }
}

TEST(PreferenceStoreRecovery, AStoreThatIsWholeMissingEmptyOrBusyIsLeftAlone) {
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.sqlite"_s);
    writeStore(good);
    const QString empty = dir.filePath(u"empty.sqlite"_s);
    // Leaves a file of zero bytes, which SQLite accepts as an empty database, so it does not count
    // as damaged.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString missing = dir.filePath(u"missing.sqlite"_s);
    // The lock lives to the end of the test, so the recovery meets a busy store and must not take
    // that for damage. The last read also happens under it.
    PreferenceWriteLock otherInstanceWriting(good);
    ASSERT_TRUE(otherInstanceWriting.isHeld());
    for (const QString& path : {good, empty, missing}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(setAsideDamagedPreferenceStore(path, startedAt), std::nullopt);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(u"damaged"_s), QStringList());
    EXPECT_EQ(PreferenceStore(good).getString(u"key.1"_s), QString(1000, u'v'));
}

TEST(PreferenceStoreRecovery, TheProcessStoreStartsFreshAfterDamageAndLeavesTheNoticeOnce) {
    QTemporaryDir home;
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    // Moves the child's data folder into the temporary home, so the process store it opens is the
    // damaged one prepared below and not the user's own.
    environment.insert(u"HOME"_s, home.path());
    environment.insert(QString::fromLatin1(childVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    // The child's own data folder, as the standard paths' test mode places it under its home.
    const QString folder = home.filePath(u".qttest/share/"_s + QCoreApplication::organizationName() + u'/' +
                                         QCoreApplication::applicationName());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u"/preferences.sqlite"_s;
    writeStore(path);
    overwrite(path, 0, QByteArray(100, '\x5A'));

    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=PreferenceStoreRecoveryChild.UsesTheProcessStore"_s});
    ASSERT_TRUE(child.waitForFinished(60'000));
    // A skipped test also exits with 0, so this alone does not prove that the child did its work.
    // The value read back below does.
    EXPECT_EQ(child.exitCode(), 0);

    const QStringList setAside = QDir(folder).entryList({u"preferences.sqlite.damaged-*"_s}, QDir::Files);
    ASSERT_EQ(setAside.size(), 1);
    PreferenceStore fresh(path);
    EXPECT_EQ(fresh.getString(u"written.after.start"_s), u"yes"_s) << "the fresh store takes writes";
    // The child did not take the notice, so it is still in the store for this first call. Taking
    // it also clears it, which is why the second call gives nothing.
    EXPECT_EQ(takeSetAsidePreferencesNotice(fresh), setAside.front());
    EXPECT_EQ(takeSetAsidePreferencesNotice(fresh), std::nullopt) << "told once";
}

TEST(PreferenceStoreRecoveryChild, UsesTheProcessStore) {
    // Without this check an ordinary run of all tests would write the value into its own process
    // store.
    if (qEnvironmentVariableIsEmpty(childVariable)) GTEST_SKIP() << "runs only as the child of the start-up test";
    ASSERT_TRUE(preferences().isOpen());
    ASSERT_TRUE(preferences().setString(u"written.after.start"_s, u"yes"_s));
}
