/*
 * Provides what a notification source needs to run in a test: a backend client aimed at a fake
 * server, a clock, and a poll that blocks until the fetch ends. A test scripts the backend first,
 * then builds a source from context() and polls it.
 */
#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/preference_store.h"
#include "features/notifications/data/sources/notification_source.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

namespace tarvo {

// Sources against a fake backend, at a fixed clock, in English, over a preference store of their own.
class NotificationBackendTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }

    NotificationSourceContext context() {
        // Both lambdas capture this and read the members when called, so the source must not
        // outlive the fixture.
        return {[this]() -> LaravelTarvoBackend& { return *client; }, [this] { return now; }};
    }
    QList<AppNotification> poll(const NotificationSource& source) { return waitForTask(source.fetch()); }

    FakeBackend backend;
    // Must stay below backend, whose baseUrl() its initializer calls.
    std::shared_ptr<LaravelTarvoBackend> client = std::make_shared<LaravelTarvoBackend>(
        backend.baseUrl(), std::make_shared<InMemoryTokenStore>(), std::chrono::seconds(10));
    QDateTime now = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate).toLocalTime();
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the directory holding its file is removed.
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
};

}  // namespace tarvo
