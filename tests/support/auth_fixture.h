#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <chrono>
#include <memory>
#include <vector>

namespace tarvo {

// A token store that counts its reads, so a test can wait for a sign-out still running past its limit.
class CountingTokenStore : public InMemoryTokenStore {
public:
    using InMemoryTokenStore::InMemoryTokenStore;
    QCoro::Task<std::optional<QString>> readToken() override {
        ++reads;
        return InMemoryTokenStore::readToken();
    }
    int reads = 0;
};

// The sign-in events heard from the moment it is made.
struct AuthEventRecorder {
    AuthEventRecorder() {
        LaravelAuthEvents::instance().listen(&context, [this](const AuthStateChange& change) {
            heard.push_back(change.kind);
        });
    }
    QObject context;
    std::vector<AuthChangeKind> heard;
};

// The process's REST client replaced by one against a fresh fake backend, a signed-out session, the
// English interface, and a container whose repository gives up on the backend's sign-out after
// `remoteSignOutLimit`.
class AuthTest : public ::testing::Test {
protected:
    std::chrono::milliseconds remoteSignOutLimit = std::chrono::seconds(10);
    std::shared_ptr<CountingTokenStore> store = std::make_shared<CountingTokenStore>();
    FakeBackend backend;
    std::shared_ptr<LaravelTarvoBackend> client =
        std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::seconds(10));

    void SetUp() override {
        LaravelScope::overrideForTests(client, store);
        BackendSession::instance().clear();
        AppLocaleRegistry::update(u"en"_s);
    }
    void TearDown() override {
        container_.reset();
        LaravelScope::overrideForTests(nullptr, nullptr);
        caseClient_.reset();
        caseBackend_.reset();
        BackendSession::instance().clear();
        AppLocaleRegistry::update(u"ar"_s);
    }

    ProviderContainer& container() {
        if (!container_) {
            auto repository = std::make_shared<AuthRepository>(AuthRepositoryTimeLimits{remoteSignOutLimit});
            container_ = std::make_unique<ProviderContainer>(
                std::vector<ProviderOverride>{authRepositoryProvider.overrideWithValue(repository)});
        }
        return *container_;
    }
    AuthController& controller() { return container().read(authControllerProvider.notifier()); }
    const AuthControllerState& controllerState() { return container().read(authControllerProvider); }

    // A signed-in account as a restored session leaves it, already the current user.
    void signedInAs(const QString& id, const QString& token) {
        waitForTask(store->writeToken(token));
        BackendSession::instance().seed(id, u"%1@x.io"_s.arg(id), std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] {
            const auto& user = container().read(currentUserProvider);
            return user && user->id == id;
        }));
    }

    // A fresh fake backend for one case of a table (scripted answers of one path queue up), with the
    // process's client pointed at it.
    FakeBackend& backendForCase() {
        auto nextBackend = std::make_unique<FakeBackend>();
        auto nextClient = std::make_shared<LaravelTarvoBackend>(nextBackend->baseUrl(), store, std::chrono::seconds(10));
        LaravelScope::overrideForTests(nextClient, store);
        caseClient_ = std::move(nextClient);  // the old client goes before its backend
        caseBackend_ = std::move(nextBackend);
        return *caseBackend_;
    }

private:
    std::unique_ptr<ProviderContainer> container_;
    std::unique_ptr<FakeBackend> caseBackend_;
    std::shared_ptr<LaravelTarvoBackend> caseClient_;
};

}  // namespace tarvo
