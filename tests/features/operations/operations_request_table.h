#pragma once

#include "features/operations/data/repositories/advanced_operations_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"

#include <QtCore/QDateTime>
#include <functional>

namespace tarvo {

// The clock of the repositories under test: 10:00 local time on 2 March 2026.
inline QDateTime operationsTestNow() { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); }

inline Json rowsJson(const QList<Json>& rows) {
    Json array = Json::array();
    for (const Json& row : rows) array.push_back(row);
    return array;
}

// One repository call: the single request it must send, the answer scripted for it, and what the call
// gives back as JSON (null for none).
struct OperationsRequestCase {
    const char* name;
    std::function<QCoro::Task<Json>(const AdvancedOperationsRepository&)> call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
    QByteArray answer = "{}";
    const char* result = "null";
};

// Each case against a backend of its own that gives its answer to every request.
class OperationsRequestTable : public ShipmentBackendTest {
protected:
    void expectRequests(const QList<OperationsRequestCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            FakeBackend caseBackend;
            std::shared_ptr<LaravelTarvoBackend> caseClient;
            useBackend(caseBackend, caseClient);
            caseBackend.onPrefix("*", "/").reply(200, c.answer);
            const AdvancedOperationsRepository repository(&operationsTestNow);
            const Json result = waitForTask(c.call(repository));
            if (!expectSingleRequest(caseBackend, {c.method, c.rawPath, c.rawQuery, c.body})) continue;
            EXPECT_THAT(result, JsonIs(c.result));
        }
    }

    // Runs the call against a backend of its own that gives one answer; throws what the call throws.
    template <typename Call>
    void runAgainst(Call call, int status, QByteArray answer) {
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.onPrefix("*", "/").reply(status, std::move(answer));
        const AdvancedOperationsRepository repository(&operationsTestNow);
        waitForTask(call(repository));
    }
};

}  // namespace tarvo
