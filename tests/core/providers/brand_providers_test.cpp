/*
 * Covers where the app's company brand comes from and which one is in force. A company can be
 * remembered on the device, either directly or through a lookup by code, and is then kept in both
 * the provider state and the preference store. A signed-in user's company brand is read from the
 * backend and takes precedence over the remembered one once it arrives. The tests replace the
 * store, the clock and the backend, and build a second container over the same store to act as a
 * restart.
 */
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/providers/brand_providers.h"
#include "core/services/preference_store.h"
#include "framework/async/timeout_error.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"
#include "support/fake_backend.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Has milliseconds and no zone, so a round trip through the stored text shows whether either is
// lost or changed.
const QDateTime chosenAt(QDate(2026, 3, 4), QTime(5, 6, 7, 890));

// The remembered company against a store of its own, the REST client against a fake backend, and a
// fixed clock; nobody signed in at first.
class BrandProvidersTest : public ::testing::Test {
protected:
    // The session and the client scope are shared by the whole process, so they are set before
    // each test and reset after it; otherwise a signed-in user or a client of a destroyed backend
    // could reach the next test.
    void SetUp() override {
        BackendSession::instance().clear();
        LaravelScope::overrideForTests(client, tokens);
    }
    void TearDown() override {
        LaravelScope::overrideForTests(nullptr, nullptr);
        BackendSession::instance().clear();
    }

    // Each container gets a new controller over the fixture's one store, so what a second
    // container knows of a company must have come from the store.
    std::unique_ptr<ProviderContainer> makeContainer(std::chrono::milliseconds lookupLimit = 10s) {
        return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            mobileTenantSelectionProvider.overrideWith([this, lookupLimit] {
                return std::make_unique<MobileTenantController>(store, lookupLimit, [] { return chosenAt; });
            })});
    }
    static MobileTenantController& controller(ProviderContainer& container) {
        return container.read(mobileTenantSelectionProvider.notifier());
    }
    // Seeds a user id and leaves the other two values out; the id is enough to count as signed in
    // here.
    static void signIn() { BackendSession::instance().seed(u"u1"_s, std::nullopt, std::nullopt); }
    // Throws if the JSON does not make a brand, so a mistake in a test's own data cannot pass as a
    // missing brand.
    static BrandConfig brandOf(const char* json) { return BrandConfig::fromJson(Json::parse(json)).value(); }

    QTemporaryDir dir;
    // Declared after the directory, so its path exists when the store is built and the store is
    // gone before the directory is removed. The client below depends in the same way on the
    // backend and the tokens declared before it.
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    FakeBackend backend;
    std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    std::shared_ptr<LaravelTarvoBackend> client = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), tokens);
};

}  // namespace

// The key is what an installed app finds its remembered company under, so a changed key would make
// it forget that company.
TEST_F(BrandProvidersTest, TheRememberedCompanyKeyNamesTheReleaseVariant) {
    EXPECT_EQ(mobileTenantPreferenceKey(), "tarvo.mobile_tenant.full.v1");
}

// The brand has few fields, and the missing ones are filled in before it is stored: both app names
// take the name, the colour takes a default, and the relative logo path becomes a full address.
// The input's "currency" is written as "currency_code", so reading back has to understand the
// written form as well.
TEST_F(BrandProvidersTest, ARememberedCompanyWithAbsentFieldsSurvivesARestart) {
    const BrandConfig brand = brandOf(R"({"id":"c1","name":"Fast","logo_url":"storage/l.png","currency":"EGP"})");
    {
        // The inner block destroys this container before the next one is built, so nothing in
        // memory can carry the selection over.
        auto container = makeContainer();
        controller(*container).rememberBrand(brand);
        EXPECT_EQ(container->read(mobileTenantBrandProvider), brand);
    }
    const auto stored = store.getString(mobileTenantPreferenceKey());
    ASSERT_TRUE(stored);
    EXPECT_THAT(Json::parse(stored->toStdString()),
                JsonIs(R"({"brand":{"id":"c1","name":"Fast","code":"","slug":"","primary_color":"#0F5E9C",
                    "app_name_ar":"Fast","app_name_en":"Fast","logo_url":"https://tarvo.app/storage/l.png",
                    "secondary_color":null,"support_phone":null,"support_email":null,"custom_domain":null,
                    "awb_prefix":null,"currency_code":"EGP"},"selected_at":"2026-03-04T05:06:07.890"})"));

    auto restarted = makeContainer();
    const auto& selection = restarted->read(mobileTenantSelectionProvider);
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->brand, brand);
    EXPECT_EQ(selection->selectedAt, chosenAt);
    EXPECT_TRUE(store.contains(mobileTenantPreferenceKey()));
}

