/*
 * Checks how VersionService::checkForUpdates arrives at an AppUpdateInfo from two sources: the
 * backend's release lists, asked for the installed variant and then for another, and a JSON
 * manifest at its own address. Tests queue replies on a FakeBackend, run the service through a
 * real LaravelTarvoBackend client aimed at it, and compare the result and sometimes the requests
 * received. Replies queued on the latest-release route are used in order, the first for the own
 * variant and the second for the other. When one source fails the other can still decide; when
 * neither gives a usable release, the result equals noUpdate().
 */
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/version_service.h"
#include "framework/async/wait_for_task.h"
#include "support/app_update_info_printer.h"
#include "support/fake_backend.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tarvo {
namespace {

const QString kLatestPath = u"/api/v1/public/app-versions/latest"_s;

// build and mandatory are Json rather than int and bool so that a case can send the same field as
// a number, a text, a boolean or null.
Json release(const char* version, Json build, const char* address, Json mandatory = false) {
    return Json{{"version", version}, {"build_number", std::move(build)}, {"download_url", address},
                {"is_mandatory", std::move(mandatory)}};
}

FakeReply releaseList(QList<Json> releases) {
    // Starting from an array makes an empty list go out as {"data":[]}; a default Json value would
    // go out as null.
    Json data = Json::array();
    for (Json& one : releases) data.push_back(std::move(one));
    return FakeReply(200, QByteArray::fromStdString(Json{{"data", data}}.dump()));
}

// The "full" key has to match releaseVariant in settings(), and "windows" the platform the service
// looks up; otherwise the manifest would hold no release for this install.
FakeReply manifestWith(const char* version, Json build, Json mandatory = false) {
    const Json manifest = {{"apps",
                            {{"full",
                              {{"platforms",
                                {{"windows",
                                  {{"url", "https://example.com/manifest.zip"},
                                   {"version", version},
                                   {"build", std::move(build)},
                                   {"is_mandatory", std::move(mandatory)}}}}}}}}}};
    return FakeReply(200, QByteArray::fromStdString(manifest.dump()));
}

// The same manifest with one byte that is not UTF-8 inside a text.
FakeReply notUtf8(FakeReply manifest) {
    // The byte is swapped in after serialising, because a Json text holding it could not be
    // dumped. 0xff cannot occur in UTF-8, so the body is invalid whatever surrounds it.
    manifest.body.replace("manifest.zip", "manifest\xff.zip");
    return manifest;
}

// The same manifest with a member nested deeper than any real manifest.
FakeReply nestedTooDeeply(FakeReply manifest) {
    // Index 1 is just after the opening brace, so the body becomes {"extra":[[...]],"apps":...}.
    // The 300 opening and 300 closing brackets balance, which leaves the depth as the sole reason
    // to refuse it.
    manifest.body.insert(1, R"("extra":)" + QByteArray(300, '[') + QByteArray(300, ']') + ',');
    return manifest;
}

// The service against a fake backend that also serves the manifest; installed is 1.2.50 build 95.
class AppUpdateCheckTest : public ::testing::Test {
protected:
    VersionServiceSettings settings() const {
        VersionServiceSettings settings;
        settings.releaseVariant = u"full"_s;
        settings.manifestAddress = backend.baseUrl() + u"/manifest.json"_s;
        settings.installed = {u"1.2.50"_s, u"95"_s};
        return settings;
    }
    // A new service for each call keeps one check's state out of the next. The lambda looks up
    // client when the service asks for it, so a test may replace client beforehand, and
    // waitForTask finishes before the service is destroyed.
    AppUpdateInfo check(const VersionServiceSettings& with) {
        VersionService service([this]() -> LaravelTarvoBackend& { return *client; }, with);
        return waitForTask(service.checkForUpdates());
    }
    AppUpdateInfo check() { return check(settings()); }
    FakeRoute& latest() { return backend.on("GET", kLatestPath); }
    FakeRoute& manifest() { return backend.on("GET", u"/manifest.json"_s); }

