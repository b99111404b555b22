#pragma once

#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <memory>
#include <optional>

namespace tarvo {

// Failure messages show every field, the server's message and field errors included.
inline void PrintTo(const BackendApiException& error, std::ostream* os) {
    QString fields;
    if (error.fieldErrors())
        for (const auto& [field, texts] : *error.fieldErrors()) fields += field + ": " + texts.join(" | ") + "; ";
    *os << error.toString().toStdString() << " message=" << error.message().toStdString()
        << " fieldErrors=" << (error.fieldErrors() ? fields.toStdString() : "null")
        << " offline=" << error.isOffline() << " timeout=" << error.isTimeout();
}

// A client against a fresh fake backend, signed in with "tok". The time limit is generous: tests of
// the limit build their own client with a tiny one.
class LaravelBackendTest : public ::testing::Test {
protected:
    std::shared_ptr<InMemoryTokenStore> store = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    FakeBackend backend;
    LaravelTarvoBackend client{backend.baseUrl(), store, std::chrono::seconds(30)};

    // A path of its own for each case of a table: answers scripted for one path queue up.
    static QString casePath(const char* stem, int index) { return u"/api/v1/%1/%2"_s.arg(stem).arg(index); }

    // The error the call ends with; nothing when it succeeds.
    template <typename T>
    static std::optional<BackendApiException> failureOf(QCoro::Task<T> task) {
        try {
            waitForTask(std::move(task));
        } catch (const BackendApiException& error) {
            return error;
        }
        return std::nullopt;
    }
};

}  // namespace tarvo