// The rows fall into three groups. A usable brand with a missing or unreadable time is kept and
// dated to the epoch. Text that parses but holds no brand with an id gives no selection and stays
// in the store. Text that cannot be parsed, is nested too deeply or has a field of the wrong type
// gives no selection and is removed.
TEST_F(BrandProvidersTest, AStoredSelectionIsReadOrForgottenByWhatItHolds) {
    struct Case {
        const char* name;
        QByteArray stored;
        std::optional<QDateTime> selectedAt;  // none: no selection
        bool keptInStore;
    };
    // Stands in for a selection time that is absent or cannot be read, so the company itself is
    // not lost over it.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);
    const Case cases[] = {
        {"a time that is no date", R"({"brand":{"id":"c"},"selected_at":"yesterday"})", epoch, true},
        {"no time", R"({"brand":{"id":"c"}})", epoch, true},
        {"a time with a zone", R"({"brand":{"id":"c"},"selected_at":"2026-03-04T05:06:07.890Z"})",
         QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC).toLocalTime(), true},
        {"blank text", "  ", std::nullopt, true},
        {"not an object", R"(["c"])", std::nullopt, true},
        {"no brand", R"({"selected_at":"2026-03-04T05:06:07.890"})", std::nullopt, true},
        {"a brand without id", R"({"brand":{"name":"x"}})", std::nullopt, true},
        {"malformed JSON", R"({"brand":)", std::nullopt, false},
        {"nested too deeply", R"({"brand":{"id":"c"},"extra":)" + QByteArray(300, '[') + QByteArray(300, ']') + "}",
         std::nullopt, false},
        {"a wrongly typed brand field", R"({"brand":{"id":"c","name":5}})", std::nullopt, false},
        {"a wrongly typed time", R"({"brand":{"id":"c"},"selected_at":5})", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, and writing the value anew keeps the removal of one row's
        // entry from affecting the next row.
        ASSERT_TRUE(store.setString(mobileTenantPreferenceKey(), QString::fromUtf8(c.stored)));
        auto container = makeContainer();
        const auto& selection = container->read(mobileTenantSelectionProvider);
        // Stops the test when the two sides differ, so the expected time read below is known to
        // exist.
        ASSERT_EQ(selection.has_value(), c.selectedAt.has_value());
        if (selection) {
            EXPECT_EQ(selection->selectedAt, *c.selectedAt);
        }
        EXPECT_EQ(store.contains(mobileTenantPreferenceKey()), c.keptInStore);
    }
}

// The state and the store must be cleared together: an entry left in the store would bring the
// company back at the next start.
TEST_F(BrandProvidersTest, ClearingForgetsTheCompanyInStoreAndState) {
    auto container = makeContainer();
    controller(*container).rememberBrand(brandOf(R"({"id":"c"})"));
    ASSERT_TRUE(container->read(mobileTenantBrandProvider));
    controller(*container).clearSelection();
    EXPECT_FALSE(container->read(mobileTenantSelectionProvider));
    EXPECT_FALSE(container->read(mobileTenantBrandProvider));
    EXPECT_FALSE(store.contains(mobileTenantPreferenceKey()));
}