    // Member order matters: client is built from backend's address and from tokens, so both must
    // come first. Destruction runs in reverse, so the client goes before the server it talks to.
    FakeBackend backend;
    std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>();
    std::unique_ptr<LaravelTarvoBackend> client = std::make_unique<LaravelTarvoBackend>(backend.baseUrl(), tokens);
};

TEST_F(AppUpdateCheckTest, DecidesFromTheNewestReleaseOfBothSources) {
    const char* url = "https://example.com/setup.exe";
    const FakeReply none = releaseList({});
    const FakeReply down(500, R"({"message":"down"})");
    // ownVariant and otherVariant answer the first and second backend request. An empty
    // latestVersion marks a case where no source gave a usable release, as opposed to one that was
    // compared and found not newer.
    struct Case {
        const char* what;
        FakeReply ownVariant;
        FakeReply otherVariant;
        FakeReply manifest;
        bool available;
        bool mandatory;
        std::optional<QString> latestVersion;
        std::optional<int> latestBuild;
    };
    // The version is compared first and the build breaks ties: against the installed 1.2.50 build
    // 95, 1.2.50 build 96 is newer, while 1.2.49 build 200 is not. The same order picks between
    // sources, so manifest 1.2.51 build 3 beats backend 1.2.50 build 96. A build missing from its
    // own field is taken from the version text, as 96 from "1.2.50+96".
    const Case cases[] = {
        {"newer build", releaseList({release("1.2.50", 96, url)}), none, FakeReply(404), true, false, u"1.2.50"_s, 96},
        {"same build", releaseList({release("1.2.50", 95, url)}), none, FakeReply(404), false, false, u"1.2.50"_s, 95},
        {"older version, higher build", releaseList({release("1.2.49", 200, url)}), none, FakeReply(404), false, false,
         u"1.2.49"_s, 200},
        {"build only in the version text", releaseList({release("1.2.50+96", nullptr, url)}), none, FakeReply(404), true,
         false, u"1.2.50+96"_s, 96},
        {"build number as text", releaseList({release("1.2.50", "96", url)}), none, FakeReply(404), true, false,
         u"1.2.50"_s, 96},
        {"backend mandatory given as 1", releaseList({release("1.3.0", 1, url, 1)}), none, FakeReply(404), true, true,
         u"1.3.0"_s, 1},
        {"backend mandatory given as text", releaseList({release("1.3.0", 1, url, "1")}), none, FakeReply(404), true,
         false, u"1.3.0"_s, 1},
        {"newer in the other variant", releaseList({release("1.2.50", 95, url)}), releaseList({release("1.2.51", 1, url)}),
         FakeReply(404), true, false, u"1.2.51"_s, 1},
        {"newer without a download address", releaseList({release("1.3.0", 1, "")}), none, FakeReply(404), false, false,
         u"1.3.0"_s, 1},
        {"newer with a plain http download", releaseList({release("1.3.0", 1, "http://example.com/s.exe")}), none,
         FakeReply(404), false, false, u"1.3.0"_s, 1},
        {"manifest newer than the backend", releaseList({release("1.2.50", 96, url)}), none, manifestWith("1.2.51", 3),
         true, false, u"1.2.51"_s, 3},
        {"manifest older than the backend", releaseList({release("1.2.51", 1, url)}), none, manifestWith("1.2.50", 99),
         true, false, u"1.2.51"_s, 1},
        {"manifest mandatory given as 1", none, none, manifestWith("1.3.0", 1, 1), true, false, u"1.3.0"_s, 1},
        {"manifest mandatory given as true", none, none, manifestWith("1.3.0", 1, true), true, true, u"1.3.0"_s, 1},
        {"backend down, manifest decides", down, down, manifestWith("1.2.50", 96), true, false, u"1.2.50"_s, 96},
        {"backend down, manifest equal", down, down, manifestWith("1.2.50", 95), false, false, u"1.2.50"_s, 95},
        {"backend down, manifest not JSON", down, down, FakeReply(200, "{\"apps\":"), false, false, std::nullopt,
         std::nullopt},
        {"backend down, manifest not UTF-8", down, down, notUtf8(manifestWith("1.2.50", 96)), false, false,
         std::nullopt, std::nullopt},
        {"backend down, manifest nested too deeply", down, down, nestedTooDeeply(manifestWith("1.2.50", 96)), false,
         false, std::nullopt, std::nullopt},
        {"backend down, manifest missing", down, down, FakeReply(404), false, false, std::nullopt, std::nullopt},
        {"backend has nothing, manifest 500", none, none, FakeReply(500),
         false, false, std::nullopt, std::nullopt},
        {"nothing parses", releaseList({release("latest", 1, url)}), none, FakeReply(404), false, false, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A server for each case drops replies left unread. When the backend is down, for
        // instance, the other variant is not asked, and its queued reply would otherwise answer
        // the next case's first request.
        FakeBackend caseBackend;
        client = std::make_unique<LaravelTarvoBackend>(caseBackend.baseUrl(), tokens);
        caseBackend.on("GET", kLatestPath).reply(c.ownVariant).reply(c.otherVariant);
        caseBackend.on("GET", u"/manifest.json"_s).reply(c.manifest);
        // settings() points at the fixture's backend, so the manifest address has to be moved to
        // this case's server as well.
        VersionServiceSettings with = settings();
        with.manifestAddress = caseBackend.baseUrl() + u"/manifest.json"_s;
        const AppUpdateInfo info = check(with);
        EXPECT_EQ(info.updateAvailable, c.available) << c.what;
        // The sources read the flag differently: the backend's number 1 counts as mandatory but
        // its text "1" does not, while the manifest's 1 does not count and a real true is needed.
        EXPECT_EQ(info.isMandatory, c.mandatory) << c.what;
        // A newer release with an empty or plain http download address is not offered, yet its
        // version and build are still reported here.
        EXPECT_EQ(info.latestVersion, c.latestVersion) << c.what;
        EXPECT_EQ(info.latestBuild, c.latestBuild) << c.what;
        // Comparing the whole value also catches stray fields, such as a current version filled in
        // although nothing was compared.
        if (!c.latestVersion) {
            EXPECT_EQ(info, AppUpdateInfo::noUpdate()) << c.what;
        }
    }
}

TEST_F(AppUpdateCheckTest, HandsOnTheWholeReleaseWhenOneIsAvailable) {
    // The spaces around the version and the address are deliberate input: the expected values
    // below carry them trimmed.
    Json offered = release(" 1.2.51 ", 4, " https://example.com/tarvo.zip ", true);
    offered["release_notes"] = "Faster sync";
    offered["sha256"] = std::string(64, 'a');
    offered["package_type"] = "portable_zip";
    // The other variant answers with an empty list and the manifest with 404, so each expected
    // field can come from this one release.
    latest().reply(releaseList({offered})).reply(releaseList({}));
    manifest().reply(404);
    const AppUpdateInfo info = check();
    AppUpdateInfo expected;
    expected.updateAvailable = true;
    expected.isMandatory = true;
    expected.downloadUrl = u"https://example.com/tarvo.zip"_s;
    expected.latestVersion = u"1.2.51"_s;
    expected.latestBuild = 4;
    expected.notes = u"Faster sync"_s;
    expected.currentVersion = u"1.2.50"_s;
    // The installed build is given as the text "95" in settings() and comes back as a number.
    expected.currentBuild = 95;
    expected.packageSha256 = QString(64, u'a');
    expected.packageKind = u"portable_zip"_s;
    EXPECT_EQ(info, expected);
    EXPECT_FALSE(info.checkFailed());

    // The order of the two requests is part of the check: the installed variant "full" first, then
    // "admin".
    const auto asked = backend.requestsTo("GET", kLatestPath);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].queryValue(u"platform"_s), u"windows"_s);
    EXPECT_EQ(asked[0].queryValue(u"app_variant"_s), u"full"_s);
    EXPECT_EQ(asked[1].queryValue(u"app_variant"_s), u"admin"_s);
}

