/*
 * Checks the token store that moves a token from the old preferences into secure storage, over a
 * real preference file and a fake secure storage. A test seeds both places directly, runs read,
 * write or clear through the migrating store, and then looks at both places again. The rule behind
 * the expectations is that the legacy copy goes only after secure storage has answered, so a
 * failure in between cannot lose the token. The last test goes through the default factory, with
 * the process-wide preferences in place of the fixture's own.
 */
#include "core/network/laravel/tokens/laravel_token_key.h"
#include "core/network/laravel/tokens/migrating_secure_token_store.h"
#include "core/services/preference_store.h"
#include "core/services/preference_write_error.h"
#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_error.h"
#include "support/fake_secure_storage.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"
#include "support/scoped_fake_platform.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Holds the two places a token can live in and builds the migrating store over them. Tests go on
// changing `secure_` and `prefs_` after the store is made, and the store sees those changes.
class TokenStoresTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(u"prefs.sqlite"_s); }

    // Writes past the store under test, so the starting state does not depend on the code being
    // checked. An absent value leaves its place untouched; it does not clear it.
    void givenStored(const std::optional<QString>& secure, const std::optional<QString>& legacy) {
        if (secure) secure_.setEntry(laravelTokenKey(), *secure);
        if (legacy) {
            ASSERT_TRUE(prefs_.setString(laravelTokenKey(), *legacy));
        }
    }
    MigratingSecureTokenStore makeStore() {
        return MigratingSecureTokenStore(SecureTokenStoreAdapter(secure_), PreferenceTokenStore(prefs_));
    }
    // Builds the complete expected content, an empty map when there is no token. Comparing it with
    // all entries also catches a stray key.
    QMap<QString, QString> secureHolding(const std::optional<QString>& token) const {
        QMap<QString, QString> entries;
        if (token) entries.insert(laravelTokenKey(), *token);
        return entries;
    }

    // Has to stay before `prefs_`, whose initializer calls `path()` and so needs the directory.
    // Members are destroyed in reverse, so the preference store goes before its directory does.
    QTemporaryDir dir_;
    PreferenceStore prefs_{path(), 0ms};
    FakeSecureStorage secure_;
};

}  // namespace

