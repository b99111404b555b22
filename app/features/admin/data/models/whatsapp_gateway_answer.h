#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <initializer_list>
#include <optional>

class QDateTime;

namespace tarvo {

// The session words the client itself uses; any other word the gateway gives is kept as given.
namespace whatsapp_status {
inline const QString loading = u"loading"_s;
inline const QString connected = u"connected"_s;
inline const QString connecting = u"connecting"_s;
inline const QString disconnected = u"disconnected"_s;
}  // namespace whatsapp_status

// Tolerant readers of the gateway's loosely shaped answers. Each extractor looks in the answer first and
// then in its "data" object; none ever throws.
struct WhatsAppGatewayAnswer {
    // The first of the keys whose value is a JSON text that is not blank, trimmed.
    static std::optional<QString> readString(const Json& map, std::initializer_list<const char*> keys);
    // A copy of an object; an empty object for anything else.
    static Json asMap(const Json& value);
    // "connected" when "connected" is true here or in "data"; else "status" or "state" (here, then in
    // "data") normalised: open, ready, connected; qr, pairing, connecting; close, closed, logged_out,
    // logged-out, disconnected (any case). Another word comes back trimmed, its case kept; none gives
    // `fallback`.
    static QString extractStatus(const Json& answer, const QString& fallback);
    static std::optional<QString> extractQr(const Json& answer);
    // The first non-null "hasQr" or "has_qr" (here, then in "data") when it is a boolean.
    static std::optional<bool> extractHasQr(const Json& answer);
    static std::optional<QString> extractPhone(const Json& answer);
    static std::optional<QString> extractPairingCode(const Json& answer);
};

// A typed WhatsApp number as the pairing request sends it: localized digits made ASCII, every other
// non-digit dropped, a leading "00" dropped, and Egyptian forms brought to 12 digits beginning "20"
// (01xxxxxxxxx, 1xxxxxxxxx, 21xxxxxxxxx); anything else as its digits.
QString normalizePairingPhone(const QString& typed);

// A gateway command: "action" first, then "company_id" when known, then the command's own fields in
// their order; a field named "company_id" takes the earlier value's place.
Json whatsAppGatewayCommand(const QString& action, const std::optional<QString>& companyId, const Json& fields = {});

// One group of the linked account, as the "groups" command lists it.
struct WaGroup {
    QString jid;
    std::optional<QString> subject;  // none when the gateway gives none
    qint64 participantsCount = 0;

    // The subject, "جروب بدون اسم" without one: what a link takes over as its name.
    QString subjectOrDefault() const;
    // The same in the interface language, for showing.
    QString shownSubject() const;
    friend bool operator==(const WaGroup&, const WaGroup&) = default;
};

// The answer's "groups" list (absent or null: none). An entry that is no object, whose "jid" is not text
// or whose "participantsCount" is not an integer fails the whole list with TypeError, as does a
// "groups" that is no list.
QList<WaGroup> readLiveGroups(const Json& answer);

// The group id as a link saves it: white space removed anywhere, then "@g.us" appended when it is not
// empty and holds no "@".
QString normalizeWhatsAppGroupJid(const QString& jid);

// "واتساب " and the company's name: the bot's name when the session names none.
QString defaultBotName(const QString& companyName);

// The bot-session registration ("ensure_bot_session") of the company, by the user (when known) at `now`.
Json botSessionRegistration(const QString& companyId, const QString& companyName, const std::optional<QString>& userId,
                            const QDateTime& now, const std::optional<QString>& status);

// What the client last saw of the session ("save_bot_state").
struct BotStateReport {
    QString status;
    std::optional<QString> phoneNumber;
    std::optional<QString> qr;
    std::optional<QString> error;
};
Json botStateRecord(const QString& companyId, const QString& botName, const BotStateReport& report, const QDateTime& now);

// The stored bot session of "get_session": the answer's "data" when present, else the answer. Nothing
// when that is no object; a present "status", "phone_number" or "qr_code" that is not text fails with
// TypeError.
struct StoredBotSession {
    std::optional<QString> status;
    std::optional<QString> phoneNumber;
    std::optional<QString> qrCode;
};
std::optional<StoredBotSession> readStoredBotSession(const Json& answer);

}  // namespace tarvo
