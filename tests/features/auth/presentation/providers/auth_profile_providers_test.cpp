/*
 * Follows the signed-in user's profile and courier join request from a scripted HTTP backend,
 * through AuthRepository, to the values the providers publish. The provider tests watch through
 * settled(), which waits for loading to end. Two others call AuthRepository directly, one of them
 * with a clock the test moves by hand to see how long a row is kept. The last test needs no
 * backend and gives JSON straight to UserProfile::fromJson. Where a backend answers, its replies
 * are scripted before the session is filled or the data is asked for.
 */
#include "core/utils/type_error.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/async/timeout_error.h"
#include "support/reply_gate.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <chrono>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The row's id differs from the u1 who signs in, so a profile built with the row's id would fail
// the comparison.
const char* const profileAnswer =
    R"({"id":"someone-else","email":"old@x.io","profile":{"full_name":"Nour","role":"hub_manager","company_id":"c1","wallet_balance":12.5,"staff_scope":"branch"}})";

// The settled state of a future provider: loading ends within the wait limit.
template <typename T>
AsyncValue<T> settled(ProviderContainer& container, const FutureProvider<T>& provider) {
    // Stays empty until the callback first runs, which keeps "nothing delivered yet" apart from a
    // delivered loading state.
    std::optional<AsyncValue<T>> last;
    // The callback writes to last by reference. The subscription is declared after last and so is
    // destroyed before it.
    auto subscription = container.watch(provider, [&](const AsyncValue<T>& value) { last = value; });
    EXPECT_TRUE(waitUntil([&] { return last && !last->isLoading(); }));
    return *last;
}

}  // namespace

TEST_F(AuthTest, TheProfileIsTheSignedInUsersWhateverTheRowSays) {
    backend.on("GET", "/api/v1/me").reply(200, profileAnswer);
    signedInAs(u"u1"_s, u"tok"_s);

    const auto profile = settled(container(), userProfileProvider);
    ASSERT_TRUE(profile.hasValue());
    ASSERT_TRUE(profile.value().has_value());
    // Every field but the id comes from the row: hub_manager is read as UserRole::hubManager,
    // while someone-else gives way to u1.
    EXPECT_EQ(*profile.value(), (UserProfile{u"u1"_s, u"Nour"_s, UserRole::hubManager, u"c1"_s, 12.5, u"branch"_s}));
}

TEST_F(AuthTest, NobodySignedInHasNoProfileAndNoJoinRequestWithoutAnyRequest) {
    const auto profile = settled(container(), userProfileProvider);
    const auto joinRequest = settled(container(), courierApprovalStateProvider);
    EXPECT_EQ(profile.value(), std::nullopt);
    EXPECT_EQ(joinRequest.value(), std::nullopt);
    // No reply was scripted either, so both nulls come from the missing sign-in and not from an
    // answer.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthTest, AnUnreadableProfileIsAbsentNotAFailure) {
    backend.on("GET", "/api/v1/me").reply(500, R"({"message":"boom"})");
    signedInAs(u"u1"_s, u"tok"_s);
    // The 500 ends as a value holding nullopt, the same as for nobody signed in. A wait that runs
    // out, tested next, ends in the error state instead.
    EXPECT_EQ(settled(container(), userProfileProvider).value(), std::nullopt);
}

TEST_F(AuthTest, AProfileSlowerThanTheWaitLeavesTheProviderFailed) {
    FakeBackend& slowBackend = backendForCase();
    ReplyGate gate;
    slowBackend.on("GET", "/api/v1/me").reply(FakeReply(200, R"({"user":{"id":"late"}})").heldBy(gate));
    waitForTask(store->writeToken(u"tok"_s));
    BackendSession::instance().seed(u"u1"_s, std::nullopt, std::nullopt);
    // A container of its own with a tiny wait.
    AuthRepositoryTimeLimits limits;
    // The gate holds the reply until release(), so these 50 ms run out first however fast the
    // machine is.
    limits.profileWait = 50ms;
    ProviderContainer quick({authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>(limits))});

    const auto profile = settled(quick, userProfileProvider);
    ASSERT_TRUE(profile.hasError());
    // An exception_ptr does not show its type, so it is thrown again to be matched.
    EXPECT_THROW(std::rethrow_exception(profile.error()), TimeoutError);

    // The late answer still lands in the session; wait for it before the client goes.
    gate.release();
    // The time limit ends the provider's wait but not the request: once released, the answer makes
    // "late" the session's user.
    ASSERT_TRUE(waitUntil([] {
        const auto& user = BackendSession::instance().user();
        return user && user->id == u"late";
    }));
}

TEST_F(AuthTest, TheCourierJoinRequestIsReadForTheSignedInUser) {
    backend.on("GET", "/api/v1/courier/join-request").reply(200, R"({"data":{"id":5,"status":"pending"}})");
    signedInAs(u"u1"_s, u"tok"_s);
    const auto joinRequest = settled(container(), courierApprovalStateProvider);
    ASSERT_TRUE(joinRequest.hasValue());
    // The expected value is the object inside data, without the wrapper around it.
    EXPECT_EQ(joinRequest.value(), std::optional(Json::parse(R"({"id":5,"status":"pending"})")));
}

