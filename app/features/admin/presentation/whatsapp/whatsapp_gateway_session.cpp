/*
 * Drives a company's WhatsApp link through gateway commands: it asks for the status, connects,
 * polls for a QR code until a phone is linked, requests pairing codes, disconnects and reads the
 * groups. Answers are folded into state_ through update(), which emits changed(), and many of them
 * are also sent to the backend as a state record that nobody waits for. The requests are
 * coroutines that can outlive the session object, so they hold the ports by shared pointer and
 * check a QPointer after waiting, before they touch members. requestGeneration_ marks QR answers
 * as stale, and pollGeneration_ retires older poll loops.
 */
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "framework/async/launch.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>

namespace tarvo {

namespace {

using Ports = std::shared_ptr<const WhatsAppSessionPorts>;

// The error the background save reports to the backend, which keeps it as the session's last error.
const QString serverUnreachable = u"تعذر الاتصال بالسيرفر"_s;
// Compared with the normalized number and not with the typed text: nine characters are refused,
// ten pass.
constexpr qsizetype shortestPairingPhone = 10;

// Hands back a function and not a string, so the text is made when it is read.
std::function<QString()> fixedError(const QString& ar, const QString& en) { return bilingual(ar, en); }

// The captured exception_ptr keeps the exception alive after the catch block that caught it has
// ended.
std::function<QString()> friendlyError(std::exception_ptr error) {
    return [error] { return friendlyErrorMessage(error); };
}

void logFailure(const char* what, const std::exception_ptr& error) {
    qDebug().noquote() << QString::fromLatin1(what) + errorTextForm(error);
}

// Runs on by itself, after the page too; nobody waits for it.
QCoro::Task<> sendDetached(Ports ports, Json command) {
    // No caller awaits this task, so a failure has to end here. Ports and command are taken by
    // value and live in the coroutine itself.
    try {
        co_await ports->send(std::move(command));
    } catch (...) {
        logFailure("WhatsApp state save failed: ", std::current_exception());
    }
}

// The bot-session state record of the current company, sent in the background.
void saveBotState(const Ports& ports, const std::optional<QString>& botName, const BotStateReport& report) {
    // The record is filed under the company's id, so without a company nothing is sent.
    const std::optional<ShippingCompany> company = ports->company();
    if (!company) return;
    const Json record = botStateRecord(company->id, botName.value_or(defaultBotName(company->name)), report, ports->now());
    launch(sendDetached(ports, whatsAppGatewayCommand(u"save_bot_state"_s, company->id, record)),
           "Saving the WhatsApp session state");
}

// Lets its exceptions through; tryEnsureBotSession() puts the timeout and the catch around it.
QCoro::Task<> ensureBotSession(Ports ports, std::optional<QString> status) {
    const std::optional<ShippingCompany> company = ports->company();
    if (!company) co_return;
    const Json registration =
        botSessionRegistration(company->id, company->name, ports->userId(), ports->now(), status);
    co_await ports->send(whatsAppGatewayCommand(u"ensure_bot_session"_s, company->id, registration));
}

// Joins sending and reading into one task, so that the caller's timeout covers both and a failure
// of either lands in the same catch.
QCoro::Task<std::optional<StoredBotSession>> loadStoredSession(Ports ports, Json command) {
    co_return readStoredBotSession(co_await ports->send(std::move(command)));
}

}  // namespace

// Best effort: a failure or timeout is logged and swallowed, so asking the status, connecting and
// pairing go on without the registration. It uses the ports alone, and callers check afterwards
// whether the session still exists.
QCoro::Task<> tryEnsureBotSession(Ports ports, std::optional<QString> status) {
    try {
        co_await withTimeout(ensureBotSession(ports, std::move(status)), ports->timing.ensureSession);
    } catch (...) {
        logFailure("WhatsApp session upsert failed: ", std::current_exception());
    }
}

// The ports move into shared ownership, so a background save can finish after this object is
// destroyed.
WhatsAppGatewaySession::WhatsAppGatewaySession(WhatsAppSessionPorts ports, QObject* parent)
    : QObject(parent), ports_(std::make_shared<const WhatsAppSessionPorts>(std::move(ports))) {}

// Ends the poll loop and makes every answer on its way stale; the tasks find the session gone.
WhatsAppGatewaySession::~WhatsAppGatewaySession() {
    state_.polling = false;
    ++pollGeneration_;
    ++requestGeneration_;
}

// Asks the ports each time, so two calls around a wait can give different companies. fetchQr()
// relies on this to notice a change.
std::optional<QString> WhatsAppGatewaySession::companyId() const {
    const std::optional<ShippingCompany> company = ports_->company();
    if (!company) return std::nullopt;
    return company->id;
}

// Applies the whole change before the one signal, so listeners don't see a half-written state.
// Directly connected listeners run before this returns.
void WhatsAppGatewaySession::update(const std::function<void(WhatsAppSessionState&)>& change) {
    change(state_);
    emit changed();
}

// Not a coroutine itself: the command is built at once with the company of that moment, so the
// action reference need not outlive the call.
QCoro::Task<Json> WhatsAppGatewaySession::gateway(const QString& action, Json fields) const {
    return ports_->send(whatsAppGatewayCommand(action, companyId(), fields));
}

void WhatsAppGatewaySession::saveInBackground(BotStateReport report) const {
    saveBotState(ports_, state_.botName, report);
}

// Fills the page from the backend's record while the gateway has yet to answer. A failure is only
// logged, since fetchStatus() asks the gateway next in any case.
QCoro::Task<> WhatsAppGatewaySession::tryLoadStoredSession() {
    if (!companyId()) co_return;
    QPointer self(this);
    const Ports ports = ports_;
    try {
        const std::optional<StoredBotSession> stored = co_await withTimeout(
            loadStoredSession(ports, whatsAppGatewayCommand(u"get_session"_s, companyId())), ports->timing.storedSession);
        if (!self || !stored) co_return;
        // Shown as stored until the status answer replaces it.
        update([&stored](WhatsAppSessionState& s) {
            // A record without a status leaves the present one, whereas a missing phone or QR code
            // clears what was there.
            if (stored->status) s.status = *stored->status;
            s.phoneNumber = stored->phoneNumber;
            s.qrCode = stored->qrCode;
        });
    } catch (...) {
        logFailure("WhatsApp local session load failed: ", std::current_exception());
    }
}

// Runs in a fixed order: wait for a company, register the session, show the stored record, then
// ask the gateway, whose answer overrides the record.
QCoro::Task<> WhatsAppGatewaySession::fetchStatus() {
    QPointer self(this);
    const Ports ports = ports_;
    if (!companyId()) {
        // The company may not be known yet, so it gets one pause and a second look before the
        // missing-company error is shown.
        co_await ports->pause(ports->timing.companyWait);
        if (!self) co_return;
        if (!companyId()) {
            update([](WhatsAppSessionState& s) {
                s.status = whatsapp_status::disconnected;
                s.lastError = fixedError(u"مش لاقيين بيانات الشركة. اتأكد إن حسابك مربوط بشركة."_s,
                                         u"We couldn't find your company details. Make sure your account is linked to a company."_s);
            });
            co_return;
        }
    }
    co_await tryEnsureBotSession(ports, std::nullopt);
    if (!self) co_return;
    co_await tryLoadStoredSession();
    if (!self) co_return;
    try {
        const Json answer = co_await withTimeout(gateway(u"status"_s), ports->timing.status);
        if (!self) co_return;
        const std::optional<bool> hasQr = WhatsAppGatewayAnswer::extractHasQr(answer);
        std::optional<QString> qr = WhatsAppGatewayAnswer::extractQr(answer);
        QString status = WhatsAppGatewayAnswer::extractStatus(answer, whatsapp_status::disconnected);
        // Disconnected is also the fallback for an answer without a status. A QR code means that
        // linking is under way, so such an answer counts as connecting.
        if (status == whatsapp_status::disconnected && qr) status = whatsapp_status::connecting;
        // hasQr is optional: only an explicit false drops the code, while an answer that doesn't
        // say leaves it.
        if (status == whatsapp_status::connected || hasQr == false) qr.reset();
        const std::optional<QString> phone = WhatsAppGatewayAnswer::extractPhone(answer);
        const QDateTime now = ports->now();
        update([&](WhatsAppSessionState& s) {
            s.status = status;
            // Disconnected clears the number. Otherwise a number is replaced only by a new one, so
            // an answer without a phone keeps the one already shown.
            if (status == whatsapp_status::disconnected)
                s.phoneNumber.reset();
            else if (phone)
                s.phoneNumber = phone;
            s.qrCode = qr;
            if (status == whatsapp_status::connected || status == whatsapp_status::disconnected) s.qrCode.reset();
            if (status == whatsapp_status::connected) s.lastUpdate = now;
            s.lastError = {};
        });
        saveInBackground({.status = status, .phoneNumber = phone, .qr = qr});
        if (state_.status == whatsapp_status::connecting) {
            co_await fetchQr();
            if (!self) co_return;
            // fetchQr() may just have changed the status; if it is no longer connecting, the loop
            // started here ends without a request.
            startQrPolling();
        }
        if (state_.status == whatsapp_status::connected) launch(loadGroups(), "Loading the WhatsApp groups");
    } catch (...) {
        if (!self) co_return;
        // A status that is still loading is reported as disconnected; any other is reported as it
        // stands.
        const QString status = state_.status == whatsapp_status::loading ? whatsapp_status::disconnected : state_.status;
        saveInBackground({.status = status, .error = serverUnreachable});
        update([](WhatsAppSessionState& s) {
            s.lastError = fixedError(u"مقدرناش نوصل لواتساب دلوقتي. جرب تاني."_s,
                                     u"We couldn't reach WhatsApp right now. Try again."_s);
        });
    }
}

QCoro::Task<> WhatsAppGatewaySession::connectSession() {
    if (!companyId()) co_return;
    QPointer self(this);
    const Ports ports = ports_;
    // Raising both counters makes a QR answer still on its way stale and retires a running poll
    // loop.
    ++requestGeneration_;
    ++pollGeneration_;
    update([](WhatsAppSessionState& s) {
        // Has to be cleared here, because startQrPolling() further down returns at once while the
        // flag is set.
        s.polling = false;
        s.busy = true;
        s.lastError = {};
    });
    co_await tryEnsureBotSession(ports, whatsapp_status::connecting);
    if (!self) co_return;
    try {
        const Json answer = co_await withTimeout(gateway(u"connect"_s), ports->timing.connect);
        if (!self) co_return;
        const std::optional<QString> qr = WhatsAppGatewayAnswer::extractQr(answer);
        // The fallback is connecting, unlike in fetchStatus(), because this answer replies to a
        // request to connect.
        QString status = WhatsAppGatewayAnswer::extractStatus(answer, whatsapp_status::connecting);
        // A QR code outweighs every status except connected. For example, disconnected with a code
        // becomes connecting, and polling follows.
        if (qr && status != whatsapp_status::connected) status = whatsapp_status::connecting;
        const bool connected = status == whatsapp_status::connected;
        const std::optional<QString> phone = WhatsAppGatewayAnswer::extractPhone(answer);
        const QDateTime now = ports->now();
        update([&](WhatsAppSessionState& s) {
            s.status = status;
            if (!connected)
                s.phoneNumber.reset();
            else if (phone)
                s.phoneNumber = phone;
            s.qrCode = qr;
            if (connected) s.qrCode.reset();
            if (connected) s.lastUpdate = now;
            s.busy = false;
        });
        saveInBackground({.status = status, .phoneNumber = phone, .qr = connected ? std::optional<QString>() : qr});
        if (connected) {
            launch(loadGroups(), "Loading the WhatsApp groups");
        } else {
            // Polls even when the answer brought a code, since the repeated QR request is also how
            // a linked phone is noticed.
            startQrPolling();
            if (!qr) co_await fetchQr();
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self) co_return;
        // The record gets the error's own text form, while the page gets the friendly wording.
        saveInBackground({.status = whatsapp_status::disconnected, .error = errorTextForm(error)});
        update([&error](WhatsAppSessionState& s) {
            s.lastError = friendlyError(error);
            s.busy = false;
        });
    }
}

// Drops the old code and shows connecting straight away, then leaves the request to
// connectSession(). Nothing is touched after that wait, so no check for a destroyed object is
// needed.
QCoro::Task<> WhatsAppGatewaySession::forceRefreshQr() {
    update([](WhatsAppSessionState& s) {
        s.qrCode.reset();
        s.lastError = {};
        s.status = whatsapp_status::connecting;
    });
    saveInBackground({.status = whatsapp_status::connecting});
    co_await connectSession();
}

QCoro::Task<> WhatsAppGatewaySession::fetchQr() {
    const std::optional<QString> company = companyId();
    // Remembered before the wait and compared after it. If the request left at generation 4 and
    // connectSession() has since raised it to 5, the answer is dropped, as it is when the company
    // changed.
    const int generation = requestGeneration_;
    if (!company) co_return;
    QPointer self(this);
    const Ports ports = ports_;
    Json answer;
    try {
        answer = co_await withTimeout(gateway(u"qr"_s), ports->timing.qr);
    } catch (...) {
        co_return;  // silent: the loop asks again
    }
    if (!self || companyId() != company || requestGeneration_ != generation) co_return;
    // An answer without a status is read under the one already held, so while connecting it
    // reaches the last branch and its QR code is taken.
    const QString status = WhatsAppGatewayAnswer::extractStatus(answer, state_.status);
    if (status == whatsapp_status::connected) {
        const std::optional<QString> phone = WhatsAppGatewayAnswer::extractPhone(answer);
        const QDateTime now = ports->now();
        update([&](WhatsAppSessionState& s) {
            s.status = whatsapp_status::connected;
            s.phoneNumber = phone;
            s.qrCode.reset();
            s.lastUpdate = now;
            // Clearing the flag also ends the poll loop that may be waiting on this call.
            s.polling = false;
        });
        saveInBackground({.status = whatsapp_status::connected, .phoneNumber = phone});
        launch(loadGroups(), "Loading the WhatsApp groups");
    } else if (status == whatsapp_status::disconnected) {
        update([](WhatsAppSessionState& s) {
            s.status = whatsapp_status::disconnected;
            s.qrCode.reset();
            s.phoneNumber.reset();
            // The groups belong to the number that is no longer linked, so they go with it.
            s.groups.clear();
            s.polling = false;
        });
    } else {
        const std::optional<QString> qr = WhatsAppGatewayAnswer::extractQr(answer);
        update([&qr](WhatsAppSessionState& s) {
            s.status = whatsapp_status::connecting;
            // An answer without a code clears the one on show, but an earlier error text stays
            // until a code arrives.
            s.qrCode = qr;
            if (qr) s.lastError = {};
        });
        saveInBackground({.status = whatsapp_status::connecting, .qr = qr});
    }
}

void WhatsAppGatewaySession::startQrPolling() {
    // Keeps to one loop at a time; callers that want a fresh one clear the flag first.
    if (state_.polling) return;
    const int generation = ++pollGeneration_;
    // Set before the launch, because the loop tests the flag ahead of its first request.
    update([](WhatsAppSessionState& s) { s.polling = true; });
    launch(pollLoop(generation), "Polling the WhatsApp QR code");
}

QCoro::Task<> WhatsAppGatewaySession::pollLoop(int generation) {
    QPointer self(this);
    const Ports ports = ports_;
    // False once the object is gone, polling was switched off or a newer loop took over; tested
    // again after each wait.
    const auto current = [&] { return self && state_.polling && pollGeneration_ == generation; };
    while (current() && state_.status == whatsapp_status::connecting) {
        co_await fetchQr();
        // Checked straight after the answer, so a finished link doesn't sit through another pause.
        if (!current() || state_.status != whatsapp_status::connecting) break;
        co_await ports->pause(ports->timing.pollDelay);
    }
    // Only the current loop may clear the flag. If loop 3 is pausing while connectSession() raises
    // the counter to 4 and startQrPolling() to 5, loop 3 wakes, sees 5 and leaves the flag to loop
    // 5.
    if (self && pollGeneration_ == generation && state_.polling)
        update([](WhatsAppSessionState& s) { s.polling = false; });
}

QCoro::Task<> WhatsAppGatewaySession::requestPairingCode(const QString& typedPhone) {
    if (!companyId() || state_.requestingPairingCode) co_return;
    // typedPhone is a reference that may not survive a wait, so it is read before the first one
    // and only this copy is used later.
    const QString phone = normalizePairingPhone(typedPhone);
    if (phone.size() < shortestPairingPhone) {
        emit notice(trText(u"اكتب رقم واتساب صحيح، زي 01012345678"_s,
                           u"Enter a valid WhatsApp number, such as 01012345678"_s));
        co_return;
    }
    QPointer self(this);
    const Ports ports = ports_;
    // The former code is cleared so it can't be taken for the new one. No counter is raised, so a
    // poll loop already running carries on.
    update([](WhatsAppSessionState& s) {
        s.requestingPairingCode = true;
        s.pairingCode.reset();
        s.lastError = {};
        s.status = whatsapp_status::connecting;
    });
    co_await tryEnsureBotSession(ports, whatsapp_status::connecting);
    if (!self) co_return;
    try {
        const Json answer = co_await withTimeout(gateway(u"pairing_code"_s, Json{{"phone", phone}}), ports->timing.pairing);
        if (!self) co_return;
        const std::optional<QString> code = WhatsAppGatewayAnswer::extractPairingCode(answer);
        update([&code](WhatsAppSessionState& s) {
            s.pairingCode = code;
            s.requestingPairingCode = false;
            s.status = whatsapp_status::connecting;
        });
        saveInBackground({.status = whatsapp_status::connecting});
        // Polls whether or not a code came back, and does nothing if a loop is already running.
        startQrPolling();
        if (code) {
            ports->copyText(*code);
            emit notice(trText(u"كود الربط اتنسخ"_s, u"Pairing code copied"_s));
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self) co_return;
        update([&error](WhatsAppSessionState& s) {
            s.requestingPairingCode = false;
            s.lastError = friendlyError(error);
        });
    }
}

QCoro::Task<> WhatsAppGatewaySession::disconnectSession() {
    if (!companyId()) co_return;
    QPointer self(this);
    const Ports ports = ports_;
    // Retires the loop and makes pending QR answers stale, so a late one can't bring back a code
    // or a connected status during the disconnect.
    ++pollGeneration_;
    ++requestGeneration_;
    update([](WhatsAppSessionState& s) {
        s.polling = false;
        s.busy = true;
    });
    try {
        co_await withTimeout(gateway(u"disconnect"_s), ports->timing.disconnect);
        // Saved also when the page has gone meanwhile: the backend learns of the unlinked number.
        saveBotState(ports, self ? state_.botName : std::nullopt, {.status = whatsapp_status::disconnected});
        if (!self) co_return;
        update([](WhatsAppSessionState& s) {
            s.status = whatsapp_status::disconnected;
            s.phoneNumber.reset();
            s.qrCode.reset();
            s.groups.clear();
            s.busy = false;
        });
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self) co_return;
        // The request failed, so the status is reported unchanged and not as disconnected.
        saveInBackground({.status = state_.status, .error = errorTextForm(error)});
        update([&error](WhatsAppSessionState& s) {
            s.lastError = friendlyError(error);
            s.busy = false;
        });
    }
}

// Reads the live groups into the state. On failure only the loading flag is cleared, so the groups
// read earlier stay on show and no error appears.
QCoro::Task<> WhatsAppGatewaySession::loadGroups() {
    if (!companyId()) co_return;
    QPointer self(this);
    const Ports ports = ports_;
    update([](WhatsAppSessionState& s) { s.loadingGroups = true; });
    try {
        const Json answer = co_await withTimeout(gateway(u"groups"_s), ports->timing.groups);
        if (!self) co_return;
        QList<WaGroup> groups = readLiveGroups(answer);
        update([&groups](WhatsAppSessionState& s) {
            s.groups = std::move(groups);
            s.loadingGroups = false;
        });
    } catch (...) {
        if (self) update([](WhatsAppSessionState& s) { s.loadingGroups = false; });
    }
}

}  // namespace tarvo
