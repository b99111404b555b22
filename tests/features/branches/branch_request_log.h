#pragma once

#include "features/shipment/shipment_backend_fixture.h"

#include <QtCore/QStringList>
#include <functional>

namespace tarvo {

// One scripted answer of a branch repository's backend.
struct BranchRoute {
    QByteArray method;
    QString path;
    QByteArray answer;
    int status = 200;
};

// What the backend received, one "METHOD /path?key=value&..." line each with the query decoded and in
// the order sent, so a request table reads like the requests themselves.
inline QStringList sentRequests(const FakeBackend& backend) {
    QStringList lines;
    for (const RecordedRequest& request : backend.requests()) {
        QStringList pairs;
        for (const auto& [key, value] : request.query) pairs << key + u'=' + value;
        QString line = QString::fromLatin1(request.method) + u' ' + request.path;
        if (!pairs.isEmpty()) line += u'?' + pairs.join(u'&');
        lines << line;
    }
    return lines;
}

// The branch repositories against a backend of each case's own.
class BranchRequestTable : public ShipmentBackendTest {
protected:
    // Scripts the routes on a fresh backend, runs the call there and gives what it returned; the
    // requests it sent are in `sent`.
    template <typename T>
    T runOnOwnBackend(const QList<BranchRoute>& routes, const std::function<QCoro::Task<T>()>& call,
                      QStringList& sent) {
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        for (const BranchRoute& route : routes)
            caseBackend.on(route.method, route.path).reply(route.status, route.answer);
        struct Restore {
            BranchRequestTable* table;
            QStringList& sent;
            FakeBackend& backend;
            ~Restore() {
                sent = sentRequests(backend);
                LaravelScope::overrideForTests(table->client, table->store);
            }
        } restore{this, sent, caseBackend};
        return waitForTask(call());
    }
};

}  // namespace tarvo