// The code is normalised on both sides: " abc12 " is sent as "ABC12", and the "abc12" in the
// answer is stored as "ABC12". The name in the answer is trimmed too.
TEST_F(BrandProvidersTest, ACompanyCodeIsLookedUpNormalisedAndItsBrandRemembered) {
    backend.on("GET", "/api/v1/public/companies/lookup")
        .reply(200, R"({"data":{"id":"c9","name":" Fast ","code":"abc12","primary_color":"#112233"}})");
    auto container = makeContainer();
    const auto brand = waitForTask(controller(*container).selectCompanyByCode(u" abc12 "_s));
    // Asserted because the next line reads the first request. It also shows that one selection
    // makes one request.
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].queryValue(u"code"_s), "ABC12");
    ASSERT_TRUE(brand);
    EXPECT_EQ(brand->code, "ABC12");
    EXPECT_EQ(brand->name, "Fast");
    EXPECT_EQ(container->read(mobileTenantBrandProvider), brand);
    EXPECT_TRUE(store.contains(mobileTenantPreferenceKey()));
}

// The lookup is stricter than the stored form: a record without a code is refused here, although a
// brand with just an id can be remembered. An error status, a record of the wrong shape and an
// absent record all give no brand, and none of them may replace the company already remembered.
TEST_F(BrandProvidersTest, ALookupThatFindsNoUsableCompanyKeepsTheRememberedOne) {
    struct Case {
        const char* name;
        int status;
        const char* answer;
    };
    const Case cases[] = {
        {"not found", 404, R"({"message":"no such company"})"},
        {"a record without code", 200, R"({"data":{"id":"c9","name":"Fast"}})"},
        {"a record with a numeric id", 200, R"({"data":{"id":9,"code":"A"}})"},
        {"no record", 200, R"({"data":null})"},
    };
    const BrandConfig remembered = brandOf(R"({"id":"old"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has a backend of its own, so the scope is pointed at a new client before the
        // container is built.
        FakeBackend caseBackend;
        caseBackend.on("GET", "/api/v1/public/companies/lookup").reply(c.status, c.answer);
        LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(caseBackend.baseUrl(), tokens), tokens);
        auto container = makeContainer();
        controller(*container).rememberBrand(remembered);
        EXPECT_FALSE(waitForTask(controller(*container).selectCompanyByCode(u"A"_s)));
        EXPECT_EQ(container->read(mobileTenantBrandProvider), remembered);
    }
}

// Spaces alone count as an empty code. The request list shows that the answer is given without
// asking the backend.
TEST_F(BrandProvidersTest, AnEmptyCodeAsksNobody) {
    auto container = makeContainer();
    EXPECT_FALSE(waitForTask(controller(*container).selectCompanyByCode(u"   "_s)));
    EXPECT_TRUE(backend.requests().isEmpty());
}

// The lookup is passed in and waits at a gate, so it cannot answer within the 30 ms limit. The
// gate opens after the timeout has been thrown; the late record is a usable one, so if it were
// still applied the state and the store would show it.
TEST_F(BrandProvidersTest, ALookupPastItsLimitFailsAndItsLateAnswerChangesNothing) {
    test::Gate answer;
    ProviderContainer container({mobileTenantSelectionProvider.overrideWith([&] {
        return std::make_unique<MobileTenantController>(
            store, 30ms, [] { return chosenAt; }, [&answer](QString) -> QCoro::Task<std::optional<Json>> {
                co_await answer;
                co_return Json::parse(R"({"id":"c9","code":"A"})");
            });
    })});
    EXPECT_THROW(waitForTask(controller(container).selectCompanyByCode(u"a"_s)), TimeoutError);
    answer.open();
    EXPECT_FALSE(container.read(mobileTenantSelectionProvider));
    EXPECT_FALSE(store.contains(mobileTenantPreferenceKey()));
}