TEST_F(AppUpdateCheckTest, AnUpToDateInstallSaysSoOnlyWhenTheCheckCompared) {
    latest().reply(releaseList({release("1.2.50", 95, "https://example.com/a.exe")}));
    manifest().reply(404);
    const AppUpdateInfo upToDate = check();
    // Version and build both equal the installed ones, so a comparison took place and found
    // nothing newer; that is what separates this result from noUpdate().
    EXPECT_TRUE(upToDate.isUpToDate());
    EXPECT_FALSE(upToDate.checkFailed());
    EXPECT_EQ(upToDate.currentVersion, u"1.2.50"_s);
    EXPECT_EQ(upToDate.downloadUrl, std::nullopt);  // release details travel only with an update
}

TEST_F(AppUpdateCheckTest, AFailedCheckIsReportedAsAFailureNotAsUpToDate) {
    latest().reply(FakeReply::dropped());
    manifest().reply(FakeReply::dropped());
    const AppUpdateInfo offline = check();
    EXPECT_EQ(offline, AppUpdateInfo::noUpdate());
    EXPECT_TRUE(offline.checkFailed());
    EXPECT_FALSE(offline.isUpToDate());

    VersionServiceSettings unreadableInstall = settings();
    // "dev" cannot be read as a version, so even a readable release has nothing to be compared
    // with, and the check counts as failed instead of up to date.
    unreadableInstall.installed = {u"dev"_s, u"95"_s};
    latest().reply(releaseList({release("1.2.50", 95, "https://example.com/a.exe")}));
    const AppUpdateInfo unknownInstall = check(unreadableInstall);
    EXPECT_EQ(unknownInstall, AppUpdateInfo::noUpdate());
    EXPECT_TRUE(unknownInstall.checkFailed());
}

