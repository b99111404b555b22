/*
 * Sets up the shared stage for the WhatsApp page tests. SetUp() routes each gateway POST by the
 * action in its body and gives the other endpoints default replies. Tests then change the gateway
 * with answer(), sign in, show a page, and read back what was sent with commands(). A test that
 * needs other replies from a plain endpoint has to clear the default first.
 */
#pragma once

#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/whatsapp/whatsapp_session_fixture.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "support/scoped_language.h"

#include <map>
#include <string>

namespace tarvo {

// A WhatsApp page over the fake backend: the gateway answered by each command's "action" (an empty
// "data" for the others), an administrator of company "co-1" ("Nile Express") signed in.
class WhatsAppScreenTest : public CourierFleetTest {
protected:
    static inline const QString gatewayPath = u"/api/v1/whatsapp/gateway"_s;
    static inline const QString templatesPath = u"/api/v1/whatsapp/templates"_s;
    static inline const QString cloudSettingsPath = u"/api/v1/whatsapp/cloud-settings"_s;

    // Looked up at the time of each request and copied out, so one entry serves repeated commands
    // and can be replaced in the middle of a test.
    std::map<std::string, FakeReply> answers;
    std::shared_ptr<FakePause> pause = std::make_shared<FakePause>();

    void SetUp() override {
        CourierFleetTest::SetUp();
        ScopedLanguage::set(u"ar"_s);
        backend.on("POST", gatewayPath).answerWith([this](const RecordedRequest& request) {
            // With exceptions turned off, a malformed body parses to a discarded value. That is
            // not an object, so the lookup uses an empty action and falls back to empty data.
            const Json command = Json::parse(request.body.toStdString(), nullptr, false);
            const auto found = answers.find(command.is_object() ? command.value("action", "") : "");
            return found == answers.end() ? FakeReply(200, R"({"data":{}})") : found->second;
        });
        backend.on("GET", u"/api/v1/profiles"_s)
            .reply(200, R"({"data":[{"id":"m1","store_name":"Blue Shop","phone":"01001234567"}]})");
        backend.on("GET", cloudSettingsPath).reply(200, R"({"data":{}})");
        backend.on("GET", templatesPath).reply(200, R"({"data":[]})");
    }
    void TearDown() override {
        // The pause is closed before the base teardown, while the rest of the fixture still
        // exists.
        pause->close();
        CourierFleetTest::TearDown();
    }

    void answer(const char* action, const char* body) { answers.insert_or_assign(action, FakeReply(200, body)); }
    void answer(const char* action, FakeReply reply) { answers.insert_or_assign(action, std::move(reply)); }

    // Passing nullopt signs in the same administrator with no current company; the user's own
    // company id remains "co-1".
    ProviderContainer& signInWithCompany(std::optional<ShippingCompany> company =
                                             ShippingCompany{.id = u"co-1"_s, .name = u"Nile Express"_s}) {
        return signInAs(branchUser(UserRole::admin, u"co-1"_s),
                        {currentShippingCompanyProvider.overrideWithValue(std::move(company))});
    }
    // The lambda holds its own share of the pause, so it stays valid even if the fixture lets go
    // of it first.
    std::function<QCoro::Task<>(std::chrono::milliseconds)> fakePause() {
        return [pause = pause](std::chrono::milliseconds wait) { return fakePauseFor(pause, wait); };
    }
    // Returns the commands with this action in the order recorded, skipping bodies that are not
    // JSON objects.
    QList<Json> commands(const char* action) const {
        QList<Json> found;
        for (const RecordedRequest& request : backend.requestsTo("POST", gatewayPath)) {
            const Json command = Json::parse(request.body.toStdString(), nullptr, false);
            if (command.is_object() && command.value("action", "") == action) found << command;
        }
        return found;
    }
};

}  // namespace tarvo