TEST_F(AuthTest, AProfileIsServedFromTheLastMinuteAndOnFailureFromTheLastQuarterHour) {
    auto now = std::chrono::system_clock::now();
    // The repository asks this lambda for the time. It captures now by reference, so each += below
    // moves the repository's clock without any sleeping.
    AuthRepository repository({}, [&now] { return now; });
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"full_name":"Nour"}})").reply(500, "{}");

    // The answer has neither email nor disabled_at, yet the map holds both keys as null.
    const Json row = Json::parse(R"({"full_name":"Nour","id":"u1","email":null,"disabled_at":null})");
    EXPECT_EQ(waitForTask(repository.getUserProfile(u"u1"_s)), std::optional(row));
    // The limit is inclusive: a row exactly 60 s old is still served without a request.
    now += 60s;
    EXPECT_EQ(waitForTask(repository.getUserProfile(u"u1"_s)), std::optional(row));
    EXPECT_EQ(backend.requests().size(), 1) << "served from the cache";

    now += 1s;  // too old to serve at once: asked again, the failure falls back on the stale row
    EXPECT_EQ(waitForTask(repository.getUserProfile(u"u1"_s)), std::optional(row));
    EXPECT_EQ(backend.requests().size(), 2);
    // The row is now 60 + 1 + 840 = 901 s old, one second past the quarter hour. The failed
    // request at 61 s did not renew it; counted from there it would be 840 s old and still served.
    now += 840s;
    EXPECT_EQ(waitForTask(repository.getUserProfile(u"u1"_s)), std::nullopt);
    // An id that was never fetched has no row to fall back on.
    EXPECT_EQ(waitForTask(repository.getUserProfile(u"other"_s)), std::nullopt);
}

TEST_F(AuthTest, TheProfileMapIsTheAnswersProfileObjectWithItsIdAndEmailAndNothingElseOfTheAnswer) {
    // The map is compared as a whole, so a key leaking in from elsewhere in the answer fails a
    // case just as a missing one does.
    const struct {
        const char* name;
        const char* answer;
        const char* map;
    } cases[] = {
        {"a user object and top-level keys of other kinds beside the profile",
         R"({"id":"u1","email":"a@x.io","full_name":5,"role":true,"user":{"id":"u9","full_name":"Other"},
             "profile":{"full_name":"Nour","role":"admin"}})",
         R"({"full_name":"Nour","role":"admin","id":"u1","email":"a@x.io","disabled_at":null})"},
        {"the answer's id and e-mail win over the profile's; no e-mail is null; disabled_at is cleared",
         R"({"id":"u1","profile":{"id":"p7","email":"p@x.io","disabled_at":"2024-01-01","full_name":"Nour"}})",
         R"({"id":"u1","email":null,"disabled_at":null,"full_name":"Nour"})"},
        {"no profile object", R"({"id":"u1","profile":"none","full_name":"Nour"})",
         R"({"id":"u1","email":null,"disabled_at":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", "/api/v1/me").reply(200, c.answer);
        // All the cases ask for u1 within the same minute, so a shared repository would serve the
        // first case's row from its cache. A new one has to fetch.
        AuthRepository repository;
        const std::optional<Json> map = waitForTask(repository.getUserProfile(u"u1"_s));
        ASSERT_TRUE(map);
        EXPECT_EQ(*map, Json::parse(c.map));
    }
    // Read as a profile, the first names its user.
    EXPECT_EQ(UserProfile::fromJson(Json::parse(cases[0].map)).fullName, u"Nour"_s);
}

TEST(UserProfile, ARowIsReadWithItsDefaultsAndWrongKindsAreRefused) {
    // Only the id has to be there: a missing name becomes "Unknown", a missing balance 0, and a
    // role name that is not known falls back to merchant.
    const UserProfile minimal = UserProfile::fromJson(Json::parse(R"({"id":"u1","role":"astronaut"})"));
    EXPECT_EQ(minimal, (UserProfile{u"u1"_s, u"Unknown"_s, UserRole::merchant, std::nullopt, 0, std::nullopt}));
    EXPECT_EQ(UserProfile::fromJson(Json::parse(R"({"id":"u1","role":"customer_service","wallet_balance":3})")).role,
              UserRole::customerService);

    // The rows fail for a missing id, a numeric id, a numeric name, a balance given as text, a
    // boolean role, and an array in place of the object. A role of the wrong kind throws, unlike
    // the unknown role name above.
    for (const char* row : {R"({"full_name":"no id"})", R"({"id":7})", R"({"id":"u1","full_name":5})",
                            R"({"id":"u1","wallet_balance":"12"})", R"({"id":"u1","role":true})", "[]"}) {
        SCOPED_TRACE(row);
        EXPECT_THROW(UserProfile::fromJson(Json::parse(row)), TypeError);
    }
}
