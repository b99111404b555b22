/*
 * Checks a preference store kept in an SQLite file: typed values, lists of entries with ids,
 * transactions, and what is left after a lock, a failed open or a killed writer. The fixture gives
 * each of its tests a new folder, and the tests open one or more stores on a file there. A second
 * or reopened store shows what was committed, not what the first one may hold in memory. The lock
 * tests take the write lock from outside, and the kill test runs this same binary again as the
 * writer.
 */
#include "core/services/preference_store.h"

#include "support/preference_write_lock.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <variant>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

using Value = std::variant<bool, qint64, double, QString, QStringList>;

// Picks the setter by the type the variant holds, so a table of mixed values can go through one
// call. The branches need if constexpr, because the ones not taken would not compile for the other
// types, such as a QStringList passed to setBool.
bool store(PreferenceStore& prefs, const QString& key, const Value& value) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return prefs.setBool(key, v);
            else if constexpr (std::is_same_v<T, qint64>) return prefs.setInt(key, v);
            else if constexpr (std::is_same_v<T, double>) return prefs.setDouble(key, v);
            else if constexpr (std::is_same_v<T, QString>) return prefs.setString(key, v);
            else return prefs.setStringList(key, v);
        },
        value);
}

// What each typed getter gives for the key, as the alternatives of Value in order.
std::vector<std::optional<Value>> readAllTypes(const PreferenceStore& prefs, const QString& key) {
    auto wrap = [](const auto& read) { return read ? std::optional<Value>(*read) : std::nullopt; };
    // The caller compares a read's position with Value::index(). A qint64 has index 1, so for such
    // a key only the second place may hold a value.
    return {wrap(prefs.getBool(key)), wrap(prefs.getInt(key)), wrap(prefs.getDouble(key)),
            wrap(prefs.getString(key)), wrap(prefs.getStringList(key))};
}

// GoogleTest builds a new fixture object for each test, so no file is shared between tests. Within
// one test path() stays the same, and every store opened on it works on the same file.
class PreferenceStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(u"prefs.sqlite"_s); }

    QTemporaryDir dir_;
};

// Set by the kill test for the child it starts: the file to write to in a loop until killed.
constexpr char writerFileVariable[] = "TARVO_PREFERENCE_WRITER_FILE";
constexpr int photosPerBatch = 20;

// The text begins with batch and index, such as "3:7:", so a reader can tell which batch an item
// belongs to. The 50,000 Arabic letters take two bytes each in UTF-8, which makes a batch of 20
// about 2 MB, large enough for a kill to land inside a write.
QString photo(qint64 batch, int index) {
    return u"%1:%2:"_s.arg(batch).arg(index) + QString(50'000, QChar(u'ب'));
}

}  // namespace

TEST_F(PreferenceStoreTest, EveryTypeComesBackAfterAReopenAndOnlyThroughItsOwnGetter) {
    struct Case {
        const char* key;
        Value value;
    };
    // Several values would change if the type were guessed from the content: 2.0 must stay a
    // double and "42" a text. The qint64 limits would not both survive a detour through double,
    // and the text with a NUL needs its explicit length of 3 to be built whole.
    const Case cases[] = {
        {"flag.true", true},
        {"flag.false", false},
        {"int.zero", qint64(0)},
        {"int.min", std::numeric_limits<qint64>::min()},
        {"int.max", std::numeric_limits<qint64>::max()},
        {"double.tenth", 0.1},
        {"double.whole", 2.0},
        {"double.negative", -1e-300},
        {"text.empty", QString()},
        {"text.arabic", u"مرحبا \"Tarvo\" ✓"_s},
        {"text.nul", QString::fromUtf16(u"a\0b", 3)},
        {"text.number", u"42"_s},
        {"list.empty", QStringList()},
        {"list.one empty", QStringList{QString()}},
        {"list.tricky", QStringList{u"a,b"_s, u"[\"x\"]"_s, u"ن\n"_s}},
        {"مفتاح عربي / with spaces", u"free-text key"_s},
    };
    {
        // The block closes this store before the next one opens, so the values read below must
        // come from the file.
        PreferenceStore prefs(path());
        ASSERT_TRUE(prefs.isOpen());
        for (const auto& c : cases) ASSERT_TRUE(store(prefs, QString::fromUtf8(c.key), c.value)) << c.key;
    }
    PreferenceStore reopened(path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto reads = readAllTypes(reopened, QString::fromUtf8(c.key));
        for (size_t type = 0; type < reads.size(); ++type) {
            if (type == c.value.index()) EXPECT_EQ(reads[type], c.value);
            else EXPECT_EQ(reads[type], std::nullopt) << "read as type " << type;
        }
    }
}

