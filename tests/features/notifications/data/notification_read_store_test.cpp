/*
 * Checks how the read marks of notifications are kept: a capped list of ids and a seen-until time,
 * stored under one key per user and company. The tests write through the store and then compare
 * the returned state with a new load or with the raw stored text, so that what is persisted is
 * covered too.
 */
#include "features/notifications/data/stores/notification_read_store.h"

#include "core/services/preference_store.h"
#include "core/utils/json.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

class NotificationReadStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built in the order they are declared: the directory gives the path, the
    // preferences open it, and the store uses the preferences. Reordering them would break this.
    PreferenceStore prefs{dir.filePath(u"prefs.sqlite"_s)};
    NotificationReadStore store{prefs};
    const QString user = u"u1"_s;
    const std::optional<QString> company = u"c1"_s;
    const QDateTime noon = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate).toLocalTime();
};

}  // namespace

TEST_F(NotificationReadStoreTest, ReadIdsKeepTheNewestFourHundredOnceEach) {
    // One id more than the cap of 400, so n1 drops out and n2 becomes the first.
    for (int n = 1; n <= 401; ++n) store.markRead(user, company, u"n"_s + QString::number(n));
    NotificationReadState state = store.load(user, company);
    ASSERT_EQ(state.readIds.size(), 400);
    EXPECT_EQ(state.readIds.first(), u"n2"_s);  // the oldest went
    EXPECT_EQ(state.readIds.last(), u"n401"_s);

    // n10 is already in the list, so it moves to the end and nothing is dropped.
    state = store.markRead(user, company, u"n10"_s);
    EXPECT_EQ(state.readIds.size(), 400);
    EXPECT_EQ(state.readIds.last(), u"n10"_s);
    EXPECT_EQ(state.readIds.count(u"n10"_s), 1);
    EXPECT_EQ(store.load(user, company), state);
}

TEST_F(NotificationReadStoreTest, MarkAllReadNeverMovesSeenUntilBack) {
    store.markRead(user, company, u"a"_s);
    NotificationReadState state = store.markAllRead(user, company, noon);
    EXPECT_EQ(state.seenUntil, noon);
    EXPECT_TRUE(state.readIds.isEmpty());
    EXPECT_TRUE(state.isRead(u"any"_s, noon));  // exactly at seen-until is read
    EXPECT_FALSE(state.isRead(u"any"_s, noon.addSecs(1)));

    store.markRead(user, company, u"b"_s);
    // An hour before noon: the earlier time is ignored, yet the ids are still cleared.
    state = store.markAllRead(user, company, noon.addSecs(-3600));
    EXPECT_EQ(state.seenUntil, noon);
    EXPECT_TRUE(state.readIds.isEmpty());
    EXPECT_EQ(store.load(user, company), state);

    const Json stored = Json::parse(prefs.getString(NotificationReadStore::keyFor(user, company))->toStdString());
    // The time is held as local time but written in UTC with milliseconds.
    EXPECT_EQ(stored["seen_until"], "2026-03-10T12:00:00.000Z");
    EXPECT_EQ(stored["read_ids"], Json::array());
}

TEST_F(NotificationReadStoreTest, UnreadableStoredValuesReadAsNothingRead) {
    const QString key = NotificationReadStore::keyFor(user, company);
    // Covers empty text, broken JSON, a wrong top-level type and wrong field types. In the last
    // value only the string may survive from the array.
    for (const char* stored : {"", "not json", "[1,2]", R"({"seen_until":5,"read_ids":"x"})",
                               R"({"seen_until":"later","read_ids":[1,"kept",null]})"}) {
        SCOPED_TRACE(stored);
        prefs.setString(key, QString::fromLatin1(stored));
        const NotificationReadState state = store.load(user, company);
        EXPECT_EQ(state.seenUntil, std::nullopt);
        EXPECT_TRUE(state.readIds.isEmpty() || state.readIds == QStringList{u"kept"_s});
    }
}

TEST_F(NotificationReadStoreTest, KeysNameTheUserAndCompany) {
    EXPECT_EQ(NotificationReadStore::keyFor(u"u1"_s, u"c1"_s), u"tarvo_notifications_read_v1_u1_c1"_s);
    EXPECT_EQ(NotificationReadStore::keyFor(u"u1"_s, std::nullopt), u"tarvo_notifications_read_v1_u1_-"_s);
    // Joined with plain underscores, both pairs would read u_1_c, and two users would share their
    // marks.
    EXPECT_NE(NotificationReadStore::keyFor(u"u_1"_s, u"c"_s), NotificationReadStore::keyFor(u"u"_s, u"1_c"_s));
    store.markRead(u"u1"_s, u"c1"_s, u"x"_s);
    EXPECT_TRUE(store.load(u"u1"_s, u"c2"_s).readIds.isEmpty());
}
