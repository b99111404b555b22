/*
 * Checks how TtlCache ages, replaces and drops entries, on a clock that the tests advance by hand
 * instead of sleeping. An entry goes in through put, the clock moves, and the key is read back
 * through get, which wants a fresh entry, or getStaleAllowed, which accepts an older one.
 */
#include "core/services/ttl_cache.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// A cache on a clock the test moves by hand.
struct CacheOnManualClock {
    std::chrono::system_clock::time_point now{std::chrono::hours(1000)};
    // The lambda holds this, so the cache of a copied struct would still read the clock of the
    // struct it was copied from.
    TtlCache<QString> cache{[this] { return now; }};
};

}  // namespace

TEST(TtlCache, AnEntryIsFreshForAMinuteAndStaleAllowedForAQuarterHour) {
    struct Case {
        std::chrono::seconds age;
        bool fresh;
        bool staleAllowed;
    };
    // Both limits are inclusive: 60 s is still fresh and 900 s still readable as stale, one second
    // more is not.
    const Case cases[] = {
        {0s, true, true},     {59s, true, true},    {60s, true, true},   {61s, false, true},
        {899s, false, true},  {900s, false, true},  {901s, false, false}, {3600s, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age.count());
        CacheOnManualClock clocked;
        clocked.cache.put(u"me"_s, u"profile"_s);
        clocked.now += c.age;
        EXPECT_EQ(clocked.cache.get(u"me"_s).has_value(), c.fresh);
        EXPECT_EQ(clocked.cache.getStaleAllowed(u"me"_s).has_value(), c.staleAllowed);
        EXPECT_EQ(clocked.cache.size(), 1);  // never evicted by age
    }
}

TEST(TtlCache, PutReplacesTheValueAndRestartsItsAge) {
    CacheOnManualClock clocked;
    clocked.cache.put(u"me"_s, u"old"_s);
    clocked.now += 120s;
    clocked.cache.put(u"me"_s, u"new"_s);
    // The value is now 30 s old; counted from the first put it would be 150 s and get would find
    // nothing.
    clocked.now += 30s;
    EXPECT_EQ(clocked.cache.get(u"me"_s), "new");
    EXPECT_EQ(clocked.cache.get(u"other"_s), std::nullopt);
}

TEST(TtlCache, InvalidateDropsOneKeyOrEverything) {
    CacheOnManualClock clocked;
    for (const char* key : {"a", "b", "c"}) clocked.cache.put(QString::fromLatin1(key), u"v"_s);
    clocked.cache.invalidate(u"b"_s);
    EXPECT_EQ(clocked.cache.size(), 2);
    EXPECT_FALSE(clocked.cache.getStaleAllowed(u"b"_s));
    EXPECT_TRUE(clocked.cache.get(u"a"_s));
    clocked.cache.invalidate(u"missing"_s);
    EXPECT_EQ(clocked.cache.size(), 2);
    clocked.cache.invalidate();
    EXPECT_EQ(clocked.cache.size(), 0);
    EXPECT_FALSE(clocked.cache.getStaleAllowed(u"a"_s));
}