TEST_F(PreferenceStoreTest, ANewWriteReplacesTheValueAndItsType) {
    PreferenceStore prefs(path());
    ASSERT_TRUE(prefs.setInt(u"k"_s, 7));
    ASSERT_TRUE(prefs.setString(u"k"_s, u"seven"_s));
    // A key holds one value, not one for each type, so the 7 is gone and not merely hidden behind
    // the text.
    EXPECT_EQ(prefs.getInt(u"k"_s), std::nullopt);
    EXPECT_EQ(prefs.getString(u"k"_s), u"seven"_s);
}

TEST_F(PreferenceStoreTest, RemoveDeletesOnlyThatKeyAndSucceedsForAMissingOne) {
    PreferenceStore prefs(path());
    ASSERT_TRUE(prefs.setBool(u"a"_s, true));
    // "ab" begins with "a", so a removal that worked by prefix would delete it too.
    ASSERT_TRUE(prefs.setBool(u"ab"_s, true));
    EXPECT_TRUE(prefs.remove(u"a"_s));
    EXPECT_FALSE(prefs.contains(u"a"_s));
    EXPECT_EQ(prefs.getBool(u"a"_s), std::nullopt);
    EXPECT_TRUE(prefs.contains(u"ab"_s));
    EXPECT_TRUE(prefs.remove(u"never there"_s));
    // Asks a new store on the same file, which shows that the removal was committed.
    EXPECT_FALSE(PreferenceStore(path()).contains(u"a"_s));
}