TEST_F(TokenStoresTest, EachOperationLeavesTheTokenInTheSecureStoreOnly) {
    enum class Operation { read, write, clear };
    struct Case {
        const char* name;
        std::optional<QString> secureBefore;
        std::optional<QString> legacyBefore;
        Operation operation;
        std::optional<QString> readResult;  // for reads
        // Also what a second read must return, because after the first operation nothing is left
        // in the preferences.
        std::optional<QString> secureAfter;
    };
    const QString old = u"legacy-token"_s;
    const QString current = u"secure-token"_s;
    // With both tokens present a read returns "secure-token" and leaves it in place, while
    // "legacy-token" is removed without being copied over it.
    const Case cases[] = {
        {"legacy only is moved", std::nullopt, old, Operation::read, old, old},
        {"both empty gives nothing", std::nullopt, std::nullopt, Operation::read, std::nullopt, std::nullopt},
        {"secure wins and the legacy copy goes", current, old, Operation::read, current, current},
        {"secure only", current, std::nullopt, Operation::read, current, current},
        {"an empty legacy token counts as found", std::nullopt, u""_s, Operation::read, u""_s, u""_s},
        {"write replaces and removes legacy", current, old, Operation::write, std::nullopt, u"fresh"_s},
        {"write into empty stores", std::nullopt, std::nullopt, Operation::write, std::nullopt, u"fresh"_s},
        {"clear removes both", current, old, Operation::clear, std::nullopt, std::nullopt},
        {"clear with nothing stored", std::nullopt, std::nullopt, Operation::clear, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so both places are emptied before seeding; otherwise a
        // token left by the previous case would decide this one.
        secure_ = FakeSecureStorage();
        ASSERT_TRUE(prefs_.remove(laravelTokenKey()));
        givenStored(c.secureBefore, c.legacyBefore);
        auto store = makeStore();
        switch (c.operation) {
        case Operation::read:
            EXPECT_EQ(waitForTask(store.readToken()), c.readResult);
            break;
        case Operation::write:
            waitForTask(store.writeToken(u"fresh"_s));
            break;
        case Operation::clear:
            waitForTask(store.clearToken());
            break;
        }
        EXPECT_EQ(secure_.entries(), secureHolding(c.secureAfter));
        // Every key starts with the empty prefix, so this demands that the preferences hold
        // nothing at all, not just that the token key is gone.
        EXPECT_TRUE(prefs_.keysWithPrefix(QString()).isEmpty()) << "the legacy key stays or was written";
        // What the next read gives now comes from the secure store alone.
        EXPECT_EQ(waitForTask(store.readToken()), c.secureAfter);
    }
}

TEST_F(TokenStoresTest, AFailedCopyKeepsTheLegacyTokenForTheNextRead) {
    givenStored(std::nullopt, u"legacy-token"_s);
    auto store = makeStore();
    // Switched on after seeding and before the first read, so the move itself meets the failure.
    secure_.setFailing(true);
    EXPECT_THROW(waitForTask(store.readToken()), PlatformError);
    EXPECT_EQ(prefs_.getString(laravelTokenKey()), u"legacy-token"_s);

    secure_.setFailing(false);
    // The same store object is used again: the failed read must leave nothing behind in it that
    // prevents a second attempt.
    EXPECT_EQ(waitForTask(store.readToken()), u"legacy-token"_s);
    EXPECT_EQ(secure_.entries(), secureHolding(u"legacy-token"_s));
    EXPECT_FALSE(prefs_.contains(laravelTokenKey()));
}

TEST_F(TokenStoresTest, ErrorsOfEitherStoreReachTheCaller) {
    givenStored(u"secure-token"_s, u"legacy-token"_s);
    auto store = makeStore();
    {
        // Held only within this block, so the failures after it can come from secure storage
        // alone.
        PreferenceWriteLock otherInstanceWriting(path());
        // Without the lock both writes would go through, and the missing exceptions would point at
        // the wrong cause.
        ASSERT_TRUE(otherInstanceWriting.isHeld());
        EXPECT_THROW(waitForTask(store.clearToken()), PreferenceWriteError);
        EXPECT_THROW(waitForTask(store.writeToken(u"fresh"_s)), PreferenceWriteError);
    }
    secure_.setFailing(true);
    EXPECT_THROW(waitForTask(store.clearToken()), PlatformError);
    EXPECT_THROW(waitForTask(store.writeToken(u"fresh"_s)), PlatformError);
    // All four calls failed, and the legacy token must have outlived them. For the last two this
    // fixes the order: secure storage is asked first, and its exception keeps the preferences from
    // being touched.
    EXPECT_TRUE(prefs_.contains(laravelTokenKey())) << "the legacy key went before the secure store answered";
}

TEST(DefaultLaravelTokenStore, UsesTheRegisteredSecureStorageAndTheProcessPreferences) {
    // Stands before the store is created because the factory's store uses the secure storage
    // registered here, and it outlives that store at the end of the test.
    ScopedFakePlatform platform;
    ASSERT_TRUE(preferences().setString(laravelTokenKey(), u"legacy-token"_s));
    auto store = createDefaultLaravelTokenStore();
    EXPECT_EQ(waitForTask(store->readToken()), u"legacy-token"_s);
    EXPECT_EQ(platform.secureStorage().entries().value(laravelTokenKey()), u"legacy-token"_s);
    EXPECT_FALSE(preferences().contains(laravelTokenKey()));
    waitForTask(store->clearToken());
    EXPECT_TRUE(platform.secureStorage().entries().isEmpty());
}
