#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tarvo {

// A backend shipment row with the keys every record needs.
inline Json shipmentRow(const QString& id, const char* extra = "{}") {
    Json row{{"id", id},
             {"tracking_number", u"AWB-"_s + id},
             {"merchant_id", "m1"},
             {"customer_name", "Mona"},
             {"customer_address", "12 Nile St"},
             {"created_at", "2024-05-01T10:00:00Z"}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// The process's REST client against a fake backend of the test's own, user "u1" signed in to the
// backend session, the English interface.
class ShipmentBackendTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemoryTokenStore> store = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    FakeBackend backend;
    std::shared_ptr<LaravelTarvoBackend> client =
        std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::seconds(10));

    void SetUp() override {
        LaravelScope::overrideForTests(client, store);
        BackendSession::instance().seed(u"u1"_s, u"u1@x.io"_s, std::nullopt);
        AppLocaleRegistry::update(u"en"_s);
    }
    void TearDown() override {
        LaravelScope::overrideForTests(nullptr, nullptr);
        BackendSession::instance().clear();
        AppLocaleRegistry::update(u"ar"_s);
    }

    // Points the process's client at another backend (one of a table's cases); the test keeps both.
    void useBackend(FakeBackend& other, std::shared_ptr<LaravelTarvoBackend>& otherClient) {
        otherClient = std::make_shared<LaravelTarvoBackend>(other.baseUrl(), store, std::chrono::seconds(10));
        LaravelScope::overrideForTests(otherClient, store);
    }
};

}  // namespace tarvo