TEST_F(PreferenceStoreTest, KeysWithPrefixListsExactlyTheKeysThatStartWithIt) {
    PreferenceStore prefs(path());
    // The x keys tell a plain prefix match from SQL LIKE. The pattern x% would also find x_1 and
    // xa1, and X%1 as well, since LIKE ignores ASCII case by default.
    for (const char* key : {"a", "a.", "a.b", "a.b%", "a.b.c", "a.bc", "a.ب", "b.a", "x%1", "x_1", "xa1", "X%1"})
        ASSERT_TRUE(prefs.setInt(QString::fromUtf8(key), 1));
    struct Case {
        const char* prefix;
        QStringList keys;
    };
    // The lists are compared in order, so the keys must come back sorted by character code: X
    // before a, and "a.b%" before "a.b.c" because % is 0x25 and the dot 0x2E. An empty prefix
    // lists every key.
    const Case cases[] = {
        {"a.b", {"a.b", "a.b%", "a.b.c", "a.bc"}},
        {"a.", {"a.", "a.b", "a.b%", "a.b.c", "a.bc", "a.ب"}},
        {"x%", {"x%1"}},  // SQL wildcards in a prefix are plain characters
        {"x_", {"x_1"}},
        {"z", {}},
        {"a.b.c.d", {}},
        {"", {"X%1", "a", "a.", "a.b", "a.b%", "a.b.c", "a.bc", "a.ب", "b.a", "x%1", "x_1", "xa1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(prefs.keysWithPrefix(QString::fromUtf8(c.prefix)), c.keys);
    }
}

TEST_F(PreferenceStoreTest, AWriteTouchesOnlyItsKeyEvenWithTwoStoresOnOneFile) {
    // A store that saved a whole snapshot per write would drop what the other one wrote meanwhile.
    PreferenceStore first(path());
    PreferenceStore second(path());
    ASSERT_TRUE(first.setStringList(u"queue"_s, {QString(200'000, u'q')}));
    ASSERT_TRUE(second.setString(u"locale"_s, u"en"_s));
    // The first store writes again after the second one's change, which is the moment a stale copy
    // would wipe out the locale.
    ASSERT_TRUE(first.setInt(u"count"_s, 3));
    PreferenceStore reopened(path());
    EXPECT_EQ(reopened.getStringList(u"queue"_s), QStringList{QString(200'000, u'q')});
    EXPECT_EQ(reopened.getString(u"locale"_s), u"en"_s);
    EXPECT_EQ(reopened.getInt(u"count"_s), 3);
}

TEST_F(PreferenceStoreTest, AWriteThatCannotReachTheDiskReportsFalseAndKeepsTheOldValue) {
    // With a wait of zero a blocked write fails at once instead of waiting for the lock.
    PreferenceStore prefs(path(), 0ms);
    ASSERT_TRUE(prefs.setString(u"locale"_s, u"ar"_s));
    {
        PreferenceWriteLock otherInstanceWriting(path());
        ASSERT_TRUE(otherInstanceWriting.isHeld());
        EXPECT_FALSE(prefs.setString(u"locale"_s, u"en"_s));
        EXPECT_FALSE(prefs.setStringList(u"queue"_s, {u"x"_s}));
        EXPECT_EQ(prefs.getString(u"locale"_s), u"ar"_s);  // readers are not blocked
    }
    // Read after the lock is released, so a refused write that had only been put off could show up
    // here.
    EXPECT_EQ(PreferenceStore(path()).getString(u"locale"_s), u"ar"_s);
    EXPECT_FALSE(PreferenceStore(path()).contains(u"queue"_s));
    EXPECT_TRUE(prefs.setString(u"locale"_s, u"en"_s));
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedReadsEmptyAndRefusesWrites) {
    // A plain file stands where the path needs a folder, so the store can neither be opened nor
    // created, whatever rights the test runs with.
    QFile blocker(dir_.filePath(u"not-a-folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferenceStore prefs(dir_.filePath(u"not-a-folder/prefs.sqlite"_s));
    EXPECT_FALSE(prefs.isOpen());
    EXPECT_FALSE(prefs.setBool(u"k"_s, true));
    EXPECT_EQ(prefs.getBool(u"k"_s), std::nullopt);
    EXPECT_TRUE(prefs.keysWithPrefix(QString()).isEmpty());
}

TEST_F(PreferenceStoreTest, EntryListsKeepTheirOrderAndEachWriteTouchesOneEntry) {
    PreferenceStore first(path());
    PreferenceStore second(path());  // another connection on the same file, as another process has
    // Appending through the two connections in turn shows that order and ids come from the file,
    // not from a counter inside each store.
    const std::optional<qint64> a = first.appendEntry(u"queue"_s, u"a"_s);
    const std::optional<qint64> b = second.appendEntry(u"queue"_s, u"b"_s);
    const std::optional<qint64> other = first.appendEntry(u"other"_s, u"x"_s);
    const std::optional<qint64> c = first.appendEntry(u"queue"_s, QString());
    ASSERT_TRUE(a && b && other && c);
    EXPECT_EQ(second.entries(u"queue"_s),
              (QList<PreferenceStore::Entry>{{*a, u"a"_s}, {*b, u"b"_s}, {*c, u""_s}}));
    EXPECT_EQ(first.entries(u"other"_s), (QList<PreferenceStore::Entry>{{*other, u"x"_s}}));
    EXPECT_FALSE(first.contains(u"queue"_s)) << "entry lists are no keys";

    ASSERT_TRUE(second.replaceEntry(*b, u"b2"_s));
    ASSERT_TRUE(first.removeEntry(*a));
    // Returns true although nothing is changed: false is for a write that failed, not for an entry
    // that is missing. The list read further down shows that the entry did not come back.
    EXPECT_TRUE(first.replaceEntry(*a, u"back?"_s)) << "a removed entry is simply gone";
    EXPECT_TRUE(first.removeEntry(*a));
    const std::optional<qint64> d = second.appendEntry(u"queue"_s, u"d"_s);
    ASSERT_TRUE(d);
    EXPECT_GT(*d, *c) << "an id is never given again";
    EXPECT_EQ(PreferenceStore(path()).entries(u"queue"_s),
              (QList<PreferenceStore::Entry>{{*b, u"b2"_s}, {*c, u""_s}, {*d, u"d"_s}}));

    PreferenceStore impatient(path(), 0ms);
    PreferenceWriteLock otherInstanceWriting(path());
    ASSERT_TRUE(otherInstanceWriting.isHeld());
    EXPECT_EQ(impatient.appendEntry(u"queue"_s, u"e"_s), std::nullopt);
    EXPECT_FALSE(impatient.replaceEntry(*b, u"b3"_s));
    EXPECT_FALSE(impatient.removeEntry(*b));
    // The three are b, c and d, so neither the refused append nor the refused removal changed the
    // list.
    EXPECT_EQ(impatient.entries(u"queue"_s).size(), 3) << "readers are not blocked";
}

TEST_F(PreferenceStoreTest, ATransactionKeepsAllOfItsWorkOrNone) {
    PreferenceStore prefs(path());
    // A separate connection sees only committed work, while prefs would see its own changes before
    // the commit.
    PreferenceStore watcher(path());
    ASSERT_TRUE(prefs.setInt(u"n"_s, 1));
    struct Case {
        const char* what;
        std::function<bool()> ending;
        bool kept;
    };
    const Case cases[] = {
        {"work that succeeds", [] { return true; }, true},
        {"work that reports a failure", [] { return false; }, false},
        {"work that throws", []() -> bool { throw std::runtime_error("boom"); }, false},
    };
    // Goes up in every case, rolled back or not, so no case writes a number used before. The first
    // case moves n from 1 to 2; the second tries 3 and the third 4, and n stays at 2 after both.
    int next = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = *prefs.getInt(u"n"_s);
        // Stays false when the exception leaves inTransaction, so the throwing case passes through
        // the same checks as the one that reports a failure.
        bool committed = false;
        try {
            committed = prefs.inTransaction([&] {
                EXPECT_TRUE(prefs.setInt(u"n"_s, ++next));
                EXPECT_TRUE(prefs.appendEntry(u"log"_s, QString::number(next)).has_value());
                // SQLite refuses a BEGIN inside an open transaction, so the inner call has to
                // become part of the outer one. Its own success commits nothing yet, as the
                // watcher shows on the next line.
                EXPECT_TRUE(prefs.inTransaction([&] { return prefs.setBool(u"inner"_s, true); })) << "joins";
                EXPECT_EQ(watcher.getInt(u"n"_s), before) << "nothing shows before the commit";
                return c.ending();
            });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(committed, c.kept);
        EXPECT_EQ(watcher.getInt(u"n"_s), c.kept ? next : before);
        EXPECT_EQ(watcher.entries(u"log"_s).size(), 1) << "only the committed case's entry stays";
    }
    EXPECT_TRUE(prefs.setInt(u"n"_s, 0)) << "the store takes writes again";

    PreferenceStore impatient(path(), 0ms);
    PreferenceWriteLock otherInstanceWriting(path());
    ASSERT_TRUE(otherInstanceWriting.isHeld());
    bool ran = false;
    // The work would itself report success, since the assignment yields true, so a false result
    // can only come from the lock.
    EXPECT_FALSE(impatient.inTransaction([&] { return ran = true; }));
    EXPECT_FALSE(ran) << "the work waits for the write lock, it never runs without it";
}

TEST_F(PreferenceStoreTest, NumbersThatAreNotFiniteAreRefused) {
    PreferenceStore prefs(path());
    ASSERT_TRUE(prefs.setDouble(u"scale"_s, 1.25));
    // SQLite stores NaN as NULL, so such a value could not be read back. A refusal must also leave
    // the earlier 1.25 in place, which is checked after all three attempts.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(prefs.setDouble(u"scale"_s, bad));
    EXPECT_EQ(prefs.getDouble(u"scale"_s), 1.25);
}

TEST(PreferenceStore, TheProcessStoreLivesInTheAppDataFolder) {
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The added slash keeps a sibling folder whose name merely begins the same way from passing.
    EXPECT_TRUE(preferences().filePath().startsWith(folder + u'/')) << preferences().filePath().toStdString();
    EXPECT_TRUE(preferences().isOpen());
    EXPECT_EQ(&preferences(), &preferences());
}

TEST_F(PreferenceStoreTest, AProcessKilledWhileWritingLeavesTheLastCommittedValues) {
    PreferenceStore watcher(path());
    // The child counts from 0, so -1 means that it has not committed a batch yet. This write also
    // creates the file before the child opens it.
    ASSERT_TRUE(watcher.setInt(u"batch"_s, -1));

    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The variable does two jobs: it names the file to write and keeps the child test from
    // skipping itself.
    environment.insert(QString::fromLatin1(writerFileVariable), path());
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=PreferenceStoreChild.WritesInALoopUntilKilled"_s});
    ASSERT_TRUE(child.waitForStarted(30'000));

    qint64 seen = -1;
    const bool progressed = waitUntil(
        [&] {
            // A read that gives nothing keeps the last number seen. The wait ends early if the
            // child exits, and the check on seen below then fails unless batch 3 was reached.
            seen = watcher.getInt(u"batch"_s).value_or(seen);
            return seen >= 3 || child.state() == QProcess::NotRunning;
        },
        60s);
    // A killed process cannot close its store or finish its write. Waiting for its end makes sure
    // that no writer is left when the file is reopened.
    child.kill();
    child.waitForFinished(30'000);
    ASSERT_TRUE(progressed && seen >= 3) << "the child writer made no progress";

    PreferenceStore reopened(path());
    const auto batch = reopened.getInt(u"batch"_s);
    ASSERT_TRUE(batch.has_value());
    // The child may have committed more batches between the last look and the kill, so the number
    // may be higher than the one seen but never lower.
    EXPECT_GE(*batch, seen);
    // The photo list is written before its batch number, so it holds that batch or the next one, whole.
    const auto photos = reopened.getStringList(u"photos"_s);
    ASSERT_TRUE(photos.has_value());
    ASSERT_EQ(photos->size(), photosPerBatch);
    // Takes the number before the first colon of the front item. With 5 stored as the batch, a
    // kill between the two writes leaves photos that start with "6:0:", otherwise they start with
    // "5:0:".
    const qint64 photoBatch = photos->front().section(u':', 0, 0).toLongLong();
    EXPECT_TRUE(photoBatch == *batch || photoBatch == *batch + 1) << photoBatch << " vs " << *batch;
    // Every item must belong to the same batch, so a list mixed from two writes would fail here.
    for (int i = 0; i < photosPerBatch; ++i) EXPECT_EQ(photos->at(i), photo(photoBatch, i));
    // Succeeds only if the killed writer left no lock behind.
    EXPECT_TRUE(reopened.setInt(u"batch"_s, 0));
}

// The child side of the kill test; does nothing in a normal run.
TEST(PreferenceStoreChild, WritesInALoopUntilKilled) {
    const auto file = qEnvironmentVariable(writerFileVariable);
    if (file.isEmpty()) GTEST_SKIP() << "runs only as the writer of the kill test";
    PreferenceStore prefs(file, 10s);
    for (qint64 batch = 0;; ++batch) {
        QStringList photos;
        for (int i = 0; i < photosPerBatch; ++i) photos.append(photo(batch, i));
        // The photos must be written before the number. The parent accepts photos one batch ahead
        // of the number but not behind it, so swapping the two writes would break its check.
        if (!prefs.setStringList(u"photos"_s, photos)) FAIL() << "photo write failed";
        if (!prefs.setInt(u"batch"_s, batch)) FAIL() << "batch write failed";
    }
}
