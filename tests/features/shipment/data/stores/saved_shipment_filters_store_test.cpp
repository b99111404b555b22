/*
 * Checks how a user's saved shipment filters are written to and read from the preference store.
 * Some tests go through persist and load; others put raw text under the user's key first, to see
 * what load makes of lists that are too long, partly unreadable or no list at all. Reading is
 * lenient and drops what it cannot use, while a failed write is reported to the caller.
 */
#include "features/shipment/data/stores/saved_shipment_filters_store.h"

#include "core/services/preference_store.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

class SavedShipmentFiltersStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(u"prefs.sqlite"_s), 0ms};
    SavedShipmentFiltersStore store{prefs};

    // The name also serves as the search text, so two filters with different names differ in their
    // queries too.
    static SavedShipmentFilter filterNamed(const QString& name) {
        ShipmentQuery query;
        query.search = name;
        return {name, query};
    }
    // Builds the stored JSON by hand, which allows more entries than load returns and a broken one
    // among them. Names count from 1, and a non-empty second text replaces f2: a count of 3 gives
    // f1, that text, f3.
    static QString storedList(int count, const QString& second = {}) {
        QStringList elements;
        for (int n = 1; n <= count; ++n)
            elements << (n == 2 && !second.isEmpty()
                             ? second
                             : QString::fromStdString(filterNamed(u"f"_s + QString::number(n)).toJson().dump()));
        return u"["_s + elements.join(u","_s) + u"]"_s;
    }
    void storeText(const QString& text) {
        ASSERT_TRUE(prefs.setString(SavedShipmentFiltersStore::storageKey(u"u1"_s), text));
    }
    QStringList loadedNames() {
        QStringList names;
        for (const SavedShipmentFilter& filter : store.load(u"u1"_s)) names << filter.name;
        return names;
    }
};

}  // namespace

TEST_F(SavedShipmentFiltersStoreTest, KeepsEachUsersListUnderItsOwnEscapedKey) {
    EXPECT_EQ(SavedShipmentFiltersStore::storageKey(u"42"_s), u"tarvo.shipments.saved_filters.42"_s);
    EXPECT_EQ(SavedShipmentFiltersStore::storageKey(u"../x"_s).count(u'/'), 0);
    // An unescaped dot would let the id "1.theme" spell a key with one more part.
    EXPECT_NE(SavedShipmentFiltersStore::storageKey(u"1.theme"_s), u"tarvo.shipments.saved_filters.1.theme"_s);

    const QList<SavedShipmentFilter> filters{filterNamed(u"a"_s), filterNamed(u"b"_s)};
    ASSERT_TRUE(store.persist(u"u1"_s, filters));
    EXPECT_EQ(store.load(u"u1"_s), filters);
    EXPECT_TRUE(store.load(u"u2"_s).isEmpty());
}

TEST_F(SavedShipmentFiltersStoreTest, ShowsTheFirstEightReadableFilters) {
    // Ten entries are stored, so f9 and f10 fall away on loading.
    storeText(storedList(10));
    EXPECT_EQ(loadedNames(), (QStringList{u"f1"_s, u"f2"_s, u"f3"_s, u"f4"_s, u"f5"_s, u"f6"_s, u"f7"_s, u"f8"_s}));
}

TEST_F(SavedShipmentFiltersStoreTest, SkipsAnUnreadableEntryButKeepsTheOthers) {
    const struct {
        const char* second;
        const char* why;
    } cases[] = {
        {R"({"name":"bad","query":{"statuses":5}})", "statuses not a list"},
        {R"({"name":"bad","query":{"page_size":"50"}})", "page size not a number"},
        {R"({"name":"","query":{}})", "no name"},
        {R"("just text")", "not an object"},
    };
    for (const auto& c : cases) {
        // Nine entries with a broken second one leave exactly eight. That f9 is among them shows
        // that the limit counts readable filters: cutting to eight entries first would have left
        // only seven.
        storeText(storedList(9, QString::fromUtf8(c.second)));
        EXPECT_EQ(loadedNames(), (QStringList{u"f1"_s, u"f3"_s, u"f4"_s, u"f5"_s, u"f6"_s, u"f7"_s, u"f8"_s, u"f9"_s}))
            << c.why;
    }
}

TEST_F(SavedShipmentFiltersStoreTest, AStoredTextThatIsNoListGivesNoFilters) {
    // The last two texts are valid JSON, so parsing alone is not enough to accept a list.
    for (const QString& text : {u""_s, u"{"_s, u"{\"name\":\"x\"}"_s, u"null"_s}) {
        storeText(text);
        EXPECT_TRUE(store.load(u"u1"_s).isEmpty()) << text.toStdString();
    }
}

TEST_F(SavedShipmentFiltersStoreTest, AWriteThatDoesNotReachTheStoreIsReportedAndKeepsTheOldList) {
    ASSERT_TRUE(store.persist(u"u1"_s, {filterNamed(u"old"_s)}));
    {
        // The lock lives only in this block, so it covers the failing write and is gone before the
        // list is read again.
        PreferenceWriteLock otherInstanceWriting(prefs.filePath());
        ASSERT_TRUE(otherInstanceWriting.isHeld());
        EXPECT_FALSE(store.persist(u"u1"_s, {filterNamed(u"new"_s)}));
    }
    EXPECT_EQ(loadedNames(), QStringList{u"old"_s});
}
