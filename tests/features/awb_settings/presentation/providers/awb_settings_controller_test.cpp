/*
 * Drives the settings controller through a ProviderContainer over a fake backend and checks three
 * things: the outcome it returns, the state it publishes, and whether the cached reads are fetched
 * again. The read count is the main probe. The configuration and the template list both GET the
 * same path, so one round of readBoth() counts two requests and a reload adds two more.
 */
#include "features/awb_settings/presentation/providers/awb_settings_controller.h"

#include "core/network/laravel/laravel_auth_events.h"
#include "core/utils/friendly_error_message.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/awb_settings/data/repositories/awb_config_repository.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

// The controller and both read providers over a fake backend that lists one configuration.
class AwbSettingsControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void SetUp() override {
        // The base fixture is set up first, then given the replies that both reads depend on.
        ShipmentBackendTest::SetUp();
        backend.on("GET", u"/api/v1/awb-configs"_s).reply(200, R"({"data":[{"id":"c1","name":"Mine"}]})");
        backend.on("GET", u"/api/v1/branding"_s).reply(200, R"({"data":{"name":"Nile"}})");
    }
    void TearDown() override {
        // The providers go while the base fixture still stands, since they were built over its
        // backend.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    AwbSettingsController& controller() { return container_->read(awbSettingsControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container_->read(awbSettingsControllerProvider); }
    int listReads() const { return int(backend.requestsTo("GET", u"/api/v1/awb-configs"_s).size()); }
    void readBoth() {
        waitForTask(container_->read(awbConfigProvider.future()));
        waitForTask(container_->read(awbTemplatesProvider.future()));
    }
    AwbConfig config(const QString& id) {
        AwbConfig c;
        c.id = id;
        return c;
    }
};

TEST_F(AwbSettingsControllerTest, ASuccessfulWriteReloadsBothReadsAndAFailureNeither) {
    // Replies on one route are used in order: the first PATCH gets the 422, the second the 200.
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(422, R"({"message":"bad prefix"})");
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(200, R"({"data":{}})");
    readBoth();
    ASSERT_EQ(listReads(), 2);

    const ActionOutcome<> failed = waitForTask(controller().saveConfig(config(u"c1"_s)));
    ASSERT_FALSE(failed);
    EXPECT_EQ(friendlyErrorMessage(failed.error()), u"bad prefix"_s);
    EXPECT_TRUE(state().hasError());
    EXPECT_EQ(listReads(), 2);

    const ActionOutcome<> saved = waitForTask(controller().setTemplateAsActive(u"c1"_s));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(state().hasError());
    EXPECT_FALSE(state().isLoading());
    // The reload may finish after the outcome is returned, so the count is polled: 2 from
    // readBoth() plus 2 reloaded makes 4.
    EXPECT_TRUE(waitUntil([&] { return listReads() == 4; }));
}

TEST_F(AwbSettingsControllerTest, ASystemTemplateIsRefusedAsAnOutcomeButMayBeCopied) {
    backend.on("POST", u"/api/v1/awb-configs"_s).reply(200, R"({"data":{}})");
    AwbConfig system = config(u"c1"_s);
    system.isSystemDefault = true;
    const ActionOutcome<> outcome = waitForTask(controller().saveConfig(system));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(friendlyErrorMessage(outcome.error()), AwbConfigRepository::systemTemplateMessage());
    // The refusal happens before any request. This test has read nothing yet, so the whole log
    // must be empty.
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_TRUE(waitForTask(controller().saveAsNewTemplate(system, u"Copy"_s)));
    EXPECT_FALSE(state().hasError());
}

TEST_F(AwbSettingsControllerTest, AnotherUserReadsTheConfigurationAfresh) {
    readBoth();
    const auto first = container_->read(awbConfigRepositoryProvider);
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    // Seeding changes the stored session; the event is what makes the providers notice it.
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] {
        const auto& user = container_->read(currentUserProvider);
        return user && user->id == u"u2";
    }));
    EXPECT_NE(container_->read(awbConfigRepositoryProvider), first);
    readBoth();
    // Results cached for the first user would have left the count at 2.
    EXPECT_EQ(listReads(), 4);
}

}  // namespace
