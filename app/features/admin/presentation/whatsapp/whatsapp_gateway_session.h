#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/data/models/whatsapp_gateway_answer.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The limits of the session's commands (each raced against its own timer; the command itself runs on
// and its late answer is dropped) and its waits.
struct WhatsAppSessionTiming {
    std::chrono::milliseconds status = std::chrono::seconds(15);
    std::chrono::milliseconds connect = std::chrono::seconds(20);
    std::chrono::milliseconds qr = std::chrono::seconds(15);
    std::chrono::milliseconds pairing = std::chrono::seconds(25);
    std::chrono::milliseconds disconnect = std::chrono::seconds(15);
    std::chrono::milliseconds storedSession = std::chrono::seconds(5);
    std::chrono::milliseconds ensureSession = std::chrono::seconds(4);
    std::chrono::milliseconds groups = std::chrono::seconds(20);
    // How long the status fetch waits for a company that is not known yet.
    std::chrono::milliseconds companyWait = std::chrono::milliseconds(1500);
    // The pause after each QR answer before the next QR request.
    std::chrono::milliseconds pollDelay = std::chrono::seconds(3);
};

// What the session reaches outside itself; the page gives the real ones, tests their fakes.
struct WhatsAppSessionPorts {
    // One gateway command (its answer's "data" object); fails with the backend's error.
    std::function<QCoro::Task<Json>(Json)> send;
    // The signed-in user's company as it stands now (none while it loads, fails or is absent).
    std::function<std::optional<ShippingCompany>()> company;
    std::function<std::optional<QString>()> userId;
    std::function<QDateTime()> now;
    std::function<QCoro::Task<>(std::chrono::milliseconds)> pause;
    std::function<void(const QString&)> copyText;
    WhatsAppSessionTiming timing;
};

// What the settings page shows of the session.
struct WhatsAppSessionState {
    QString status = whatsapp_status::loading;
    std::optional<QString> phoneNumber;
    std::optional<QString> qrCode;
    std::optional<QString> botName;
    std::optional<QDateTime> lastUpdate;  // the last answer that said "connected"; never cleared
    bool busy = false;                    // a connect or disconnect runs
    // The banner's text in the language in force; empty for none.
    std::function<QString()> lastError;
    bool requestingPairingCode = false;
    std::optional<QString> pairingCode;
    bool polling = false;
    QList<WaGroup> groups;
    bool loadingGroups = false;
};

// The client side of the company's WhatsApp link: status, connect with a QR, the QR poll loop, a pairing
// code, disconnect, the linked account's groups, and the bot-session record the backend keeps, which it
// registers and updates after every change it sees (in the background, outliving the page). Every
// command goes for the current company; without one nothing is sent. Late answers never change the
// state: one QR poll loop runs at a time and a connect or disconnect ends the loop and drops QR answers
// already on their way. Deleting the session ends everything it runs; background saves still go out.
class WhatsAppGatewaySession : public QObject {
    Q_OBJECT
public:
    explicit WhatsAppGatewaySession(WhatsAppSessionPorts ports, QObject* parent = nullptr);
    ~WhatsAppGatewaySession() override;

    const WhatsAppSessionState& state() const { return state_; }
    std::optional<QString> companyId() const;

    QCoro::Task<> fetchStatus();
    QCoro::Task<> connectSession();
    QCoro::Task<> forceRefreshQr();
    QCoro::Task<> fetchQr();
    // Starts the poll loop unless one runs; returns at once.
    void startQrPolling();
    QCoro::Task<> requestPairingCode(const QString& typedPhone);
    // The disconnect once the user has confirmed it.
    QCoro::Task<> disconnectSession();
    QCoro::Task<> loadGroups();

signals:
    // After every state update.
    void changed();
    // A short plain notice for the user (an invalid number, a copied code).
    void notice(const QString& text);

private:
    QCoro::Task<> pollLoop(int generation);
    QCoro::Task<Json> gateway(const QString& action, Json fields = Json::object()) const;
    QCoro::Task<> tryLoadStoredSession();
    void saveInBackground(BotStateReport report) const;
    void update(const std::function<void(WhatsAppSessionState&)>& change);

    std::shared_ptr<const WhatsAppSessionPorts> ports_;
    WhatsAppSessionState state_;
    int pollGeneration_ = 0;
    int requestGeneration_ = 0;
};

// Registers the bot session of the current company ("ensure_bot_session") and waits at most the
// ensure limit; a failure or the limit is only logged.
QCoro::Task<> tryEnsureBotSession(std::shared_ptr<const WhatsAppSessionPorts> ports, std::optional<QString> status);

}  // namespace tarvo
