/*
 * Checks how release records are read, how a draft release is validated, and how the list is
 * published to and deleted from. The record and draft tests call plain functions without a
 * backend. The notifier tests script the replies, let the first list load, run addVersion or
 * deleteVersion, then compare the recorded requests and the provider's state. A publish goes
 * through fixed steps: the draft rules, a fresh list, the comparison with the newest release, the
 * POST and the list again.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/platform/data/models/app_version_model.h"
#include "features/platform/data/models/app_version_publish.h"
#include "features/platform/presentation/providers/app_versions_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/json_assertions.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>

using namespace tarvo;

namespace {

const QString versionsPath = u"/api/v1/platform/versions"_s;

// The current Windows release is 1.4.0 build 12; the others must never be compared with a Windows one.
const char* const currentReleases = R"({"data":[
    {"id":"w1","platform":"windows","app_variant":"full","version":"1.4.0","build_number":12,"created_at":"2026-03-01T10:00:00Z"},
    {"id":"w0","platform":"windows","version":"1.3.0","build_number":40,"created_at":"2026-02-01T10:00:00Z"},
    {"id":"a1","platform":"android","app_variant":"full","version":"9.0.0","build_number":1,"created_at":"2026-03-01T10:00:00Z"},
    {"id":"c1","platform":"android","app_variant":"courier","version":"1.5.0","build_number":99,"created_at":"2026-03-01T10:00:00Z"},
    {"id":"x1","platform":"windows","app_variant":"full","version":"latest","build_number":999,"created_at":"2026-03-01T10:00:00Z"}]})";

AppVersionDraft windowsDraft(const char* version, int build) {
    return {.platform = u"windows"_s, .appVariant = u"full"_s, .version = QString::fromLatin1(version),
            .buildNumber = build, .downloadUrl = u"https://cdn.example.com/tarvo.msix"_s};
}

// Turns the outcome of a call into text, so that one comparison checks both the exception type and
// its message. The two bracketed texts match no expected message, so a wrong type or a missing
// throw fails with a readable reason.
template <typename E>
QString messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& error) {
        return QString::fromStdString(error.what());
    } catch (...) {
        return u"(another error)"_s;
    }
    return u"(no error)"_s;
}

// The container belongs to the derived fixture, so it is built after the base fixture and
// destroyed before it. Googletest makes a new fixture for each test, so no list or error carries
// over.
class AppVersionsNotifierTest : public ShipmentBackendTest {
protected:
    AppVersionsNotifier& notifier() { return container.read(appVersionsProvider.notifier()); }
    const AsyncValue<QList<AppVersionModel>>& state() { return container.read(appVersionsProvider); }
    // Ends when loading ends, with a value or an error, so the caller checks which. Replies must
    // be scripted before the first call, because state() reads the provider. A failed ASSERT here
    // leaves this helper, not the test that called it.
    void waitForList() {
        ASSERT_TRUE(waitUntil([&] { return !state().isLoading(); }));
    }
    QList<RecordedRequest> posts() { return backend.requestsTo("POST", versionsPath); }

    ProviderContainer container;
};

}  // namespace

TEST(AppVersionModel, ReadsARecordStrictlyAndFillsTheDefaults) {
    const AppVersionModel full = AppVersionModel::fromJson(Json::parse(
        R"({"id":"v1","platform":"android","app_variant":"courier","version":"1.2.3","build_number":7,
            "is_mandatory":true,"download_url":"https://x/app.apk","release_notes":"Fixes","created_at":"2026-03-05T09:07:00"})"));
    EXPECT_EQ(full.appVariant, u"courier"_s);
    EXPECT_EQ(full.buildNumber, 7);
    EXPECT_TRUE(full.isMandatory);
    EXPECT_EQ(full.downloadUrl, u"https://x/app.apk"_s);
    EXPECT_EQ(full.createdAt.toString(u"yyyy/MM/dd HH:mm"_s), u"2026/03/05 09:07"_s);
    // These are explicit nulls, not missing keys: app_variant becomes "full", is_mandatory false
    // and download_url an empty optional.
    const AppVersionModel bare = AppVersionModel::fromJson(Json::parse(
        R"({"id":"v2","platform":"web","version":"1.0.0","build_number":1,"app_variant":null,"is_mandatory":null,
            "download_url":null,"release_notes":null,"created_at":"2026-03-05T09:07:00Z"})"));
    EXPECT_EQ(bare.appVariant, u"full"_s);
    EXPECT_FALSE(bare.isMandatory);
    EXPECT_EQ(bare.downloadUrl, std::nullopt);

    // An object body without braces and without build_number. The loop joins it to one fragment at
    // a time, so that fragment is what causes the failure.
    const char* const base = R"("id":"v","platform":"web","version":"1.0.0","created_at":"2026-03-05T09:07:00Z")";
    // 12.0 is refused although it is whole. 4294967296 is 2^32, which would become 0 if narrowed
    // to a 32-bit int, so it must throw. The last fragment adds an unrelated key and leaves
    // build_number missing.
    for (const char* wrong : {R"("build_number":"12")", R"("build_number":12.0)", R"("build_number":1,"is_mandatory":"true")",
                              R"("build_number":1,"release_notes":5)", R"("build_number":1,"app_variant":1)",
                              R"("build_number":1,"download_url":false)", R"("build_number":4294967296)", R"("x":1)"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(AppVersionModel::fromJson(Json::parse(u"{%1,%2}"_s.arg(QString::fromLatin1(base), QString::fromLatin1(wrong)).toStdString())),
                     TypeError);
    }
    for (const char* wrong : {R"({"platform":"web","version":"1","build_number":1,"created_at":"2026-03-05T09:07:00Z"})",
                              R"({"id":1,"platform":"web","version":"1","build_number":1,"created_at":"2026-03-05T09:07:00Z"})",
                              R"({"id":"v","platform":"web","version":"1","build_number":1})", "[]"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(AppVersionModel::fromJson(Json::parse(wrong)), TypeError);
    }
    // created_at has the right type here, text, but its content is no date, hence FormatError and
    // not TypeError.
    EXPECT_THROW(AppVersionModel::fromJson(Json::parse(
                     R"({"id":"v","platform":"web","version":"1","build_number":1,"created_at":"yesterday"})")),
                 FormatError);
}

// Some drafts break several rules, and the message shows which is reached first: the "ios" draft
// also has an unknown variant and no version, yet the platform is named. The courier draft on
// Windows lacks a build and an address, yet its variant is refused.
TEST(AppVersionDraft, TheRulesRefuseInTheirOrderAndTrimWhatPasses) {
    const struct Case {
        const char* name;
        AppVersionDraft draft;
        const char* message;
    } refused[] = {
        {"an unknown platform before anything else", {.platform = u"ios"_s, .appVariant = u"x"_s},
         "Invalid argument (platform): Unsupported platform: \"ios\""},
        {"an unknown variant", {.platform = u"android"_s, .appVariant = u"driver"_s},
         "Invalid argument (appVariant): Unsupported app variant: \"driver\""},
        {"a courier variant off Android", {.platform = u"windows"_s, .appVariant = u"courier"_s, .version = u"1.0.0"_s},
         "Courier and employee variants are Android-only"},
        {"a version with a suffix", windowsDraft("1.2.3-beta", 1), "Version must use x.y.z format"},
        {"a version with a v", windowsDraft("v1.2.3", 1), "Version must use x.y.z format"},
        {"a build of 0", windowsDraft("1.2.3", 0), "Build number must be greater than zero"},
        {"Windows without an address",
         {.platform = u"windows"_s, .appVariant = u"full"_s, .version = u"1.2.3"_s, .buildNumber = 1, .downloadUrl = u"  "_s},
         "Windows and Android releases require a download URL"},
        {"plain http",
         {.platform = u"android"_s, .appVariant = u"employee"_s, .version = u"1.2.3"_s, .buildNumber = 1,
          .downloadUrl = u"http://cdn.example.com/a.apk"_s},
         "Download URL must be HTTPS"},
        {"ftp on the web",
         {.platform = u"web"_s, .appVariant = u"full"_s, .version = u"1.2.3"_s, .buildNumber = 1,
          .downloadUrl = u"ftp://cdn.example.com/a"_s},
         "Download URL must be HTTPS"},
        {"an address without a host",
         {.platform = u"windows"_s, .appVariant = u"full"_s, .version = u"1.2.3"_s, .buildNumber = 1,
          .downloadUrl = u"https:tarvo.msix"_s},
         "Download URL must be HTTPS"},
    };
    // The last address has the https scheme but no host, so a check of the scheme alone would let
    // it through.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const QString expected = QString::fromUtf8(c.message);
        // Unknown platforms and variants are argument errors with this prefix; the other refusals
        // are AppVersionRuleError. The message text therefore selects the type to catch.
        if (expected.startsWith(u"Invalid argument"_s))
            EXPECT_EQ(messageOf<std::invalid_argument>([&] { checkedAppVersionDraft(c.draft); }), expected);
        else
            EXPECT_EQ(messageOf<AppVersionRuleError>([&] { checkedAppVersionDraft(c.draft); }), expected);
    }
    // A web release may go without an address, so one made of blanks passes, while a filled one
    // must still be HTTPS, as the ftp row shows.
    const AppVersionDraft web = checkedAppVersionDraft(
        {.platform = u"web"_s, .appVariant = u"full"_s, .version = u" 1.2.3 "_s, .buildNumber = 7,
         .downloadUrl = u"  "_s, .releaseNotes = u"\n  "_s});
    EXPECT_EQ(web.version, u"1.2.3"_s);
    EXPECT_THAT(appVersionPublishBody(web),
                JsonIs(R"({"platform":"web","app_variant":"full","version":"1.2.3","build_number":7,"is_mandatory":false})"))
        << "no download_url and no release_notes keys";
    // The scheme is matched without regard to case, but the address is sent as typed apart from
    // its outer spaces.
    AppVersionDraft android{.platform = u"android"_s, .appVariant = u"courier"_s, .version = u"2.0.0"_s, .buildNumber = 3,
                            .isMandatory = true, .downloadUrl = u" HTTPS://cdn.example.com/c.apk "_s,
                            .releaseNotes = u" Faster scans "_s};
    EXPECT_THAT(appVersionPublishBody(checkedAppVersionDraft(android)),
                JsonIs(R"({"platform":"android","app_variant":"courier","version":"2.0.0","build_number":3,"is_mandatory":true,
                           "download_url":"HTTPS://cdn.example.com/c.apk","release_notes":"Faster scans"})"));
}

// The version decides first and the build breaks a tie: 1.4.0+13 beats 1.4.0+12, 1.5.0+1 wins with
// a lower build, and 1.3.9+99 loses despite a higher one. The row with version "latest" and build
// 999 does not count as the newest, or the refusals would name it.
TEST_F(AppVersionsNotifierTest, ANewReleaseMustBeNewerThanTheLatestOfItsPlatformAndVariantInAFreshList) {
    // This one reply answers every GET of the test, so the list stays the same after a publish.
    // That is why 1.3.9 is still measured against 1.4.0+12 although 1.5.0 was accepted just
    // before.
    backend.on("GET", versionsPath).reply(200, currentReleases);
    backend.on("POST", versionsPath).reply(201, R"({"data":{}})");
    waitForList();
    // The courier row passes with 1.5.0+100 over 1.5.0+99; measured against the full Android app
    // at 9.0.0 it would be refused. A platform and variant without a release accept even 0.0.1.
    const struct Case {
        const char* name;
        AppVersionDraft draft;
        const char* refusal;  // nullptr: published
    } cases[] = {
        {"the same version and build", windowsDraft("1.4.0", 12), "Release 1.4.0+12 must be newer than current 1.4.0+12 for windows"},
        {"the same version, a higher build", windowsDraft("1.4.0", 13), nullptr},
        {"a higher minor with build 1", windowsDraft("1.5.0", 1), nullptr},
        {"an older version with a higher build", windowsDraft("1.3.9", 99), "Release 1.3.9+99 must be newer than current 1.4.0+12 for windows"},
        {"android courier against its own latest only",
         {.platform = u"android"_s, .appVariant = u"courier"_s, .version = u"1.5.0"_s, .buildNumber = 100,
          .downloadUrl = u"https://cdn.example.com/c.apk"_s},
         nullptr},
        {"android employee has no release yet",
         {.platform = u"android"_s, .appVariant = u"employee"_s, .version = u"0.0.1"_s, .buildNumber = 1,
          .downloadUrl = u"https://cdn.example.com/e.apk"_s},
         nullptr},
        {"web has no release yet", {.platform = u"web"_s, .appVariant = u"full"_s, .version = u"0.1.0"_s, .buildNumber = 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype reads = backend.requestsTo("GET", versionsPath).size();
        const qsizetype sent = posts().size();
        if (c.refusal) {
            EXPECT_EQ(messageOf<StateError>([&] { waitForTask(notifier().addVersion(c.draft)); }), QString::fromUtf8(c.refusal));
            EXPECT_EQ(posts().size(), sent);
            EXPECT_TRUE(state().hasError()) << "the page behind the dialog shows the failure";
            EXPECT_EQ(backend.requestsTo("GET", versionsPath).size(), reads + 1) << "one fresh list, none after";
        } else {
            waitForTask(notifier().addVersion(c.draft));
            ASSERT_EQ(posts().size(), sent + 1);
            // The first row leaves an error in the state, so this also shows that the next publish
            // replaces it.
            EXPECT_TRUE(state().hasValue() && !state().hasError());
            EXPECT_EQ(backend.requestsTo("GET", versionsPath).size(), reads + 2) << "a fresh list before, the list after";
        }
    }
    // Relies on the web row being the last one and being published. Its draft has no address, so
    // the body has no download_url key.
    EXPECT_THAT(jsonOf(posts().last().body),
                JsonIs(R"({"platform":"web","app_variant":"full","version":"0.1.0","build_number":1,"is_mandatory":false})"));
}

// The draft rules run before the list is read and before the state is touched, so a mistake in the
// draft does not cost the page its list.
TEST_F(AppVersionsNotifierTest, ARefusedDraftLeavesTheStateAndSendsNothing) {
    backend.on("GET", versionsPath).reply(200, currentReleases);
    waitForList();
    const QList<AppVersionModel> shown = state().value();
    // Counts requests of every method, so a needless fresh GET would show as well as a POST.
    const qsizetype requests = backend.requests().size();
    AppVersionDraft noAddress = windowsDraft("2.0.0", 1);
    noAddress.downloadUrl.clear();
    EXPECT_THROW(waitForTask(notifier().addVersion(noAddress)), AppVersionRuleError);
    EXPECT_THROW(waitForTask(notifier().addVersion({.platform = u"ios"_s, .appVariant = u"full"_s})), std::invalid_argument);
    EXPECT_EQ(backend.requests().size(), requests);
    ASSERT_TRUE(state().hasValue());
    EXPECT_FALSE(state().isLoading() || state().hasError());
    EXPECT_EQ(state().value(), shown);
}

TEST_F(AppVersionsNotifierTest, AMalformedListAndBackendFailuresBecomeTheErrorAndReachTheCaller) {
    // The replies are used in order: the malformed list for the first load, the good one after the
    // invalidation, and the third for the fresh read inside addVersion.
    backend.on("GET", versionsPath)
        .reply(200, R"({"data":[{"id":"v","platform":"web","version":"1.0.0","build_number":"12","created_at":"2026-03-05T09:07:00Z"}]})")
        .reply(200, currentReleases)
        .reply(200, currentReleases);
    waitForList();
    EXPECT_TRUE(state().hasError()) << "a build number written as text fails the list";
    container.invalidate(appVersionsProvider);
    waitForList();
    ASSERT_TRUE(state().hasValue() && !state().hasError());
    // Includes the row with version "latest": an odd version string does not fail the list, unlike
    // the build number sent as text.
    EXPECT_EQ(state().value().size(), 5);

    // 2.0.0 passes the draft rules and is newer than 1.4.0, so the failure comes from the POST. It
    // is both stored in the state and rethrown to the caller.
    backend.on("POST", versionsPath).reply(422, R"({"message":"Version already exists"})");
    EXPECT_THROW(waitForTask(notifier().addVersion(windowsDraft("2.0.0", 1))), BackendApiException);
    EXPECT_TRUE(state().hasError());
}

TEST_F(AppVersionsNotifierTest, DeletingSendsTheIdAndReloadsAndAFailureIsRethrown) {
    // The second reply is the list after the deletion. The empty state below therefore proves a
    // new read, since removing one row locally would leave others.
    backend.on("GET", versionsPath).reply(200, currentReleases).reply(200, R"({"data":[]})");
    // The reply is keyed by the decoded path, while the raw path is checked below: the space in
    // the id must leave as %20. The second reply serves the failing deletion at the end.
    backend.on("DELETE", u"/api/v1/platform/versions/w 1"_s).reply(200, R"({"data":{}})").reply(500, R"({"message":"down"})");
    waitForList();
    waitForTask(notifier().deleteVersion(u"w 1"_s));
    ASSERT_TRUE(state().hasValue() && !state().hasError());
    EXPECT_TRUE(state().value().isEmpty());
    const QList<RecordedRequest> deletes = backend.requestsTo("DELETE", u"/api/v1/platform/versions/w 1"_s);
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes[0].rawPath, "/api/v1/platform/versions/w%201");
    EXPECT_EQ(backend.requests().last().method, "GET") << "the list is read after the deletion";
    EXPECT_THROW(waitForTask(notifier().deleteVersion(u"w 1"_s)), BackendApiException);
    EXPECT_TRUE(state().hasError());
}