// Without a signed-in user the backend is not asked, which the request count of 0 proves even
// though a good answer is waiting there. For a signed-in user, a server error or a record of the
// wrong shape completes the future with no brand instead of an error.
TEST_F(BrandProvidersTest, TheCompanyBrandIsReadOnlyForASignedInUserAndAnyFailureIsNoBrand) {
    struct Case {
        const char* name;
        bool signedIn;
        int status;
        const char* answer;
        bool brand;
    };
    const Case cases[] = {
        {"signed in", true, 200, R"({"data":{"id":"c1","name":"Fast"}})", true},
        {"nobody signed in", false, 200, R"({"data":{"id":"c1"}})", false},
        {"a numeric id", true, 200, R"({"data":{"id":1}})", false},
        {"a wrongly typed field", true, 200, R"({"data":{"id":"c1","slug":[]}})", false},
        {"a server error", true, 500, R"({"message":"down"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        caseBackend.on("GET", "/api/v1/branding").reply(c.status, c.answer);
        LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(caseBackend.baseUrl(), tokens), tokens);
        // Clears the session left by the row before, so that "nobody signed in" holds even after a
        // signed-in row.
        BackendSession::instance().clear();
        if (c.signedIn) signIn();
        auto container = makeContainer();
        const auto brand = waitForTask(container->read(brandConfigProvider.future()));
        EXPECT_EQ(brand.has_value(), c.brand);
        EXPECT_EQ(caseBackend.requests().size(), c.signedIn ? 1 : 0);
    }
}

// The company's answer is held back, which gives time to see the remembered brand in force while
// the request is under way. Releasing it must bring exactly one change, from "remembered" to
// "company".
TEST_F(BrandProvidersTest, TheBrandInForceFallsBackToTheRememberedCompanyUntilTheCompanyBrandArrives) {
    ReplyGate gate;
    backend.on("GET", "/api/v1/branding").reply(FakeReply(200, R"({"data":{"id":"company"}})").heldBy(gate));
    signIn();
    auto container = makeContainer();
    controller(*container).rememberBrand(brandOf(R"({"id":"remembered"})"));
    std::vector<QString> seen;
    auto subscription = container->watch(activeBrandProvider, [&](const std::optional<BrandConfig>& brand) {
        seen.push_back(brand ? brand->id : u"<none>"_s);
    });
    // Waiting for the request first makes sure that the check below happens while the company
    // brand is being loaded, not before the load has begun.
    ASSERT_TRUE(backend.waitForRequest());
    EXPECT_EQ(seen, std::vector<QString>{"remembered"});
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.back(), "company");

    // A sign-out reloads the company brand, and with nobody signed in the remembered one is in force.
    BackendSession::instance().clear();
    // Sent after the session is cleared, because the reload it sets off looks at the session to
    // decide whether to ask the backend.
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    ASSERT_TRUE(waitUntil([&] { return seen.back() == "remembered"; }));
    // Still the one request from before the sign-out: the reload found nobody signed in and asked
    // nothing.
    EXPECT_EQ(backend.requests().size(), 1);
}

// The providers must complete with nothing rather than stay pending or fail. A desktop app has no
// host name to derive a tenant from, so the context counts as the platform's own host and carries
// no tenant brand.
TEST_F(BrandProvidersTest, WithoutAnyBrandNothingIsInForceAndTheDesktopHasNoPublicTenant) {
    auto container = makeContainer();
    EXPECT_FALSE(waitForTask(container->read(brandConfigProvider.future())));
    EXPECT_FALSE(container->read(activeBrandProvider));
    const auto context = waitForTask(container->read(publicTenantContextProvider.future()));
    EXPECT_FALSE(context.hostName);
    EXPECT_TRUE(context.isPlatformHost());
    EXPECT_FALSE(container->read(publicTenantBrandProvider));
}
