/*
 * Checks how the platform support settings cross the JSON boundary and how the repository carries
 * them to and from the backend. The first two tests work on the models alone: text in to settings,
 * a change out to a request body. The others run the repository's tasks against a fake backend,
 * checking the request sent and what a load makes of a bad answer.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "features/support/data/models/platform_support_config.h"
#include "features/support/data/repositories/platform_support_config_repository.h"
#include "framework/async/wait_for_task.h"
#include "support/auth_fixture.h"
#include "support/http/single_request_check.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using PlatformSupportConfigTest = AuthTest;

}  // namespace

// Values of the wrong type count as missing instead of being converted. In the last row the number
// 7 gives an empty app id, 1 gives no stored secret, and 0 leaves the assistant at its default of
// true, so it takes a real false to switch it off.
TEST(PlatformSupportConfig, ReadsTheStoredSettingsLeaningToTheDefaults) {
    const struct {
        const char* name;
        const char* data;
        const char* appId;
        bool secretStored;
        bool enabled;
    } cases[] = {
        {"all given", R"({"intercom_app_id":"a1b2","has_identity_secret":true,"assistant_enabled":false})", "a1b2",
         true, false},
        {"no secret, switch missing", R"({"has_identity_secret":false})", "", false, true},
        {"nulls", R"({"intercom_app_id":null,"has_identity_secret":null,"assistant_enabled":null})", "", false, true},
        {"only exact booleans count", R"({"intercom_app_id":7,"has_identity_secret":1,"assistant_enabled":0})", "",
         false, true},
    };
    for (const auto& c : cases) {
        const PlatformSupportConfig config = PlatformSupportConfig::fromJson(Json::parse(c.data));
        EXPECT_EQ(config.intercomAppId, QString::fromUtf8(c.appId)) << c.name;
        EXPECT_EQ(config.hasIdentitySecret, c.secretStored) << c.name;
        EXPECT_EQ(config.assistantEnabled, c.enabled) << c.name;
    }
}

// The two booleans of a change are the clear request and the assistant switch, in that order. Text
// is trimmed before anything is decided: a secret of three spaces leaves its key out, while a
// blank id is still sent as an empty string. A typed secret and a clear don't cancel each other
// here.
TEST(PlatformSupportConfig, SaveBodiesSendTheSecretOnlyWhenTypedAndTheClearOnlyWhenAsked) {
    const struct {
        const char* name;
        PlatformSupportConfigChange change;
        const char* body;
    } cases[] = {
        {"an empty id and secret", {u"  "_s, u"   "_s, false, true},
         R"({"intercom_app_id":"","assistant_enabled":true})"},
        {"a trimmed id and a typed secret", {u" a1b2 "_s, u" s3cr3t "_s, false, false},
         R"({"intercom_app_id":"a1b2","intercom_identity_secret":"s3cr3t","assistant_enabled":false})"},
        {"clear alone", {u"a1"_s, {}, true, true},
         R"({"intercom_app_id":"a1","clear_identity_secret":true,"assistant_enabled":true})"},
        {"clear with a typed secret sends both", {u"a1"_s, u"new"_s, true, true},
         R"({"intercom_app_id":"a1","intercom_identity_secret":"new","clear_identity_secret":true,"assistant_enabled":true})"},
    };
    // Comparing the dumped text also pins the order of the keys.
    for (const auto& c : cases) EXPECT_EQ(c.change.toJson().dump(), std::string(c.body)) << c.name;
}

TEST_F(PlatformSupportConfigTest, LoadsAndSavesOnTheSupportConfigPath) {
    backend.on("GET", u"/api/v1/platform/support-config"_s)
        .reply(200, R"({"data":{"intercom_app_id":"abc","has_identity_secret":true}})");
    const PlatformSupportConfigRepository repository;
    const PlatformSupportConfig loaded = waitForTask(repository.load());
    EXPECT_EQ(loaded.intercomAppId, u"abc"_s);
    EXPECT_TRUE(loaded.hasIdentitySecret);
    expectSingleRequest(backend, {.method = "GET", .rawPath = "/api/v1/platform/support-config", .rawQuery = {}, .body = {}});

    // A new backend for the save keeps the earlier GET out of the single-request check below.
    FakeBackend& saving = backendForCase();
    saving.on("PUT", u"/api/v1/platform/support-config"_s).reply(200, R"({"data":{}})");
    waitForTask(repository.save({u"abc"_s, u"k"_s, false, true}));
    expectSingleRequest(saving, {.method = "PUT",
                                 .rawPath = "/api/v1/platform/support-config",
                                 .rawQuery = {},
                                 .body = R"({"intercom_app_id":"abc","intercom_identity_secret":"k","assistant_enabled":true})"});
}

// Since missing fields lean to defaults, an answer without a data object could pass for real
// settings, so load has to fail on it even at status 200. A refusal fails with another type, which
// lets a caller tell a 403 from a malformed answer.
TEST_F(PlatformSupportConfigTest, ALoadWithoutADataObjectOrARefusalFails) {
    for (const char* answer : {R"({"data":null})", R"({"data":[1]})", R"({})", R"([])"}) {
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", u"/api/v1/platform/support-config"_s).reply(200, answer);
        EXPECT_THROW(waitForTask(PlatformSupportConfigRepository().load()), FormatError) << answer;
    }
    FakeBackend& refusing = backendForCase();
    refusing.on("GET", u"/api/v1/platform/support-config"_s).reply(403, R"({"message":"no"})");
    EXPECT_THROW(waitForTask(PlatformSupportConfigRepository().load()), BackendApiException);
}
