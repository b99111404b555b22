/*
 * Runs a WhatsAppGatewaySession against the fake backend, with the clock, user, company, clipboard
 * and pauses supplied by the test. A command leaves through NotificationRepository as a POST to
 * the gateway path, where the handler set in SetUp picks the reply by its "action". Tests script
 * replies with answer(), call start(), and then read the recorded requests back through
 * commands(), count() and actions(). Pauses go through a shared FakePause, so a poll loop moves on
 * only when it is released or closed.
 */
#pragma once

#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/wait_until.h"

#include <QtCore/QList>
#include <limits>
#include <map>
#include <memory>
#include <qcoro/qcorotimer.h>
#include <string>

namespace tarvo {

// Waits that end only when the test releases them: no test depends on time passing.
struct FakePause {
    // Entries are never removed, so the size doubles as the turn number of the latest wait.
    QList<std::chrono::milliseconds> asked;
    // The highest turn allowed to end: with three waits asked and 1 released, the first ends and
    // two still wait.
    int released = 0;

    // After close() the released count is far above the number asked, so the difference is held at
    // zero.
    int waiting() const { return std::max(0, int(asked.size()) - released); }
    // Covers only the waits asked so far; a loop that comes round again gets a higher turn and
    // waits again.
    void releaseAll() { released = int(asked.size()); }
    // Ends every wait, those still to come too.
    void close() { released = std::numeric_limits<int>::max(); }
};

// The pointer is taken by value, so the suspended coroutine keeps its FakePause alive after the
// fixture has moved on to a new one.
inline QCoro::Task<> fakePauseFor(std::shared_ptr<FakePause> pause, std::chrono::milliseconds wait) {
    pause->asked << wait;
    const int turn = int(pause->asked.size());
    while (pause->released < turn) co_await QCoro::sleepFor(std::chrono::milliseconds(1));
}

// The gateway over the fake backend, answered by each command's "action" (an empty "data" for actions
// not scripted), for company "co-1" ("Nile") and user "u1".
class WhatsAppSessionTest : public ShipmentBackendTest {
protected:
    static inline const QString gatewayPath = u"/api/v1/whatsapp/gateway"_s;

    std::map<std::string, FakeReply> answers;
    std::shared_ptr<FakePause> pause = std::make_shared<FakePause>();
    std::optional<ShippingCompany> company = ShippingCompany{.id = u"co-1"_s, .name = u"Nile"_s};
    QStringList copied;
    std::unique_ptr<WhatsAppGatewaySession> session;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // The map is read at each request, so an answer changed in mid-test applies from the next
        // command on.
        backend.on("POST", gatewayPath).answerWith([this](const RecordedRequest& request) {
            const auto found = answers.find(commandOf(request).value("action", ""));
            return found == answers.end() ? FakeReply(200, R"({"data":{}})") : found->second;
        });
    }
    void TearDown() override {
        // The session goes while the backend it talks to is still set up.
        closeSession();
        ShipmentBackendTest::TearDown();
    }

    // The session goes; a poll loop waiting on a pause ends with it.
    void closeSession() {
        // The session is destroyed before its waits are ended, so a loop that wakes finds it
        // already gone. The condition below is never true, which gives such loops the full 5 ms to
        // finish. The new FakePause then starts with nothing released, or the next session's waits
        // would end at once.
        session.reset();
        pause->close();
        waitUntil([] { return false; }, std::chrono::milliseconds(5));
        pause = std::make_shared<FakePause>();
    }

    void answer(const char* action, const char* body) { answers.insert_or_assign(action, FakeReply(200, body)); }
    void answer(const char* action, FakeReply reply) { answers.insert_or_assign(action, std::move(reply)); }

    WhatsAppGatewaySession& start(WhatsAppSessionTiming timing = {}) {
        // The company is read through the fixture on each call, so a test can change it while the
        // session lives. The pause is captured by copy instead, which ties this session's loops to
        // the FakePause that closeSession() will close.
        session = std::make_unique<WhatsAppGatewaySession>(WhatsAppSessionPorts{
            .send = [](Json command) { return NotificationRepository().gatewayCommand(std::move(command)); },
            .company = [this] { return company; },
            .userId = [] { return std::optional<QString>(u"u1"_s); },
            .now = [] { return QDateTime(QDate(2026, 12, 19), QTime(10, 0)); },
            .pause = [pause = pause](std::chrono::milliseconds wait) { return fakePauseFor(pause, wait); },
            .copyText = [this](const QString& text) { copied << text; },
            .timing = timing,
        });
        return *session;
    }

    static Json commandOf(const RecordedRequest& request) {
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing.
        return Json::parse(request.body.toStdString(), nullptr, false);
    }
    // The gateway commands so far, by action; `action` alone when given.
    QList<Json> commands(const char* action = nullptr) const {
        QList<Json> found;
        for (const RecordedRequest& request : backend.requestsTo("POST", gatewayPath)) {
            const Json command = commandOf(request);
            if (!action || command.value("action", "") == action) found << command;
        }
        return found;
    }
    int count(const char* action) const { return int(commands(action).size()); }
    QStringList actions() const {
        QStringList found;
        for (const Json& command : commands()) found << QString::fromStdString(command.value("action", ""));
        return found;
    }
    // Needs start() first: the session pointer is null until then and again after closeSession().
    const WhatsAppSessionState& state() const { return session->state(); }
};

}  // namespace tarvo