TEST_F(AppUpdateCheckTest, AFailedFirstReadSkipsTheOtherVariant) {
    // The queued 9.0.0 would win if the other variant were asked. One recorded request and a
    // result of 1.2.50 build 96 show that the service went straight on to the manifest.
    latest().reply(500, R"({"message":"down"})").reply(releaseList({release("9.0.0", 1, "https://example.com/a")}));
    manifest().reply(manifestWith("1.2.50", 96));
    const AppUpdateInfo info = check();
    EXPECT_EQ(backend.requestsTo("GET", kLatestPath).size(), 1);
    EXPECT_EQ(info.latestVersion, u"1.2.50"_s);
    EXPECT_EQ(info.latestBuild, 96);
}

TEST_F(AppUpdateCheckTest, AReadPastItsLimitEndsOnlyTheBackendStep) {
    ReplyGate never;  // the read outlives the test, as a hung backend would
    latest().reply(releaseList({release("9.0.0", 1, "https://example.com/a")}).heldBy(never));
    manifest().reply(manifestWith("1.2.51", 1));
    VersionServiceSettings with = settings();
    // The gate holds the reply back, so this short limit is what ends the read. Running out of
    // time acts like a failed first read: the other variant is not asked and the manifest decides.
    with.ownVariantLimit = 20ms;
    const AppUpdateInfo info = check(with);
    EXPECT_TRUE(info.updateAvailable);
    EXPECT_EQ(info.latestVersion, u"1.2.51"_s);
    EXPECT_EQ(backend.requestsTo("GET", kLatestPath).size(), 1);
}

TEST_F(AppUpdateCheckTest, ReleaseListsAndManifestsAreReadOverHttpsOnly) {
    // Plain http to another host is refused before any request; loopback http serves the tests.
    client = std::make_unique<LaravelTarvoBackend>(u"http://updates.example.invalid"_s, tokens);
    manifest().reply(manifestWith("1.2.51", 1));
    // The backend's address is refused, but the manifest comes from the loopback server and still
    // decides.
    EXPECT_EQ(check().latestVersion, u"1.2.51"_s);

    VersionServiceSettings plainManifest = settings();
    plainManifest.manifestAddress = u"http://updates.example.invalid/manifest.json"_s;
    EXPECT_EQ(check(plainManifest), AppUpdateInfo::noUpdate());
    // The one request is the manifest read of the first check. The second check, with both
    // addresses refused, adds none.
    EXPECT_EQ(backend.requests().size(), 1);
}

TEST_F(AppUpdateCheckTest, AManifestRedirectMustKeepToTheAddressRule) {
    latest().reply(releaseList({}));
    backend.on("GET", u"/moved.json"_s).reply(manifestWith("1.2.51", 1));
    // Two checks take these redirects in turn: the first leads to the loopback server and is
    // followed, the second to plain http on another host and is refused.
    manifest()
        .reply(FakeReply(302).withHeader("Location", backend.url(u"/moved.json"_s).toEncoded()))
        .reply(FakeReply(302).withHeader("Location", "http://updates.example.invalid/manifest.json"));
    EXPECT_EQ(check().latestVersion, u"1.2.51"_s);
    EXPECT_EQ(check(), AppUpdateInfo::noUpdate());
    // One read, from the first check; the second ends at its redirect without falling back to this
    // path.
    EXPECT_EQ(backend.requestsTo("GET", u"/moved.json"_s).size(), 1);
}

TEST_F(AppUpdateCheckTest, TheRetiredBackendModeAsksNothing) {
    VersionServiceSettings retired = settings();
    retired.retiredBackendMode = true;
    EXPECT_EQ(check(retired), AppUpdateInfo::noUpdate());
    // Neither source may be contacted in this mode, so the whole request log is checked, not just
    // the release route.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AppUpdateCheckTest, NoManifestAddressReadsTheBackendAlone) {
    VersionServiceSettings withoutManifest = settings();
    // An empty address turns the manifest step off without failing the check: build 96 over 95 is
    // still offered from the backend alone.
    withoutManifest.manifestAddress.clear();
    latest().reply(releaseList({release("1.2.50", 96, "https://example.com/a.exe")}));
    EXPECT_TRUE(check(withoutManifest).updateAvailable);
    EXPECT_TRUE(backend.requestsTo("GET", u"/manifest.json"_s).isEmpty());
}

}  // namespace
}  // namespace tarvo
